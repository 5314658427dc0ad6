#!/usr/bin/env python3
"""Writes the save-the-wood mode's content: the scene, the dialogs, the sprites, the celebration, the sounds
and the tutorial boards.

Run from the repository root; the output under resources/Q5_BSaveWood/ is committed. The level files come
from the C++ generator tools/savewood_levels.cpp.
"""
import json
import os
from content_kit import compose as c
from content_kit.files import write_template
from content_kit.synth import note
from content_kit.widgets import (canvas, click as button, dialog_coin_counter, image, label_of, node, rect, stretch,
                                 text)

W = 135          # cell width in board units
BOARD = 6 * W    # 810
STAGE_SCALE = 0.8
ROOT = "Q5_BSaveWood"

label = label_of("Q5_BSaveWood_i18nLabel")


# ---------------------------------------------------------------- sprites

WOOD = {"top": "#E9A55B", "bottom": "#B8702F", "rim": "#8A4E1C", "grain": "#8A4E1C55"}
HERO = {"top": "#FF7A7F", "bottom": "#E0434A", "rim": "#A8262D", "grain": "#A8262D55"}


def plank(width, height, colours, vertical):
    """A wooden plank: darker rim, a lengthwise gradient body, grain lines and a soft gloss."""
    layers = [
        {"shape": "roundRect", "radius": 18, "fill": colours["rim"],
         "shadow": {"color": "#0B0E3366", "offset": [0, 5], "blur": 6}},
        {"shape": "roundRect", "radius": 15, "inset": [4, 4, 4, 7],
         "fill": {"type": "linear", "angle": 90 if not vertical else 0,
                  "stops": [colours["top"], colours["bottom"]]},
         "bevel": {"size": 3, "light": 0.18, "dark": 0.22}},
    ]
    # Grain: thin rounded strokes along the plank.
    for k, (offset, span) in enumerate(((0.3, (0.12, 0.55)), (0.5, (0.4, 0.86)), (0.7, (0.18, 0.7)))):
        if vertical:
            box = [offset - 0.03, span[0], 0.06, span[1] - span[0]]
        else:
            box = [span[0], offset - 0.03, span[1] - span[0], 0.06]
        layers.append({"shape": "roundRect", "radius": 3, "box": box, "fill": colours["grain"]})
    # A knot.
    knot = [0.72, 0.36, 0.12, 0.24] if not vertical else [0.36, 0.72, 0.24, 0.12]
    layers.append({"shape": "ellipse", "box": knot, "fill": colours["grain"]})
    layers.append({"shape": "roundRect", "radius": 12, "box": [0, 0, 1, 0.45] if not vertical else [0, 0, 0.45, 1],
                   "inset": [10, 8, 10, 0] if not vertical else [8, 10, 0, 10], "fill": "#FFFFFF24"})
    return {"size": [width, height], "scale": "fixed", "layers": layers}


def hero_plank():
    sprite = plank(262, 127, HERO, False)
    face = [
        {"shape": "circle", "box": [0.56, 0.26, 0.13, 0.27], "fill": "#FFFFFF"},
        {"shape": "circle", "box": [0.75, 0.26, 0.13, 0.27], "fill": "#FFFFFF"},
        {"shape": "circle", "box": [0.6, 0.33, 0.06, 0.14], "fill": "#1B1F4A"},
        {"shape": "circle", "box": [0.79, 0.33, 0.06, 0.14], "fill": "#1B1F4A"},
        {"shape": "path", "box": [0.64, 0.6, 0.18, 0.16], "fill": "#1B1F4A",
         "points": [[0, 0], [1, 0], [0.85, 0.7], [0.5, 1], [0.15, 0.7]]},
        {"shape": "ellipse", "box": [0.5, 0.56, 0.08, 0.12], "fill": "#FF9FA3"},
        {"shape": "ellipse", "box": [0.88, 0.56, 0.08, 0.12], "fill": "#FF9FA3"},
        {"shape": "arrow", "box": [0.1, 0.32, 0.24, 0.36], "fill": "#FFFFFFB0"},
    ]
    sprite["layers"] += face
    return sprite


def board_sprite():
    size = BOARD + 40
    layers = [{"shape": "roundRect", "radius": 20, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 4},
               "shadow": {"color": "#0B0E3380", "offset": [0, 8], "blur": 10}}]
    for r in range(6):
        for c in range(6):
            x = (20 + c * W + 6) / size
            y = (20 + r * W + 6) / size
            layers.append({"shape": "roundRect", "radius": 12, "box": [x, y, (W - 12) / size, (W - 12) / size],
                           "fill": "#2A2F80", "bevel": {"size": 3, "light": -0.25, "dark": -0.12}})
    # The exit: the frame opens on the right of the third row.
    y = (20 + 2 * W + 10) / size
    layers.append({"shape": "rect", "box": [(size - 22) / size, y, 22 / size, (W - 20) / size], "fill": "#3DDC84"})
    return {"size": [size, size], "scale": "fixed", "layers": layers}


# The hub templates this mode shows (the settings dialog, the tutorial hand) draw these; while this mode's
# sheet is the game sheet the hub's is not loaded, so the mode carries copies.
HUB_SPRITES = ("switch_on", "switch_off", "knob", "hub_panel", "hand")


def hub_sprites():
    with open(os.path.join("resources", "Q5_BLOCK", "sprites.json"), encoding="utf-8") as f:
        hub = json.load(f)["sprites"]
    return {name: hub[name] for name in HUB_SPRITES}


def sprites():
    return {
        "palette": {"wood": "#C9823B", "ink": "#1B1F4A"},
        "sprites": {
            "wood_heng_2": plank(262, 127, WOOD, False),
            "wood_heng_3": plank(397, 127, WOOD, False),
            "wood_su_2": plank(127, 262, WOOD, True),
            "wood_su_3": plank(127, 397, WOOD, True),
            "wood_hero": hero_plank(),
            "wood_light": {"size": [280, 145], "scale": "fixed", "layers": [
                {"shape": "roundRect", "radius": 22, "fill": "none", "stroke": {"color": "#FFD23F", "width": 6}}]},
            "wood_board": board_sprite(),
            "wood_exit": {"size": [120, 120], "layers": [
                {"shape": "circle", "fill": "#3DDC8440"},
                {"shape": "circle", "inset": 14, "fill": {"type": "linear", "angle": 90,
                                                        "stops": ["#5BE89A", "#22B86A"]},
                 "bevel": {"size": 3, "light": 0.18, "dark": 0.22}},
                {"shape": "arrow", "inset": 34, "fill": "#FFFFFF"}]},
            "wood_exit_closed": {"size": [80, 120], "layers": [
                {"shape": "roundRect", "radius": 10, "inset": [22, 6, 22, 6], "fill": "#3A3F9A"}]},
            "wood_steps": {"size": [200, 64], "scale": "fixed", "layers": [
                {"shape": "roundRect", "radius": 32, "fill": "#141852B0", "stroke": {"color": "#3A3F9A", "width": 2}}]},
            "wood_bulb": {"size": [64, 64], "layers": [
                {"shape": "icon", "icon": "bulb", "fill": "#FFE27A",
                 "shadow": {"color": "#1B1F4A66", "offset": [0, 2], "blur": 1}}]},
            "wood_price": {"size": [96, 40], "scale": "fixed", "layers": [
                {"shape": "roundRect", "radius": 20, "fill": "#1B1F4AB0"}]},
            **hub_sprites(),
        },
    }


# ---------------------------------------------------------------- scene

def price_tag(pos, amount):
    return node("price", pos, (96, 40), [image("wood_price")], [
        node("coin", (-26, 0), (30, 30), [image("coin")]),
        node("value", (14, 0), (50, 36), [text(str(amount), 24, "#FFD23F", bold=True, outline=False)]),
    ])


def counter_scaled(name, component, inset, active=True):
    """A picture filling its wood less `inset`, laid out at the board's scale and scaled back up, so it is
    baked at the size it shows and blitted unscaled."""
    a = (1 - STAGE_SCALE) / 2
    i = inset * STAGE_SCALE
    n = {"name": name, "rect": {"anchorMin": [a, a], "anchorMax": [1 - a, 1 - a], "offsetMin": [i, i],
                                "offsetMax": [-i, -i]},
         "scale": 1 / STAGE_SCALE, "components": [component]}
    if not active:
        n["active"] = False
    return n


def wood_template():
    return node("blockItem", (0, 0), (2 * W, W),
                [image("white", raycast=True, color="#FFFFFF00"), {"type": "CanvasGroup"},
                 {"type": "Q5_BSaveWood_BlockItem", "img": "stage/blockItem/img", "effect": "stage/blockItem/light"}],
                [counter_scaled("light", image("wood_light"), -4, active=False),
                 counter_scaled("img", image("wood_heng_2"), 4)],
                active=False, rect={"anchorMin": [0, 1], "anchorMax": [0, 1], "pos": [0, 0], "size": [2 * W, W]})


def scene():
    top = node("top", (0, 520), (720, 200), children=[
        node("pause", (-296, 20), (88, 88), [image("button_round_pause", raycast=True),
                                             button(".", "btnClick", "pause")]),
        node("level", (0, 40), (360, 70), [text("", 40, bold=True, fit=28)]),
        node("steps", (0, -36), (200, 56), [image("wood_steps")], [
            node("title", (-40, 0), (110, 44), [text("", 24, "#C9CCF2", outline=False, fit=14), label("step_title")]),
            node("value", (56, 0), (70, 48), [text("0", 36, "#FFD23F", bold=True, outline=False)]),
        ]),
        node("skip", (232, 20), (196, 68), [image("button_secondary", raycast=True), button(".", "btnClick", "skip")],
             [stretch("label", [text("", 26, bold=True, fit=16), label("guide_skip")])], active=False),
    ])
    half = BOARD / 2
    # The board's picture and the exit gate rest unscaled outside the scaled board frame: the software
    # renderer blits unscaled pictures on its fast path, and these never move.
    s = STAGE_SCALE
    board_bg = node("boardBg", (0, 20), (round((BOARD + 40) * s), round((BOARD + 40) * s)), [image("wood_board")])
    gate = node("exitGate", (round((half + 18) * s), round(20 + (half - 2.5 * W) * s)), (round(60 * s), round(W * s)),
                [image("wood_exit_closed")])
    stage = {"name": "stage", "rect": rect((0, 20), (BOARD, BOARD)), "scale": STAGE_SCALE, "children": [
        node("stageWrap", (-half, half), (BOARD, BOARD), rect={"pivot": [0, 1], "pos": [-half, half],
                                                             "size": [BOARD, BOARD]}),
        node("endLogo", (half + 64, half - 2.5 * W), (120, 120), [image("wood_exit")], active=False),
        wood_template(),
    ]}
    tip = node("guideTip", (0, 390), (640, 60), [text("", 30, "#FFE27A", bold=True, fit=18), label("guide_tip")],
               active=False)
    hint = node("btnHint", (-160, -470), (280, 110), [image("button_secondary", raycast=True), {"type": "CanvasGroup"},
                                                      button(".", "btnClick", "hint")], [
        node("icon", (-86, 6), (64, 64), [image("wood_bulb")]),
        node("label", (30, 6), (150, 60), [text("", 34, bold=True, fit=18), label("hint")]),
        price_tag((96, 52), 50),
    ])
    jump = node("btnNext", (160, -470), (280, 110), [image("button_primary", raycast=True), {"type": "CanvasGroup"},
                                                     button(".", "btnClick", "next")], [
        node("label", (0, 6), (220, 60), [text("", 34, bold=True, fit=18), label("btn_skip_level")]),
        price_tag((96, 52), 50),
    ])
    return canvas([
        {"type": "Q5_BSaveWood_GameUI", "levelLab": "top/level", "stepLab": "top/steps/value",
         "jumpBtn": "btnNext", "hideList": ["top/level", "top/steps", "btnHint", "btnNext"],
         "guideTxt": ROOT + "/config/guide"},
        {"type": "Q5_BSaveWood_Game", "blockItem": "stage/blockItem", "stageWrap": "stage/stageWrap",
         "endLogo": "stage/endLogo"},
    ], [stretch("bg", [image("background")]), top, tip, board_bg, gate, stage, hint, jump,
        {"template": "Q5_BLOCK/prefab/item/figer", "name": "figer", "active": False}])


# ---------------------------------------------------------------- dialogs

def ribbon(key, pos, width=440):
    return node("title", pos, (width, 100), [image("ribbon")],
                [node("label", (0, 10), (width - 80, 60), [text("", 40, bold=True, fit=22), label(key)])])


def gameover():
    return {
        "name": "gameover", "rect": {"stretch": True},
        "components": [{"type": "Q5_BSaveWood_Gameover", "anima": "anima", "awardLab": "panel/award/value",
                        "title": "panel/title", "mask": "mask", "btns": "panel/btns"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            dialog_coin_counter(),
            node("anima", (0, 410), (520, 360), [{"type": "SkeletalAnimation", "data": ROOT + "/skeletons/win"}]),
            node("panel", (0, -90), (600, 560), [image("panel")], [
                ribbon("win_title", (0, 260)),
                node("subtitle", (0, 150), (500, 50), [text("", 28, "#7E83A8", outline=False, fit=16),
                                                      label("win_desc")]),
                node("award", (0, 60), (320, 90), [], [
                    node("coin", (-80, 0), (70, 70), [image("coin")]),
                    node("value", (50, 0), (160, 80), [text("0", 56, "#E09A12", bold=True, outline=False,
                                                            align="MiddleLeft")]),
                ]),
                node("btns", (0, -140), (560, 240), [{"type": "CanvasGroup"}], [
                    node("btnVideo", (0, 60), (420, 100), [image("button_secondary", raycast=True),
                                                           button(".", "btnCall", "video")],
                         [node("icon", (-150, 4), (52, 52), [image("icon_play")]),
                          node("label", (24, 4), (300, 60), [text("", 36, bold=True, fit=18), label("video_coin")])]),
                    node("btnHome", (-110, -60), (200, 96), [image("button_secondary", raycast=True),
                                                             button(".", "btnCall", "home")],
                         [stretch("label", [text("", 30, bold=True, fit=16), label("btn_home")])]),
                    node("btnNext", (110, -60), (200, 96), [image("button_primary", raycast=True),
                                                            button(".", "btnCall", "next")],
                         [stretch("label", [text("", 30, bold=True, fit=16), label("btn_next")])]),
                ]),
            ]),
        ],
    }


def skip_dialog():
    return {
        "name": "skipDia", "rect": {"stretch": True}, "components": [{"type": "Q5_BLOCK_DiaBase"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            node("panel", (0, 0), (600, 520), [image("panel"), {"type": "CanvasGroup"}], [
                ribbon("skip_title", (0, 230)),
                node("icon", (0, 90), (120, 120), [image("wood_exit")]),
                node("desc", (0, -30), (520, 90), [text("", 28, "#1B1F4A", outline=False, fit=18),
                                                   label("skip_desc")]),
                node("btnCancel", (-130, -170), (230, 96), [image("button_secondary", raycast=True),
                                                            button(".", "Cancel")],
                     [stretch("label", [text("", 36, bold=True, fit=16), label("btn_cancel")])]),
                node("btnOk", (130, -170), (230, 96), [image("button_primary", raycast=True), button(".", "Sure")],
                     [stretch("label", [text("", 36, bold=True, fit=16), label("btn_ok")])]),
            ]),
        ],
    }


def setting_dialog():
    # The hub's settings dialog with its level-list button shown: it opens this mode's level page.
    return {"template": "Q5_BLOCK/prefab/setting", "name": "setting",
            "overrides": {"panel/btns/btnLevels": {"active": True}}}


# ---------------------------------------------------------------- celebration

def celebration():
    parts, opening, looping = [], {}, {}
    for k in range(12):
        name = f"ray{k}"
        parts.append({"name": name, "position": [0, 0], "size": [28, 300], "rotation": k * 30, "sprite": "white",
                      "color": "#FFD23F"})
        opening[name] = {"alpha": [{"time": 0, "value": 0}, {"time": 0.3, "value": 0.55}, {"time": 1.2, "value": 0.3}],
                         "scale": [{"time": 0, "value": [0.2, 0.2]}, {"time": 0.5, "value": [1, 1.3]},
                                   {"time": 1.2, "value": [1, 1.2]}]}
        looping[name] = {"alpha": [{"time": 0, "value": 0.3}, {"time": 1, "value": 0.5}, {"time": 2, "value": 0.3}],
                         "rotate": [{"time": 0, "value": 0}, {"time": 2, "value": 30}],
                         "scale": [{"time": 0, "value": [1, 1.2]}, {"time": 2, "value": [1, 1.2]}]}
    parts.append({"name": "halo", "position": [0, 0], "size": [260, 260], "sprite": "circle", "color": "#FFE27A"})
    opening["halo"] = {"alpha": [{"time": 0, "value": 0}, {"time": 0.4, "value": 0.6}, {"time": 1.2, "value": 0.4}],
                       "scale": [{"time": 0, "value": [0.3, 0.3]}, {"time": 0.5, "value": [1.1, 1.1]},
                                 {"time": 1.2, "value": [1, 1]}]}
    looping["halo"] = {"alpha": [{"time": 0, "value": 0.4}, {"time": 1, "value": 0.55}, {"time": 2, "value": 0.4}]}
    parts.append({"name": "hero", "position": [0, -10], "size": [236, 114], "sprite": "Q5_BSaveWood/wood_hero"})
    opening["hero"] = {"alpha": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}],
                       "move": [{"time": 0, "value": [-420, 0]}, {"time": 0.5, "value": [20, 0]},
                                {"time": 0.7, "value": [0, 0]}],
                       "scale": [{"time": 0.5, "value": [1.15, 0.85]}, {"time": 0.7, "value": [1, 1]},
                                 {"time": 0.9, "value": [0.95, 1.08]}, {"time": 1.1, "value": [1, 1]}]}
    looping["hero"] = {"alpha": [{"time": 0, "value": 1}, {"time": 2, "value": 1}],
                       "move": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 16]}, {"time": 2, "value": [0, 0]}]}
    for k, (x, y, delay) in enumerate(((-170, 90, 0.45), (180, 110, 0.6), (-120, -110, 0.75), (150, -100, 0.9))):
        name = f"star{k}"
        parts.append({"name": name, "position": [x, y], "size": [64, 64], "sprite": "star"})
        opening[name] = {"alpha": [{"time": delay, "value": 0}, {"time": delay + 0.1, "value": 1}],
                         "scale": [{"time": delay, "value": [0.2, 0.2]}, {"time": delay + 0.2, "value": [1.3, 1.3]},
                                   {"time": delay + 0.35, "value": [1, 1]}]}
        looping[name] = {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0.6}, {"time": 2, "value": 1}],
                         "rotate": [{"time": 0, "value": 0}, {"time": 2, "value": 72 if k % 2 else -72}]}
    return {"parts": parts, "animations": {"newAnimation": {"duration": 1.2, "parts": opening},
                                           "xunhuan": {"duration": 2, "parts": looping}}}


# ---------------------------------------------------------------- sounds and tutorial

def sounds():
    return {
        "touched": {"tracks": [note(196, 0.07, wave="square", vol=0.25), note(147, 0.09, 0.03, "triangle", 0.35)]},
        "win": {"tracks": [note(523, 0.18), note(659, 0.18, 0.12), note(784, 0.18, 0.24), note(1047, 0.4, 0.36)]},
        "coins_collect": {"tracks": [note(1319, 0.08, 0, "sine", 0.35), note(1568, 0.08, 0.06, "sine", 0.35),
                                     note(2093, 0.16, 0.12, "sine", 0.3)]},
        "result_add_score": {"tracks": [note(880, 0.05, 0, "square", 0.15), note(988, 0.05, 0.08, "square", 0.15)]},
        "overNewRecord": {"tracks": [note(659, 0.15), note(784, 0.15, 0.1), note(988, 0.3, 0.2)]},
    }


def guide():
    # Small boards: a wood to slide off the exit row, two of them, then one for the hint button. The finger
    # swipes the wood on the road nearest the hero downward, so each such wood has room below it to clear
    # the exit row.
    return [
        {"type": "move", "stage": "0,2,1,1,2 3,1,0,0,2 ", "key": "guide_1"},
        {"type": "move", "stage": "0,2,1,1,2 3,1,0,0,3 4,2,0,0,2 1,4,1,0,2 5,0,0,0,2 ", "key": "guide_2"},
        {"type": "hint", "stage": "0,2,1,1,2 4,0,0,0,3 4,3,0,0,3 ", "key": "guide_3"},
    ]


def write(path, value):
    # Labelled buttons and dialog panels are instances of the shared Button and DialogWindow prefabs (their
    # labels under the Button's name, "Label"; a panel's ribbon and title under the names they had).
    write_template(os.path.join("resources", ROOT, path + ".json"), c.instance_dialogs(c.instance_buttons(value)))


def main():
    write("sprites", sprites())
    write("scene/Q5_BSaveWood_Game", scene())
    write("prefab/gameover", gameover())
    write("prefab/skipDia", skip_dialog())
    write("prefab/setting", setting_dialog())
    write("prefab/other/toastNode", {"template": "VoskarSDK/prefab/other/toastNode"})
    write("skeletons/win", celebration())
    write("config/guide", guide())
    for name, clip in sounds().items():
        write("audio/" + name, clip)


if __name__ == "__main__":
    main()
