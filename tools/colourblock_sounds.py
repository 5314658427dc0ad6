#!/usr/bin/env python3
"""Writes the colour-block game's sounds as engine synth clips (resources/Q5_H_BlockColor/AudioClip/<name>.json).

Each clip is a few short tracks of the engine's synth format: wave, start and end frequency, duration, volume,
attack and release. Run from the repository root; the output is committed.
"""
import os

from content_kit.synth import arpeggio, noise, tone, write_clips

OUT = os.path.join("resources", "Q5_H_BlockColor", "AudioClip")


SOUNDS = {
    # A soft wooden knock as a block lands.
    "block_move": [tone("sine", 210, 0.09, 0.55, to=120, attack=0.001, release=0.06), noise(0.02, 0.1)],
    # A rising sparkle as a group starts to clear, and a bright pop per cell.
    "BlockMatchCombo1": arpeggio([659, 880, 1175], 0.045, "triangle", 0.4, 0.1),
    "elem_match": [tone("sine", 1320, 0.07, 0.35, to=1760, attack=0.001, release=0.05), noise(0.03, 0.08)],
    "elem_break": [noise(0.25, 0.35), tone("sine", 140, 0.25, 0.5, to=60)],
    "gameover": arpeggio([523, 440, 349, 262], 0.18, "triangle", 0.45, 0.3),
    "new_floor": [tone("sine", 110, 0.2, 0.45, to=180, attack=0.01, release=0.1), noise(0.12, 0.06)],
    "voice_goodjob2": arpeggio([523, 784], 0.09, "square", 0.22, 0.16),
    "voice_excellent3": arpeggio([523, 659, 988], 0.08, "square", 0.22, 0.16),
    "voice_amazing4": arpeggio([587, 740, 880, 1175], 0.07, "square", 0.22, 0.16),
    "voice_unbelievable5": arpeggio([659, 831, 988, 1318, 1661], 0.06, "square", 0.22, 0.18),
    "newbest": arpeggio([784, 1046, 1318, 1568, 2093], 0.08, "triangle", 0.5, 0.2),
    "jiesuan": arpeggio([392, 523, 659, 784, 1046], 0.1, "triangle", 0.45, 0.25),
    "click": [tone("sine", 1000, 0.03, 0.35, attack=0.001)],
    "block_return": [tone("sine", 520, 0.1, 0.35, to=300, release=0.06)],
}


def main():
    print(write_clips(OUT, SOUNDS), "clips written to", OUT)


if __name__ == "__main__":
    main()
