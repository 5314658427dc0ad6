"""Sound clips in the engine's synth format: tracks of a wave with its frequency (and the frequency it slides
to), duration, volume, attack, release and start time."""
import os

from content_kit.files import write_json


def tone(wave, freq, dur, vol=0.6, to=None, attack=0.005, release=0.05, delay=0.0):
    track = {"wave": wave, "freq": freq, "dur": dur, "vol": vol, "attack": attack, "release": release}
    if to is not None:
        track["to"] = to
    if delay:
        track["at"] = delay
    return track


def note(freq, dur, at=0.0, wave="triangle", vol=0.45):
    """A tone whose start time is always written."""
    return dict(tone(wave, freq, dur, vol), at=at)


def noise(dur, vol=0.2, delay=0.0):
    track = {"wave": "noise", "dur": dur, "vol": vol, "attack": 0.001, "release": dur * 0.8}
    if delay:
        track["at"] = delay
    return track


def arpeggio(freqs, step=0.07, wave="triangle", vol=0.5, dur=0.12):
    return [tone(wave, f, dur, vol, delay=i * step) for i, f in enumerate(freqs)]


def write_clips(folder, sounds, skip=()):
    """Writes <folder>/<name>.json for each {name: tracks} not in `skip`; returns how many it wrote."""
    written = 0
    for name, tracks in sounds.items():
        if name in skip:
            continue
        write_json(os.path.join(folder, name + ".json"), {"tracks": tracks})
        written += 1
    return written
