#!/usr/bin/env python3
"""Writes the bubble shooter's shell content: the home scene with its endless level map (the page pattern
with its road and six level nodes, the sky behind it, the home buttons and the star chest), the shell's
panels (the level panel, the chest's award, the coin shop, the picture-page guide and the in-game guide
overlay), the guide data "config/guideData" and the shell's zh and en labels. The shell's sprites join the
module's sheet: tools/bubble_content.py asks `shell_sprites` for them.

Run from the repository root; the output under resources/Q5_07_MoTaVe/ is committed.
"""
import math
import os

from content_kit import compose
from content_kit.files import update_label_tables, write_json, write_template
from content_kit.synth import arpeggio, tone, write_clips
from content_kit.widgets import canvas, image, label_of, node, stretch, text
from bubble_content import finished, keys

GAME = "Q5_07_MoTaVe"
ROOT = os.path.join("resources", GAME)
label = label_of(GAME + "_i18nLabel")

PAGE = 720  # one map page along the map
MAP_COLOUR = "#141852"  # the map's sky: the house background's bottom tone, which the camera clears to
# The six nodes of a page along the road (page centre, y up); the road leaves the top towards the next
# page's first node and comes in at the bottom from the previous page's last one.
NODES = [(-160, -300), (40, -180), (200, -60), (120, 60), (-80, 180), (-200, 300)]


# ---------------------------------------------------------------- sprites

def smooth_road():
    """The road through the nodes as a Catmull-Rom curve, in the page picture's unit box (y down)."""
    pts = [(NODES[-1][0], NODES[-1][1] - PAGE)] + NODES + [(NODES[0][0], NODES[0][1] + PAGE)]
    pts = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(12):
            t = k / 12
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append([round((x + 360) / 720, 4), round((360 - y) / PAGE, 4)])
    last = pts[-2]
    out.append([round((last[0] + 360) / 720, 4), round((360 - last[1]) / PAGE, 4)])
    return out


def ribbon(points, width):
    """A band of `width` pixels along the road, as one closed polygon in the unit box."""
    px = [(u * 720, v * PAGE) for u, v in points]
    left, right = [], []
    for i, (x, y) in enumerate(px):
        a = px[max(0, i - 1)]
        b = px[min(len(px) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n * width / 2, dx / n * width / 2
        left.append([round((x + nx) / 720, 4), round((y + ny) / PAGE, 4)])
        right.append([round((x - nx) / 720, 4), round((y - ny) / PAGE, 4)])
    return left + right[::-1]


def road_layers(points=None):
    road = points or smooth_road()
    return [
        {"shape": "path", "points": ribbon(road, 60), "fill": "#141852", "opacity": 0.55},
        {"shape": "path", "points": ribbon(road, 46), "fill": "#B9A6FF"},
        {"shape": "path", "points": ribbon(road, 12), "fill": "#E8E0FF", "opacity": 0.8},
    ]


def bubble_deco(x, y, r, colour, alpha=0.35):
    """A floating bubble of radius r at page point (x, y)."""
    u, v, s = (x + 360) / 720, (360 - y) / PAGE, r / 720
    return [{"shape": "circle", "box": [u - s, v - s * 720 / PAGE, 2 * s, 2 * s * 720 / PAGE],
             "fill": colour, "opacity": alpha, "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "ellipse", "box": [u - s * 0.55, v - s * 0.6, s * 0.5, s * 0.3], "fill": "#FFFFFFAA"}]


def island(x, y, w, h, top="#3DDC84", side="#22B86A"):
    u, v = (x + 360) / 720, (360 - y) / PAGE
    bw, bh = w / 720, h / PAGE
    return [{"shape": "ellipse", "box": [u - bw / 2, v, bw, bh * 1.1], "fill": "#1E2262", "opacity": 0.7},
            {"shape": "path", "box": [u - bw / 2, v - bh * 0.1, bw, bh * 1.3],
             "points": [[0, 0.2], [1, 0.2], [0.7, 1], [0.3, 1]], "fill": {"type": "linear", "angle": 90,
                                                                         "stops": ["#9B5DE5", "#5A3FA0"]}},
            {"shape": "ellipse", "box": [u - bw / 2, v - bh * 0.35, bw, bh * 0.7],
             "fill": {"type": "linear", "angle": 90, "stops": [top, side]}}]


def cloud(x, y, w):
    u, v, s = (x + 360) / 720, (360 - y) / PAGE, w / 720
    return [{"shape": "ellipse", "box": [u - s / 2, v - s * 0.12, s, s * 0.3], "fill": "#FFFFFF", "opacity": 0.16},
            {"shape": "ellipse", "box": [u - s * 0.25, v - s * 0.25, s * 0.5, s * 0.35], "fill": "#FFFFFF",
             "opacity": 0.16}]


def star_deco(x, y, size):
    u, v, s = (x + 360) / 720, (360 - y) / PAGE, size / 720
    return [{"shape": "star", "points": 4, "innerRatio": 0.35, "box": [u - s / 2, v - s / 2, s, s],
             "fill": "#FFE9A0", "opacity": 0.8}]


def page_scenery(variant):
    layers = []
    if variant == "a":
        layers += cloud(-250, 230, 260) + cloud(230, -280, 220)
        layers += island(260, 230, 170, 70) + island(-270, -120, 150, 60, "#FFD23F", "#FF9F1C")
        layers += bubble_deco(300, 40, 34, "#2EC4F1") + bubble_deco(-300, 40, 22, "#F15BB5")
        layers += star_deco(-40, 300, 26) + star_deco(300, -200, 20) + star_deco(-320, -300, 18)
    elif variant == "b":
        layers += cloud(240, 280, 240) + cloud(-250, -250, 260)
        layers += island(-280, 60, 140, 60, "#2EC4F1", "#3A86FF") + island(280, -230, 160, 64)
        layers += bubble_deco(-300, 260, 30, "#FFD23F") + bubble_deco(300, 120, 24, "#3DDC84")
        layers += star_deco(60, 300, 22) + star_deco(-320, -80, 20) + star_deco(320, -20, 18)
    else:
        # The first page: the road starts at a harbour island below the first level.
        layers += island(-150, -292, 280, 50, "#3DDC84", "#22B86A")
        layers += cloud(250, 240, 240) + island(280, 200, 150, 60, "#FFD23F", "#FF9F1C")
        layers += bubble_deco(300, -100, 34, "#2EC4F1") + bubble_deco(-300, 100, 26, "#F15BB5")
        layers += star_deco(-320, 280, 24) + star_deco(90, 300, 18)
    return layers


def page_sprite(variant, scenery):
    """A map page: the map's colour, `scenery` (a list of layers, or a template's "$scenery") and the road."""
    points = smooth_road()
    if variant == "first":
        # Nothing comes in from below the first level.
        points = [p for p in points if p[1] <= (360 - NODES[0][1]) / PAGE + 0.001]
    road = road_layers(points)
    # Opaque on the map's own colour, so pages tile without seams and are copied, not blended, as they scroll.
    scenery = scenery if isinstance(scenery, list) else [scenery]
    return {"size": [720, PAGE], "scale": "fixed", "layers": [{"shape": "rect", "fill": MAP_COLOUR}] + scenery + road}


# The level nodes' colours (top, bottom, rim), named once.
NODE_LOOKS = {"open": ("#5A9BFF", "#2563D9", "#FFFFFF", 100), "newest": ("#FFE27A", "#FF9F1C", "#FFFFFF", 100),
              "locked": ("#9AA0B8", "#5D667D", "#C9CDF2", 100), "boss": ("#FF7A7F", "#D93C42", "#FFD23F", 120),
              "boss_locked": ("#A07A86", "#6A4A58", "#C9A0A8", 120)}
SHELL_PALETTE = {"node_%s_%s" % (look, part): colour for look, colours in NODE_LOOKS.items()
                 for part, colour in zip(("top", "bottom", "rim"), colours)}


def shell_templates():
    """A level node in "$top", "$bottom" and "$rim" at "$size"; a map page, its "$scenery" over the road."""
    node = disc("$top", "$bottom", "$rim")
    node["size"] = "$size"
    return {"map_node": node, "map_page": page_sprite("a", "$scenery")}


def shell_families():
    return {
        "map_node_{look}": {"template": "map_node", "each": {"look": [
            {"value": look, "args": {"top": "node_%s_top" % look, "bottom": "node_%s_bottom" % look,
                                     "rim": "node_%s_rim" % look, "size": [size, size]}}
            for look, (_, _, _, size) in NODE_LOOKS.items()]}},
        "map_page_{page}": {"template": "map_page", "each": {"page": [
            {"value": page, "args": {"scenery": page_scenery(page)}} for page in ("a", "b")]}},
    }


def disc(top, bottom, rim, size=100):
    return {"size": [size, size], "layers": [
        {"shape": "circle", "inset": [0, 6, 0, 0], "fill": "#141852", "opacity": 0.6},
        {"shape": "circle", "inset": [0, 0, 0, 6], "fill": {"type": "linear", "angle": 90, "stops": [top, bottom]},
         "stroke": {"color": rim, "width": 6}},
        {"shape": "ellipse", "box": [0.24, 0.12, 0.36, 0.2], "rotate": -20, "fill": "#FFFFFF55"}]}


def shell_sprites():
    return {
        **shell_families(),
        "map_page_first": page_sprite("first", page_scenery("first")),
        "map_light": {"size": [200, 200], "layers": [
            {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                          "stops": ["#FFE27AC0", "#FFD23F60", "#FFD23F00"]}}]},
        "map_marker": {"size": [64, 72], "layers": [
            {"shape": "path", "points": [[0.5, 1], [0.08, 0.42], [0.22, 0.1], [0.78, 0.1], [0.92, 0.42]],
             "fill": {"type": "linear", "angle": 90, "stops": ["#FFE27A", "#FF9F1C"]},
             "stroke": {"color": "#FFFFFF", "width": 4}},
            {"shape": "star", "points": 5, "innerRatio": 0.45, "box": [0.3, 0.16, 0.4, 0.36], "fill": "#FFFFFF"}]},
        "map_lock": {"size": [44, 44], "layers": [
            {"shape": "circle", "fill": "#2A2F80", "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "icon", "icon": "lock", "inset": 9, "fill": "#FFFFFF"}]},
        "map_boss_badge": {"size": [110, 40], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "fill": {"type": "linear", "angle": 90, "stops": ["#FF5A5F", "#B82B33"]},
             "stroke": {"color": "#FFD23F", "width": 3}}]},
        "chest": {"size": [120, 110], "layers": [
            {"shape": "roundRect", "radius": 10, "box": [0.06, 0.42, 0.88, 0.54], "fill": {
                "type": "linear", "angle": 90, "stops": ["#C27A3A", "#8A4E22"]}, "stroke": {"color": "#5A2E10", "width": 4}},
            {"shape": "roundRect", "radius": 18, "box": [0.04, 0.12, 0.92, 0.36], "fill": {
                "type": "linear", "angle": 90, "stops": ["#E0964A", "#B06A2E"]}, "stroke": {"color": "#5A2E10", "width": 4}},
            {"shape": "rect", "box": [0.44, 0.12, 0.12, 0.84], "fill": "#FFD23F"},
            {"shape": "roundRect", "radius": 4, "box": [0.4, 0.4, 0.2, 0.2], "fill": "#FFE27A",
             "stroke": {"color": "#B07A10", "width": 3}},
            {"shape": "star", "points": 5, "innerRatio": 0.45, "box": [0.38, 0.66, 0.24, 0.24], "fill": "#FFE27A"}]},
        "chest_glow": {"size": [200, 200], "layers": [
            {"shape": "star", "points": 12, "innerRatio": 0.55, "fill": "#FFD23F", "opacity": 0.35},
            {"shape": "circle", "inset": 30, "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                                      "stops": ["#FFF3A0C0", "#FFD23F00"]}}]},
        "award_coins": {"size": [200, 160], "layers": [
            {"shape": "ellipse", "box": [0.1, 0.72, 0.8, 0.2], "fill": "#00000030"}] + [
            {"shape": "circle", "box": [bx, by, 0.36, 0.45], "fill": {
                "type": "radial", "center": [0.4, 0.35], "radius": 0.7, "stops": ["#FFE27A", "#FFC83D", "#E09A12"]},
             "stroke": {"color": "#B07A10", "width": 4}} for bx, by in
            ((0.1, 0.38), (0.54, 0.38), (0.32, 0.3), (0.2, 0.1), (0.44, 0.06))]},
        "shop_gold1": coin_pile(1), "shop_gold2": coin_pile(2), "shop_gold3": coin_pile(3),
        "shop_hot": {"size": [84, 36], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "fill": "#FF5A5F", "stroke": {"color": "#FFFFFF", "width": 2}}]},
        "guide_board": {"size": [600, 150], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "fill": "#FFFFFFF5", "stroke": {"color": "#3A86FF", "width": 4},
             "shadow": {"color": "#0000006A", "offset": [0, 6], "blur": 8}}]},
        "guide_finger": {"size": [88, 96], "layers": [
            {"shape": "icon", "icon": "hand", "inset": 4, "fill": "#FFFFFF",
             "stroke": {"color": "#1B1F4A", "width": 3}}]},
        "guide_arrow": {"size": [60, 70], "layers": [
            {"shape": "path", "points": [[0.5, 1], [0, 0.5], [0.3, 0.5], [0.3, 0], [0.7, 0], [0.7, 0.5], [1, 0.5]],
             "fill": "#FFD23F", "stroke": {"color": "#FFFFFF", "width": 3}}]},
        **guide_pictures(),
        "guide_pic_frame": {"size": [440, 280], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 20, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 4}}]},
    }


def coin_pile(n):
    coins = {1: [(0.3, 0.3)], 2: [(0.14, 0.36), (0.46, 0.3)], 3: [(0.08, 0.4), (0.52, 0.4), (0.3, 0.16)]}[n]
    return {"size": [120, 120], "layers": [
        {"shape": "circle", "box": [x, y, 0.42, 0.42], "fill": {
            "type": "radial", "center": [0.4, 0.35], "radius": 0.7, "stops": ["#FFE27A", "#FFC83D", "#E09A12"]},
         "stroke": {"color": "#B07A10", "width": 4}} for x, y in coins] + [
        {"shape": "star", "points": 5, "innerRatio": 0.45, "box": [x + 0.12, y + 0.12, 0.18, 0.18], "fill": "#FFF3A0"}
        for x, y in coins]}


# ---------------------------------------------------------------- widgets

def button(name, pos, size, style, key, components=None, icon=None, size_text=34):
    """A labelled button on the shared Button prefab; its label keeps the name "lab" the shell sets it by."""
    label_box = compose.centred({"pos": [18 if icon else 0, 4], "size": [size[0] - (96 if icon else 36), size[1] - 30]})
    icons = [node("icon", (-size[0] / 2 + 46, 4), (46, 46), [image(icon)])] if icon else None
    return compose.drawn_button(name, {"pos": list(pos), "size": list(size)}, "button_" + style, {"type": "Button"},
                                text("", size_text, bold=True, fit=16), label(key), label_box, components or (),
                                icons, label_name="lab")


def call(target, method, argument):
    return {"target": target, "method": method, "argument": argument}


def round_button(name, pos, icon, on_click, extra=None):
    return node(name, pos, (84, 84), [image("button_round_" + icon, raycast=True),
                                      {"type": "Button", "onClick": [on_click]}] + (extra or []))


def stars_row(name, pos, spacing, size, arc=0):
    return node(name, pos, (0, 0), children=[
        node("s%d" % i, ((i - 1) * spacing, -abs(i - 1) * arc), (size, size), [image("star_empty")], [
            node("on", (0, 0), (size, size), [image("star")])]) for i in range(3)])


def level_node(i, pos):
    return node("n%d" % i, pos, (100, 100), [image("white", raycast=True, color="#00000000"),
                                             {"type": "Button"}, {"type": GAME + "_levelItem"}], [
        node("lightObj", (0, 0), (190, 190), [image("map_light")], active=False),
        node("disc", (0, 0), (100, 100), [image("map_node_open")]),
        node("lab_lv", (0, 2), (92, 56), [{"type": "Text", "text": "1", "fontSize": 36, "color": "#FFFFFF",
                                           "bold": True, "outlineColor": "#123D8C", "outlineWidth": 3}]),
        stars_row("starPa", (0, -50), 30, 30, 6),
        node("obj_lock", (32, -30), (40, 40), [image("map_lock")]),
        node("bossLogo", (0, 72), (100, 36), [image("map_boss_badge")], [
            stretch("lab", [text("", 22, bold=True, fit=12), label("boss_badge")])], active=False),
        node("obj_newestLv", (0, 92), (56, 64), [image("map_marker")], active=False),
    ])


def map_page():
    return node("pagePattern", (0, 0), (720, PAGE), [{"type": GAME + "_scrollViewItem"}], [
        node("bg", (0, 0), (720, PAGE), [image("map_page_a")]),
        node("nodes", (0, 0), (0, 0), children=[level_node(i, p) for i, p in enumerate(NODES)]),
    ], active=False)


def home_scene():
    slide = {"type": GAME + "_homePageBtnAni"}
    top = node("top", (0, 0), (0, 0), children=[
        round_button("btn_home", (-300, 584), "home", {"target": ".", "method": "ButtonClick", "argument": "home"},
                     [slide]),
        node("gold", (-90, 584), (230, 64), [image("bar_track"), slide], [
            node("icon", (-88, 0), (56, 56), [image("coin")]),
            node("lab", (24, 0), (150, 52), [text("0", 34, "#FFE27A", bold=True, fit=18, align="MiddleLeft"),
                                              {"type": GAME + "_coinLabel"}])]),
        round_button("btn_shop", (200, 584), "store", {"target": ".", "method": "ButtonClick", "argument": "openShop"},
                     [slide]),
        round_button("btn_set", (300, 584), "settings", {"target": ".", "method": "ButtonClick", "argument": "set"},
                     [slide]),
    ])
    chest = node("starBox", (-248, -528), (150, 170), [slide, {"type": GAME + "_starBox"},
                                                       image("white", raycast=True, color="#00000000"),
                                                       {"type": "Button", "onClick": [
                                                           {"target": "bottom/starBox", "method": "onTap"}]}], [
        # The chest as a skeleton: still ("animation0"), glowing ("animation2") and shaking ("animation3");
        # the sparks fly out of it during a shake.
        node("ske", (0, 20), (200, 200), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/starBox",
                                           "animation": "animation0"}]),
        node("boxEffectSke", (0, 20), (240, 240), [{"type": "SkeletalAnimation",
                                                    "data": GAME + "/skeletons/starBoxLizi"}], active=False),
        node("bar", (0, -58), (140, 30), [image("bar_track")], [
            node("fill", (0, 0), (140, 30), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=0)]),
            node("lab_value", (0, 0), (130, 28), [text("0/20", 22, bold=True, fit=12)])]),
        node("ready", (0, 88), (150, 36), [image("map_boss_badge", color="#3DDC84")], [
            stretch("lab", [text("", 22, bold=True, fit=12), label("chest_open")])], active=False),
    ])
    start = compose.drawn_button("btn_start", {"pos": [40, -540], "size": [340, 110]}, "button_primary",
                                 {"type": "Button", "onClick": [call(".", "ButtonClick", "startGame")]},
                                 text("", 40, bold=True, fit=20),
                                 label_rect=compose.centred({"pos": [26, 4], "size": [230, 76]}),
                                 children=[node("icon", (-124, 4), (50, 50), [image("icon_play")])],
                                 label_name="lab_level")
    bottom = node("bottom", (0, 0), (0, 0), children=[start, chest])
    scroll = stretch("map", [image("white", raycast=True, color="#00000000"),
                             {"type": "ScrollRect", "content": "map/content", "horizontal": False, "vertical": True,
                              "movementType": "Clamped", "decelerationRate": 0.2},
                             {"type": GAME + "_scrollViewBase", "content": "map/content",
                              "pagePattern": "patterns/pagePattern", "intervalY": PAGE}], [
        node("content", (0, 0), (720, PAGE), pivot=[0.5, 1], anchorMin=[0.5, 1], anchorMax=[0.5, 1])])
    return canvas([{"type": GAME + "_HomePage"}], [
        node("patterns", (0, 0), (0, 0), children=[map_page()]),
        scroll, top, bottom,
    ])


# ---------------------------------------------------------------- panels

def panel(kind, name, size, children, title_key, pop="Scale"):
    window = [node("ribbon", (0, size[1] / 2 - 6), (420, 96), [image("ribbon")], [
        node("title", (0, 8), (360, 64), [text("", 40, bold=True, fit=22)] + ([label(title_key)] if title_key else []))])]
    window.extend(children)
    return {"name": name, "layer": "UI", "rect": {"stretch": True},
            "components": [{"type": kind, "bg": "Backdrop", "window": "Window", "popType": pop, "showTime": 0.25,
                            "bgOpacity": 153}],
            "children": [stretch("Backdrop", [image("backdrop", raycast=True)]),
                         node("Window", (0, 0), size, [image("panel")], window)]}


def close(pos, method="buttonCallBack"):
    return compose.close_button("btn_close", compose.centred({"pos": list(pos), "size": [72, 72]}),
                                [call(".", method, "close")])


def panel_button(name, pos, size, style, key, argument, icon=None, method="buttonCallBack"):
    b = button(name, pos, size, style, key, icon=icon)
    b["components"][1]["onClick"] = [call(".", method, argument)]
    return b


def body(name, pos, size, key, colour="#1B1F4A", size_text=30, fit=14):
    return node(name, pos, size, [text("", size_text, colour, outline=False, fit=fit)] + ([label(key)] if key else []))


def level_panel():
    return panel(GAME + "_levelPage", "levelPanel", (600, 560), [
        node("normalBg", (0, 90), (150, 150), [image("map_node_open")], [
            node("icon", (0, 4), (80, 80), [image("icon_play")])]),
        node("bossBg", (0, 90), (170, 170), [image("map_node_boss")], [
            node("icon", (0, 4), (84, 84), [image("icon_bomb")])], active=False),
        stars_row("starPa", (0, -22), 86, 72, 14),
        body("bossTip", (0, -96), (520, 46), "boss_tip", "#D93C42") | {"active": False},
        panel_button("btn_start", (0, -196), (320, 100), "primary", "play", "start", "icon_play",
                     method="buttonCallback"),
        close((262, 250), "buttonCallback"),
    ], None)


def award_panel(name):
    p = panel(GAME + "_getBoxAwardPanel", name, (600, 640), [
        node("lightObj", (0, 110), (300, 300), [image("chest_glow")]),
        node("goldImg", (0, 110), (200, 160), [image("award_coins")]),
        node("propImg", (0, 110), (150, 150), [image("big_wannengqiu")], active=False),
        node("goldTo", (0, 250), (200, 56), [image("bar_track")], [
            node("icon", (-70, 0), (48, 48), [image("coin")]),
            node("lab", (20, 0), (130, 46), [text("0", 30, "#FFE27A", bold=True, fit=16, align="MiddleLeft"),
                                              {"type": GAME + "_coinLabel"}])]),
        body("lab_des", (0, -54), (520, 44), "", "#5A5F8C", 26, 12) | {"active": False},
        node("lab_num", (0, 4), (300, 64), [text("x100", 52, "#FFC83D", bold=True, fit=24)]),
        panel_button("btn_video", (0, -120), (380, 100), "primary", "VideoGetx2", "video", "icon_video"),
        panel_button("btn_get", (0, -234), (300, 84), "secondary", "chest_take", "get"),
        close((262, 290)),
    ], "chest_title")
    return p


def shop_panel():
    entry = node("itemPre", (0, 0), (560, 150), [image("card"), {"type": GAME + "_shopItem"}], [
        node("img_icon", (-210, 0), (110, 110), [image("shop_gold1")]),
        node("lab_gold", (-40, 26), (200, 56), [text("200", 40, "#E09A12", bold=True, fit=20, align="MiddleLeft")]),
        node("lab_des", (-20, -28), (240, 44), [text("", 24, "#5A5F8C", outline=False, fit=12, align="MiddleLeft"),
                                                 label("")]),
        node("hot", (-200, 58), (84, 36), [image("shop_hot")], [
            stretch("lab", [text("", 20, bold=True, fit=10), label("shop_hot")])], active=False),
        button("btn_video", (180, 0), (170, 90), "primary", "shop_watch", icon="icon_video", size_text=30),
    ], active=False)
    p = panel(GAME + "_shopPanel", "shopPanel", (640, 780), [
        node("goldObj", (0, 270), (240, 64), [image("bar_track")], [
            node("icon", (-88, 0), (56, 56), [image("coin")]),
            node("lab", (24, 0), (150, 52), [text("0", 34, "#FFE27A", bold=True, fit=18, align="MiddleLeft"),
                                              {"type": GAME + "_coinLabel"}])]),
        node("itemPa", (0, -60), (0, 0), children=[entry]),
        body("lab_tip", (0, -345), (560, 40), "shop_tip", "#5A5F8C", 24, 12),
        close((282, 350)),
    ], "shop_title")
    p["components"][0].update({"itemPre": "Window/itemPa/itemPre", "itemPa": "Window/itemPa",
                               "goldObj": "Window/goldObj/icon"})
    return p


def guide_panel():
    return panel(GAME + "_guidePanel", "guidePanel", (620, 700), [
        node("frame", (0, 100), (440, 280), [image("guide_pic_frame")], [
            node("guideSke", (0, 0), (400, 240), [image("guide_cover_1")])]),
        node("lab_des", (0, -100), (540, 110), [text("", 30, "#1B1F4A", outline=False, fit=14), label("")]),
        node("btns", (0, -250), (0, 0), children=[
            panel_button("btn_lastStemp", (-134, 0), (230, 90), "secondary", "guide_back", "lastStemp"),
            panel_button("btn_nextStemp", (134, 0), (230, 90), "primary", "guide_next", "nextStemp"),
            panel_button("btn_close", (134, 0), (230, 90), "primary", "guide_ok", "close")]),
    ], "guide_title")


def guide_overlay():
    return {"name": "guideInGamePanel", "layer": "UI", "rect": {"stretch": True},
            "components": [{"type": GAME + "_GuideInGamePanel"}],
            "children": [node("tra_desNoBtn", (0, 150), (600, 150), [image("guide_board")], [
                             node("lab", (0, 0), (540, 110), [text("", 30, "#1B1F4A", outline=False, fit=14),
                                                               label("")])]),
                         node("finger", (0, 0), (88, 96), [image("guide_finger")], active=False),
                         node("ARrow", (0, 0), (60, 70), [image("guide_arrow")], active=False)]}


def home_edi():
    """The developer overlay of the home page (made only in test mode): the map's automatic scrolling switch,
    a level to scroll the map to and a level for the start button to play."""
    def caption(key):
        return node("lab", (-70, 0), (170, 48), [text("", 24, bold=True, fit=12, align="MiddleLeft"), label(key)])

    def field(name, path):
        return node(name, (90, 0), (130, 52), [image("white", raycast=True, color="#FFFFFF"),
                                               {"type": "InputField", "textComponent": path + "/text",
                                                "contentType": "IntegerNumber", "characterLimit": 6,
                                                "colorTint": False}], [
            node("text", (0, 0), (116, 44), [text("", 26, "#1B1F4A", bold=True, outline=False, fit=12)])])

    return node("homeEdi", (0, 0), (0, 0), [
        {"type": GAME + "_HomeEdi", "tog_autoTest": "pa/autoTest/toggle", "ediTets": "pa/txtTest1/ediTets",
         "edi_level": "pa/txtTest2/edi_level", "txtTest1": "pa/txtTest1", "txtTest2": "pa/txtTest2"}], [
        node("pa", (-170, 320), (340, 230), [image("white", color="#3A3F9AE6")], [
            node("title", (0, 90), (320, 36), [text("", 22, "#FFD23F", bold=True, fit=12), label("dev_title")]),
            node("autoTest", (0, 40), (320, 60), children=[
                caption("dev_auto_scroll"),
                node("toggle", (90, 0), (112, 60), [image("toggle_off", raycast=True),
                                                    {"type": "Toggle", "graphic": "pa/autoTest/toggle/on",
                                                     "isOn": False}], [
                    node("on", (0, 0), (112, 60), [image("toggle_on")])])]),
            node("txtTest1", (0, -28), (320, 60), children=[caption("dev_goto"), field("ediTets", "pa/txtTest1/ediTets")]),
            node("txtTest2", (0, -90), (320, 60), children=[caption("dev_start"),
                                                           field("edi_level", "pa/txtTest2/edi_level")]),
        ]),
    ])


# ---------------------------------------------------------------- skeletons

def star_box_skeleton():
    """The star chest: "animation0" still, "animation2" a glow swelling behind it while the chest breathes,
    "animation3" a shake with the lid hopping and the glow at full."""
    parts = [{"name": "glow", "sprite": "chest_glow", "size": [200, 200]},
             {"name": "chest", "sprite": "chest", "size": [120, 110]},
             {"name": "shine", "parent": "chest", "sprite": "glass_shine", "size": [34, 96], "position": [-54, 0],
              "rotation": -20}]
    still = {"chest": {}}
    glow = {"glow": {"alpha": keys([(0, 0), (0.4, 1), (0.9, 0.25)]),
                     "scale": keys([(0, [0.8, 0.8]), (0.4, [1.15, 1.15]), (0.9, [0.95, 0.95])], "ease"),
                     "rotate": keys([(0, 0), (0.9, 30)])},
            "chest": {"scale": keys([(0, [1, 1]), (0.3, [1.06, 1.06]), (0.6, [0.98, 0.98]), (0.9, [1, 1])], "ease")},
            "shine": {"alpha": keys([(0, 0), (0.2, 0.9), (0.6, 0.9), (0.75, 0)]),
                      "move": keys([(0, [0, 0]), (0.75, [108, 0])])}}
    shake = {"glow": {"alpha": keys([(0, 1), (0.6, 1), (0.75, 0.3)]),
                      "scale": keys([(0, [1.1, 1.1]), (0.3, [1.25, 1.25]), (0.75, [1, 1])]),
                      "rotate": keys([(0, 30), (0.75, 60)])},
             "chest": {"rotate": keys([(0, 0), (0.08, -12), (0.16, 12), (0.24, -10), (0.32, 10), (0.4, -6), (0.48, 6),
                                       (0.56, 0)]),
                       "move": keys([(0, [0, 0]), (0.12, [0, 10]), (0.28, [0, 0]), (0.4, [0, 6]), (0.56, [0, 0])]),
                       "scale": keys([(0, [1, 1]), (0.06, [1.1, 0.9]), (0.2, [0.96, 1.06]), (0.56, [1, 1])])}}
    return finished({"parts": parts, "animations": {
        "animation0": {"duration": 0.1, "parts": still},
        "animation2": {"duration": 0.9, "parts": glow},
        "animation3": {"duration": 0.75, "parts": shake}}})


def star_box_sparks_skeleton():
    """The sparks thrown out of the chest as it shakes ("lizi")."""
    parts, anim = [], {}
    for i in range(10):
        angle = math.radians(i * 36 + 10)
        reach = 96 + (i % 3) * 18
        name = "spark%d" % i
        parts.append({"name": name, "sprite": "fx_spark", "size": [30, 30], "color": "#FFE27A" if i % 2 else "#FFFFFF"})
        delay = (i % 3) * 0.04
        anim[name] = {"alpha": keys([(0, 0), (delay, 1), (delay + 0.45, 1), (delay + 0.6, 0)]),
                      "move": keys([(0, [0, 0]), (delay, [0, 0]),
                                    (delay + 0.6, [round(math.cos(angle) * reach, 1), round(math.sin(angle) * reach, 1)])],
                                   "easeOut"),
                      "scale": keys([(0, [0.4, 0.4]), (delay + 0.2, [1.2, 1.2]), (delay + 0.6, [0.5, 0.5])]),
                      "rotate": keys([(0, 0), (delay + 0.6, 180)])}
    return finished({"parts": parts, "animations": {"lizi": {"duration": 0.7, "parts": anim}}})


# ---------------------------------------------------------------- guides

def prop_guide(cookie, text_key):
    return {"cookie": cookie, "isGuideInGame": True, "isShowBg": False, "clickShaderToClose": False,
            "boardY": 820, "desKey": [text_key], "endsOn": "shot"}


GUIDES = {
    # The first shot: the finger shows a drag from the launcher, the first real shot ends it.
    "1": {"cookie": "normalBall1", "isGuideInGame": True, "isShowBg": False, "clickShaderToClose": False,
          "boardY": 330, "desKey": ["guide_aim"], "target": "GameManager/startLinePos", "endsOn": "shot",
          "fingerDrag": True},
    # The swap: everything but the swap button is dimmed; a tap on it (the swap) ends it.
    "3": {"cookie": "normalBall2", "isGuideInGame": True, "boardY": 800, "desKey": ["guide_swap"],
          "target": "GameManager/shootCycleButton", "hole": "circle", "padding": 10, "endsOn": "tap",
          "clickShaderToClose": False},
    # The covers: two picture pages.
    "4": {"cookie": "covers", "isGuideInGame": False, "desKey": ["guide_chain", "guide_ice"],
          "imgUrl": ["guide_cover_1", "guide_cover_2"]},
    # Each prop the first time it is loaded: the arrow points at the loaded ball, shooting it ends the guide
    # (taking the prop off ends it too). The cookie picks the loaded ball as the target.
    "univers": prop_guide("univers", "guide_prop_univers"),
    "bomb": prop_guide("bomb", "guide_prop_bomb"),
    "fireBall": prop_guide("fireBall", "guide_prop_fire"),
    "flashBall": prop_guide("flashBall2", "guide_prop_flash"),
    # The props bar: a rect around the rainbow ball's button; a tap on it ends the guide.
    "6": {"cookie": "props", "isGuideInGame": True, "boardY": 860, "desKey": ["guide_props"],
          "target": "gameUI/downMoveObj/univPropBtn", "hole": "rect", "padding": 8, "endsOn": "tap",
          "clickShaderToClose": False},
}

LABELS = {
    "play": ("开始", "Play"),
    "boss_badge": ("BOSS", "BOSS"),
    "boss_tip": ("BOSS关：球更多，挑战更大！", "Boss level: a tougher board!"),
    "chest_open": ("打开", "Open"),
    "chest_title": ("星星宝箱", "Star chest"),
    "chest_take": ("直接领取", "Collect"),
    "gift_gold_title": ("金币奖励", "Coin gift"),
    "gift_prop_title": ("幸运道具", "Lucky prop"),
    "gift_gold_des": ("看视频可得#0金币", "Watch a video for #0 coins"),
    "gift_take": ("只领#0金币", "Just #0 coins"),
    "gift_no_thanks": ("不用了", "No thanks"),
    "gift_video": ("领取#0金币", "Get #0 coins"),
    "shop_title": ("金币商店", "Coin shop"),
    "shop_watch": ("观看", "Watch"),
    "shop_hot": ("热门", "Hot"),
    "shop_tip": ("观看视频即可免费获得金币", "Watch a short video for free coins"),
    "shop_des1": ("一小袋金币", "A pouch of coins"),
    "shop_des2": ("一大袋金币", "A bag of coins"),
    "shop_des3": ("一整箱金币", "A chest of coins"),
    "guide_title": ("新玩法", "How to play"),
    "dev_title": ("开发者测试", "Developer test"),
    "dev_auto_scroll": ("自动滚动", "Auto scroll"),
    "dev_goto": ("跳到关卡", "Go to level"),
    "dev_start": ("开始关卡", "Start level"),
    "guide_back": ("上一页", "Back"),
    "guide_next": ("下一页", "Next"),
    "guide_ok": ("知道了", "Got it"),
    "guide_aim": ("按住拖动来瞄准，松手发射泡泡", "Drag to aim, let go to shoot"),
    "guide_swap": ("点击这里交换下一个泡泡", "Tap here to swap to the next bubble"),
    "guide_chain": ("被锁链锁住的泡泡：在旁边消除泡泡来打开锁链",
                    "Chained bubbles: clear bubbles next to them to break the chain"),
    "guide_ice": ("冰冻的泡泡：消除旁边的泡泡把冰打碎",
                  "Frozen bubbles: clear bubbles next to them to crack the ice"),
    "guide_prop_univers": ("彩虹球：可以和任何颜色的球一起消除\n发射试试！",
                           "Rainbow ball: clears with balls of any colour. Shoot it!"),
    "guide_prop_bomb": ("炸弹：炸掉落点周围两圈的球\n发射试试！",
                        "Bomb: blasts two rings of balls around where it lands. Shoot it!"),
    "guide_prop_fire": ("火球：烧掉飞行路线上的所有球\n发射试试！", "Fireball: burns every ball along its path. Shoot it!"),
    "guide_prop_flash": ("闪电球：消除落点所在的一整行\n发射试试！",
                         "Lightning ball: clears the whole row where it lands. Shoot it!"),
    "guide_props": ("道具能帮你过关，点击彩虹球试试看", "Props help you win. Tap the rainbow ball to try it"),
}


def guide_pictures():
    """The picture pages' two pictures: a chained and a frozen bubble among plain ones."""
    def ball(fill, x, y, r=0.16):
        return {"shape": "circle", "box": [x - r * 0.6, y - r, 1.2 * r, 2 * r], "fill": {
            "type": "radial", "center": [0.36, 0.3], "radius": 0.78,
            "stops": [[0, {"color": fill, "lighten": 0.3}], [0.55, fill], [1, {"color": fill, "darken": 0.32}]]}}
    chain = [{"shape": "roundRect", "radius": 6, "box": [0.38 + i * 0.06, 0.44, 0.07, 0.12], "fill": "none",
              "stroke": {"color": "#D5DAE6", "width": 5}, "rotate": -30} for i in range(4)]
    ice = [{"shape": "hexagon", "box": [0.4, 0.3, 0.2, 0.4], "fill": "#D8F6FFA0",
            "stroke": {"color": "#FFFFFF", "width": 4}}]
    base = [ball("#FF4D5A", 0.25, 0.5), ball("#2456D6", 0.5, 0.5), ball("#FFD93D", 0.75, 0.5)]
    return {"guide_cover_1": {"size": [400, 240], "scale": "fixed", "layers": base + chain},
            "guide_cover_2": {"size": [400, 240], "scale": "fixed", "layers": base + ice}}


def main():
    write_template(os.path.join(ROOT, "scene", GAME + "_Home.json"), home_scene())
    panels = {"levelPanel": level_panel(), "getBoxAwardPanel": award_panel("getBoxAwardPanel"),
"shopPanel": shop_panel(),
              "guidePanel": guide_panel(), "guideInGamePanel": guide_overlay()}
    for name, p in panels.items():
        write_template(os.path.join(ROOT, "prefab", "layer", name + ".json"), p)
    write_template(os.path.join(ROOT, "prefab", "other", "homeEdi.json"), home_edi())
    write_json(os.path.join(ROOT, "skeletons", "starBox.json"), star_box_skeleton())
    write_json(os.path.join(ROOT, "skeletons", "starBoxLizi.json"), star_box_sparks_skeleton())
    write_json(os.path.join(ROOT, "config", "guideData"), GUIDES)
    update_label_tables(os.path.join(ROOT, "i18n", "res", "label"), LABELS)
    write_clips(os.path.join(ROOT, "audio"), {
        "coin": [tone("sine", 1320, 0.05, 0.3, attack=0.001), tone("sine", 1760, 0.08, 0.25)],
        "OpenShop": arpeggio([660, 880, 1320], 0.05, "triangle", 0.35)})


if __name__ == "__main__":
    main()
