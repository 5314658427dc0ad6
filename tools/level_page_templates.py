#!/usr/bin/env python3
"""Writes the level list page of the jewel-target, picture-puzzle and save-the-wood modes.

One layout for all three, each on its own mode's page and button components. Run from the repository root;
the output under resources/ is committed.
"""
import os

from content_kit.anchored import node, rect
from content_kit.files import write_json
from content_kit.widgets import click, image

MODES = [
    # folder, component prefix, label component, column x of the first button
    ("Q5_BTarget", "Q5_BTarget", "Q5_BPuzzle_i18nLabel"),
    ("Q5_BPuzzle", "Q5_BPuzzle", "Q5_BPuzzle_i18nLabel"),
    ("Q5_BSaveWood", "Q5_BSaveWood", "Q5_BSaveWood_i18nLabel"),
]


def level_item(prefix):
    # 180 units square, shown at 0.76 (137 on screen) on a 160 x 170 pitch.
    return node("levelItem", rect((0, 0), (180, 180)), [
        image("block_blue", raycast=True),
        {"type": "UiGreyOut", "enabled": False},
        click("levelItem", "clickCall"),
        {"type": prefix + "_LevelItem", "lab": "levelItem/lab", "newTag": "levelItem/newTag"},
    ], [
        # The playable level: a green face under the number, and a star in the corner.
        node("newTag", rect((0, 0), (180, 180)), [image("block_green")], [
            node("star", rect((66, 66), (72, 72)), [image("star")]),
        ], active=False),
        node("lab", rect((0, 4), (170, 100)), [
            {"type": "Text", "text": "1", "style": "hud_big", "fontSize": 68, "bestFit": True, "minSize": 36,
             "maxSize": 68}]),
        # A level not reached yet: a lock in the corner.
        node("lock", rect((58, -58), (60, 60)), [image("icon_lock", color="#FFD23F")], active=False),
    ], active=False)


def page(prefix, label_type):
    return node("levelPage", {"stretch": True}, [
        {"type": prefix + "_LevelPage", "levelItem": "levelItem", "content": "scroll/viewport/content",
         "scroll": "scroll"},
    ], [
        node("bg", {"stretch": True}, [image("background", raycast=True)]),
        node("title", rect((0, -96), (460, 104), (0.5, 1), (0.5, 0.5)), [image("ribbon")], [
            node("label", rect((0, 12), (380, 64)), [
                {"type": "Text", "text": "", "style": "heading", "bestFit": True, "minSize": 24, "maxSize": 44},
                {"type": label_type, "key": "levels_title"}]),
        ]),
        node("home", rect((80, -96), (96, 96), (0, 1), (0.5, 0.5)),
             [image("button_round_home", raycast=True), click(".", "backHome")]),
        node("locate", rect((-80, -96), (96, 96), (1, 1), (0.5, 0.5)),
             [image("button_secondary", raycast=True), click(".", "scrollLevel")], [
                 node("star", rect((0, 2), (52, 52)), [image("star")])]),
        node("board", rect((0, -44), (688, 1056)), [image("board")]),
        node("scroll", rect((0, -44), (688, 1040)), [
            {"type": "ScrollRect", "content": "scroll/viewport/content", "viewport": "scroll/viewport",
             "horizontal": False, "vertical": True},
        ], [
            node("viewport", rect((0, 0), (688, 1040), (0.5, 1), (0.5, 1)),
                 [image("white", raycast=True, color="#FFFFFF00"), {"type": "Mask"}], [
                     node("content", rect((0, 0), (688, 1040), (0.5, 1), (0.5, 1))),
                 ]),
        ]),
        level_item(prefix),
    ])


def write(path, value):
    write_json(os.path.join("resources", path + ".json"), value)


def main():
    for folder, prefix, label_type in MODES:
        write(folder + "/prefab/levelPage", page(prefix, label_type))


if __name__ == "__main__":
    main()
