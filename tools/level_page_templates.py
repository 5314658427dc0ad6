#!/usr/bin/env python3
"""Writes the level list page of the jewel-target, picture-puzzle and save-the-wood modes.

One layout for all three, each on its own mode's page and button components. Run from the repository root;
the output under resources/ is committed.
"""
import os

from content_kit.files import write_template
from content_kit.widgets import anchor_rect as rect, click, image, node

MODES = [
    # folder, component prefix, label component, column x of the first button
    ("Q5_BTarget", "Q5_BTarget", "Q5_BPuzzle_i18nLabel"),
    ("Q5_BPuzzle", "Q5_BPuzzle", "Q5_BPuzzle_i18nLabel"),
    ("Q5_BSaveWood", "Q5_BSaveWood", "Q5_BSaveWood_i18nLabel"),
]


def level_item(prefix):
    # 180 units square, shown at 0.76 (137 on screen) on a 160 x 170 pitch.
    return node("levelItem", rect=rect((0, 0), (180, 180)), components=[
        image("block_blue", raycast=True),
        {"type": "UiGreyOut", "enabled": False},
        click("levelItem", "clickCall"),
        {"type": prefix + "_LevelItem", "lab": "levelItem/lab", "newTag": "levelItem/newTag"},
    ], children=[
        # The playable level: a green face under the number, and a star in the corner.
        node("newTag", rect=rect((0, 0), (180, 180)), components=[image("block_green")], children=[
            node("star", rect=rect((66, 66), (72, 72)), components=[image("star")]),
        ], active=False),
        node("lab", rect=rect((0, 4), (170, 100)), components=[
            {"type": "Text", "text": "1", "style": "hud_big", "bestFit": True, "minSize": 36, "maxSize": 64}]),
        # A level not reached yet: a lock in the corner.
        node("lock", rect=rect((58, -58), (60, 60)), components=[image("icon_lock", color="#FFD23F")], active=False),
    ], active=False)


def page(prefix, label_type):
    return node("levelPage", rect={"stretch": True}, components=[
        {"type": prefix + "_LevelPage", "levelItem": "levelItem", "content": "scroll/viewport/content",
         "scroll": "scroll"},
    ], children=[
        node("bg", rect={"stretch": True}, components=[image("background", raycast=True)]),
        node("title", rect=rect((0, -96), (460, 104), (0.5, 1), (0.5, 0.5)), components=[image("ribbon")], children=[
            node("label", rect=rect((0, 12), (380, 64)), components=[
                {"type": "Text", "text": "", "style": "heading", "bestFit": True, "minSize": 24, "maxSize": 40},
                {"type": label_type, "key": "levels_title"}]),
        ]),
        node("home", rect=rect((80, -96), (96, 96), (0, 1), (0.5, 0.5)),
             components=[image("button_round_home", raycast=True), click(".", "backHome")]),
        node("locate", rect=rect((-80, -96), (96, 96), (1, 1), (0.5, 0.5)),
             components=[image("button_secondary", raycast=True), click(".", "scrollLevel")], children=[
                 node("star", rect=rect((0, 2), (52, 52)), components=[image("star")])]),
        node("board", rect=rect((0, -44), (688, 1056)), components=[image("board")]),
        node("scroll", rect=rect((0, -44), (688, 1040)), components=[
            {"type": "ScrollRect", "content": "scroll/viewport/content", "viewport": "scroll/viewport",
             "horizontal": False, "vertical": True},
        ], children=[
            node("viewport", rect=rect((0, 0), (688, 1040), (0.5, 1), (0.5, 1)),
                 components=[image("white", raycast=True, color="#FFFFFF00"), {"type": "Mask"}], children=[
                     node("content", rect=rect((0, 0), (688, 1040), (0.5, 1), (0.5, 1))),
                 ]),
        ]),
        level_item(prefix),
    ])


def write(path, value):
    write_template(os.path.join("resources", path + ".json"), value)


def main():
    for folder, prefix, label_type in MODES:
        write(folder + "/prefab/levelPage", page(prefix, label_type))


if __name__ == "__main__":
    main()
