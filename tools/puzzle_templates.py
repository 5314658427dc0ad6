#!/usr/bin/env python3
"""Writes the picture puzzle's templates (scene, capture canvas, pooled items, dialogs, banner), its sprite
sheet, its two own sounds and the scene's tutorial level. Run from the repository root after
tools/puzzle_levels.py; the output under resources/ is committed.
"""
import json
import os

from content_kit import compose as c
from content_kit import synth, widgets
from content_kit.files import write_template
from content_kit.widgets import canvas, dialog_coin_counter, image, label_of, node, rect, stretch, text

ROOT = "Q5_BPuzzle"

label = label_of("Q5_BPuzzle_i18nLabel")


def click(method, argument=None):
    # The templates' buttons call their root's component.
    return widgets.click(".", method, argument)


def price_button(name, pos, sprite, icon, key, price, argument):
    return node(name, pos, (280, 104), [image(sprite, raycast=True), {"type": "CanvasGroup"},
                                        click("btnClick", argument)], [
        node("icon", (-96, 6), (56, 56), [image(icon)]),
        node("label", (22, 18), (170, 44), [text("", 28, bold=True), label(key)]),
        node("price", (34, -24), (150, 34), [], [
            node("coin", (-40, 0), (30, 30), [image("coin")]),
            node("value", (16, 0), (80, 34), [text(str(price), 24, "#FFE27A", bold=True, align="MiddleLeft")]),
        ]),
    ])


STAGE_ROOT = (-51, 110)


def scene(guide):
    top = node("top", (0, 566), (720, 120), children=[
        node("pause", (-300, 0), (88, 88), [image("button_round_pause", raycast=True), {"type": "CanvasGroup"},
                                            click("btnClick", "pause")]),
        node("levelBar", (0, 0), (260, 76), [image("puzzle_level_bar")], [
            stretch("label", [text("", 40, bold=True)]),
        ]),
        # Clear of the level bar and inside the side margin.
        node("skip", (238, 0), (196, 68), [image("button_secondary", raycast=True), click("btnClick", "skip")], [
            stretch("label", [text("", 28, bold=True), label("guide_skip")]),
            node("tip", (-238, -100), (560, 56), [image("puzzle_tip")],
                 [stretch("label", [text("", 28, "#1B1F4A", outline=False, fit=16), label("guide_tip")])]),
        ], active=False),
    ])
    stage_root = {"name": "stageRoot", "rect": rect(STAGE_ROOT, (0, 0)), "scale": 0.85, "children": [
        node("stage", (0, 0), (0, 0), [{"type": "CanvasGroup"}], [
            node("bgBox"), node("shadowBox"), node("blocks"), node("anchorNd"),
        ]),
    ]}
    basket = node("basketNd", (0, -330), (720, 230), children=[
        node("back", (0, 0), (696, 214), [image("puzzle_basket")]),
        node("basket", (0, 0), (720, 230), [
            {"type": "ScrollRect", "content": "basketNd/basket/viewport/content", "viewport": "basketNd/basket/viewport",
             "horizontal": True, "vertical": False},
        ], [
            # Clipped to the frame, so a piece scrolled past it waits out of sight; the game lifts the clip
            # while a piece is dragged or flies to the stage.
            stretch("viewport", [image("white", raycast=True, color="#FFFFFF00")], inset=12, children=[
                node("content", (0, 0), (1000, 156)) | {
                    "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [0, 0],
                             "size": [1000, 156]}, "anchorMin": [0, 0.5]},
            ]),
        ]),
    ])
    buttons = [
        price_button("next", (-170, -540), "button_secondary", "icon_arrow", "btn_skip_level", 400, "next"),
        price_button("hint", (170, -540), "button_primary", "icon_hint", "hint", 50, "hint"),
    ]
    overlays = [
        {"name": "capTure", "active": False,
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [0, 0], "size": [720, 1280]},
         "components": [{"type": "RawImage", "raycastTarget": False},
                        {"type": "ShineEffect", "width": 90, "angle": 20, "duration": 0.8, "loop": False,
                         "autoPlay": False}]},
        {"template": "Q5_BLOCK/prefab/item/figer", "name": "figer", "active": False},
        stretch("topMask", [image("white", raycast=True, color="#00000001")], active=False),
    ]
    return canvas([
        {"type": "Q5_BPuzzle_GameUI", "levelLab": "top/levelBar/label", "jumpBtn": "next",
         "hideList": ["top/pause", "next", "hint"]},
        {"type": "Q5_BPuzzle_Game", "guideData": json.dumps(guide, separators=(",", ":")),
         "figer": "figer", "anchorNd": "stageRoot/stage/anchorNd", "basketContent": "basketNd/basket/viewport/content",
         "shadowBox": "stageRoot/stage/shadowBox", "basketScroll": "basketNd/basket",
         "bgBox": "stageRoot/stage/bgBox", "stageWrap": "stageRoot/stage/blocks", "capture": "capTure",
         "topMask": "topMask"},
    ], [stretch("bg", [image("background")]), top, stage_root, basket] + buttons + overlays)


def capture_canvas():
    return {
        "name": "CaptureCanvas", "layer": "PhotoLayer", "rect": {"size": [720, 1280]},
        "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
             "matchWidthOrHeight": 0},
        ],
    }


def items():
    return {
        "fixedBlock": node("fixedBlock", (0, 0), (98, 98), [image("puzzle_fixed")]),
        "blockItem": node("blockItem", (0, 0), (100, 100), [image("puzzle_piece")]),
        "stageBgItem": node("stageBgItem", (0, 0), (104, 104), [image("puzzle_cell")]),
        "basketItem": node("basketItem", (0, 0), (333.33334, 333.33334),
                           [image("", raycast=True, color="#00000000"), {"type": "Q5_BPuzzle_BasketItem"}],
                           [node("anchorNd")]),
    }


def panel_title(key, pos):
    return node("ribbon", pos, (460, 100), [image("ribbon")],
                [node("title", (0, 10), (380, 60), [text("", 40, bold=True), label(key)])])


def wide_button(name, pos, sprite, method, argument, key, size=(250, 96)):
    return node(name, pos, size, [image(sprite, raycast=True), click(method, argument)],
                [stretch("label", [text("", 36, bold=True), label(key)])])


def gameover():
    return {
        "name": "gameover", "rect": {"stretch": True},
        "components": [{"type": "Q5_BPuzzle_Gameover", "awardCoin": "panel/award/value", "btns": "panel/btns"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            dialog_coin_counter(),
            node("panel", (0, 0), (620, 1000), [image("panel")], [
                panel_title("win_title", (0, 490)),
                node("photoFrame", (0, 180), (400, 400), [image("puzzle_photo_frame")]),
                node("photo", (0, 110), (0, 0)),
                node("award", (0, -140), (320, 80), [], [
                    node("coin", (-80, 0), (60, 60), [image("coin")]),
                    node("value", (60, 0), (180, 70), [text("+0", 48, "#E09A12", bold=True, outline=False,
                                                            align="MiddleLeft")]),
                ]),
                node("panel", (0, -250), children=[
                    node("p2", (0, 0), (440, 96), [{"type": "CanvasGroup"}], [
                        node("videoBtn", (0, 0), (420, 96), [image("button_secondary", raycast=True),
                                                              click("btnCall", "video")],
                             [node("icon", (-150, 4), (48, 48), [image("icon_play")]),
                              node("label", (20, 4), (320, 60), [text("", 30, bold=True), label("double_coin")])]),
                    ]),
                ]),
                node("btns", (0, -400), (560, 100), [{"type": "CanvasGroup"}], [
                    node("next", (-140, 0), (250, 96), [image("button_primary", raycast=True),
                                                        click("btnCall", "next")],
                         [stretch("label", [text("", 36, bold=True), label("btn_next")])]),
                    node("home", (140, 0), (250, 96), [image("button_secondary", raycast=True),
                                                       click("btnCall", "home")],
                         [stretch("label", [text("", 36, bold=True), label("btn_home")])]),
                ]),
            ]),
        ],
    }


def skip_dia():
    return {
        "name": "skipDia", "rect": {"stretch": True}, "components": [{"type": "Q5_BLOCK_DiaBase"}],
        "children": [
            stretch("mask", [image("backdrop", raycast=True), {"type": "CanvasGroup"}]),
            node("panel", (0, 0), (600, 520), [image("panel")], [
                panel_title("skip_title", (0, 250)),
                node("icon", (0, 90), (120, 120), [image("icon_arrow", color="#3A86FF")]),
                node("desc", (0, -40), (520, 90), [text("", 28, "#1B1F4A", outline=False), label("skip_desc")]),
                node("ok", (-130, -180), (230, 96), [image("button_primary", raycast=True), click("Sure", None)],
                     [stretch("label", [text("", 36, bold=True), label("btn_ok")])]),
                node("cancel", (130, -180), (230, 96),
                     [image("button_secondary", raycast=True), click("closeDia", None)],
                     [stretch("label", [text("", 36, bold=True), label("btn_cancel")])]),
            ]),
        ],
    }


def setting():
    # The hub's settings dialog, with its level-list button shown (the controller hooks it).
    return {"template": "Q5_BLOCK/prefab/setting", "name": "setting",
            "overrides": {"panel/btns/btnLevels": {"active": True}}}


def text_level_up():
    return node("textLevelUp", (0, 200), (620, 170), [], [
        node("ribbon", (0, 0), (600, 140), [image("ribbon")]),
        node("label", (0, 12), (500, 80), [text("", 56, bold=True, fit=28), label("win_title")]),
        node("star_l", (-280, 50), (70, 70), [image("star")]),
        node("star_r", (280, 50), (70, 70), [image("star")]),
    ])


HUB_SPRITES = ["hub_panel", "knob", "switch_on", "switch_off", "classic_shadow", "hand", "curtain_half"]


def sprites():
    hub = json.load(open(os.path.join("resources", "Q5_BLOCK", "sprites.json"), encoding="utf-8"))["sprites"]
    sheet = {name: hub[name] for name in HUB_SPRITES if name in hub}
    sheet.update({
        "puzzle_piece": {"template": "block", "args": {"color": "orange"}},
        "puzzle_fixed": {"size": [72, 72], "layers": [
            {"shape": "roundRect", "radius": 8, "inset": 2, "fill": "#5A3FB8", "bevel": {"size": 3, "light": 0.2, "dark": 0.25}},
            {"shape": "roundRect", "radius": 4, "box": [0.3, 0.3, 0.4, 0.4], "fill": "#7B61D9"}]},
        "puzzle_cell": {"size": [76, 76], "layers": [
            {"shape": "roundRect", "radius": 8, "fill": "#1E2262"},
            {"shape": "roundRect", "radius": 8, "inset": 4, "fill": "#2A2F80",
             "bevel": {"size": 3, "light": -0.25, "dark": -0.12}}]},
        "puzzle_basket": {"size": [696, 214], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 2}}]},
        "puzzle_level_bar": {"size": [300, 76], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 38, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 2}}]},
        "puzzle_tip": {"size": [560, 56], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#FFFFFFF0"}]},
        "puzzle_photo_frame": {"size": [400, 400], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 16, "fill": "#1E2262", "stroke": {"color": "#FFD23F", "width": 4}}]},
    })
    if "template" in sheet["puzzle_piece"]:
        sheet["puzzle_piece"] = {"size": [72, 72], "layers": [
            {"shape": "roundRect", "radius": 8, "inset": 2, "fill": "#FF9F1C",
             "bevel": {"size": 3, "light": 0.18, "dark": 0.22}},
            {"shape": "ellipse", "box": [0.16, 0.12, 0.3, 0.2], "fill": "#FFFFFF55"}]}
    return {"sprites": sheet}


def sounds():
    def note(freq, at, dur=0.16, wave="triangle", vol=0.45):
        return synth.note(freq, dur, at, wave, vol)
    return {
        # The stage appears: a soft rising sweep of three notes.
        "pz_kaichang": {"tracks": [note(392, 0), note(523, 0.08), note(659, 0.16, 0.24)]},
        # The picture is complete: a bright arpeggio ending on a held chord.
        "win": {"tracks": [note(523, 0), note(659, 0.1), note(784, 0.2), note(1046, 0.3, 0.4),
                           note(784, 0.3, 0.4, vol=0.3), note(659, 0.3, 0.4, vol=0.25)]},
    }


def write(path, value, compact=False):
    # Labelled buttons and dialog panels are instances of the shared Button and DialogWindow prefabs (their
    # labels under the Button's name, "Label"; a panel's ribbon and title under the names they had).
    write_template(os.path.join("resources", path + ".json"), c.instance_dialogs(c.instance_buttons(value)), compact)


def main():
    guide = json.load(open(os.path.join("resources", ROOT, "config", "guideData.json"), encoding="utf-8"))
    write(ROOT + "/scene/Q5_BPuzzle_Game", scene(guide))
    write(ROOT + "/scene/CaptureCanvas", capture_canvas())
    for name, value in items().items():
        write(ROOT + "/prefab/" + name, value)
    write(ROOT + "/prefab/gameover", gameover())
    write(ROOT + "/prefab/skipDia", skip_dia())
    write(ROOT + "/prefab/setting", setting())
    write(ROOT + "/prefab/textLevelUp", text_level_up())
    write(ROOT + "/prefab/other/toastNode", {"template": "VoskarSDK/prefab/other/toastNode"})
    write(ROOT + "/sprites", sprites())
    for name, value in sounds().items():
        write(ROOT + "/audio/" + name, value)


if __name__ == "__main__":
    main()
