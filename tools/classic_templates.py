#!/usr/bin/env python3
"""Writes the classic block mode's templates: the scene, the pooled items, the bomb items and the dialogs.

Run from the repository root; the output under resources/ is committed.
"""
import os

from content_kit import compose as c
from content_kit.files import write_template
from content_kit.widgets import (canvas, click as button, dialog_coin_counter, image, label_of, node, rect, stretch,
                                 text)

CELL = 74.3
BOARD_SCALE = 0.852  # board cells as large as a dragged piece's (74.5 x 0.85)

label = label_of("Q5_BNormal_i18nLabel")


def hud_button(name, pos, icon, argument, extra_children=()):
    children = [
        node("light", (0, 0), (128, 128), [image("circle", color="#FFD23F55")], active=False),
        node("icon", (0, 4), (64, 64), [image(icon)]),
        node("num", (40, 40), (40, 40), [image("badge")],
             [stretch("label", [text("0", 22, bold=True)])], active=False),
        node("addText", (0, 60), (160, 50), [text("", 36, "#FFD23F", bold=True)], active=False),
    ]
    children.extend(extra_children)
    return node(name, pos, (112, 112),
                [image("classic_prop_button", raycast=True), {"type": "CanvasGroup"},
                 button(".", "btnClick", argument)], children)


def star_bar(y, count_pos, count_height, gift_label):
    """The stars-to-gift progress bar with its star and the gift box (and the box's tip)."""
    return node("pro", (-20, y), (560, 40), children=[
        stretch("track", [image("bar_track")]),
        node("bar", (0, 0), (520, 30), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                               fillAmount=0)]),
        node("count", count_pos, (200, count_height), [text("0/6", 22, "#C9CCF2")]),
        node("barStar", (-260, 0), (52, 52), [image("star")],
             [node("quan", (0, 0), (80, 80), [image("circle", color="#FFD23F40")], active=False)]),
        node("box", (312, 6), (84, 84), [image("classic_gift", raycast=True), button(".", "btnClick", "gift")], [
            node("light", (0, 0), (130, 130), [image("circle", color="#FFE27A66")], active=False),
            # Left of the box, over the bar: above it the tip covered the score.
            node("tip", (-196, 0), (300, 56), [image("panel")],
                 [stretch("label", [text("", 22, "#1B1F4A", outline=False), gift_label("gift_tip")])], active=False),
        ]),
    ])


def end_masks():
    """The game-over banner over the board and the mask that blocks input while it shows."""
    return [
        stretch("overMask", [{"type": "CanvasGroup", "alpha": 0}], [
            stretch("bg", [image("backdrop", raycast=True)]),
            node("label", (0, 60), (640, 120), [text("", 56, bold=True)]),
        ], active=False),
        stretch("topMask", [image("white", raycast=True, color="#00000001")], active=False),
    ]


def guide_tip():
    """The tutorial's instruction line over the board, where the hidden score sits; the HUD writes it for each
    step."""
    return node("guideTip", (0, 400), (660, 50), [text("", 28, "#FFE27A", bold=True, fit=18)], active=False)


def mode_helpers(root):
    """The tutorial manager reading <root>/config/guide and the pointing finger."""
    return [
        {"name": "guideMgr", "components": [{"type": "Q5_BNormal_GuideMgr", "txt": root + "/config/guide"}]},
        {"template": "Q5_BLOCK/prefab/item/figer", "name": "figer", "active": False},
    ]


def board_cells(count=10, cell=CELL, size=61):
    """The empty cells of a count x count board of `cell`-unit cells, each `size` pixels wide."""
    # Drawn at their resting size outside the scaled board frame: the software renderer blits unscaled
    # pictures on its fast path, and these never move.
    cells = []
    for r in range(count):
        for c in range(count):
            at = ((cell / 2 + cell * c) * BOARD_SCALE, -(cell / 2 + cell * r) * BOARD_SCALE)
            cells.append(node(f"cell_{r}_{c}", (round(at[0]), round(at[1])), (size, size), [image("cell_empty")]))
    return cells


def scene():
    top = node("top", (0, 490), (720, 300), children=[
        node("pause", (-300, 95), (88, 88), [image("button_round_pause", raycast=True),
                                             button(".", "btnClick", "pause")]),
        node("best", (0, 100), (320, 50), children=[
            node("icon", (-70, 0), (44, 44), [image("classic_crown")]),
            node("value", (40, 0), (200, 50), [text("0", 36, "#FFD23F", bold=True, align="MiddleLeft")]),
        ]),
        node("score", (0, 28), (420, 96), [text("0", 64, bold=True)]),
        star_bar(-60, (0, -38), 36, label),
        node("timePro", (0, -60), (560, 40), children=[
            stretch("track", [image("bar_track")]),
            node("bar", (0, 0), (520, 30), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=1, color="#7FD0FF")]),
            node("icon", (-300, 0), (60, 60), [image("classic_clock")]),
            node("time", (0, 0), (200, 36), [text("60", 28, bold=True)]),
        ], active=False),
        node("skip", (236, 95), (200, 64), [image("button_secondary", raycast=True),
                                            {"type": "Button", "onClick": [{"target": ".", "method": "skipGuide"}]}],
             [stretch("label", [text("", 24, bold=True), label("guide_skip")])], active=False),
    ])
    board_origin = (-CELL * 5 * BOARD_SCALE, 350)
    board = node("board", (round(board_origin[0]), board_origin[1]), children=[
        node("bg", (round(CELL * 5 * BOARD_SCALE), round(-CELL * 5 * BOARD_SCALE)), (658, 658), [image("board")]),
        node("grid", children=board_cells()),
    ])
    stage = {"name": "stage", "rect": rect(board_origin, (0, 0)), "scale": BOARD_SCALE,
             "children": [
                 node("fadeBgBox"), node("shadowBox"), node("stageWrap"), node("hintBox"), node("animaBox"),
                 node("anchorNd"),
             ]}
    staging = node("stagingNd", (250, -440), children=[
        node("stagingBox", (0, 0), (170, 170), [image("classic_staging")],
             [node("Text", (0, 0), (160, 40), [text("", 24, "#7E83A8", outline=False), label("staging_hint")])]),
    ])
    single = node("singleBox", (250, -440), (170, 170),
                  [image("classic_staging"), {"type": "CanvasGroup", "alpha": 0}], active=False)
    # Low enough that the pliers button clears the Hold box above it.
    props = [
        hud_button("btnRotate", (-200, -580), "classic_rotate", "rotate"),
        hud_button("btnMagnet", (0, -580), "classic_magnet", "clearProp", [
            node("magnetMask", (0, 0), (104, 104), [image("circle", color="#10123Caa", imageType="Filled",
                                                          fillMethod="Radial360", fillAmount=0)], active=False),
            node("video", (-40, 40), (40, 40), [image("icon_play")], active=False),
        ]),
        hud_button("btnPliers", (200, -580), "classic_pliers", "pliers"),
    ]
    overlays = [guide_tip()] + [
        stretch("errorMask", [image("white", color="#FF5A5F26")], active=False),
        {"template": "Q5_BLOCK/prefab/item/comboText", "name": "comboText",
         "components": [{"type": "CanvasGroup", "alpha": 0}]},
    ] + end_masks()
    children = [stretch("bg", [image("background")]), top, board, stage, node("basketBox", (-84.4, -440)),
                staging, single] + props + overlays + mode_helpers("Q5_BNormal")
    return canvas([{"type": "Q5_BNormal_GameUI"}, {"type": "Q5_BNormal_Game"}], children)


def items():
    cell = lambda sprite, size=72, **extra: node("item", (0, 0), (size, size), [image(sprite, **extra)])
    out = {
        "Q5_BLOCK/prefab/item/blockShadow": cell("classic_shadow"),
        "Q5_BLOCK/prefab/item/placeAnima": cell("classic_flash"),
        "Q5_BLOCK/prefab/item/fadeBgItem": cell("classic_wave"),
        "Q5_BLOCK/prefab/item/tipItem": cell("classic_tip"),
        "Q5_BLOCK/prefab/item/blockStar": cell("star", 46),
        "Q5_BLOCK/prefab/item/xiaochu": cell("classic_spark", 48),
        "Q5_BLOCK/prefab/item/clearPartic": cell("classic_spark", 48),
        "Q5_BLOCK/prefab/item/blockFlyStar": node("blockFlyStar", (0, 0), (56, 56), [image("star")],
                                                  [node("starTrial", (0, -20), (40, 40),
                                                        [image("classic_spark", color="#FFE27AAA")])]),
        "Q5_BNormal/prefab/item/basketItem": node(
            "basketItem", (0, 0), (333.33334, 333.33334),
            [image("", raycast=True, color="#00000000"), {"type": "CanvasGroup"}, {"type": "Q5_BNormal_BasketItem"}],
            [node("rotateLogo", (120, 120), (110, 110), [image("classic_rotate")], active=False)]),
        "Q5_BBomb/prefab/blockBomb": node("blockBomb", (0, 0), (72, 72),
                                          [image("classic_bomb"), {"type": "Q5_BBomb_BlockBomb"}], [
            node("circle", (0, 0), (84, 84), [image("classic_ring")], active=False),
            node("stepNum", (-3, -6), (60, 40), [text("10", 28, bold=True)]),
            node("pliers", (0, 10), (76, 76), [image("classic_pliers")], active=False),
        ]),
        "Q5_BBomb/prefab/bombAnima": cell("circle", 72, color="#FFB81C"),
        "Q5_BBomb/prefab/bombBloken": cell("classic_spark", 72, color="#FF9F1C"),
    }
    for lang in ("zh", "en"):
        out[f"Q5_BLOCK/prefab/item/comboAnima_{lang}"] = node(
            "comboAnima", (0, 0), (580, 150), [],
            [node("ribbon", (0, 0), (560, 120), [image("ribbon")]),
             node("label", (0, 10), (460, 70), [text("", 42 if lang == "zh" else 38, bold=True)])])
    return out


def panel_title(key):
    return node("ribbon", (0, 0), (440, 100), [image("ribbon")],
                [node("title", (0, 10), (360, 60), [text("", 40, bold=True), label(key)])])


def gameover():
    return {
        "name": "gameover", "rect": {"stretch": True}, "components": [{"type": "Q5_BNormal_Gameover"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            dialog_coin_counter(),
            node("panel", (0, 0), (600, 840), [image("panel")], [
                dict(panel_title("gameover_title"), rect=rect((0, 400), (440, 100))),
                node("newBest", (0, 318), (400, 50), [text("", 36, "#FF9F1C", bold=True, outline=False),
                                                        label("new_best")], active=False),
                node("scoreTitle", (0, 262), (300, 40), [text("", 28, "#7E83A8", outline=False), label("score")]),
                node("score", (0, 190), (440, 100), [text("0", 64, "#1B1F4A", bold=True, outline=False)]),
                node("inner", (0, 90), (520, 70), [{"type": "CanvasGroup"}], [
                    node("goal", (0, 0), (520, 60), [], [
                        node("icon", (-210, 0), (48, 48), [image("star")]),
                        node("desc", (-10, 0), (340, 50),
                             [text("", 28, "#1B1F4A", outline=False, fit=16), label("stars_to_gift")]),
                        node("value", (200, 0), (100, 50), [text("0", 36, "#FF9F1C", bold=True, outline=False)]),
                    ]),
                    node("timeModeText", (0, 0), (520, 60), [text("", 28, "#1B1F4A", outline=False)],
                         active=False),
                ]),
                *award_rows(label),
                node("btns", (0, -300), (540, 100), [{"type": "CanvasGroup"}], [
                    node("restart", (-135, 0), (250, 96), [image("button_primary", raycast=True),
                                                            button(".", "restartGame")],
                         [stretch("label", [text("", 30, bold=True), label("btn_restart")])]),
                    node("home", (135, 0), (250, 96), [image("button_secondary", raycast=True),
                                                        button(".", "backHome")],
                         [stretch("label", [text("", 30, bold=True), label("btn_home")])]),
                ]),
            ]),
        ],
    }


def award_rows(video_label):
    """The coins a game paid and the button that doubles them for a video."""
    return [
        node("award", (0, -10), (320, 80), [], [
            node("coin", (-80, 0), (60, 60), [image("coin")]),
            node("value", (60, 0), (180, 70), [text("+0", 48, "#E09A12", bold=True, outline=False,
                                                    align="MiddleLeft")]),
        ]),
        node("panel", (0, -120), children=[
            node("p2", (0, 0), (440, 96), [{"type": "CanvasGroup"}], [
                node("videoBtn", (0, 0), (420, 96), [image("button_secondary", raycast=True),
                                                      button(".", "videoClick", "panel/panel/p2/videoBtn")],
                     [node("icon", (-150, 4), (48, 48), [image("icon_play")]),
                      node("label", (20, 4), (320, 60), [text("", 30, bold=True), video_label("double_coin")]),
                      stretch("videoBtnMask", [image("white", color="#1B1F4A99")], active=False)]),
            ]),
        ]),
    ]


def guide_board(rows):
    codes = {".": -1, "#": 1, "*": 3, "B": 4}
    return [[codes[c] for c in row] for row in rows]


EMPTY = ".........."


def guide():
    row_gap = guide_board([EMPTY] * 9 + ["###...####"])
    col_gap = guide_board(["#........."] * 8 + ["..........", ".........."])
    two_lines = guide_board([EMPTY] * 8 + ["########..", "########.."])
    bomb_board = guide_board([EMPTY] * 8 + ["....B.....", "##########"[:0] + "####.#####"])
    return {
        "normal": [
            {"type": "basket", "stage": row_gap, "basketId": 12, "figerGoal": [9, 4, 0, 0],
             "tipArea": [[9, 3], [9, 4], [9, 5]]},
            {"type": "basket", "stage": col_gap, "basketId": 7, "figerGoal": [8, 0, 0, 0],
             "tipArea": [[8, 0], [9, 0]]},
            {"type": "basket", "stage": two_lines, "basketId": 14, "figerGoal": [8, 8, 0, 0],
             "tipArea": [[8, 8], [8, 9], [9, 8], [9, 9]]},
        ],
        "bomb": [
            {"type": "basket", "stage": guide_board([EMPTY] * 9 + ["####...###"]), "basketId": 12,
             "figerGoal": [9, 5, 0, 0], "tipArea": [[9, 4], [9, 5], [9, 6]]},
            {"type": "pliers", "stage": bomb_board, "basketId": 1, "figerGoal": [8, 4, 0, 0]},
        ],
        "starGoalData": [
            {"starNum": 6, "award": [{"value": 1, "key": "rotateCube", "type": 2}]},
            {"starNum": 8, "award": [{"value": 1, "key": "magnet", "type": 2}]},
            {"starNum": 10, "award": [{"value": 2, "key": "rotateCube", "type": 2}]},
        ],
    }


def write(path, value):
    # Labelled buttons and dialog panels are instances of the shared Button and DialogWindow prefabs (their
    # labels under the Button's name, "Label"; a panel's ribbon and title under the names they had).
    write_template(os.path.join("resources", path + ".json"), c.instance_dialogs(c.instance_buttons(value)))


def main():
    write("Q5_BNormal/scene/Q5_BNormal_Game", scene())
    for path, value in items().items():
        write(path, value)
    write("Q5_BNormal/prefab/gameover", gameover())
    write("Q5_BNormal/config/guide", guide())


if __name__ == "__main__":
    main()
