#!/usr/bin/env python3
"""Writes the number-merge board's content: the scene, the board's templates (pieces, cards, strips, tips,
effects), the panels under Q5_3_2048_ComRes/prefabs/layer1/, the toast, coin and finger templates, the
sprite sheet and the board's label keys of the zh and en tables.

Run from the repository root; the output under resources/ is committed. The label tables are shared with
the module's front end: this tool rewrites only the keys it owns and keeps every other key.
"""
import json
import os

BOARD = "Q5_3_2048_3"
COMRES = "Q5_3_2048_ComRes"
PANEL_W, PANEL_H = 570, 765
PANEL_TOP = 452  # y of the board panel's top edge in the canvas
INK = "#1B1F4A"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def rect(pos=(0, 0), size=(0, 0), **extra):
    r = {"pos": list(pos), "size": list(size)}
    r.update(extra)
    return r


def node(name, pos=(0, 0), size=(0, 0), components=None, children=None, active=True, **extra):
    r = rect(pos, size)
    for key in ("pivot", "anchorMin", "anchorMax"):
        if key in extra:
            r[key] = extra.pop(key)
    n = {"name": name, "rect": r}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    n.update(extra)
    return n


def stretch(name, components=None, children=None, active=True):
    n = {"name": name, "rect": {"stretch": True}}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(sprite, raycast=False, color=None, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(value="", size=28, color="#FFFFFF", bold=False, outline=True, align=None, best_fit=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold}
    if outline:
        c["outlineColor"] = "#1B1F4A66"
        c["outlineWidth"] = 2
    if align:
        c["alignment"] = align
    if best_fit:
        c["bestFit"] = True
        c["minSize"] = 14
        c["maxSize"] = size
    return c


def label(key):
    return {"type": "Q5_3_2048_ComRes_i18nLabel", "key": key}


def button(target, method, argument=None):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return {"type": "Button", "onClick": [call]}


def blocker(name, active=False):
    return stretch(name, [image("white", raycast=True, color="#00000000")], active=active)


# ---------------------------------------------------------------- scene

def prop_button(name, pos, icon, argument):
    return node(name, pos, (120, 120), [image("merge_prop", raycast=True), button(".", "_useToolClick", argument),
                                        {"type": "Q5_3_2048_3_BtnAction"}], [
        node("xuanzhong", (0, 0), (150, 150), [image("circle", color="#FFD23F66")], active=False),
        node("Image", (0, 4), (72, 72), [image(icon)]),
        node("daoju", (0, 4), (80, 80), [image(icon, color="#FFE27A")], active=False),
        node("tool", (40, 40), (48, 40), [image("merge_badge")],
             [stretch("num", [text("10", 22, bold=True)])]),
        node("coinNode", (0, -56), (104, 36), [image("merge_price")], [
            node("icon", (-30, 0), (28, 28), [image("coin")]),
            node("price", (12, 0), (60, 32), [text("150", 22, "#FFE27A", bold=True)]),
        ], active=False),
    ])


def scene():
    panel_cy = PANEL_TOP - PANEL_H / 2
    top = node("topNode", (0, 560), (720, 160), children=[
        node("set", (-300, 0), (88, 88), [image("button_round_pause", raycast=True),
                                          button(".", "_useToolClick", "set"), {"type": "Q5_3_2048_3_BtnAction"}]),
        node("record", (0, 44), (300, 44), children=[
            node("crown", (-70, 0), (40, 40), [image("icon_trophy")]),
            node("recordLable", (30, 0), (180, 44), [text("0", 30, "#FFD23F", bold=True, align="MiddleLeft")]),
        ]),
        node("scoreNode", (0, -24), (400, 84), children=[
            node("scoreLable", (0, 0), (400, 84), [text("0", 68, bold=True)]),
        ]),
        node("coin", (236, 0), (200, 64), [image("merge_coin_bar")], [
            node("goldNodePos", (-74, 0), (52, 52), [image("coin")]),
            node("coinLable", (22, 0), (120, 48), [text("0", 32, "#FFE27A", bold=True, align="MiddleLeft")]),
        ]),
    ])
    board_panel = node("bgPanlNode", (0, PANEL_TOP), (PANEL_W, PANEL_H), [image("merge_board")],
                       pivot=[0.5, 1])
    game_area = node("gameAreaNode", (0, 0), (720, 1280), children=[
        node("maskNode", (0, PANEL_TOP - 1.5), (PANEL_W, PANEL_H - 3), [{"type": "RectMask2D"}], [
            node("mapArea", (0, 0), (PANEL_W, 0), pivot=[0.5, 1], children=[
                node("mapNode", (0, 0), (PANEL_W, PANEL_H), pivot=[0.5, 1]),
            ]),
        ], pivot=[0.5, 1]),
        node("jingjie", (0, panel_cy), (PANEL_W + 16, PANEL_H + 16), [image("merge_warning")], active=False),
        node("jingjiexian", (0, PANEL_TOP - 109), (PANEL_W, 6), [image("white", color="#FF5A5F")], active=False),
        node("tipLable", (0, panel_cy), (560, 120), [text("", 72, "#FFD23F", bold=True), label("start")],
             active=False),
        node("toolTipNode", (0, -470), (660, 150), [image("panel")], [
            node("daoju", (-250, 0), (96, 96), children=[
                node("daoju_1", (0, 0), (88, 88), [image("badge_hammer")]),
                node("daoju_2", (0, 0), (88, 88), [image("badge_shuffle")], active=False),
            ]),
            node("tip", (40, 0), (440, 110), [text("", 30, INK, outline=False), label("useChuizi")]),
            node("closeNode", (296, 56), (64, 64), [image("button_round_close", raycast=True),
                                                    button(".", "closeToolTipBanelBtn")]),
        ], active=False),
        blocker("cover"),
    ])
    launcher = node("launcher", (0, -400), (720, 150), children=[
        node("firePanlNode", (0, 0), (124, 124), [image("merge_slot"), {"type": "RectMask2D"}],
             [node("Image", (0, 0), (124, 124), [image("merge_slot_glow")])]),
        node("firePanlNode1", (170, 0), (92, 92), [image("merge_slot"), {"type": "RectMask2D"}],
             [node("Image", (0, 0), (92, 92), [image("merge_slot_glow")])]),
        node("nextLabel", (170, 62), (120, 30), [text("", 22, "#C9CDF2", outline=False), label("next")]),
    ])
    tools = node("allToolNode", (0, -560), (720, 140), children=[
        node("tools", (0, 0), (720, 140), children=[
            prop_button("chuizi", (-250, 0), "badge_hammer", "chuizi"),
            prop_button("change", (-90, 0), "badge_shuffle", "jiaohuan"),
            node("changeCard", (90, 0), (120, 120), [image("merge_prop", raycast=True),
                                                     button(".", "useChangeNumClick"),
                                                     {"type": "Q5_3_2048_3_BtnAction"}], [
                node("changeIcon", (0, 4), (72, 72), [image("icon_refresh")]),
                node("shipin", (40, 40), (48, 40), [image("merge_badge_video")]),
                node("yuan", (40, 40), (48, 40), [image("merge_badge")],
                     [stretch("num", [text("0", 22, bold=True)])], active=False),
            ]),
            node("shipinBtn", (250, 0), (120, 120), [image("merge_prop", raycast=True),
                                                      button(".", "_useToolClick", "shipin"),
                                                      {"type": "Q5_3_2048_3_BtnAction"}], [
                node("icon", (0, 8), (64, 64), [image("coin")]),
                node("video", (36, 36), (44, 44), [image("icon_video")]),
                node("amount", (0, -40), (100, 32), [text("+200", 24, "#FFE27A", bold=True)]),
            ]),
        ]),
    ])
    return {
        "name": "Canvas", "layer": "UI", "rect": {"size": [720, 1280]},
        "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
             "matchWidthOrHeight": 0},
            {"type": "GraphicRaycaster"},
            {"type": "Q5_3_2048_3_Game1"},
        ],
        "children": [
            stretch("bg", [image("background")]),
            top,
            board_panel,
            node("TouchArea", (0, panel_cy - 40), (720, PANEL_H + 200),
                 [image("white", raycast=True, color="#00000000"), {"type": "Q5_3_2048_3_TouchListen"}]),
            game_area,
            launcher,
            tools,
            blocker("layerCover"),
        ],
    }


# ---------------------------------------------------------------- labels

LABELS = {
    "start": ("开始！", "Start!"),
    "continue": ("继续！", "Go on!"),
    "next": ("下一个", "Next"),
    "noGet": ("暂时没有视频，请稍后再试", "No video right now, try again later"),
    "noCoin": ("金币不足", "Not enough coins"),
    "useChuizi": ("点击一个方块把它敲碎", "Tap a piece to smash it"),
    "useChange": ("点击两个方块交换它们", "Tap two pieces to swap them"),
}


def write_labels():
    for index, lang in enumerate(("zh", "en")):
        path = os.path.join("resources", COMRES, "i18n", "res", "label", lang + ".json")
        table = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                table = json.load(f)
        for key, texts in LABELS.items():
            table[key] = texts[index]
        write(path, dict(sorted(table.items())))


# ---------------------------------------------------------------- sprites

def sprites():
    s = {}
    s["merge_board"] = {"size": [PANEL_W, PANEL_H], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 2}}]}
    s["merge_strip"] = {"size": [102, PANEL_H], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 8, "fill": "#2A2F80"}]}
    s["merge_piece"] = {"size": [102, 99], "layers": [
        {"shape": "roundRect", "radius": 12, "inset": [0, 4, 0, 0], "fill": "#C8C8C8"},
        {"shape": "roundRect", "radius": 12, "inset": [0, 0, 0, 4], "fill": "#FFFFFF",
         "bevel": {"size": 3, "light": 0.18, "dark": 0.0}},
        {"shape": "ellipse", "box": [0.1, 0.08, 0.3, 0.2], "fill": "#FFFFFF59"}]}
    s["merge_card"] = s["merge_piece"]
    s["merge_trail"] = {"size": [100, 60], "layers": [
        {"shape": "roundRect", "radius": 8, "fill": {"type": "linear", "angle": 90, "stops": ["#FFFFFF00", "#FFFFFFAA"]}}]}
    s["merge_frame"] = {"size": [114, 111], "layers": [
        {"shape": "roundRect", "radius": 14, "fill": "#00000000", "stroke": {"color": "#FFFFFF", "width": 5}}]}
    s["merge_crown"] = {"size": [56, 40], "layers": [
        {"shape": "polygon", "points": [[0.05, 0.95], [0.05, 0.25], [0.3, 0.55], [0.5, 0.05], [0.7, 0.55],
                                        [0.95, 0.25], [0.95, 0.95]], "fill": "#FFD23F",
         "stroke": {"color": "#E09A12", "width": 2}}]}
    s["merge_shine"] = {"size": [120, 120], "layers": [
        {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5, "stops": ["#FFF3B0AA", "#FFF3B000"]}}]}
    s["merge_prop"] = {"size": [120, 120], "layers": [
        {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90, "stops": ["#3A86FF", "#2563D9"]}, "bevel": 4}]}
    s["merge_badge"] = {"size": [48, 40], "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#FF5A5F", "stroke": {"color": "#FFFFFF", "width": 3}}]}
    s["merge_badge_video"] = {"size": [48, 40], "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#3DDC84", "stroke": {"color": "#FFFFFF", "width": 3}},
        {"shape": "polygon", "points": [[0.4, 0.28], [0.72, 0.5], [0.4, 0.72]], "fill": "#FFFFFF"}]}
    s["merge_price"] = {"size": [104, 36], "layers": [
        {"shape": "roundRect", "radius": 18, "fill": "#1B1F4ACC"}]}
    s["merge_coin_bar"] = {"size": [200, 64], "layers": [
        {"shape": "roundRect", "radius": 32, "fill": "#141852CC", "stroke": {"color": "#3A3F9A", "width": 2}}]}
    s["merge_slot"] = {"size": [124, 124], "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#141852", "stroke": {"color": "#3A3F9A", "width": 3}}]}
    s["merge_slot_glow"] = {"size": [124, 124], "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#00000000", "stroke": {"color": "#FFD23F88", "width": 2}}]}
    s["merge_warning"] = {"size": [PANEL_W + 16, PANEL_H + 16], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#00000000", "stroke": {"color": "#FF5A5F", "width": 6}}]}
    s["merge_glow"] = {"size": [100, 40], "layers": [
        {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5, "stops": ["#FFFFFFCC", "#FFFFFF00"]}}]}
    s["merge_spark"] = {"size": [120, 120], "layers": [
        {"shape": "star", "points": 8, "innerRatio": 0.35, "fill": "#FFF3B0CC"}]}
    s["merge_ribbon"] = {"size": [120, 260], "layers": [
        {"shape": "polygon", "points": [[0.2, 0], [0.5, 0.2], [0.3, 0.45], [0.7, 0.7], [0.4, 1], [0.8, 0.85],
                                        [0.95, 0.6], [0.55, 0.4], [0.8, 0.1]], "fill": "#FF9F1CCC"}]}
    return {"sprites": s}


def main():
    write(os.path.join("resources", BOARD, "scene", "Q5_3_2048_3_Game.json"), scene())
    write(os.path.join("resources", BOARD, "sprites.json"), sprites())
    write_labels()


if __name__ == "__main__":
    main()
