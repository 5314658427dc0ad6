#!/usr/bin/env python3
"""Writes the jewel-target mode's content: its scene, the pooled items, the result dialogs and the settings
dialog under resources/Q5_BTarget/prefab/, its sprite sheet, its three sound clips and its tutorial text.

Run from the repository root; the output under resources/ is committed. The settings dialog is the hub's
with the level-list button named as this mode looks it up; hub item sprites the mode's templates use are
copied into its sheet, since the hub's sheet is not loaded while the mode runs.
"""
import json
import os

from classic_templates import award_rows, board_cells, end_masks, guide_tip, hud_button, mode_helpers, star_bar
from content_kit import compose as c
from content_kit.files import write_template
from content_kit.synth import tone
from content_kit.widgets import (canvas, click as button, dialog_coin_counter, image, label_of, node, rect, stretch,
                                 text)

CELL = 82.5
BOARD_SCALE = 0.852
ROOT = "Q5_BTarget"

label = label_of("Q5_BPuzzle_i18nLabel")
classic_label = label_of("Q5_BNormal_i18nLabel")


def box_shades():
    # The 3x3 regions in a checker of two tints, so the boxes read at a glance.
    shades = []
    side = CELL * 3 * BOARD_SCALE
    for br in range(3):
        for bc in range(3):
            if (br + bc) % 2 == 0:
                continue
            at = (side * bc + side / 2, -(side * br + side / 2))
            shades.append(node(f"box_{br}_{bc}", (round(at[0]), round(at[1])), (round(side) - 4, round(side) - 4),
                               [image("jewel_box_shade")]))
    return shades


def scene():
    top = node("top", (0, 490), (720, 300), children=[
        node("pause", (-300, 95), (88, 88), [image("button_round_pause", raycast=True),
                                             button(".", "btnClick", "pause")]),
        node("level", (0, 100), (280, 56), [image("jewel_level_plate")], [
            node("value", (0, 0), (240, 50), [text("1", 36, "#FFD23F", bold=True)]),
        ]),
        node("chall", (0, 100), (300, 56), [image("jewel_level_plate")], [
            node("label", (0, 0), (264, 50), [text("", 30, "#FFD23F", bold=True, fit=18), label("jewel_chall_title")]),
        ], active=False),
        node("target", (0, 8), (360, 110), [image("jewel_goal_panel")], [
            node("desc", (-70, 22), (180, 36), [text("", 24, "#C9CCF2", outline=False), label("jewel_goal")]),
            node("icon", (-110, -18), (64, 64), [], [
                node("glow", (0, 0), (96, 96), [image("circle", color="#FFE27A66")], active=False),
                node("targetIcon", (0, 0), (58, 58), [image("jewel_red")]),
            ]),
            node("targetText", (40, -18), (180, 56), [text("0/0", 44, bold=True, align="MiddleLeft")]),
        ]),
        star_bar(-78, (0, -34), 30, classic_label),
        # Right of the level or challenge pill, inside the side margin.
        node("skip", (252, 95), (168, 64), [image("button_secondary", raycast=True), button(".", "btnClick", "skip")],
             [stretch("label", [text("", 24, bold=True, fit=16), classic_label("guide_skip")])], active=False),
    ])
    width = CELL * 9 * BOARD_SCALE
    board_origin = (-width / 2, 330)
    board = node("board", (round(board_origin[0]), board_origin[1]), children=[
        node("bg", (round(width / 2), round(-width / 2)), (round(width) + 26, round(width) + 26), [image("board")]),
        node("boxes", children=box_shades()),
        node("grid", children=board_cells(9, CELL, 68)),
    ])
    stage = {"name": "stage", "rect": rect(board_origin, (0, 0)), "scale": BOARD_SCALE,
             "children": [
                 node("fadeBgBox"), node("shadowBox"), node("stageWrap"), node("topBox"), node("hintBox"),
                 node("animaBox"), node("anchorNd"),
             ]}
    staging = node("stagingNd", (250, -440), children=[
        node("stagingBox", (0, 0), (170, 170), [image("classic_staging")],
             [node("Text", (0, 0), (160, 40), [text("", 24, "#7E83A8", outline=False), classic_label("staging_hint")])]),
    ])
    props = [
        hud_button("btnRotate", (-120, -568), "classic_rotate", "rotate"),
        hud_button("btnMagnet", (120, -568), "classic_magnet", "clearProp", [
            node("magnetMask", (0, 0), (104, 104), [image("circle", color="#10123Caa", imageType="Filled",
                                                          fillMethod="Radial360", fillAmount=0)], active=False),
            node("video", (-40, 40), (40, 40), [image("icon_play")], active=False),
        ]),
    ]
    children = [stretch("bg", [image("background")]), top, board, stage, node("basketBox", (-84.4, -440)),
                staging, guide_tip()] + props + end_masks() + mode_helpers(ROOT)
    return canvas([{"type": "Q5_BTarget_GameUI"}, {"type": "Q5_BTarget_Game"}], children)


def items():
    return {
        "blockItem": node("blockItem", (0, 0), (79, 79), [
            image("jewel_block"), {"type": "CanvasGroup"},
            {"type": "Q5_BTarget_BlockItem", "sp_normal": "jewel_block", "sp_light": "jewel_block_light",
             "sp_dark": "jewel_block_dark", "sp_wood": "jewel_block", "icon": "."}]),
        "basketItem": node(
            "basketItem", (0, 0), (333.33334, 333.33334),
            [image("", raycast=True, color="#00000000"), {"type": "CanvasGroup"}, {"type": "Q5_BTarget_BasketItem"}],
            [node("rotateLogo", (120, 120), (110, 110), [image("classic_rotate")], active=False)]),
        "frozenItem": node("frozenItem", (0, 0), (81, 81), [image("jewel_ice"), {"type": "Q5_BTarget_FrozenItem"}]),
        "frozenAnima": node("frozenAnima", (0, 0), (120, 120), [image("jewel_ice_burst"), {"type": "CanvasGroup"}]),
        "jewelIdle": node("jewelIdle", (0, 0), (79, 79), [], [
            node("spark", (22, 24), (22, 22), [image("jewel_sparkle"),
                                               {"type": "Q5_BLOCK_TweenAction", "actionType": 1}]),
        ]),
    }


def ribbon_title():
    return dict(text("", 40, bold=True, fit=24), wrap=False)


def panel_ribbon(children):
    return node("ribbon", (0, 400), (460, 110), [image("ribbon")], children)


def gameover():
    return {
        "name": "gameover", "rect": {"stretch": True}, "components": [{"type": "Q5_BTarget_Gameover"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            dialog_coin_counter(),
            node("panel", (0, 0), (600, 820), [image("panel")], [
                node("titleLab", (0, 400), (440, 150), [image("jewel_title_frame"),
                                                        {"type": "Q5_BPuzzle_i18nSprite", "key": "win_logo"}]),
                node("inner", (0, 170), (520, 200), [{"type": "CanvasGroup"}], [
                    node("goal", (0, 0), (520, 200), [], [
                        node("halo", (0, 20), (180, 180), [image("circle", color="#FFE27A55")]),
                        node("targetIcon", (0, 20), (120, 120), [image("jewel_red")]),
                        node("goalNumLab", (0, -80), (300, 60), [text("0", 48, "#1B1F4A", bold=True, outline=False)]),
                    ]),
                ]),
                *award_rows(label),
                node("btns", (0, -290), (540, 100), [{"type": "CanvasGroup"}], [
                    node("btnNext", (-135, 0), (250, 96), [image("button_primary", raycast=True),
                                                           button(".", "btnCall", "nextLevel")],
                         [stretch("label", [text("", 30, bold=True), label("btn_next")])]),
                    node("btnRestart", (-135, 0), (250, 96), [image("button_primary", raycast=True),
                                                              button(".", "btnCall", "restart")],
                         [stretch("label", [text("", 30, bold=True), classic_label("btn_restart")])], active=False),
                    node("home", (135, 0), (250, 96), [image("button_secondary", raycast=True),
                                                        button(".", "btnCall", "home")],
                         [stretch("label", [text("", 30, bold=True), label("btn_home")])]),
                ]),
            ]),
        ],
    }


def chall_over():
    return {
        "name": "challOver", "rect": {"stretch": True}, "components": [{"type": "Q5_BTarget_ChallOver"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            node("panel", (0, 0), (600, 720), [image("panel")], [
                node("lightNd", (0, 140), (420, 420), [image("jewel_glow")], active=False),
                panel_ribbon([]),
                # One line on the ribbon's face, shrinking where a language's title is longer.
                node("titleWin", (0, 410), (360, 60), [ribbon_title(), label("jewel_chall_win")]),
                node("titleFail", (0, 410), (360, 60), [ribbon_title(), label("jewel_chall_fail")], active=False),
                node("icon", (0, 170), (150, 150), [image("jewel_purple")]),
                node("desc", (0, 50), (520, 50), [text("", 28, "#1B1F4A", outline=False), label("jewel_chall_desc")]),
                node("barBg", (0, -30), (480, 56), [image("bar_track")], [
                    node("bar", (0, 0), (456, 38), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                           fillAmount=0)], [
                        node("shine", (0, 0), (456, 38), [image("jewel_bar_shine")], active=False),
                    ]),
                    node("count", (0, -56), (200, 40), [text("0/0", 28, "#1B1F4A", bold=True, outline=False)]),
                ]),
                node("btns", (0, -240), (540, 100), [{"type": "CanvasGroup"}], [
                    node("btnHome", (0, 0), (300, 96), [image("button_primary", raycast=True),
                                                        button(".", "btnCall", "back")],
                         [stretch("label", [text("", 30, bold=True), label("btn_home")])]),
                    node("btnHomeMin", (-135, 0), (250, 96), [image("button_secondary", raycast=True),
                                                              button(".", "btnCall", "back")],
                         [stretch("label", [text("", 30, bold=True), label("btn_home")])], active=False),
                    node("btnRestart", (135, 0), (250, 96), [image("button_primary", raycast=True),
                                                             button(".", "btnCall", "restart")],
                         [stretch("label", [text("", 30, bold=True), classic_label("btn_restart")])],
                         active=False),
                ]),
            ]),
        ],
    }


def setting():
    with open(os.path.join("resources", "Q5_BLOCK", "prefab", "setting.json"), encoding="utf-8") as f:
        dialog = json.load(f)

    def walk(n):
        if n.get("name") == "btnLevels":
            n["name"] = "btnLevel"
            n["active"] = False
            for c in n.get("components", []):
                if c.get("type") == "Button":
                    c["onClick"] = []
        for child in n.get("children", []):
            walk(child)

    walk(dialog)
    return dialog


def gem(top, mid, bottom):
    # A cut jewel: an octagon with a lighter crown, a table facet and a glint.
    return {"size": [80, 80], "layers": [
        {"shape": "polygon", "sides": 8, "rotate": 22.5, "inset": 4,
         "fill": {"type": "linear", "angle": 90, "stops": [top, mid, bottom]},
         "stroke": {"color": {"color": bottom, "darken": 0.25}, "width": 3},
         "shadow": {"color": "#00000055", "offset": [0, 3], "blur": 4}},
        {"shape": "polygon", "sides": 8, "rotate": 22.5, "box": [0.28, 0.22, 0.44, 0.4],
         "fill": {"color": top, "lighten": 0.25}},
        {"shape": "path", "points": [[0.2, 0.42], [0.28, 0.22], [0.5, 0.14], [0.5, 0.3]], "fill": "#FFFFFF55"},
        {"shape": "star", "points": 4, "innerRatio": 0.3, "box": [0.58, 0.16, 0.2, 0.2], "fill": "#FFFFFFDD"},
    ]}


# The jewels' colours (top, middle and bottom of the cut), named once.
JEWELS = {"red": ("#FF8A8A", "#F0364B", "#A8122A"), "yellow": ("#FFF3A0", "#FFC21A", "#C98100"),
          "purple": ("#E2B4FF", "#A64DFF", "#5E1AAF")}
JEWEL_PALETTE = {"jewel_%s_%s" % (colour, part): value for colour, values in JEWELS.items()
                 for part, value in zip(("top", "mid", "bottom"), values)}


def own_sprites():
    return {
        "jewel_block": {"size": [79, 79], "layers": [
            {"shape": "roundRect", "radius": 10, "inset": 2,
             "fill": {"type": "linear", "angle": 90, "stops": ["#D9A066", "#B87A43"]},
             "bevel": {"size": 4, "light": 0.2, "dark": 0.25}},
            {"shape": "roundRect", "radius": 6, "box": [0.18, 0.2, 0.64, 0.12], "fill": "#8E5A2C55"},
            {"shape": "roundRect", "radius": 6, "box": [0.18, 0.62, 0.5, 0.1], "fill": "#8E5A2C44"},
        ]},
        "jewel_block_light": {"size": [79, 79], "layers": [
            {"shape": "roundRect", "radius": 10, "inset": 2,
             "fill": {"type": "linear", "angle": 90, "stops": ["#FFE3A3", "#F2B86A"]},
             "bevel": {"size": 4, "light": 0.25, "dark": 0.15}},
        ]},
        "jewel_block_dark": {"size": [79, 79], "layers": [
            {"shape": "roundRect", "radius": 10, "inset": 2, "fill": "#6B6F86", "bevel": {"size": 4, "light": 0.1,
                                                                                            "dark": 0.2}},
        ]},
        # The three jewels, one cut in three colours.
        "jewel_{colour}": {"template": "jewel_gem", "each": {"colour": [
            {"value": colour, "args": {"top": "jewel_%s_top" % colour, "mid": "jewel_%s_mid" % colour,
                                       "bottom": "jewel_%s_bottom" % colour}} for colour in JEWELS]}},
        "jewel_ice": {"size": [81, 81], "layers": [
            {"shape": "roundRect", "radius": 8, "inset": 1, "fill": "#BDEBFF88",
             "stroke": {"color": "#E8F8FFDD", "width": 3}},
            {"shape": "path", "points": [[0.12, 0.3], [0.3, 0.12], [0.42, 0.12], [0.12, 0.42]], "fill": "#FFFFFFAA"},
            {"shape": "path", "points": [[0.6, 0.88], [0.88, 0.6], [0.88, 0.7], [0.7, 0.88]], "fill": "#FFFFFF77"},
        ]},
        "jewel_ice_burst": {"size": [120, 120], "layers": [
            {"shape": "star", "points": 8, "innerRatio": 0.45, "fill": "#D8F4FFAA"},
            {"shape": "star", "points": 6, "innerRatio": 0.3, "box": [0.25, 0.25, 0.5, 0.5], "fill": "#FFFFFFCC"},
        ]},
        "jewel_sparkle": {"size": [24, 24], "layers": [
            {"shape": "star", "points": 4, "innerRatio": 0.3, "fill": "#FFFFFFEE"}]},
        "jewel_box_shade": {"size": [207, 207], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 10, "fill": "#FFFFFF1C"}]},
        "jewel_level_plate": {"size": [300, 56], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#1A1D5CCC", "stroke": {"color": "#5B63E0", "width": 2}}]},
        "jewel_goal_panel": {"size": [360, 110], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "fill": {"type": "linear", "angle": 90,
                                                          "stops": ["#2C3180", "#1F2366"]},
             "stroke": {"color": "#7C83FF", "width": 2}, "shadow": {"color": "#0000004A", "offset": [0, 4],
                                                                    "blur": 6}}]},
        "jewel_title_frame": {"size": [440, 150], "layers": [
            {"shape": "ellipse", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                          "stops": ["#FFE27A66", "#FFE27A00"]}}]},
        "jewel_glow": {"size": [420, 420], "layers": [
            {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                         "stops": ["#FFE27AAA", "#FFE27A00"]}}]},
        "jewel_bar_shine": {"size": [456, 38], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 19, "fill": {"type": "linear", "angle": 0,
                                                          "stops": ["#FFFFFF00", "#FFFFFF88", "#FFFFFF00"]}}]},
    }


def used_sprites(value, out):
    if isinstance(value, dict):
        for key in ("sprite", "sp_normal", "sp_light", "sp_dark", "sp_wood"):
            if isinstance(value.get(key), str) and value[key]:
                out.add(value[key])
        if isinstance(value.get("template"), str):
            path = os.path.join("resources", value["template"] + ".json")
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    used_sprites(json.load(f), out)
        for v in value.values():
            used_sprites(v, out)
    elif isinstance(value, list):
        for v in value:
            used_sprites(v, out)


def sheet(templates):
    shared = set()
    for game in ("common", "VoskarSDK"):
        with open(os.path.join("resources", game, "sprites.json"), encoding="utf-8") as f:
            shared.update(json.load(f).get("sprites", {}).keys())
    sources, palette = {}, {}
    for game in ("Q5_BLOCK", "Q5_BBomb", "Q5_BNormal"):
        with open(os.path.join("resources", game, "sprites.json"), encoding="utf-8") as f:
            other = json.load(f)
        sources.update(other.get("sprites", {}))
        palette.update(other.get("palette", {}))
    sprites = own_sprites()
    # Named by code rather than by a template.
    names = {"classic_prop_button_on", "classic_staging_on", "switch_off", "hand"}
    pool_items = ["blockShadow", "placeAnima", "fadeBgItem", "tipItem", "blockStar", "comboAnima_en",
                  "comboAnima_zh", "blockFlyStar", "clearPartic"]
    used_sprites(templates, names)
    used_sprites([{"template": "Q5_BLOCK/prefab/item/" + n} for n in pool_items], names)
    for name in sorted(names):
        if name not in sprites and name not in shared and name in sources:
            sprites[name] = sources[name]
    palette.update(JEWEL_PALETTE)
    return {"palette": palette, "templates": {"jewel_gem": gem("$top", "$mid", "$bottom")}, "sprites": sprites}


def guide():
    def board(rows):
        codes = {".": -1, "#": 1, "r": 11, "I": 21}
        return [[codes[c] for c in row] for row in rows]

    empty = "........."
    # A free jewel in a row; an iced one in a column (the clear breaks the ice); the same jewel, now free.
    step1 = board([empty] * 8 + ["###r#.###"])
    step2 = board(["....#...."] * 8 + ["....I...."])
    step2[4][4] = -1
    step3 = board([empty] * 8 + ["##.#r####"])
    return {
        "target": [
            {"type": "basket", "stage": step1, "basketId": 1, "figerGoal": [8, 5, 0, 0], "tipArea": [[8, 5]]},
            {"type": "basket", "stage": step2, "basketId": 1, "figerGoal": [4, 4, 0, 0], "tipArea": [[4, 4]]},
            {"type": "basket", "stage": step3, "basketId": 1, "figerGoal": [8, 2, 0, 0], "tipArea": [[8, 2]]},
        ],
        "starGoalData": [
            {"starNum": 6, "award": [{"value": 1, "key": "rotateCube", "type": 2}]},
            {"starNum": 8, "award": [{"value": 1, "key": "magnet", "type": 2}]},
            {"starNum": 10, "award": [{"value": 2, "key": "rotateCube", "type": 2}]},
        ],
    }


SOUNDS = {
    # Ice cracking: a bright noise burst over a falling glassy ping.
    "wupsa_ice": [{"wave": "noise", "dur": 0.12, "vol": 0.35, "attack": 0.001, "release": 0.1},
                  tone("triangle", 2400, 0.18, 0.35, to=1500, attack=0.001, release=0.15)],
    # A jewel lifting off: a quick rising sparkle.
    "jewel_get2": [tone("sine", 880, 0.1, 0.45, to=1320), tone("sine", 1320, 0.12, 0.35, to=1760, delay=0.07)],
    # A jewel reaching the goal: a chime.
    "jewel_end": [tone("triangle", 1046, 0.22, 0.45), tone("sine", 1568, 0.3, 0.3, delay=0.05)],
}


def write(path, value):
    # Labelled buttons and dialog panels are instances of the shared Button and DialogWindow prefabs (their
    # labels under the Button's name, "Label"; a panel's ribbon and title under the names they had).
    write_template(os.path.join("resources", path + ".json"), c.instance_dialogs(c.instance_buttons(value)))


def main():
    templates = {f"{ROOT}/scene/{ROOT}_Game": scene()}
    for name, value in items().items():
        templates[f"{ROOT}/prefab/{name}"] = value
    templates[f"{ROOT}/prefab/gameover"] = gameover()
    templates[f"{ROOT}/prefab/challOver"] = chall_over()
    templates[f"{ROOT}/prefab/setting"] = setting()
    for path, value in templates.items():
        write(path, value)
    write(f"{ROOT}/sprites", sheet(list(templates.values())))
    write(f"{ROOT}/config/guide", guide())
    for name, tracks in SOUNDS.items():
        write(f"{ROOT}/audio/{name}", {"tracks": tracks})


if __name__ == "__main__":
    main()
