#!/usr/bin/env python3
"""Writes the number-merge module's sounds as engine synth clips (resources/Q5_3_2048_ComRes/audio/<name>.json).

Each clip is a few short tracks of the engine's synth format: wave, start and end frequency, duration, volume,
attack and release. Run from the repository root; the output is committed.
"""
import os

from content_kit.synth import arpeggio, noise, tone, write_clips

OUT = os.path.join("resources", "Q5_3_2048_ComRes", "audio")


SOUNDS = {
    "click": [tone("sine", 1000, 0.03, 0.35, attack=0.001)],
    "coin": arpeggio([1318, 1568, 1976], 0.05, "triangle", 0.35, 0.1),
    "daojis1": [tone("square", 880, 0.06, 0.25)],
    "dice-drop": [noise(0.25, 0.5), tone("sine", 160, 0.3, 0.7, to=50)],
    "fail2": arpeggio([440, 349, 294, 220], 0.16, "triangle", 0.4, 0.25),
    "fall_down": [tone("sine", 260, 0.09, 0.6, to=140, attack=0.001, release=0.06), noise(0.02, 0.12)],
    "fashe": [tone("sine", 420, 0.1, 0.45, to=900, attack=0.002)],
    "gulizi1": arpeggio([523, 659, 784], 0.06, "triangle", 0.5, 0.14),
    "gulizi2": arpeggio([587, 740, 880, 1175], 0.06, "triangle", 0.5, 0.14),
    "gulizi3": arpeggio([659, 831, 988, 1318, 1661], 0.05, "triangle", 0.5, 0.14),
    "jiangbei": arpeggio([784, 1046, 1318, 1568], 0.08, "triangle", 0.5, 0.18),
    "jiaohuan": [tone("sine", 600, 0.12, 0.4, to=1200), tone("sine", 1200, 0.12, 0.3, to=600, delay=0.12)],
    "jingbao": [tone("square", 880, 0.18, 0.25), tone("square", 660, 0.18, 0.25, delay=0.22)],
    "merge": [tone("sine", 520, 0.12, 0.55, to=1040, attack=0.002), tone("triangle", 1040, 0.1, 0.3, delay=0.08)],
    "number": arpeggio([1200, 1320, 1450, 1600], 0.05, "square", 0.12, 0.04),
    "openShop": arpeggio([880, 1175], 0.06, "sine", 0.4),
    "prop": arpeggio([660, 990], 0.05, "sine", 0.4),
    "shopClose": [tone("sine", 700, 0.07, 0.35, to=420)],
    "tanchaung open": arpeggio([600, 900], 0.05, "sine", 0.35),
    "youxi_reward": arpeggio([523, 659, 784, 1046, 1318], 0.08, "triangle", 0.45, 0.18),
}


def main():
    print(write_clips(OUT, SOUNDS), "clips written to", OUT)


if __name__ == "__main__":
    main()
