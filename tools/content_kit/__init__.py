"""Helpers the content generators share: template nodes and components, output files, synth sound clips.

Generators run from the repository root as `python3 tools/<name>.py`, so this package is found beside them.
"""
