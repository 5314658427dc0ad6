#!/usr/bin/env python3
"""Writes the bubble shooter's game content: the sprite sheet (balls of six colours, mixes, metal, jewel,
vortex, universal, bomb, fire, flash and snipe balls, the five covers, effects, HUD and panel pictures), the
game and loading scenes, the ball, gift and effect templates, the in-game panels, the synth sounds and the
module's zh and en label tables.

Run from the repository root; the output under resources/Q5_07_MoTaVe/ is committed.
"""
import json
import math
import os
import sys

from content_kit import compose
from content_kit.files import update_label_tables, write_json, write_template
from content_kit.synth import arpeggio, noise, tone, write_clips
from content_kit.widgets import canvas, click, image, label_of, node, stretch, text

GAME = "Q5_07_MoTaVe"
ROOT = os.path.join("resources", GAME)
label = label_of(GAME + "_i18nLabel")

# Six ball colours spread over lightness as well as hue (relative luminance from about 0.08 to 0.75), each
# with its own mark, so a player who cannot tell red from green still reads the board.
COLOURS = {
    1: {"fill": "#FF4D5A", "name": "red", "mark": "ring"},          # middle
    2: {"fill": "#FFD93D", "name": "yellow", "mark": "star"},       # lightest
    3: {"fill": "#2456D6", "name": "blue", "mark": "triangle"},     # dark
    4: {"fill": "#3DDC84", "name": "green", "mark": "square"},      # light
    5: {"fill": "#7B3FC4", "name": "purple", "mark": "diamond"},    # darkest
    6: {"fill": "#FF9F1C", "name": "orange", "mark": "hexagon"},    # light middle
}
# The sheet's palette names the ball colours once; the balls' pictures use the names.
PALETTE = {"ball_" + c["name"]: c["fill"] for c in COLOURS.values()}
PALETTE.update({"ball_mark": "#FFFFFFD0", "ball_shine": "#FFFFFFC8", "ball_seam": "#FFFFFFB0",
                "line_point_rim": "#FFFFFFE0"})


def colour_name(n):
    return "ball_" + COLOURS[n]["name"]


COVERS = {51: "chain", 52: "chain2", 53: "mucus", 54: "glass", 55: "ice"}
PROPS = {"wannengqiu": 901, "zhadan": 902, "huoqiu": 903, "shandianqiu": 904}


# ---------------------------------------------------------------- sprites

def ball_body(colour, box=(0, 0, 1, 1)):
    return {"shape": "circle", "box": list(box), "inset": 2, "fill": {
        "type": "radial", "center": [0.36, 0.3], "radius": 0.78,
        "stops": [[0, {"color": colour, "lighten": 0.3}], [0.55, colour], [1, {"color": colour, "darken": 0.32}]]}}


def highlight():
    return {"shape": "ellipse", "box": [0.22, 0.14, 0.24, 0.15], "rotate": -30, "fill": "ball_shine"}


def mark(kind, colour, box=(0.3, 0.3, 0.4, 0.4)):
    ink = {"color": colour, "darken": 0.5}
    light = "ball_mark"
    b = list(box)
    if kind == "ring":
        return {"shape": "circle", "box": b, "fill": "none", "stroke": {"color": light, "width": 5}}
    if kind == "star":
        return {"shape": "star", "points": 5, "innerRatio": 0.45, "box": b, "fill": ink, "opacity": 0.8}
    if kind == "triangle":
        return {"shape": "triangle", "box": b, "fill": light}
    if kind == "square":
        return {"shape": "roundRect", "radius": 3, "box": [b[0] + 0.04, b[1] + 0.04, b[2] - 0.08, b[3] - 0.08],
                "fill": ink, "opacity": 0.75}
    if kind == "diamond":
        return {"shape": "path", "points": [[0.5, 0], [1, 0.5], [0.5, 1], [0, 0.5]], "box": b, "fill": light}
    return {"shape": "hexagon", "box": b, "fill": "none", "stroke": {"color": ink, "width": 5}, "opacity": 0.8}


def half_disc(colour):
    # The right half of the ball as a polygon, for a ball of two colours.
    pts = [[0.5, 0.03]]
    for i in range(17):
        a = -math.pi / 2 + math.pi * i / 16
        pts.append([round(0.5 + 0.47 * math.cos(a), 4), round(0.5 + 0.47 * math.sin(a), 4)])
    return {"shape": "path", "points": pts, "fill": {
        "type": "radial", "center": [0.6, 0.3], "radius": 0.8,
        "stops": [[0, {"color": colour, "lighten": 0.3}], [0.55, colour], [1, {"color": colour, "darken": 0.32}]]}}


def sprite(layers, size=80):
    return {"size": [size, size], "layers": layers}


def ball_templates():
    """A colour ball, its aim-line dot and a ball of two colours, coloured by "$fill" (and "$fill2") and marked
    by "$mark" (and "$mark2")."""
    return {
        "bubble_ball": sprite([ball_body("$fill"), "$mark", highlight()]),
        "bubble_line_point": sprite([{"shape": "circle", "inset": 1, "fill": "$fill",
                                      "stroke": {"color": "line_point_rim", "width": 3}}], 16),
        "bubble_ball_pair": sprite([ball_body("$fill"), half_disc("$fill2"),
                                    {"shape": "rect", "box": [0.485, 0.06, 0.03, 0.88], "fill": "ball_seam"},
                                    "$mark", "$mark2", highlight()]),
    }


def ball_sprites():
    out = {}
    # One value per colour with its palette name and its mark, for the ball ("ball_3") and the aim line's dot.
    colours = [{"value": n, "args": {"fill": colour_name(n), "mark": mark(c["mark"], colour_name(n))}}
               for n, c in COLOURS.items()]
    out["ball_{n}"] = {"template": "bubble_ball", "each": {"n": colours}}
    out["linePoint_{n}"] = {"template": "bubble_line_point", "each": {"n": colours}}
    # The balls of two colours a < b ("ball_2_5"): the first colour's mark on the left, the second's on the
    # right; one family per first colour.
    for a in COLOURS:
        seconds = [{"value": b, "args": {"fill2": colour_name(b),
                                         "mark2": mark(COLOURS[b]["mark"], colour_name(b), (0.56, 0.34, 0.3, 0.3))}}
                   for b in COLOURS if b > a]
        if seconds:
            out["ball_%d_{b}" % a] = {"template": "bubble_ball_pair", "args": {
                "fill": colour_name(a), "mark": mark(COLOURS[a]["mark"], colour_name(a), (0.14, 0.34, 0.3, 0.3))},
                "each": {"b": seconds}}
    out["ball_12"] = sprite([ball_body("#9AA3B8"), {"shape": "circle", "box": [0.22, 0.22, 0.56, 0.56],
                                                      "fill": "none", "stroke": {"color": "#5D667D", "width": 5}},
                             {"shape": "icon", "icon": "plus", "box": [0.36, 0.36, 0.28, 0.28],
                              "fill": "#5D667D"}, highlight()])
    out["ball_13"] = sprite([ball_body("#1E2262"), {"shape": "path", "box": [0.2, 0.24, 0.6, 0.54], "points": [
        [0.2, 0], [0.8, 0], [1, 0.3], [0.5, 1], [0, 0.3]], "fill": {
        "type": "linear", "angle": 90, "stops": ["#9FF3FF", "#2EC4F1", "#1478B8"]}, "bevel": 2},
        {"shape": "path", "box": [0.2, 0.24, 0.6, 0.54], "points": [[0.2, 0], [0.8, 0], [1, 0.3], [0, 0.3]],
         "fill": "#FFFFFF66"}, highlight()])
    out["ball_14"] = sprite([ball_body("#3B1F6E")] + [
        {"shape": "circle", "box": [0.5 - r, 0.5 - r, 2 * r, 2 * r], "fill": "none",
         "stroke": {"color": "#C9A8FF", "width": 3}, "opacity": 0.5 + r} for r in (0.12, 0.22, 0.32)] +
        [{"shape": "circle", "box": [0.44, 0.44, 0.12, 0.12], "fill": "#FFFFFF"}, highlight()])
    out["ball_901"] = sprite([{"shape": "circle", "inset": 2, "fill": {
        "type": "linear", "angle": 45, "stops": ["#FF4D5A", "#FF9F1C", "#FFD93D", "#3DDC84", "#2EC4F1",
                                                 "#7B3FC4"]}},
        {"shape": "star", "points": 5, "innerRatio": 0.45, "box": [0.28, 0.26, 0.44, 0.44], "fill": "#FFFFFF"},
        highlight()])
    out["ball_902"] = sprite([ball_body("#2A2D3E"),
                              {"shape": "roundRect", "radius": 2, "box": [0.56, 0.06, 0.16, 0.16],
                               "fill": "#8A8FA8"},
                              {"shape": "star", "points": 8, "innerRatio": 0.4, "box": [0.66, 0.0, 0.22, 0.22],
                               "fill": "#FFD93D"},
                              {"shape": "circle", "box": [0.32, 0.36, 0.36, 0.36], "fill": "none",
                               "stroke": {"color": "#FF4D5A", "width": 4}}, highlight()])
    out["ball_903"] = sprite([ball_body("#FF5A1F"),
                              {"shape": "path", "box": [0.26, 0.16, 0.48, 0.66], "points": [
                                  [0.5, 0], [0.9, 0.55], [0.75, 1], [0.25, 1], [0.1, 0.55], [0.35, 0.35]],
                               "fill": {"type": "linear", "angle": 90, "stops": ["#FFF3A0", "#FFD23F",
                                                                                 "#FF9F1C"]}}, highlight()])
    out["ball_904"] = sprite([ball_body("#2EC4F1"),
                              {"shape": "icon", "icon": "lightning", "box": [0.24, 0.2, 0.52, 0.6],
                               "fill": "#FFFFFF"}, highlight()])
    # A snipe ball is a colour ball with a cross-hair laid over it.
    out["snipe_mark"] = sprite([{"shape": "circle", "box": [0.12, 0.12, 0.76, 0.76], "fill": "none",
                                 "stroke": {"color": "#FFFFFF", "width": 4}},
                                {"shape": "rect", "box": [0.47, 0.02, 0.06, 0.3], "fill": "#FFFFFF"},
                                {"shape": "rect", "box": [0.47, 0.68, 0.06, 0.3], "fill": "#FFFFFF"},
                                {"shape": "rect", "box": [0.02, 0.47, 0.3, 0.06], "fill": "#FFFFFF"},
                                {"shape": "rect", "box": [0.68, 0.47, 0.3, 0.06], "fill": "#FFFFFF"}])
    return out


def prop_balls(sprites):
    """The prop balls ("ball_901") as templates, drawn as themselves and larger on the prop buttons
    ("big_wannengqiu")."""
    templates = {}
    for name, kind in PROPS.items():
        ball = "ball_%d" % kind
        templates["prop_" + ball] = sprites[ball]
        sprites[ball] = {"template": "prop_" + ball}
        sprites["big_" + name] = {"template": "prop_" + ball, "size": [120, 120]}
    return templates


def chain_links(angle):
    links = []
    for i in range(4):
        links.append({"shape": "roundRect", "radius": 6, "box": [0.04 + i * 0.23, 0.4, 0.26, 0.2],
                      "fill": "none", "stroke": {"color": "#D5DAE6", "width": 4}, "rotate": angle,
                      "shadow": {"color": "#0000007A", "offset": [0, 2], "blur": 2}})
    return links


def cover_sprites():
    out = {
        "cover_chain": sprite(chain_links(-30)),
        "cover_chain2": sprite(chain_links(-30) + chain_links(30)),
        "cover_mucus": sprite([{"shape": "path", "box": [0.02, 0.0, 0.96, 0.96], "points": [
            [0.5, 0.02], [0.85, 0.15], [1, 0.5], [0.9, 0.9], [0.72, 1], [0.62, 0.86], [0.5, 1], [0.36, 0.84],
            [0.2, 0.95], [0.04, 0.7], [0, 0.4], [0.16, 0.12]], "fill": "#7CE04AB0"},
            {"shape": "ellipse", "box": [0.24, 0.2, 0.22, 0.14], "fill": "#FFFFFF90"}]),
        "cover_glass": sprite([{"shape": "circle", "inset": 0, "fill": "#D8F6FF70",
                                "stroke": {"color": "#FFFFFFE0", "width": 4}},
                               {"shape": "rect", "box": [0.28, 0.16, 0.08, 0.5], "rotate": 30, "fill": "#FFFFFFB0"},
                               {"shape": "rect", "box": [0.46, 0.22, 0.05, 0.3], "rotate": 30, "fill": "#FFFFFF90"}]),
        "cover_ice": sprite([{"shape": "hexagon", "inset": 0, "fill": {
            "type": "linear", "angle": 90, "stops": ["#E6FBFFC8", "#8ED8F8B8"]},
            "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "path", "box": [0.2, 0.2, 0.6, 0.6], "points": [[0, 0.3], [0.45, 0.5], [0.3, 1]],
             "fill": "none", "stroke": {"color": "#FFFFFFD0", "width": 2}}]),
    }
    return out


def effect_sprites():
    return {
        "fx_pop": sprite([{"shape": "circle", "inset": 4, "fill": "none", "stroke": {"color": "#FFFFFF", "width": 6}},
                          {"shape": "star", "points": 8, "innerRatio": 0.35, "box": [0.2, 0.2, 0.6, 0.6],
                           "fill": "#FFFFFFD8"}], 96),
        "fx_ring": sprite([{"shape": "circle", "inset": 3, "fill": "none", "stroke": {"color": "#FFD23F", "width": 8}},
                           {"shape": "circle", "inset": 14, "fill": "#FF9F1C55"}], 128),
        "fx_fire": sprite([{"shape": "path", "box": [0.15, 0.05, 0.7, 0.9], "points": [
            [0.5, 0], [0.95, 0.6], [0.75, 1], [0.25, 1], [0.05, 0.6]], "fill": {
            "type": "linear", "angle": 90, "stops": ["#FFF3A0", "#FF9F1C", "#FF4D1F"]}}], 96),
        "fx_flash": {"size": [720, 40], "layers": [
            {"shape": "roundRect", "radius": 18, "fill": {"type": "linear", "angle": 90,
                                                          "stops": ["#2EC4F100", "#E6FBFF", "#2EC4F100"]}}]},
        "fx_trail": sprite([{"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                                          "stops": ["#FFFFFFC0", "#FFFFFF00"]}}], 64),
        "range_mark": sprite([{"shape": "circle", "inset": 4, "fill": "#FFFFFF30",
                               "stroke": {"color": "#FFFFFFE0", "width": 4}}]),
        "aim_dot": sprite([{"shape": "circle", "inset": 1, "fill": "#FFFFFF"}], 16),
        "gift_box": sprite([{"shape": "roundRect", "radius": 6, "box": [0.12, 0.36, 0.76, 0.56], "fill": "#FF4D5A",
                             "bevel": 3},
                            {"shape": "roundRect", "radius": 4, "box": [0.06, 0.24, 0.88, 0.18], "fill": "#FF7A84"},
                            {"shape": "rect", "box": [0.44, 0.24, 0.12, 0.68], "fill": "#FFD93D"},
                            {"shape": "icon", "icon": "heart", "box": [0.3, 0.0, 0.4, 0.3], "fill": "#FFD93D"}], 48),
    }


def hud_sprites():
    panel_fill = {"type": "linear", "angle": 90, "stops": ["#3A3F9A", "#252A78"]}
    return {
        # A score star in flight, drawn at three times its mark's size, and the light behind it.
        "star_fly": {"size": [132, 132], "layers": [
            {"shape": "star", "points": 5, "innerRatio": 0.5, "radius": 8, "inset": 4, "fill": {
                "type": "linear", "angle": 90, "stops": ["#FFE680", "#FFD23F", "#FFB81C"]},
             "stroke": {"color": "#B07A10", "width": 6}, "gloss": {"center": [0.4, 0.3], "size": [0.2, 0.14], "alpha": 0.6}}]},
        "star_light": {"size": [320, 320], "layers": [
            {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                         "stops": [[0, "#FFFBE0"], [0.62, "#FFE27AC8"], [1, "#FFD23F00"]]}},
            {"shape": "star", "points": 8, "innerRatio": 0.22, "fill": "#FFFFFF", "opacity": 0.9}]},
        # The whole screen's fixed parts in one opaque picture (top bar, board, bottom panel): one
        # copy a frame, and no clear under it.
        "bubble_screen": {"size": [720, 1280], "scale": "fixed", "layers": [
            {"shape": "rect", "fill": "#1A1E5A"},
            {"shape": "rect", "box": [0, 0.07812, 1, 0.72969], "fill": {"type": "linear", "angle": 90, "stops": ["#23277A", "#1A1E5A"]}},
            {"shape": "rect", "box": [0, 0.07812, 0.004, 0.72969], "fill": "#3A3F9A"},
            {"shape": "rect", "box": [0.996, 0.07812, 0.004, 0.72969], "fill": "#3A3F9A"},
            {"shape": "rect", "box": [0, 0.00000, 1, 0.07812], "fill": {"type": "linear", "angle": 90, "stops": ["#3A3F9A", "#252A78"]}},
            {"shape": "roundRect", "radius": 28, "box": [0, 0.85156, 1, 0.17188], "fill": {
                "type": "linear", "angle": 90, "stops": ["#3A3F9A", "#252A78"]}},
            {"shape": "rect", "box": [0.04, 0.85156, 0.92, 0.00156], "fill": "#6C70D8"}]},
        "bubble_launcher": sprite([{"shape": "circle", "fill": "none", "stroke": {"color": "#FFFFFF80", "width": 4}},
                                   {"shape": "circle", "box": [0.46, 0.0, 0.08, 0.08], "fill": "#FFFFFF"},
                                   {"shape": "circle", "box": [0.46, 0.92, 0.08, 0.08], "fill": "#FFFFFF"},
                                   {"shape": "circle", "box": [0.0, 0.46, 0.08, 0.08], "fill": "#FFFFFF"},
                                   {"shape": "circle", "box": [0.92, 0.46, 0.08, 0.08], "fill": "#FFFFFF"}], 128),
        "bubble_slot": sprite([{"shape": "circle", "fill": "#141852", "stroke": {"color": "#3A3F9A", "width": 3}}]),
        "bubble_prop": {"size": [104, 104], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "inset": [0, 6, 0, 0], "fill": "#141852"},
            {"shape": "roundRect", "radius": 24, "inset": [0, 0, 0, 6], "fill": {
                "type": "linear", "angle": 90, "stops": ["#5A60D0", "#3A3F9A"]}, "bevel": 3}]},
        "bubble_prop_sel": {"size": [120, 120], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 30, "fill": "none", "stroke": {"color": "#FFD23F", "width": 6}}]},
        "bubble_count": {"size": [44, 36], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "fill": "#FF5A5F", "stroke": {"color": "#FFFFFF", "width": 2}}]},
        "bubble_price": {"size": [96, 34], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 17, "fill": "#1B1F4ACC"}]},
        "bubble_shots": {"size": [120, 72], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#141852", "stroke": {"color": "#6C70D8", "width": 3}}]},
        "bubble_boss": {"size": [420, 150], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90,
                                                          "stops": ["#FF5A5F", "#D93C42"]}, "bevel": 4,
             "shadow": {"color": "#0000006A", "offset": [0, 6], "blur": 8}},
            {"shape": "icon", "icon": "bomb", "box": [0.04, 0.18, 0.18, 0.64], "fill": "#FFFFFF"}]},
        "bubble_tip": {"size": [460, 110], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90,
                                                          "stops": ["#FFD23F", "#FF9F1C"]}, "bevel": 4,
             "shadow": {"color": "#0000006A", "offset": [0, 6], "blur": 8}}]},
        "bubble_swap": sprite([{"shape": "circle", "fill": "#3A86FF", "stroke": {"color": "#FFFFFF", "width": 3}},
                               {"shape": "icon", "icon": "refresh", "inset": 10, "fill": "#FFFFFF"}], 48),
        "bubble_plus": {"size": [132, 84], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "inset": [0, 6, 0, 0], "fill": "#178A4E"},
            {"shape": "roundRect", "radius": 28, "inset": [0, 0, 0, 6], "fill": {
                "type": "linear", "angle": 90, "stops": ["#3DDC84", "#22B86A"]}, "bevel": 3}]},
        "bubble_shade": {"size": [340, 96], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#1B1F4AA8"}]},
        "bubble_toast": {"size": [560, 84], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#1B1F4AE0"}]},
        "bubble_loading": {"size": [200, 200], "layers": [
            ball_body(colour_name(1), (0.0, 0.3, 0.4, 0.4)), ball_body(colour_name(2), (0.3, 0.0, 0.4, 0.4)),
            ball_body(colour_name(3), (0.6, 0.3, 0.4, 0.4)), ball_body(colour_name(4), (0.3, 0.6, 0.4, 0.4))]},
    }


def glass_sprites():
    glass = {"type": "linear", "angle": 90, "stops": ["#F2FDFFF0", "#B5E9FBE0", "#8ED8F8E8"]}
    out = {
        # The glass top the balls hang from: a pane across the board with its bright lower edge and streaks.
        "glass_top": {"size": [720, 24], "scale": "fixed", "layers": [
            {"shape": "rect", "fill": glass},
            {"shape": "rect", "box": [0, 0.8, 1, 0.2], "fill": "#FFFFFF"},
            {"shape": "rect", "box": [0, 0, 1, 0.1], "fill": "#FFFFFF90"}] + [
            {"shape": "rect", "box": [x, 0.12, 0.012, 0.66], "rotate": 28, "fill": "#FFFFFFA0"}
            for x in (0.08, 0.1, 0.31, 0.55, 0.57, 0.8)]},
        "glass_crack": {"size": [720, 24], "scale": "fixed", "layers": [
            {"shape": "rect", "box": [x, 0.1, 0.004, 0.8], "rotate": r, "fill": "#FFFFFF"}
            for x, r in ((0.12, 35), (0.14, -40), (0.33, 20), (0.36, -30), (0.5, 45), (0.52, -15),
                         (0.68, 30), (0.7, -35), (0.88, 25), (0.9, -45))]},
        "glass_shine": sprite([{"shape": "ellipse", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                                              "stops": ["#FFFFFFF0", "#FFFFFF00"]}}], 64),
        "glass_stone": sprite([{"shape": "path", "points": [[0.2, 0.05], [0.75, 0], [1, 0.45], [0.7, 1], [0.1, 0.85],
                                                            [0, 0.35]],
                                "fill": {"type": "linear", "angle": 70, "stops": ["#F2FDFF", "#8ED8F8", "#4FA8D8"]},
                                "stroke": {"color": "#FFFFFF", "width": 2}}], 48),
        "glass_smoke": sprite([{"shape": "circle", "box": [0.1, 0.25, 0.5, 0.5], "fill": "#E8ECFF"},
                               {"shape": "circle", "box": [0.4, 0.2, 0.5, 0.55], "fill": "#F4F6FF"},
                               {"shape": "circle", "box": [0.25, 0.05, 0.5, 0.5], "fill": "#FFFFFF"}], 96),
        "fx_spark": sprite([{"shape": "star", "points": 4, "innerRatio": 0.3, "fill": "#FFFFFF"}], 32),
    }
    for n in shot_counts():
        out["addball_num_%d" % n] = {"size": [96, 56], "layers": [
            {"shape": "glyph", "text": "+%d" % n, "offset": [0, 3], "fill": "#1B1F4A80"},
            {"shape": "glyph", "text": "+%d" % n, "fill": "#FFFFFF"}]}
    return out


HEART_LOBE = [[0.5, 0.25], [0.42, 0.12], [0.3, 0.06], [0.17, 0.07], [0.07, 0.15], [0.02, 0.28], [0.03, 0.42],
              [0.1, 0.56], [0.22, 0.7], [0.36, 0.83], [0.5, 0.96]]
HEART_CRACK = [[0.46, 0.8], [0.54, 0.65], [0.45, 0.5], [0.53, 0.37]]


def heart_sprites():
    """The lost level's heart, in two halves that fit along one crack, and its tear."""
    fill = {"type": "radial", "center": [0.35, 0.3], "radius": 0.8,
            "stops": [[0, "#FF8A8F"], [0.6, "#FF5A5F"], [1, "#C93A40"]]}
    halves = {}
    for side, flip in (("l", False), ("r", True)):
        pts = [[round(1 - x, 3) if flip else x, y] for x, y in HEART_LOBE] + HEART_CRACK
        halves["heart_half_" + side] = {"size": [200, 200], "layers": [
            {"shape": "path", "points": pts, "fill": fill, "stroke": {"color": "#FFFFFF", "width": 4}}]}
    halves["heart_tear"] = sprite([{"shape": "path", "box": [0.25, 0, 0.5, 1],
                                    "points": [[0.5, 0], [0.95, 0.6], [0.75, 0.95], [0.25, 0.95], [0.05, 0.6]],
                                    "fill": "#8ED8F8", "stroke": {"color": "#FFFFFF", "width": 2}}], 32)
    return halves


def shot_counts():
    """Added shots the game announces: 5 and 10, and the revive's shots of the configuration."""
    with open(os.path.join(ROOT, "config", "gameSystemConfig")) as f:
        return sorted({5, 10, json.load(f)["giveBallNum"]})


def sheet():
    sprites = {}
    # The home scene's and shell panels' pictures.
    from bubble_shell_content import SHELL_PALETTE, shell_sprites, shell_templates
    for part in (ball_sprites(), cover_sprites(), effect_sprites(), hud_sprites(), glass_sprites(), heart_sprites(),
                 shell_sprites()):
        sprites.update(part)
    templates = ball_templates()
    templates.update(prop_balls(sprites))
    templates.update(shell_templates())
    return {"palette": dict(PALETTE, **SHELL_PALETTE), "templates": templates, "sprites": sprites}


# ---------------------------------------------------------------- scene

def btn(target, argument):
    return click(target, "buttonCallBack", argument)


def prop_button(name, pos, kind, icon):
    return node(name, pos, (104, 104), [image("bubble_prop", raycast=True),
                                        {"type": "Button", "onClick": [
                                            {"target": "gameUI/downMoveObj/" + name, "method": "onPropTap"}]},
                                        {"type": GAME + "_propBtn", "propType2": kind}], [
        node("select", (0, 0), (120, 120), [image("bubble_prop_sel")], active=False),
        node("icon", (0, 3), (76, 76), [image(icon)]),
        node("count", (36, 36), (44, 36), [image("bubble_count")], [
            stretch("num", [text("0", 22, bold=True, outline=False)])]),
        node("price", (0, -46), (96, 34), [image("bubble_price")], [
            node("coin", (-30, 0), (26, 26), [image("coin")]),
            node("num", (12, 0), (60, 30), [text("200", 22, "#FFE27A", bold=True, outline=False)])]),
        node("free", (0, -46), (96, 34), [image("bubble_price")], [
            stretch("lab", [text("", 22, "#3DDC84", bold=True, outline=False, fit=14), label("free")])],
             active=False),
    ])


def game_scene():
    manager = node("GameManager", (0, 0), (720, 1280), [
        image("white", raycast=True, color="#00000000"),
        {"type": GAME + "_GameManager", "isDoMoveAni": True, "isByElement": False, "isShowInGameBefore": False},
        {"type": GAME + "_touchManager", "line": "GameManager/aimLine", "startLinePos": "GameManager/startLinePos"},
    ], [
        node("shouldMoveObj2", (0, 0), (0, 0)),
        node("shouldMoveObj", (0, 0), (0, 0), children=[
            node("ballPa", (0, 0), (0, 0)),
            node("imgPa", (0, 0), (0, 0)),
            node("giftBoxPa", (0, 0), (0, 0)),
            node("rangePa", (0, 0), (0, 0)),
            node("effectPa", (0, 0), (0, 0)),
        ]),
        node("dropPa", (0, 0), (0, 0)),
        node("aimLine", (0, 0), (720, 1280), [{"type": "Line", "points": [], "dotSpacing": 20, "dotRadius": 7,
                                                "endScale": 0.6, "color": "#FFFFFFE6"},
                                               {"type": GAME + "_graphic"}],
             [node("preview", (0, 0), (72, 72), [image("range_mark")], active=False)]),
        node("launcherRing", (0, -470), (128, 128), [image("bubble_launcher")]),
        node("startLinePos", (0, -470), (0, 0)),
        node("shootBallPosInfo", (0, 0), (0, 0), children=[
            node("slot0", (0, -470), (80, 80)),
            node("slot1", (-125, -478), (64, 64), [image("bubble_slot")]),
        ]),
        node("shootBallInfo", (0, 0), (0, 0)),
        node("shootCycleButton", (-125, -478), (96, 96), [image("white", raycast=True, color="#00000000"),
                                                           {"type": "Button", "onClick": [
                                                               {"target": "GameManager", "method": "ClickReplaceShootBall"}]}],
             [node("icon", (30, -30), (40, 40), [image("bubble_swap")])]),
    ])
    top = node("topObj", (0, 0), (0, 0), [{"type": "CanvasGroup"}], [
        node("btn_set", (-304, 584), (80, 80), [image("button_round_pause", raycast=True),
                                                {"type": "Button", "onClick": [
                                                    {"target": "gameUI", "method": "buttonCallBack",
                                                     "argument": "pause"}]}]),
        node("topFadeObj", (0, 0), (0, 0), [{"type": "CanvasGroup"}], [
            node("lab_level", (-170, 584), (150, 56), [text("", 36, bold=True, fit=20), label("level"),
                                                        ]),
            node("lab_score", (110, 606), (330, 44), [text("0", 40, "#FFD23F", bold=True, fit=22)]),
            node("igm_value", (110, 566), (330, 22), [image("bar_track")], [
                node("fill", (0, 0), (330, 22), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                       fillAmount=0)])]),
            node("starBoardPa", (110, 566), (0, 0), children=[
                node("b%d" % i, (0, 0), (44, 44), [image("star_empty")]) for i in range(3)]),
            node("starPa", (110, 566), (0, 0), children=[star_item(i) for i in range(3)]),
        ]),
    ])
    down = node("downMoveObj", (0, 0), (0, 0), children=[
        node("shots", (118, -452), (110, 64), [image("bubble_shots")], [
            node("lab_shoot", (0, 8), (100, 40), [text("0", 36, bold=True, fit=20)]),
            node("cap", (0, -20), (100, 22), [text("", 22, "#C9CDF2", outline=False, fit=12), label("shots")]),
        ]),
        prop_button("univPropBtn", (-270, -572), 13, "big_wannengqiu"),
        prop_button("bombPropBtn", (-140, -572), 14, "big_zhadan"),
        prop_button("firePropBtn", (140, -572), 15, "big_huoqiu"),
        prop_button("flashPropBtn", (270, -572), 5, "big_shandianqiu"),
        node("addBallBtnObj", (285, -420), (132, 84), [image("white", raycast=True, color="#FFFFFF00"),
                                                      {"type": "CanvasGroup"},
                                                      {"type": "Button", "onClick": [
                                                          {"target": "gameUI", "method": "buttonCallBack",
                                                           "argument": "addBallTen"}]}], [
            node("addBtnSke", (0, 0), (132, 84), [{"type": "SkeletalAnimation",
                                                   "data": GAME + "/skeletons/addBallBtn", "skin": "10",
                                                   "animation": "animation"}])]),
    ])
    # The glass top sits on the board's upper edge; its stones and smoke are made beside its holder.
    glass = node("topEndPa", (0, 0), (0, 0), children=[
        node("topEndShowPa", (0, 0), (0, 0), children=[
            node("topEndShowObj", (0, 528), (720, 24), [{"type": "SkeletalAnimation",
                                                         "data": GAME + "/skeletons/glassTop",
                                                         "animation": "stand"}])])])
    ui = node("gameUI", (0, 0), (720, 1280), [{"type": GAME + "_gameUIManager", "isShouldShowBallEffect": True}], [
        glass, top, down,
        node("showBallEffect", (0, -470), (0, 0), [{"type": "ParticleEmitter", "sprite": "fx_spark", "playOnAwake": False,
                                                   "burstCount": 26, "duration": 0.6, "lifetime": [0.45, 0.8],
                                                   "speed": [160, 320], "spread": 360, "gravity": [0, -260],
                                                   "startSize": [22, 36], "endSize": 4, "startColor": "#FFF3A0",
                                                   "endColor": "#FFD23F00", "maxParticles": 40}]),
        node("showBallSke", (0, -470), (200, 200), [{"type": "SkeletalAnimation",
                                                     "data": GAME + "/skeletons/launcherShow"}], active=False),
        node("ballAddAniSke", (0, -400), (150, 150), [{"type": "SkeletalAnimation",
                                                       "data": GAME + "/skeletons/addShots"}], active=False),
        node("addBallPa", (0, 0), (0, 0)),
        node("addBallHeightLight", (0, -470), (110, 110), [image("circle", color="#FFFFFF00")]),
        node("flyItemPa", (0, 0), (0, 0)),
        node("encouragePa", (0, 60), (0, 0)),
        node("bossLog", (0, 60), (420, 150), [image("bubble_boss"), {"type": "CanvasGroup"}], [
            node("lab", (40, 0), (320, 100), [text("", 56, bold=True, fit=24), label("boss")])], active=False),
    ])
    return canvas([], [stretch("bg", [image("bubble_screen")]), manager, ui])


def star_item(i):
    """One score star: the picture drawn three times its mark's size (it lands at a third), the light that
    spins behind it as it flies, the sparks and the ring of its landing."""
    return node("s%d" % i, (0, 0), (44, 44), [{"type": GAME + "_starItem"}], [
        node("lightObj", (0, 0), (320, 320), [image("star_light")], active=False),
        node("star", (0, 0), (132, 132), [image("star_fly")], active=False),
        node("effect", (0, 0), (0, 0), [{"type": "ParticleEmitter", "sprite": "fx_spark", "playOnAwake": False,
                                         "burstCount": 14, "duration": 0.4, "lifetime": [0.3, 0.55],
                                         "speed": [90, 200], "spread": 360, "gravity": [0, -200],
                                         "startSize": [14, 24], "endSize": 3, "startColor": "#FFF3A0",
                                         "endColor": "#FFD23F00", "maxParticles": 20}]),
        node("ske", (0, 0), (240, 240), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/starLand"}],
             active=False),
    ])


def loading_scene():
    return canvas([{"type": GAME + "_Loading"}], [
        stretch("bg", [image("background")]),
        node("logo", (0, 140), (220, 220), [image("bubble_loading")]),
        node("title", (0, -20), (600, 80), [text("", 56, bold=True, fit=28), label("title")]),
        node("bar", (0, -300), (480, 28), [image("bar_track")], [
            node("fill", (0, 0), (480, 28), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=0)])]),
        node("lab_jindu", (0, -350), (200, 40), [text("0%", 28, outline=False)]),
    ])


# ---------------------------------------------------------------- skeletons

def keys(frames, curve=None):
    out = []
    for t, v in frames:
        k = {"time": t, "value": v}
        if curve:
            k["curve"] = curve
        out.append(k)
    return out


STONES = [("stone%d" % i, x, y) for i, (x, y) in enumerate(((-30, 4), (0, -6), (28, 2), (-12, 10), (16, 12)))]
SMOKES = [("smoke%d" % i, x, y) for i, (x, y) in enumerate(((-26, 0), (24, 6)))]


def finished(skeleton):
    """Every part shows in the setup pose (a key's alpha multiplies it), so each animation hides the parts
    it does not move: they keep alpha 0 from its first frame to its end, which the part then holds."""
    names = [p["name"] for p in skeleton["parts"]]
    for animation in skeleton["animations"].values():
        for name in names:
            if name not in animation["parts"]:
                animation["parts"][name] = {"alpha": keys([(0, 0)])}
    return skeleton


def glass_skeleton():
    """The glass top over the board: "stand" at a level start, "doudong" a shake, "fangda" the pane bursting;
    "shitou", "yanwu" and "shitou+yanwu" play on copies placed along it (falling stones, smoke puffs), which
    wear the skin "debris"."""
    parts = [{"name": "glass", "sprite": "glass_top", "size": [720, 24]},
             {"name": "crack", "sprite": "glass_crack", "size": [720, 24]},
             {"name": "shine", "sprite": "glass_shine", "size": [140, 34], "position": [-420, 0]}]
    parts += [{"name": n, "sprite": "glass_stone", "size": [30, 26], "position": [x, y], "rotation": x * 3}
              for n, x, y in STONES]
    parts += [{"name": n, "sprite": "glass_smoke", "size": [110, 96], "position": [x, y]} for n, x, y in SMOKES]
    hide_glass = {}

    def stones(delay=0):
        out = {}
        for i, (n, x, y) in enumerate(STONES):
            dx = (x / 30.0) * 70 + (i - 2) * 8
            out[n] = {"alpha": keys([(0, 0), (delay, 1), (delay + 0.55, 1), (delay + 0.8, 0)]),
                      "move": keys([(0, [0, 0]), (delay, [0, 0]), (delay + 0.2, [dx * 0.5, 28 - i * 4]),
                                    (delay + 0.8, [dx, -220 - i * 30])], "easeIn"),
                      "rotate": keys([(0, 0), (delay + 0.8, 240 if i % 2 else -240)])}
        return out

    def smoke(delay=0):
        return {n: {"alpha": keys([(0, 0), (delay, 0.85), (delay + 0.9, 0)]),
                    "scale": keys([(0, [0.4, 0.4]), (delay, [0.4, 0.4]), (delay + 0.9, [1.7, 1.5])], "easeOut"),
                    "move": keys([(0, [0, 0]), (delay + 0.9, [x * 0.6, 30])])}
                for n, x, y in SMOKES}

    both = dict(stones(), **smoke(0.1))
    both.update(hide_glass)
    # The glass top itself never shows the stones and smoke; the copies along it show nothing else.
    debris = {"glass": "", "crack": "", "shine": ""}
    debris.update({n: "glass_stone" for n, x, y in STONES})
    debris.update({n: "glass_smoke" for n, x, y in SMOKES})
    skins = {"default": {n: "" for n, x, y in STONES + SMOKES}, "debris": debris}
    return finished({"parts": parts, "skins": skins, "animations": {
        "stand": {"duration": 0.5, "parts": {
            "glass": {"alpha": keys([(0, 0), (0.2, 1)]), "scale": keys([(0, [1, 0.4]), (0.25, [1, 1.2]), (0.4, [1, 1])])},
            "shine": {"alpha": keys([(0, 0), (0.15, 1), (0.5, 0)]), "move": keys([(0, [0, 0]), (0.5, [840, 0])])}}},
        "doudong": {"duration": 0.32, "parts": {
            "glass": {"move": keys([(0, [0, 0]), (0.05, [-7, 2]), (0.1, [7, -2]), (0.16, [-6, 1]), (0.22, [5, -1]),
                                    (0.27, [-3, 0]), (0.32, [0, 0])])},
            "crack": {"alpha": keys([(0, 0), (0.1, 0.7), (0.32, 0.5)]),
                      "move": keys([(0, [0, 0]), (0.05, [-7, 2]), (0.1, [7, -2]), (0.16, [-6, 1]), (0.22, [5, -1]),
                                    (0.27, [-3, 0]), (0.32, [0, 0])])}}},
        "fangda": {"duration": 0.35, "parts": {
            "glass": {"alpha": keys([(0, 1), (0.1, 1), (0.35, 0)]), "scale": keys([(0, [1, 1]), (0.35, [1.06, 2.2])], "easeOut")},
            "crack": {"alpha": keys([(0, 1), (0.35, 0)]), "scale": keys([(0, [1, 1]), (0.35, [1.06, 2.2])], "easeOut")}}},
        "shitou": {"duration": 0.8, "parts": dict(stones(), **hide_glass)},
        "yanwu": {"duration": 0.9, "parts": dict(smoke(), **hide_glass)},
        "shitou+yanwu": {"duration": 1.0, "parts": both},
    }})


def star_land_skeleton():
    """A score star's landing ("animation", played at 0.43 of its size): a ring opening and four rays."""
    parts = [{"name": "ring", "sprite": "fx_ring", "size": [200, 200]}]
    parts += [{"name": "ray%d" % i, "sprite": "fx_spark", "size": [120, 120], "rotation": i * 45} for i in range(2)]
    anim = {"ring": {"alpha": keys([(0, 1), (0.45, 0)]), "scale": keys([(0, 0.3), (0.45, 1.2)], "easeOut")}}
    for i in range(2):
        anim["ray%d" % i] = {"alpha": keys([(0, 0), (0.08, 1), (0.4, 0)]),
                             "scale": keys([(0, 0.4), (0.4, 1.4)], "easeOut"),
                             "rotate": keys([(0, i * 45), (0.4, i * 45 + 40)])}
    return finished({"parts": parts, "animations": {"animation": {"duration": 0.5, "parts": anim}}})


def launcher_skeleton():
    """The shooter's first appearance: a ring opening around the launcher and rays turning out of it."""
    parts = [{"name": "ring", "sprite": "fx_ring", "size": [200, 200]}]
    parts += [{"name": "ray%d" % i, "sprite": "white", "size": [14, 150], "rotation": i * 45,
               "color": "#FFE27A"} for i in range(8)]
    rays = {"ray%d" % i: {"alpha": keys([(0, 0), (0.1, 0.9), (0.55, 0)]),
                          "scale": keys([(0, [0.3, 0.2]), (0.55, [1, 1.3])], "easeOut")} for i in range(8)}
    rays["ring"] = {"alpha": keys([(0, 1), (0.6, 0)]), "scale": keys([(0, 0.2), (0.6, 1.3)], "easeOut")}
    return finished({"parts": parts, "animations": {"animation": {"duration": 0.6, "parts": rays}}})


def add_ball_skeleton():
    """The extra-shots button: skin "10" shows its count; "animation" is a soft pulse played three times,
    "animation1" a wiggle with a light sweeping over it."""
    parts = [{"name": "glow", "sprite": "glass_shine", "size": [190, 130], "alpha": 0.35, "color": "#FFD23F"},
             {"name": "body", "sprite": "bubble_plus", "size": [132, 84]},
             {"name": "video", "parent": "body", "sprite": "icon_video", "size": [40, 40], "position": [-40, 2]},
             {"name": "num", "parent": "body", "sprite": "addball_num_10", "size": [80, 48], "position": [18, 2]},
             {"name": "shine", "parent": "body", "sprite": "glass_shine", "size": [36, 90], "position": [-60, 0],
              "rotation": -20}]
    return finished({"parts": parts,
            "skins": {"10": {"num": "addball_num_10"}, "5": {"num": "addball_num_5"}},
            "animations": {
                "animation": {"duration": 0.7, "parts": {
                    "shine": {"alpha": keys([(0, 0)])}, "video": {}, "num": {},
                    "body": {"scale": keys([(0, [1, 1]), (0.2, [1.08, 0.94]), (0.4, [0.97, 1.04]), (0.7, [1, 1])], "ease")},
                    "glow": {"alpha": keys([(0, 1), (0.3, 2.2), (0.7, 1)]),
                             "scale": keys([(0, [1, 1]), (0.3, [1.12, 1.12]), (0.7, [1, 1])])}}},
                "animation1": {"duration": 0.8, "parts": {
                    "body": {"rotate": keys([(0, 0), (0.1, -8), (0.2, 8), (0.3, -6), (0.4, 5), (0.5, 0)])},
                    "shine": {"alpha": keys([(0, 0), (0.1, 1), (0.7, 1), (0.8, 0)]),
                              "move": keys([(0, [0, 0]), (0.8, [120, 0])])},
                    "glow": {}, "video": {}, "num": {}}}}})


def lover_skeleton():
    """The lost level's heart: it pops in, cracks apart and sheds two tears ("animation")."""
    parts = [{"name": "heart_l", "sprite": "heart_half_l", "size": [200, 200]},
             {"name": "heart_r", "sprite": "heart_half_r", "size": [200, 200]},
             {"name": "tear1", "sprite": "heart_tear", "size": [22, 32], "position": [-46, -30]},
             {"name": "tear2", "sprite": "heart_tear", "size": [18, 26], "position": [52, -44]}]
    pop = [(0, [0, 0]), (0.18, [1.15, 1.15]), (0.3, [1, 1])]
    anim = {}
    for name, dx, r in (("heart_l", -20, 10), ("heart_r", 20, -10)):
        anim[name] = {"scale": keys(pop),
                      "move": keys([(0, [0, 0]), (0.45, [0, 0]), (0.7, [dx, -8]), (1.2, [dx, -10])], "easeOut"),
                      "rotate": keys([(0, 0), (0.45, 0), (0.7, r), (1.2, r)], "easeOut")}
    for name, delay in (("tear1", 0.65), ("tear2", 0.8)):
        anim[name] = {"alpha": keys([(0, 0), (delay, 0), (delay + 0.05, 1), (delay + 0.5, 0)]),
                      "move": keys([(0, [0, 0]), (delay, [0, 0]), (delay + 0.5, [0, -70])], "easeIn")}
    return finished({"parts": parts, "animations": {"animation": {"duration": 1.4, "parts": anim}}})


def add_shots_skeleton(counts):
    """The announcement of added shots over the shooter: skin "skin_N" shows "+N"; "animation2" pops it up."""
    parts = [{"name": "burst", "sprite": "fx_ring", "size": [150, 150]},
             {"name": "num", "sprite": "addball_num_10", "size": [120, 70]}]
    return finished({"parts": parts,
            "skins": {"skin_%d" % n: {"num": "addball_num_%d" % n} for n in counts},
            "animations": {"animation2": {"duration": 0.9, "parts": {
                "burst": {"alpha": keys([(0, 0.9), (0.4, 0)]), "scale": keys([(0, 0.3), (0.4, 1.4)], "easeOut")},
                "num": {"alpha": keys([(0, 0), (0.1, 1), (0.7, 1), (0.9, 0)]),
                        "scale": keys([(0, 0.3), (0.18, 1.25), (0.3, 1)]),
                        "move": keys([(0, [0, 0]), (0.3, [0, 30]), (0.9, [0, 70])])}}}}})


# ---------------------------------------------------------------- pooled templates

def ball_template():
    return node("ball", (0, 0), (80, 80), [{"type": GAME + "_ballItem"}], [
        node("shakeObj", (0, 0), (80, 80), children=[
            node("img", (0, 0), (80, 80), [image("ball_1")]),
            node("cover", (0, 0), (80, 80), [image("cover_chain")], active=False),
            node("snipe", (0, 0), (80, 80), [image("snipe_mark")], active=False),
            node("flash", (0, 0), (110, 110), [image("fx_pop")], active=False),
            node("gift", (22, 24), (40, 40), [image("gift_box")], active=False),
        ]),
    ])


def effect_templates():
    return {
        "eliPre": node("eliPre", (0, 0), (96, 96), [image("fx_pop"), {"type": "CanvasGroup"}]),
        "bombPre": node("bombPre", (0, 0), (128, 128), [image("fx_ring"), {"type": "CanvasGroup"}]),
        "firePre": node("firePre", (0, 0), (72, 72), [image("fx_fire"), {"type": "CanvasGroup"}]),
        "flashPre": node("flashPre", (0, 0), (720, 40), [image("fx_flash"), {"type": "CanvasGroup"}]),
        "rangePre": node("rangePre", (0, 0), (72, 72), [image("range_mark")]),
        "coverPre": node("coverPre", (0, 0), (80, 80), [image("cover_chain")]),
        "trailPre": node("trailPre", (0, 0), (56, 56), [image("fx_trail"), {"type": "CanvasGroup"}]),
        "giftBoxPre": node("giftBoxPre", (0, 0), (40, 40), [image("gift_box")]),
        "encouragePre": node("encouragePre", (0, 0), (460, 110), [image("bubble_tip"), {"type": "CanvasGroup"}], [
            stretch("lab", [text("", 40, bold=True, fit=20)], inset=16)]),
        "flyItemPre": node("flyItemPre", (0, 0), (120, 120), [{"type": "CanvasGroup"}], [
            node("img", (0, 0), (96, 96), [image("big_wannengqiu")]),
            node("lab_num", (44, -34), (80, 44), [text("+1", 36, "#FFD23F", bold=True)])]),
        "addBallPre": node("addBallPre", (0, 0), (80, 80), [image("ball_1")]),
    }


# ---------------------------------------------------------------- panels

def panel(kind, name, size, children, title_key, pop="Scale"):
    window = [node("ribbon", (0, size[1] / 2 - 6), (420, 96), [image("ribbon")], [
        node("title", (0, 8), (360, 64), [text("", 40, bold=True, fit=22), label(title_key)])])]
    window.extend(children)
    return {
        "name": name, "layer": "UI", "rect": {"stretch": True},
        "components": [{"type": kind, "bg": "Backdrop", "window": "Window", "popType": pop, "showTime": 0.25,
                        "bgOpacity": 153}],
        "children": [stretch("Backdrop", [image("backdrop", raycast=True)]),
                     node("Window", (0, 0), size, [image("panel")], window)],
    }


def big_button(name, pos, style, key, argument, size=(300, 96), icon=None, method="buttonCallBack",
               count_down=False):
    """A labelled button on the shared Button prefab: its label keeps the name "lab" the panels set it by."""
    children = []
    if icon:
        children.append(node("icon", (-size[0] / 2 + 44, 4), (48, 48), [image(icon)]))
    if count_down:
        # The shade that empties over five seconds after a video failed.
        children.append(stretch("btnShader", [image("bubble_shade", imageType="Filled", fillMethod="Horizontal",
                                                    fillAmount=1), {"type": GAME + "_btnShader"}], active=False))
    label_box = compose.centred({"pos": [16 if icon else 0, 4], "size": [size[0] - (90 if icon else 40), 60]})
    return compose.drawn_button(name, {"pos": list(pos), "size": list(size)}, "button_" + style,
                                {"type": "Button", "onClick": [{"target": ".", "method": method,
                                                                "argument": argument}]},
                                text("", 36, bold=True, fit=18), label(key), label_box, children=children or None,
                                label_name="lab")


def close_button(pos, method="buttonCallBack"):
    return compose.close_button("btn_close", compose.centred({"pos": list(pos), "size": [72, 72]}),
                                [{"target": ".", "method": method, "argument": "close"}])


def body(key, pos, size, colour="#1B1F4A", fit=16, value=""):
    return node("lab_" + key, pos, size, [text(value, 30, colour, outline=False, fit=fit), label(key)])


def toggle_row(name, pos, icon, key, root="Window"):
    return node(name, pos, (440, 84), children=[
        node("icon", (-180, 0), (56, 56), [image("icon_" + icon, color="#3A86FF")]),
        node("lab", (-40, 0), (200, 50), [text("", 28, "#1B1F4A", outline=False, fit=16, align="MiddleLeft"),
                                          label(key)]),
        node("toggle", (150, 0), (112, 60), [image("toggle_off", raycast=True),
                                             {"type": "Toggle", "graphic": root + "/" + name + "/toggle/on", "isOn": False}], [
            node("on", (0, 0), (112, 60), [image("toggle_on")])]),
    ])


def pause_panel(name="pausePanel", with_game=True):
    rows = [toggle_row("mus", (0, 150 if with_game else 110), "music", "music_off"),
            toggle_row("sound", (0, 60 if with_game else 10), "sound", "sound_off"),
            toggle_row("vibrate", (0, -30 if with_game else -90), "vibrate", "vibrate_off")]
    if with_game:
        rows += [big_button("btn_reset", (-130, -170), "secondary", "restart", "reset", (230, 90)),
                 big_button("btn_home", (130, -170), "primary", "home", "goHome", (230, 90))]
    p = panel(GAME + "_PausePanel", name, (600, 560 if with_game else 460), rows + [
        close_button((262, (560 if with_game else 460) / 2 - 20))], "pause" if with_game else "settings",
              pop="Custom")
    p["components"][0].update({"tog_mus": "Window/mus/toggle", "tog_sound": "Window/sound/toggle",
                               "tog_vibrate": "Window/vibrate/toggle"})
    return p


def fail_panel():
    p = panel(GAME + "_failPanel", "FailPanel", (600, 560), [
        node("normalTopBg", (0, 110), (240, 240), [image("glass_shine", color="#FF5A5F55")]),
        node("bossTopBg", (0, 110), (300, 107), [image("bubble_boss")], active=False),
        node("ske_lover", (0, 110), (200, 200), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/lover"}]),
        body("failDes", (0, -20), (520, 60)),
        big_button("btn_reset", (0, -130), "primary", "retry", "reset", (320, 96), "icon_refresh"),
        close_button((262, 260)),
    ], "fail")
    p["components"][0]["ske_lover"] = "Window/ske_lover"
    return p


def fail_show_panel():
    p = panel(GAME + "_failShowPanel", "FailShowPanel", (600, 600), [
        node("img_icon", (0, 120), (150, 150), [image("big_wannengqiu")]),
        node("img_bombProp", (0, 120), (150, 150), [image("big_zhadan")], active=False),
        node("lab_des", (0, -20), (520, 90), [text("", 30, "#1B1F4A", outline=False, fit=16)]),
        big_button("btn_video", (0, -160), "primary", "revive", "video", (340, 96), "icon_video", count_down=True),
        close_button((262, 280)),
    ], "revive_title")
    p["components"][0].update({"lab_des": "Window/lab_des", "img_icon": "Window/img_icon",
                               "img_bombProp": "Window/img_bombProp", "btnShader": "Window/btn_video/btnShader"})
    return p


def few_panel():
    p = panel(GAME + "_residueTenPanel", "FewPubblePanel", (600, 560), [
        node("icon", (0, 110), (200, 130), [image("bubble_plus")], [
            node("lab", (0, 4), (160, 80), [text("+10", 56, bold=True)])]),
        node("lab_des", (0, -30), (520, 80), [text("", 30, "#1B1F4A", outline=False, fit=16), label("extralBallDes10")]),
        big_button("btn_video", (0, -150), "primary", "VideoGet", "lookVideo", (340, 96), "icon_video",
                   method="buttonCallback", count_down=True),
        close_button((262, 260), "buttonCallback"),
    ], "few_title")
    p["components"][0]["btnShader"] = "Window/btn_video/btnShader"
    return p


def buy_prop_panel():
    p = panel(GAME + "_buyPropPanel", "buyPropPanel", (600, 640), [
        node("img_icon", (0, 150), (140, 140), [image("big_wannengqiu")]),
        # The prop's name and description pictures, chosen when the panel opens for a prop.
        node("img_name", (0, 50), (176, 68), [image("white"),
                                              {"type": GAME + "_i18nSprite"}]),
        node("img_des", (0, -20), (354, 43), [image("white"),
                                             {"type": GAME + "_i18nSprite"}]),
        node("lab_gold2", (0, -82), (400, 40), [text("", 24, "#5A5F8C", outline=False, fit=12)]),
        node("goldObj", (0, -158), (300, 96), [{"type": "CanvasGroup"}], [
            compose.drawn_button("btn_sure", {"pos": [0, 0], "size": [300, 96]}, "button_primary",
                                 click(".", "buttonCallBack", "sure"), text("200", 40, bold=True, fit=20),
                                 label_rect=compose.centred({"pos": [20, 4], "size": [160, 60]}),
                                 children=[node("coin", (-90, 4), (48, 48), [image("coin")])],
                                 label_name="lab_gold")]),
        big_button("btn_video", (0, -256), "secondary", "VideoGet", "video", (300, 80), "icon_video",
                   count_down=True),
        close_button((262, 300)),
    ], "buy_title")
    p["components"][0].update({"img_icon": "Window/img_icon", "img_name": "Window/img_name",
                               "img_des": "Window/img_des", "goldObj": "Window/goldObj",
                               "lab_gold": "Window/goldObj/btn_sure/lab_gold", "lab_gold2": "Window/lab_gold2",
                               "btn_sure": "Window/goldObj/btn_sure", "btnShader": "Window/btn_video/btnShader"})
    return p


# ---------------------------------------------------------------- labels and sounds

LABELS = {
    "title": ("泡泡龙", "Bubble Pop"),
    "level": ("第#0关", "Level #0"),
    "shots": ("剩余球", "balls"),
    "boss": ("BOSS关", "Boss level"),
    "free": ("免费", "Free"),
    "pause": ("暂停", "Paused"),
    "settings": ("设置", "Settings"),
    "music_off": ("关闭音乐", "Music off"),
    "sound_off": ("关闭音效", "Sound off"),
    "vibrate_off": ("关闭振动", "Vibration off"),
    "restart": ("重新开始", "Restart"),
    "home": ("返回", "Home"),
    "fail": ("挑战失败", "Level failed"),
    "failDes": ("差一点就成功了，再试一次吧！", "So close! Give it another try."),
    "retry": ("再试一次", "Try again"),
    "revive_title": ("复活", "Revive"),
    "revive": ("看视频复活", "Watch to revive"),
    "fiveBallAddDes": ("复活送5个球和", "Revive with 5 more balls and a "),
    "coinsOwned": ("拥有金币：#0", "You have #0 coins"),
    "few_title": ("球快用完了", "Almost out of balls"),
    "extralBallDes10": ("观看视频，立即获得10个球！", "Watch a video to get 10 more balls now!"),
    "extralBallDes5": ("观看视频，立即获得5个球！", "Watch a video to get 5 more balls now!"),
    "VideoGet": ("免费领取", "Get it free"),
    "VideoGetx2": ("双倍领取", "Get double"),
    "buy_title": ("购买道具", "Buy a prop"),
    "videoFaild": ("视频暂时无法播放，请稍后再试", "No video right now, please try later"),
    "goldNotEnought": ("金币不足", "Not enough coins"),
    "competitionTip": ("已经是最后一关了", "That was the last level"),
    "levelMissing": ("关卡数据损坏，已返回", "This level could not be loaded"),
    "TaZu_universalName": ("彩虹球", "Rainbow ball"),
    "TaZu_bombName": ("炸弹", "Bomb"),
    "TaZu_flashlName": ("闪电球", "Lightning ball"),
    "TaZu_fireName": ("火球", "Fireball"),
    "TaZu_universalDes": ("可以和任何颜色的球一起消除", "Clears with balls of any colour"),
    "TaZu_bombDes": ("炸掉落点周围两圈的球", "Blasts two rings of balls around where it lands"),
    "TaZu_lightDes": ("消除落点所在的一整行", "Clears the whole row where it lands"),
    "TaZu_fireBallDes": ("烧掉飞行路线上的所有球", "Burns every ball along its path"),
    "encourage_fireball": ("八连击！奖励火球", "8 combo! Free fireball"),
    "encourage_bomb": ("大掉落！奖励炸弹", "Big drop! Free bomb"),
}

SOUNDS = {
    "shootbubble": [tone("sine", 500, 0.1, 0.45, to=1100, attack=0.002)],
    "noclearbubble": [tone("triangle", 300, 0.07, 0.35, to=220)],
    "elimination": arpeggio([660, 880, 1175], 0.04, "triangle", 0.4, 0.09),
    "drop": [tone("sine", 700, 0.18, 0.35, to=200)],
    "ButtonClick": [tone("sine", 1000, 0.03, 0.35, attack=0.001)],
    "close": [tone("sine", 700, 0.07, 0.35, to=420)],
    "wing": arpeggio([600, 900], 0.05, "sine", 0.35),
    "lost": arpeggio([440, 349, 294, 220], 0.16, "triangle", 0.4, 0.25),
    "guoguan": arpeggio([523, 659, 784, 1046, 1318], 0.08, "triangle", 0.45, 0.18),
    "free": arpeggio([784, 1046, 1318], 0.06, "sine", 0.4),
    "bomb": [noise(0.35, 0.5), tone("sine", 140, 0.35, 0.7, to=40)],
    "fire": [noise(0.4, 0.25), tone("sawtooth", 220, 0.3, 0.2, to=120)],
    "flash": [tone("square", 1400, 0.15, 0.2, to=300), noise(0.12, 0.2)],
    "open": [tone("sine", 900, 0.05, 0.3)],
    "elements show": arpeggio([523, 784], 0.06, "triangle", 0.35),
    "fly star": arpeggio([1046, 1568, 2093], 0.05, "sine", 0.35, 0.12),
}


# Localised pictures of the module (texts drawn as pictures, zh and en), baked by tools/bake_pictures.cpp into
# resources/Q5_07_MoTaVe/i18n/res/sprite/<language>/. Styles: prop names and descriptions sit on the white
# buy-prop card, titles on a ribbon, the decline lines as quiet links under a video button.
PICTURE_STYLES = {
    "name": {"size": 44, "bold": True, "color": "#2B2F77", "outline": "#FFFFFF", "outlineWidth": 3,
             "padding": [12, 4]},
    "des": {"size": 28, "bold": False, "color": "#5A5F8C", "maxWidth": 500, "padding": [8, 4]},
    "title": {"size": 44, "bold": True, "color": "#FFFFFF", "outline": "#1B1F4A", "outlineWidth": 3,
              "padding": [12, 4]},
    "offer": {"size": 32, "bold": True, "color": "#E09A12", "outline": "#FFFFFF", "outlineWidth": 3,
              "maxWidth": 500, "padding": [8, 4]},
    "link": {"size": 28, "bold": True, "color": "#8A8FB8", "padding": [16, 8]},
}
PICTURES = {
    "TaZu_universalName": ("name", "彩虹球", "Rainbow Ball"),
    "TaZu_bombName": ("name", "炸弹", "Bomb"),
    "TaZu_flashlName": ("name", "闪电球", "Lightning Ball"),
    "TaZu_fireName": ("name", "火球", "Fireball"),
    "TaZu_universalDes": ("des", "能和任何颜色的球一起消除", "Clears together with balls of any colour"),
    "TaZu_bombDes": ("des", "炸掉落点周围两圈的球", "Blasts two rings of balls around where it lands"),
    "TaZu_lightDes": ("des", "消除落点所在的两行球", "Clears the two rows of balls where it lands"),
    "TaZu_fireBallDes": ("des", "烧掉飞行路线上的所有球", "Burns every ball along its path"),
    "TaZu_GoldAward": ("title", "金币奖励", "Coin Reward"),
    "TaZu_LuckyProps": ("title", "幸运道具", "Lucky Prop"),
    "TaZu_GetReward": ("title", "领取奖励", "Claim Reward"),
    "TaZu_50bei": ("offer", "看视频领取50倍金币", "Watch a video for 50× the coins"),
    "TaZu_gold5": ("link", "只领5金币", "Just take 5 coins"),
    "TaZu_noThanks": ("link", "不用了，谢谢", "No, thanks"),
    "TaZu_GetGet": ("link", "直接领取", "Just claim it"),
}


def pictures():
    out = []
    for name, (style, zh, en) in PICTURES.items():
        for language, value in (("zh", zh), ("en", en)):
            out.append(dict(PICTURE_STYLES[style], path=language + "/" + name, text=value))
    return {"pictures": out}


def main():
    if "--pictures" in sys.argv:
        # For the picture baker: tools/regenerate_content.sh pipes this into bake_pictures.
        json.dump(pictures(), sys.stdout, ensure_ascii=False, indent=1)
        return
    write_json(os.path.join(ROOT, "sprites.json"), sheet(), compact=True)
    write_template(os.path.join(ROOT, "scene", GAME + "_Game.json"), game_scene())
    write_template(os.path.join(ROOT, "scene", GAME + "_Loading.json"), loading_scene())
    write_template(os.path.join(ROOT, "prefab", "ball.json"), ball_template())
    for name, t in effect_templates().items():
        write_template(os.path.join(ROOT, "prefab", "effect", name + ".json"), t)
    panels = {"pausePanel": pause_panel(), "setPanel": pause_panel("setPanel", False), "FailPanel": fail_panel(),
              "FailShowPanel": fail_show_panel(), "FewPubblePanel": few_panel(), "buyPropPanel": buy_prop_panel()}
    for name, p in panels.items():
        write_template(os.path.join(ROOT, "prefab", "layer", name + ".json"), p)
    write_json(os.path.join(ROOT, "prefab", "other", "toastNode.json"),
               {"template": "VoskarSDK/prefab/other/toastNode"})
    counts = shot_counts()
    for name, skeleton in (("glassTop", glass_skeleton()), ("launcherShow", launcher_skeleton()),
                           ("addBallBtn", add_ball_skeleton()), ("addShots", add_shots_skeleton(counts)),
                           ("lover", lover_skeleton()), ("starLand", star_land_skeleton())):
        write_json(os.path.join(ROOT, "skeletons", name + ".json"), skeleton)
    update_label_tables(os.path.join(ROOT, "i18n", "res", "label"), LABELS)
    write_clips(os.path.join(ROOT, "audio"), SOUNDS)


if __name__ == "__main__":
    main()
