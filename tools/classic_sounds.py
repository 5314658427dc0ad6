#!/usr/bin/env python3
"""Writes the classic block mode's sound table as engine synth clips (resources/Q5_BLOCK/audio/<name>.json).

Each clip is a few short tracks of the engine's synth format: wave, start and end frequency, duration, volume,
attack and release. Run from the repository root; the output is committed.
"""
import os

from content_kit.synth import arpeggio, noise, tone, write_clips

OUT = os.path.join("resources", "Q5_BLOCK", "audio")


SOUNDS = {
    "1": arpeggio([660, 880], 0.06, "sine", 0.55) + [noise(0.08, 0.12)],
    "2": arpeggio([700, 940], 0.06, "sine", 0.55),
    "best_score": arpeggio([523, 659, 784, 1046, 1318], 0.09, "triangle", 0.5, 0.2),
    "bg": arpeggio([262, 330, 392, 330, 294, 349, 440, 349], 0.45, "sine", 0.18, 0.4),
    "blocknew": [tone("sine", 500, 0.08, 0.35, to=760)],
    "blockplace": [tone("sine", 240, 0.1, 0.8, to=110, attack=0.001, release=0.07), noise(0.025, 0.18)],
    "blockwrong": [tone("square", 300, 0.08, 0.3, to=260), tone("square", 220, 0.1, 0.3, delay=0.08)],
    "bonus": arpeggio([784, 988, 1175], 0.06, "triangle", 0.45),
    "box_show": arpeggio([600, 900, 1200], 0.05, "sine", 0.4),
    "btn": [tone("sine", 880, 0.05, 0.4, to=660, attack=0.001)],
    "click": [tone("sine", 1000, 0.03, 0.35, attack=0.001)],
    "close": [tone("sine", 700, 0.07, 0.35, to=420)],
    "coins_collect": arpeggio([1318, 1568, 1976, 2349], 0.05, "triangle", 0.35, 0.1),
    "combo_3": arpeggio([523, 659, 784], 0.07, "triangle", 0.55, 0.16),
    "combo_4": arpeggio([587, 740, 880, 1175], 0.07, "triangle", 0.55, 0.16),
    "combo_5": arpeggio([659, 831, 988, 1318, 1661], 0.06, "triangle", 0.55, 0.16),
    "combo_6": arpeggio([698, 880, 1046, 1397, 1760, 2093], 0.06, "triangle", 0.55, 0.16),
    "combo_7": arpeggio([784, 988, 1175, 1568, 1976, 2349, 2637], 0.05, "triangle", 0.55, 0.16),
    "curtain_close": [noise(0.35, 0.15), tone("sine", 300, 0.35, 0.25, to=150)],
    "curtain_open": [noise(0.35, 0.15), tone("sine", 150, 0.35, 0.25, to=300)],
    "dead": [tone("saw", 330, 0.5, 0.3, to=110, release=0.2)],
    "fail": arpeggio([392, 330, 262], 0.14, "triangle", 0.4, 0.2),
    "game_fail2": arpeggio([440, 349, 294, 220], 0.16, "triangle", 0.4, 0.25),
    "get_panel": arpeggio([660, 990], 0.05, "sine", 0.4),
    "key": [tone("sine", 1500, 0.06, 0.3)],
    "movefail": [tone("sine", 260, 0.12, 0.4, to=180)],
    "newGame": arpeggio([392, 523, 659, 784], 0.08, "sine", 0.45, 0.15),
    "newRecord": arpeggio([784, 1046, 1318, 1568], 0.08, "triangle", 0.5, 0.18),
    "opendoor": [noise(0.2, 0.2), tone("sine", 200, 0.25, 0.3, to=400)],
    "openshop": arpeggio([880, 1175], 0.06, "sine", 0.4),
    "overNewRecord": arpeggio([523, 784, 1046, 1568, 2093], 0.1, "triangle", 0.5, 0.25),
    "result_add_score": arpeggio([1200, 1320], 0.04, "square", 0.12, 0.04),
    "success2": arpeggio([659, 784, 988, 1318], 0.09, "triangle", 0.5, 0.2),
    "task_show": arpeggio([880, 1320], 0.06, "sine", 0.35),
    "win": arpeggio([523, 659, 784, 1046, 784, 1046], 0.1, "triangle", 0.5, 0.22),
    "block_down": [tone("sine", 180, 0.18, 0.7, to=70), noise(0.08, 0.2)],
    "time_cd": [tone("square", 1000, 0.05, 0.25)],
    "heart": [tone("sine", 80, 0.12, 0.7, to=55), tone("sine", 80, 0.12, 0.5, to=55, delay=0.22)],
    "block_dark": [tone("sine", 400, 0.6, 0.3, to=120, release=0.3)],
    "bomb_blast": [noise(0.6, 0.6), tone("sine", 120, 0.5, 0.7, to=40)],
    "chaidan": [tone("square", 900, 0.05, 0.25), tone("square", 700, 0.05, 0.25, delay=0.08), noise(0.1, 0.2, 0.16)],
}


# Clips the hub's content generator writes for the same folder; the hub's versions are the ones shipped.
HUB_CLIPS = {"best_score", "bg", "bonus", "box_show", "btn", "coins_collect", "get_panel", "openshop", "task_show"}


def main():
    print(write_clips(OUT, SOUNDS, skip=HUB_CLIPS), "clips written to", OUT)


if __name__ == "__main__":
    main()
