#!/usr/bin/env python3
"""Writes the colour-block game's content: the sprite sheet (cells, joint variants, board, pieces' slots,
danger marks, help pictures), the scene's templates, the cell and piece templates and the label tables.

Run from the repository root; the output under resources/Q5_H_BlockColor/ is committed.
"""
import os

from content_kit import compose as c
from content_kit.files import write_json, write_template
from content_kit.widgets import attach, canvas, image, label_of, node, stretch, text

ROOT = os.path.join("resources", "Q5_H_BlockColor")
K = 1280 / (2 * 4.62)  # canvas reference units per world unit (the camera's orthographic size is 4.62)
CAM_Y = 0.1

# Four play colours, far apart in lightness as well as hue (relative luminance about 0.12, 0.23, 0.44, 0.76),
# each with its own symbol so the colours read without hue.
COLOURS = {
    "blue": {"fill": "#2456D6", "symbol": "circle"},
    "yellow": {"fill": "#FFE14D", "symbol": "star"},
    "green": {"fill": "#34C97A", "symbol": "triangle"},
    "red": {"fill": "#F0444F", "symbol": "square"},
}
# The sheet's colours, by name: the one place the game's colours are written (the view reads them from the
# sheet's palette too).
PALETTE = {"cb_" + name: c["fill"] for name, c in COLOURS.items()}
PALETTE["cb_gray"] = "#A7ABC9"
# Where the game looks its cell pictures up: a single cell's by colour, a bar's by colour and joint. In the
# sheet they are the game's own ("ColorItemUI/blue"); the game names them with its prefix.
GAME = "Q5_H_BlockColor/"
COLOR_ITEM_UI = "ColorItemUI/"
BORDER_ITEM_UI = "BorderItemUI/"
L, R, U, D = 1, 2, 4, 8
JOINTS = [0, R, L | R, L, U, U | D, D, U | R, L | R | U, L | U, U | R | D, L | R | D, L | U | D, D | R,
          L | R | U | D, L | D]


def symbol_layer(kind, colour):
    ink = {"color": colour, "darken": 0.45} if kind != "star" else {"color": colour, "darken": 0.5}
    if kind == "circle":
        return {"shape": "ellipse", "box": [0.34, 0.34, 0.32, 0.32], "fill": "none",
                "stroke": {"color": {"color": "#FFFFFF", "alpha": 0.7}, "width": 5}}
    if kind == "star":
        return {"shape": "star", "points": 4, "innerRatio": 0.45, "box": [0.3, 0.3, 0.4, 0.4], "fill": ink,
                "opacity": 0.55}
    if kind == "triangle":
        return {"shape": "triangle", "box": [0.33, 0.32, 0.34, 0.34], "fill": {"color": colour, "darken": 0.4},
                "opacity": 0.7}
    return {"shape": "roundRect", "radius": 3, "box": [0.36, 0.36, 0.28, 0.28], "fill": "none",
            "stroke": {"color": {"color": "#FFFFFF", "alpha": 0.75}, "width": 5}}


def block_layers(colour, symbol, joints=0):
    # A joined side runs square to the sprite's edge, so the cells of a bar read as one piece.
    inset = 0.04
    layers = [{"shape": "roundRect", "radius": 10, "inset": 3, "fill": colour,
               "bevel": {"size": 4, "light": 0.18, "dark": 0.22}}]
    if joints & R:
        layers.append({"shape": "rect", "box": [0.5, inset, 0.5, 1 - 2 * inset], "fill": colour,
                       "bevel": {"size": 4, "light": 0.18, "dark": 0.22}})
    if joints & L:
        layers.append({"shape": "rect", "box": [0.0, inset, 0.5, 1 - 2 * inset], "fill": colour,
                       "bevel": {"size": 4, "light": 0.18, "dark": 0.22}})
    if joints & U:
        layers.append({"shape": "rect", "box": [inset, 0.0, 1 - 2 * inset, 0.5], "fill": colour})
    if joints & D:
        layers.append({"shape": "rect", "box": [inset, 0.5, 1 - 2 * inset, 0.5], "fill": colour})
    layers.append({"shape": "ellipse", "box": [0.16, 0.12, 0.3, 0.17], "fill": "#FFFFFF", "opacity": 0.45})
    layers.append(symbol_layer(symbol, colour))
    return layers


def cell_templates():
    """One template per joint shape (0 is the plain cell), coloured by "$fill" and marked by "$symbol"."""
    templates = {}
    for n, joints in enumerate(JOINTS):
        layers = block_layers("$fill", "circle", joints)
        layers[-1] = "$symbol"
        templates["cb_cell_%d" % n] = {"size": [72, 72], "layers": layers}
    return templates


def sprites():
    out = {}
    templates = cell_templates()
    # The cells: each colour's plain cell (the single-cell pictures) and its 15 joint variants (the folder of
    # joint pictures), two families over the colours from the joint templates.
    colours = [{"value": name, "args": {"fill": "cb_" + name, "symbol": symbol_layer(c["symbol"], "cb_" + name)}}
               for name, c in COLOURS.items()]
    out[COLOR_ITEM_UI + "{color}"] = {"template": "cb_cell_0", "each": {"color": colours}}
    out[BORDER_ITEM_UI + "{color}_{joint}"] = {"template": "cb_cell_{joint}",
                                                "each": {"color": colours, "joint": list(range(1, 16))}}
    out["cb_empty"] = {"size": [72, 72], "layers": [
        {"shape": "roundRect", "radius": 9, "inset": 3, "fill": "cell_empty",
         "bevel": {"size": 2, "light": -0.1, "dark": -0.06}}]}
    # The board with its 66 empty cells in one picture: one draw a frame instead of 67.
    board_w, board_h = 3.4, 6.15
    grid = []
    for r in range(11):
        for c in range(6):
            cx, cy = (c - 2.5) * 0.55, (r - 5) * 0.55 - 0.005
            side = 0.55 * (1 - 6 / 72)
            grid.append({"shape": "roundRect", "radius": 8, "fill": "cell_empty",
                         "box": [round(0.5 + (cx - side / 2) / board_w, 5), round(0.5 - (cy + side / 2) / board_h, 5),
                                 round(side / board_w, 5), round(side / board_h, 5)]})
    out["cb_board"] = {"size": [470, 850], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 22, "fill": "board", "stroke": {"color": "board_border", "width": 4},
         "shadow": {"color": "#0000005A", "offset": [0, 6], "blur": 10}}] + grid}
    out["cb_slot"] = {"size": [140, 140], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#1A1E58", "stroke": {"color": "#2E3385", "width": 3}}]}
    out["cb_hold"] = {"size": [150, 150], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 22, "fill": "#232873", "stroke": {"color": "#FFD23F", "width": 4}},
        {"shape": "icon", "icon": "plus", "box": [0.38, 0.38, 0.24, 0.24], "fill": "#FFD23F", "opacity": 0.3}]}
    out["cb_hold_on"] = {"size": [150, 150], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 22, "fill": "#3A41A8", "stroke": {"color": "#FFE27A", "width": 6}}]}
    out["cb_x"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "fill": {"color": "#FF5A5F", "alpha": 0.85}, "inset": 4,
         "stroke": {"color": "#FFFFFF", "width": 3}},
        {"shape": "icon", "icon": "close", "box": [0.26, 0.26, 0.48, 0.48], "fill": "#FFFFFF"}]}
    teeth = []
    n = 12
    for i in range(n):
        x0 = i / n
        teeth += [[x0, 0.0], [x0 + 0.5 / n, 1.0]]
    teeth += [[1.0, 0.0]]
    # The saw along the top: red when the rows near it, calm otherwise.
    templates["cb_saw"] = {"size": [470, 44], "scale": "fixed", "layers": [
        {"shape": "path", "points": teeth, "fill": {"type": "linear", "angle": 90, "stops": ["$top", "$bottom"]}}]}
    out["cb_saw{look}"] = {"template": "cb_saw", "each": {"look": [
        {"value": "", "args": {"top": "#FF8A8E", "bottom": "#D93C42"}},
        {"value": "_calm", "args": {"top": "#5E6288", "bottom": "#3A3F9A"}}]}}
    out["cb_ring"] = {"size": [96, 96], "layers": [
        {"shape": "ellipse", "inset": 6, "fill": "none", "stroke": {"color": "#FFFFFF", "width": 7}}]}
    out["cb_spark"] = {"size": [32, 32], "layers": [
        {"shape": "star", "points": 4, "innerRatio": 0.35, "fill": "#FFFFFF"}]}
    out["cb_light"] = {"size": [560, 560], "layers": [
        {"shape": "star", "points": 12, "innerRatio": 0.12, "fill": {"type": "radial", "stops": ["#FFE27A99", "#FFE27A00"]}}]}
    out["cb_score_card"] = {"size": [210, 150], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 18, "fill": {"type": "linear", "angle": 90, "stops": ["#3A41A8", "#262B7E"]},
         "stroke": {"color": "#4D54C0", "width": 3}, "shadow": {"color": "#00000050", "offset": [0, 4], "blur": 6}}]}
    out["cb_badge"] = {"size": [150, 150], "layers": [
        {"shape": "circle", "fill": {"type": "radial", "center": [0.4, 0.35], "stops": ["#FFE27A", "#FFB020"]},
         "stroke": {"color": "#FFFFFF", "width": 5}, "shadow": {"color": "#0000005A", "offset": [0, 4], "blur": 6}}]}
    out["cb_crown"] = {"size": [64, 48], "layers": [
        {"shape": "path", "points": [[0, 1], [0, 0.25], [0.27, 0.6], [0.5, 0], [0.73, 0.6], [1, 0.25], [1, 1]],
         "fill": "#FFC83D", "stroke": {"color": "#E09A12", "width": 3}}]}
    out["cb_page"] = {"size": [72, 72], "layers": [{"shape": "circle", "fill": "#3A86FF", "inset": 4,
                                                    "bevel": 3}]}
    # Help pictures: small boards drawn with the cell colours.
    def cell(x, y, colour, alpha=1.0):
        return {"shape": "roundRect", "radius": 4, "box": [x, y, 0.14, 0.14],
                "fill": "cb_" + colour if alpha == 1.0 else {"color": "cb_" + colour, "alpha": alpha},
                "bevel": 2}
    def frame():
        return {"shape": "roundRect", "radius": 16, "fill": "board", "stroke": {"color": "board_border", "width": 3}}
    arrow = lambda box, rotate=0: {"shape": "icon", "icon": "arrow", "box": box, "fill": "#FFFFFF", "rotate": rotate}
    out["Tutorial_1"] = {"size": [420, 300], "scale": "fit", "layers": [
        frame(), cell(0.2, 0.7, "blue"), cell(0.34, 0.7, "red"), cell(0.48, 0.7, "red"),
        cell(0.34, 0.1, "green"), cell(0.48, 0.1, "green"), cell(0.34, 0.56, "green", 0.45), cell(0.48, 0.56, "green", 0.45),
        arrow([0.7, 0.3, 0.16, 0.22], 90)]}
    out["Tutorial_2"] = {"size": [420, 300], "scale": "fit", "layers": [
        frame(), cell(0.2, 0.7, "yellow"), cell(0.34, 0.7, "yellow"), cell(0.48, 0.7, "yellow"),
        cell(0.62, 0.7, "blue"), {"shape": "star", "points": 8, "innerRatio": 0.45, "box": [0.22, 0.34, 0.36, 0.3],
                                  "fill": "#FFD23F", "opacity": 0.8}]}
    out["Tutorial_3"] = {"size": [420, 300], "scale": "fit", "layers": [
        frame(), cell(0.2, 0.7, "red"), cell(0.34, 0.7, "red"), cell(0.48, 0.7, "green"), cell(0.62, 0.7, "green"),
        cell(0.62, 0.22, "green"), arrow([0.63, 0.4, 0.12, 0.2], 90),
        {"shape": "glyph", "text": "x2", "bold": True, "box": [0.2, 0.2, 0.3, 0.3], "fill": "#FFD23F"}]}
    out["Tutorial_5"] = {"size": [420, 300], "scale": "fit", "layers": [
        frame(), cell(0.2, 0.72, "blue"), cell(0.34, 0.72, "yellow"), cell(0.48, 0.72, "red"),
        cell(0.2, 0.56, "green"), cell(0.34, 0.56, "red"), arrow([0.68, 0.45, 0.14, 0.24], -90),
        {"shape": "path", "points": [[0.16, 0.08], [0.2, 0.2], [0.24, 0.08], [0.28, 0.2], [0.32, 0.08], [0.36, 0.2],
                                     [0.4, 0.08], [0.44, 0.2], [0.48, 0.08], [0.52, 0.2], [0.56, 0.08], [0.56, 0.06],
                                     [0.16, 0.06]], "fill": "#FF5A5F"}]}
    # The words the combo, new-best and game-over animations show, one picture per skin or animation: one
    # family over the words, gold for the combos.
    templates["cb_words"] = {"size": "$size", "layers": [
        {"shape": "glyph", "text": "$text", "bold": True, "square": False, "box": [0.03, 0.08, 0.94, 0.84],
         "fill": "$fill", "shadow": {"color": "#000000A0", "offset": [0, 3], "blur": 4}}]}
    out["cb_{words}"] = {"template": "cb_words", "each": {"words": [
        {"value": name, "args": {"text": words, "size": list(size),
                                 "fill": "#FFD23F" if name.startswith(("lianji", "combox")) else "#FFFFFF"}}
        for name, (words, size) in SKIN_WORDS.items()]}}
    return {"palette": PALETTE, "templates": templates, "sprites": out}


SKIN_WORDS = {
    "lianji2": ("连击 ×2", (360, 96)), "lianji3": ("连击 ×3", (360, 96)), "lianji4": ("连击 ×4", (360, 96)),
    "lianji5": ("超级连击！", (420, 96)),
    "combox2": ("Combo x2", (380, 96)), "combox3": ("Combo x3", (380, 96)), "combox4": ("Combo x4", (380, 96)),
    "combox5": ("Super combo!", (440, 96)),
    "newbest_cn": ("新纪录！", (300, 64)), "newbest_en": ("New best!", (320, 64)),
    "jiesuan_ch": ("游戏结束", (300, 64)), "jiesuan_en": ("Game Over", (340, 64)),
}


def pop(peak=1.15, at=0.2, settle=0.32):
    return [{"time": 0, "value": 0.3, "curve": "easeOut"}, {"time": at, "value": peak, "curve": "ease"},
            {"time": settle, "value": 1}]


def skeletons():
    """The combo effect (a skin per combo and language, animation "lianji"), the new-best banner (animations
    "cn" and "en") and the game-over title (skins "CH" and "EN"; "start1" in, "start2" resting, "start3" out)."""
    combo = {
        "parts": [{"name": "words", "sprite": "cb_lianji2", "size": [440, 110]}],
        "skins": {**{"lianji%d" % n: {"words": "cb_lianji%d" % n} for n in range(2, 6)},
                  **{"combox%d" % n: {"words": "cb_combox%d" % n} for n in range(2, 6)}},
        "animations": {"lianji": {"duration": 1.0, "parts": {"words": {
            "scale": pop(1.25, 0.18, 0.3),
            "move": [{"time": 0, "value": [0, 0]}, {"time": 0.7, "value": [0, 0], "curve": "easeIn"},
                     {"time": 1.0, "value": [0, 40]}],
            "alpha": [{"time": 0, "value": 1}, {"time": 0.7, "value": 1}, {"time": 1.0, "value": 0}]}}}},
    }
    banner = lambda words: {"scale": pop(), "alpha": [{"time": 0, "value": 1}, {"time": 1.5, "value": 1},
                                                       {"time": 1.8, "value": 0}]}
    hidden = {"alpha": [{"time": 0, "value": 0, "curve": "step"}]}
    newbest = {
        "parts": [{"name": "ribbon", "sprite": "ribbon", "size": [480, 110]},
                  {"name": "cn", "parent": "ribbon", "sprite": "cb_newbest_cn", "size": [300, 64], "position": [0, 8]},
                  {"name": "en", "parent": "ribbon", "sprite": "cb_newbest_en", "size": [320, 64], "position": [0, 8]}],
        "animations": {"cn": {"duration": 1.8, "parts": {"ribbon": banner("cn"), "en": hidden}},
                       "en": {"duration": 1.8, "parts": {"ribbon": banner("en"), "cn": hidden}}},
    }
    jiesuan = {
        "parts": [{"name": "ribbon", "sprite": "ribbon", "size": [480, 110]},
                  {"name": "title", "parent": "ribbon", "sprite": "cb_jiesuan_en", "size": [340, 64],
                   "position": [0, 10]}],
        "skins": {"CH": {"title": "cb_jiesuan_ch"}, "EN": {"title": "cb_jiesuan_en"}},
        "animations": {
            "start1": {"duration": 0.35, "parts": {"ribbon": {"scale": pop(1.12, 0.22, 0.35)}}},
            "start2": {"duration": 1.6, "parts": {"ribbon": {"scale": [
                {"time": 0, "value": 1, "curve": "ease"}, {"time": 0.8, "value": 1.04, "curve": "ease"},
                {"time": 1.6, "value": 1}]}}},
            "start3": {"duration": 0.15, "parts": {"ribbon": {"scale": [{"time": 0, "value": 1, "curve": "easeIn"},
                                                                       {"time": 0.15, "value": 0}]}}},
        },
    }
    for name, data in (("lianji", combo), ("newbest", newbest), ("jiesuan", jiesuan)):
        write("skeletons/%s.json" % name, data)


# ------------------------------------------------------------------ templates


def world(name, position=(0, 0, 0), components=None, children=None, active=True, layer=None, scale=None):
    n = {"name": name, "position": [round(v, 4) for v in position]}
    if layer:
        n["layer"] = layer
    if scale is not None:
        n["scale"] = scale
    return attach(n, components, children, active)


def sprite(name, size, order=0, color=None):
    c = {"type": "SpriteRenderer", "sprite": name, "size": list(size), "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def cell_template(name, sprite_name, order, collider):
    comps = [{"type": "Q5_H_BlockColor_ColorItemControler"}]
    if collider:
        comps.append({"type": "BoxCollider2D", "size": [0.55, 0.55]})
    return world(name, layer="ColorItem" if collider else None, components=comps, children=[
        world("Square", components=[sprite(sprite_name, (0.55, 0.55), order)]),
    ])


def select_cell_template():
    return world("BorderSelectColorItem", components=[{"type": "Q5_H_BlockColor_BorderSelectItemController"}],
                 children=[world("Square", components=[sprite(GAME + COLOR_ITEM_UI + "blue", (0.35, 0.35), 2)]),
                           world("ItemDeathAnimation", active=False,
                                 components=[sprite("cb_ring", (0.4, 0.4), 4, "#FF5A5F")])])


def pos_of(c, r):
    return (c * 0.55 - 2.23, r * 0.55 - 2.17, 0)


def game_scene():
    board_centre = (2.5 * 0.55 - 2.23, 5 * 0.55 - 2.17)
    selects = [world("slot%d" % k, (k * 1.1 - 1.9, -3.79, 0.5), [sprite("cb_slot", (1.0, 1.0), -6)])
               for k in range(3)]
    return world("Game", components=[{"type": "Q5_H_BlockColor_GameManager"}], children=[
        world("BoardFrame", (board_centre[0], board_centre[1] + 0.005, 1), [sprite("cb_board", (3.4, 6.15), -8)]),
        world("Mask", (board_centre[0], board_centre[1] - 0.55, 1),
              [{"type": "Q5_H_BlockColor_MaskController"}, {"type": "BoxCollider2D", "size": [3.6, 8.0]}]),
        world("CenterPanel", components=[{"type": "Q5_H_BlockColor_CenterAreaController"}]),
        world("SelectSlots", children=selects),
        world("SelectPanel", components=[{"type": "Q5_H_BlockColor_SelectAreaController"}]),
        world("GhostParent"),
        world("holderSprite", (1.9, -3.79, 0.5), [sprite("cb_hold", (1.08, 1.08), -6),
                                                   {"type": "Q5_H_BlockColor_HolderController"},
                                                   {"type": "BoxCollider2D", "size": [1.2, 1.2]}],
              [world("on", components=[sprite("cb_hold_on", (1.08, 1.08), -5)], active=False)]),
        world("HolderArea"),
        world("JuChiObj", (board_centre[0], 4.05, 0), [sprite("cb_saw_calm", (3.3, 0.3), -3)]),
        world("Effects"),
    ])


def danger_scene():
    marks = [world("x%d" % c, (pos_of(c, 0)[0], 3.8, 0), [sprite("cb_x", (0.4, 0.4), 6)], active=False)
             for c in range(6)]
    return world("DangerEffect", children=[
        world("DeathX", children=marks),
        world("JuChi", ((2.5 * 0.55 - 2.23), 4.05, 0), [sprite("cb_saw", (3.3, 0.3), -2)], active=False),
    ])


def canvas_pos(x, y):
    return (round(x * K), round((y - CAM_Y) * K))


label = label_of("Q5_H_BlockColor_i18nLabel")


def button():
    # Listeners are bound by the panels' code.
    return {"type": "Button"}


def round_button(name, pos, icon):
    return node(name, pos, (92, 92), [image("button_round_" + icon, raycast=True), button()])


def back_canvas():
    return canvas([], [stretch("bg", [image("background"), {"type": "Q5_H_BlockColor_BgFitScale"}])], name="Background",
                  order=-100)


def main_canvas():
    hold = canvas_pos(1.9, -3.79)
    score = node("ScorePanel", (238, 410), (210, 170), [image("cb_score_card"), {"type": "Q5_H_BlockColor_ScorePanel"}], [
        node("Title", (0, 50), (190, 40), [text("", 28, "#C9CCF2", bold=True), label("score")]),
        node("ScoreText", (0, -12), (200, 80), [text("0", 60, bold=True)]),
        node("TopBG", (0, -160), (210, 110), [image("cb_score_card")], [
            node("TopBG2", (0, 0), (210, 110), children=[
                node("CrownImage", (-66, 22), (48, 36), [image("cb_crown")], [
                    node("TopScoreText", (110, -44), (180, 56), [text("0", 40, "#FFD23F", bold=True)]),
                ]),
                node("BestTitle", (20, 22), (130, 36), [text("", 24, "#C9CCF2", bold=True), label("best")]),
            ]),
        ]),
    ])
    bgpanel = node("BGPanel", (0, 0), (720, 1280), [{"type": "Q5_H_BlockColor_BGPanel"}], [
        round_button("QuestionButton", (182, 572), "question"),
        round_button("SettingButton", (294, 572), "settings"),
    ])
    reset = stretch("ResetPanel", [{"type": "Q5_H_BlockColor_ResetPanel"}], [
        stretch("Backdrop", [image("backdrop", raycast=True)]),
        node("BG", (0, 40), (600, 640), children=[
            node("bgLight", (0, 60), (720, 720), [image("cb_light")]),
            node("Card", (0, -20), (560, 560), [image("panel")]),
            node("JieSuanSkeletonGraphic", (0, 230), (480, 110),
                 [{"type": "SkeletalAnimation", "data": "Q5_H_BlockColor/skeletons/jiesuan", "skin": "EN"}]),
            node("CurrentTitle", (0, 110), (400, 40), [text("", 28, "#7E83A8", bold=True, outline=False), label("finalScore")]),
            node("ResetPanelCurrentText", (0, 40), (420, 100), [text("0", 64, "#1B1F4A", bold=True, outline=False)]),
            node("TopTitle", (0, -50), (400, 40), [text("", 28, "#7E83A8", bold=True, outline=False), label("bestScore")]),
            node("ResetPanelTopText", (0, -100), (420, 60), [text("0", 44, "#E09A12", bold=True, outline=False)]),
        ]),
        node("ResetButton", (0, -250), (320, 100), [image("button_primary", raycast=True), button()], [
            stretch("Label", [text("", 36, bold=True), label("restart")]),
        ]),
    ], active=False)
    hold_label = node("HoldLabel", (hold[0], hold[1] + 92), (200, 36), [text("", 24, "#C9CCF2", bold=True), label("hold")])
    # The help and settings buttons stay above the result panel: settings is the way home after a game.
    return canvas([], [stretch("BG", children=[score, hold_label, reset, bgpanel])], order=10)


def toggle_row(name, y, key, on_icon, off_icon, method):
    return node(name, (0, y), (460, 96), [image("panel_inset")], [
        node("Label", (-90, 0), (240, 60), [text("", 36, "#1B1F4A", bold=True, outline=False, align="MiddleLeft"), label(key)]),
        node("Toggle", (150, 0), (112, 60), [image("toggle_on", raycast=True), {"type": "Toggle", "isOn": True}], [
            # Tinted: white icons vanish on the light row.
            node("OpenImage", (-86, 0), (48, 48), [image("icon_" + on_icon, color="#3A86FF")]),
            node("CloseImage", (-86, 0), (48, 48), [image("icon_" + off_icon, color="#7E83A8")], active=False),
        ]),
    ])


def second_canvas():
    centre = node("CenterScoreImage", (238, 80), (150, 150), [image("cb_badge"), {"type": "CanvasGroup"}], [
        node("CenterScoreText", (0, 4), (140, 80), [text("0", 56, "#FFFFFF", bold=True)]),
    ], active=False)
    combo = node("LianJi", (-118, 120), (460, 120), children=[
        node("LianJIEffect", (0, 0), (460, 120),
             [{"type": "SkeletalAnimation", "data": "Q5_H_BlockColor/skeletons/lianji", "skin": "combox2"}]),
    ], active=False)
    newbest = node("NewBestAnima", (-118, 300), (480, 110), children=[
        node("NewBestSkeletonAnimation", (0, 0), (480, 110),
             [{"type": "SkeletalAnimation", "data": "Q5_H_BlockColor/skeletons/newbest"}]),
    ], active=False)
    setting = stretch("SettingPanel", [{"type": "Q5_H_BlockColor_SettingPanel"}], [
        stretch("Backdrop", [image("backdrop", raycast=True)]),
        node("Card", (0, 0), (560, 700), [image("panel")], [
            node("Header", (0, 320), (460, 100), [image("ribbon")], [
                node("Title", (0, 8), (400, 64), [text("", 40, bold=True), label("settings")]),
            ]),
            toggle_row("Music", 170, "sound", "sound", "sound_off", "ClickMusicToggle"),
            toggle_row("Shake", 50, "vibrate", "vibrate", "vibrate_off", "ClickShakeToggle"),
            node("ReworkButton", (0, -90), (380, 96), [image("button_danger", raycast=True), button()], [
                stretch("Label", [text("", 36, bold=True), label("restartGame")])]),
            node("HomeButton", (0, -210), (380, 96), [image("button_secondary", raycast=True), button()], [
                stretch("Label", [text("", 36, bold=True), label("home")])]),
            c.instance("Close", c.CLOSE_BUTTON, c.centred({"pos": [250, 320], "size": [80, 80]}), [button()]),
        ]),
    ], active=False)
    pages = [node("HelpButton0%d" % k, (-165 + 110 * (k - 1), -250), (84, 84), [image("cb_page", raycast=True), button()], [
        stretch("Label", [text(str(k), 36, bold=True)])]) for k in range(1, 5)]
    helpp = stretch("HelpPanel", [{"type": "Q5_H_BlockColor_HelpPanel"}], [
        stretch("Backdrop", [image("backdrop", raycast=True)]),
        node("Card", (0, 0), (600, 780), [image("panel")], [
            node("Header", (0, 360), (460, 100), [image("ribbon")], [
                node("Title", (0, 8), (400, 64), [text("", 40, bold=True), label("help")]),
            ]),
            node("HelpAnima", (0, 140), (420, 300), [image("Tutorial_1")]),
            node("HelpText", (0, -100), (520, 160), [text("", 30, "#1B1F4A", outline=False), label("helpContent01")]),
        ] + pages + [
            c.instance("Close", c.CLOSE_BUTTON, c.centred({"pos": [270, 360], "size": [80, 80]}), [button()]),
        ]),
    ], active=False)
    return canvas([{"type": "Q5_H_BlockColor_MusicManager"}], [centre, combo, newbest, helpp, setting],
                  name="Canvas2", order=20)


def templates():
    return {
        "scene/Game": game_scene(),
        "scene/DangerEffect": danger_scene(),
        "scene/Background": back_canvas(),
        "scene/Canvas": main_canvas(),
        "scene/Canvas2": second_canvas(),
        "ColorItem": cell_template("ColorItem", GAME + COLOR_ITEM_UI + "blue", 0, False),
        # The template of the select cell type; no flow makes a cell of that type.
        "ColorSelectItem": cell_template("ColorSelectItem", GAME + COLOR_ITEM_UI + "blue", 2, False),
        "BorderColorItem": cell_template("BorderColorItem", GAME + BORDER_ITEM_UI + "blue_1", 0, False),
        # Board slots: the hover collider only; the board picture shows the empty cells.
        "EmptyItem": world("EmptyItem", layer="ColorItem", components=[
            {"type": "Q5_H_BlockColor_ColorItemControler"}, {"type": "BoxCollider2D", "size": [0.55, 0.55]}]),
        "BorderSelectColorItem": select_cell_template(),
        "BorderColorParent": world("BorderColorParent", components=[{"type": "Q5_H_BlockColor_BorderParentController"}]),
        # A resting piece is drawn at 0.82 (kRestScale in the game's views): its touch area, 1.28 across, stays
        # 1.05 wide on screen, about its slot's frame.
        "BorderSelectColorParent": world("BorderSelectColorParent", components=[
            {"type": "Q5_H_BlockColor_BorderParentController"}, {"type": "Q5_H_BlockColor_ColorItemDrag"},
            {"type": "BoxCollider2D", "size": [1.28, 1.28]}]),
        "Burst": world("Burst", children=[
            world("Ring", components=[sprite("cb_ring", (0.6, 0.6), 5)]),
        ] + [world("Spark%d" % k, components=[sprite("cb_spark", (0.18, 0.18), 6)]) for k in range(6)]),
    }


LABELS = {
    "zh": {
        "title": "彩色方块", "score": "分数", "best": "最高", "hold": "暂存", "finalScore": "本局得分", "bestScore": "最高分", "restart": "再来一局", "settings": "设置", "sound": "音效",
        "vibrate": "振动", "restartGame": "重新开始", "home": "返回主页", "help": "玩法说明",
        "helpContent01": "把下方的方块拖到棋盘上，虚影显示它会落下的位置。",
        "helpContent02": "三个或更多同色方块相连就会消除，每块得 2 分。",
        "helpContent03": "方块落下后组成新的同色组会继续消除，形成连击。",
        "helpContent04": "每回合底部升起一行新方块，方块顶到最上面一行游戏结束。",
    },
    "en": {
        "title": "Colour Block", "score": "SCORE", "best": "BEST", "hold": "HOLD",
        "finalScore": "Your score", "bestScore": "Best score", "restart": "Play again", "settings": "Settings",
        "sound": "Sound", "vibrate": "Vibration", "restartGame": "Restart", "home": "Home", "help": "How to play",
        "helpContent01": "Drag a piece onto the board. The ghost shows where it will land.",
        "helpContent02": "Three or more connected blocks of one colour clear: 2 points each.",
        "helpContent03": "Blocks that fall into new groups clear again: a combo.",
        "helpContent04": "A new row rises every turn. Reach the top row and the game is over.",
    },
}


def write(path, data):
    write_json(os.path.join(ROOT, path), data)


def main():
    write("sprites.json", sprites())
    for name, data in templates().items():
        # Texts and buttons name their styles; labelled buttons are instances of the shared Button prefab.
        write_template(os.path.join(ROOT, name + ".json"), c.instance_buttons(data))
    skeletons()
    for lang, table in LABELS.items():
        write("i18n/res/label/%s.json" % lang, table)
    print("colour-block content written to", ROOT)


if __name__ == "__main__":
    main()
