#!/usr/bin/env python3
"""Writes the framework's panel and overlay templates under resources/VoskarSDK/prefab/.

Run from the repository root: python3 tools/framework_panels.py
Texts come in both languages (VoskarSDK_LangText picks one when the object wakes).
"""
import os

from content_kit.anchored import node, rect, stretch
from content_kit.files import write_json

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources", "VoskarSDK", "prefab")
INK = "#1B1F4A"
OUTLINE = "#1B1F4A66"


def image(sprite="", color="#FFFFFF", raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def text(value, size=28, color=INK, bold=False, align="MiddleCenter", outline=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align}
    if outline:
        c["outlineColor"] = OUTLINE
        c["outlineWidth"] = 2
    c.update(extra)
    return c


def lang(zh, en):
    return {"type": "VoskarSDK_LangText", "zh": zh, "en": en}


def label(name, zh, en, r, size=28, color=INK, bold=False, align="MiddleCenter", outline=False, **extra):
    return node(name, r, [text(en, size, color, bold, align, outline, **extra), lang(zh, en)])


def button(name, r, sprite, zh, en, on_click=None, size=32):
    comps = [image(sprite), {"type": "Button", **({"onClick": on_click} if on_click else {})}]
    return node(name, r, comps, [label("Label", zh, en, {"stretch": True, "offsetMin": [12, 0], "offsetMax": [-12, 0]},
                                       size, "#FFFFFF", True, outline=True, bestFit=True, minSize=16,
                                       maxSize=size, wrap=False)])


def switch(name, pos, path, is_on=True):
    """An on/off switch: a pill track whose sprite and knob follow its Toggle. Paths start at the root."""
    return node(name, rect(pos, (112, 56)),
                [image("button_disabled"), {"type": "Toggle", "isOn": is_on, "colorTint": False},
                 {"type": "VoskarSDK_SwitchLook", "knob": path + "/Knob", "knobOnX": 28, "knobOffX": -28}],
                [node("Knob", rect((28, 0), (44, 44)), [image("circle", raycast=False)])])


def ribbon(zh, en, y):
    return node("Ribbon", rect((0, y), (420, 96), (0.5, 1)),
                [image("ribbon", raycast=False)],
                [label("Title", zh, en, rect((0, 8), (360, 64)), 40, "#FFFFFF", True, outline=True)])


def close_button(on_click=None):
    comps = [image("button_round_close"), {"type": "Button", **({"onClick": on_click} if on_click else {})}]
    return node("BtnClose", rect((-8, -8), (80, 80), (1, 1), (0.5, 0.5)), comps)


def write(path, data):
    write_json(os.path.join(ROOT, path + ".json"), data)


def setting_row(name, y, icon, zh, en, control):
    return node(name, rect((0, y), (480, 80)), [], [
        node("Icon", rect((-200, 0), (56, 56)), [image(icon, "#3A3F9A", raycast=False)]),
        label("Label", zh, en, rect((-40, 0), (240, 56)), 32, INK, True, "MiddleLeft"),
        control,
    ])


def set_panel():
    rows = [
        setting_row("RowMusic", 220, "icon_music", "音乐", "Music", switch("TogMusic", (184, 0), "Window/RowMusic/TogMusic")),
        setting_row("RowSound", 130, "icon_sound", "音效", "Sound", switch("TogSound", (184, 0), "Window/RowSound/TogSound")),
        setting_row("RowVibrate", 40, "icon_vibrate", "振动", "Vibration", switch("TogVibrate", (184, 0), "Window/RowVibrate/TogVibrate")),
        setting_row("RowPause", -50, "icon_pause", "播放声音", "Play audio", switch("TogPause", (184, 0), "Window/RowPause/TogPause")),
        node("RowVolume", rect((0, -150), (480, 96)), [], [
            label("Label", "音量", "Volume", rect((20, 26), (360, 40)), 32, INK, True, "MiddleLeft"),
            node("Icon", rect((-200, 26), (48, 48)), [image("icon_sound", "#3A3F9A", raycast=False)]),
            node("SldVolume", rect((0, -20), (440, 40)),
                 [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": "Window/RowVolume/SldVolume/Fill",
                   "handleRect": "Window/RowVolume/SldVolume/Handle", "colorTint": False}],
                 [node("Track", stretch(), [image("bar_track")]),
                  node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "offsetMin": [0, 0],
                                "offsetMax": [0, 0]}, [image("bar_fill", raycast=False)]),
                  node("Handle", rect((0, 0), (52, 52)), [image("coin", raycast=False)])]),
        ]),
        button("BtnClickSound", rect((-124, -276), (232, 84)), "button_secondary", "试听", "Test sound"),
        button("BtnVibrate", rect((124, -276), (232, 84)), "button_secondary", "试振动", "Test vibration"),
    ]
    window = node("Window", rect((0, 0), (560, 760)), [image("panel")],
                  [ribbon("设置", "Settings", 48), close_button()] + rows)
    write("layer/SetPanel", node("SetPanel", stretch(), [
        {"type": "SetPanel", "bg": "Backdrop", "window": "Window", "popType": "Custom", "showTime": 0.25,
         "closeTime": 0.2, "touchBgClose": True,
         "btn_clickSound": "Window/BtnClickSound", "btn_vibrate": "Window/BtnVibrate",
         "btn_close": "Window/BtnClose", "tog_mus": "Window/RowMusic/TogMusic",
         "tog_sound": "Window/RowSound/TogSound", "tog_pause": "Window/RowPause/TogPause",
         "tog_vibrate": "Window/RowVibrate/TogVibrate", "sld_vol": "Window/RowVolume/SldVolume"}],
        [node("Backdrop", stretch(), [image("backdrop")]), window]))


def check_cell(day, pos):
    return node(f"Day{day}", rect(pos, (136, 176)),
                [image("tile"), {"type": "Button", "colorTint": False},
                 {"type": "CheckCell", "day": day, "lab_day": f"Window/Cells/Day{day}/LabDay",
                  "lab_coin": f"Window/Cells/Day{day}/Coin/Amount", "curDay": f"Window/Cells/Day{day}/CurDay",
                  "hasCheck": f"Window/Cells/Day{day}/HasCheck"}],
                [label("LabDay", f"第{day}天", f"Day {day}", rect((0, 60), (128, 40)), 26, INK, True),
                 node("Coin", rect((0, 4), (128, 56)), [], [
                     node("Icon", rect((-30, 0), (48, 48)), [image("coin", raycast=False)]),
                     node("Amount", rect((30, 0), (64, 44)),
                          [text("0", 28, "#E09A12", True, "MiddleLeft", raycastTarget=False)])]),
                 node("CurDay", rect((0, -56), (120, 48)), [image("button_primary", raycast=False)],
                      [label("Label", "签到", "Claim", stretch(), 24, "#FFFFFF", True, outline=True)],
                      active=False),
                 node("HasCheck", stretch(), [image("tile", "#3A3F9AC0", raycast=False)],
                      [node("Icon", rect((0, -6), (72, 72)), [image("icon_check", raycast=False)])],
                      active=False)])


def check_panel():
    cells = []
    for i in range(7):
        row, col = divmod(i, 4)
        if row == 0:
            x = -228 + col * 152
        else:
            x = -152 + col * 152
        cells.append(check_cell(i + 1, (x, 110 - row * 196)))
    window = node("Window", rect((0, 0), (660, 760)), [image("panel")], [
        ribbon("每日签到", "Daily check-in", 48),
        close_button([{"target": "..", "method": "ButtonClick", "argument": "close"}]),
        label("Hint", "每天签到领取金币，连续7天奖励更多", "Check in every day for coins; day 7 pays the most",
              rect((0, 250), (600, 48)), 24, "#5A5F8F", False, bestFit=True, minSize=16, maxSize=24),
        node("CoinBar", rect((0, -268), (240, 64)), [image("bar_track", raycast=False)], [
            node("Icon", rect((-88, 0), (56, 56)), [image("coin", raycast=False)]),
            node("Amount", rect((24, 0), (160, 52)),
                 [text("0", 34, "#FFFFFF", True, "MiddleLeft", raycastTarget=False), {"type": "VoskarSDK_CoinLable"}])]),
        node("Cells", rect((0, 0), (640, 420)), [], cells),
    ])
    # The close button's call goes to the panel on the root.
    window["children"][1]["components"][1]["onClick"][0]["target"] = "."
    write("layer/CheckPanel", node("CheckPanel", stretch(), [
        {"type": "CheckPanel", "bg": "Backdrop", "window": "Window", "popType": "Scale", "showTime": 0.25,
         "closeTime": 0.2, "touchBgClose": True, "checkItemPa": "Window/Cells",
         "coinLable": "Window/CoinBar/Amount", "dayCoins": [20, 30, 40, 50, 60, 80, 150]}],
        [node("Backdrop", stretch(), [image("backdrop")]), window]))


def developer_row():
    return node("Row", rect((0, 0), (680, 130), (0.5, 1), (0.5, 1)), [
        image("", "#FFFFFF"), {"type": "LayoutElement", "preferredHeight": 130, "minHeight": 130},
        {"type": "VoskarSDK_BuriedPointInfoItem", "btn_cancel": "BtnDelete", "btn_fixed": "BtnSave",
         "edi_val": "Value", "tog_check": "TogView", "scrollView": "View", "scrollView_content": "View/Content",
         "lab_scrollView": "View/Content/Text", "lab_keyName": "Key"}], [
        node("Key", rect((12, -8), (436, 36), (0, 1), (0, 1)),
             [text("key", 22, INK, True, "MiddleLeft", wrap=False, bestFit=True, minSize=12, maxSize=22)]),
        node("Value", rect((12, -52), (440, 64), (0, 1), (0, 1)),
             [image("", "#EEF0FA"), {"type": "InputField", "textComponent": "Value/Text", "colorTint": False}],
             [node("Text", {"stretch": True, "offsetMin": [8, 0], "offsetMax": [-8, 0]},
                   [text("", 22, INK, False, "MiddleLeft")])]),
        node("View", rect((12, -52), (440, 64), (0, 1), (0, 1)),
             [image("", "#F6F7FD"), {"type": "RectMask2D"},
              {"type": "ScrollRect", "content": "View/Content", "horizontal": False}],
             [node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
                               "size": [0, 64]},
                   [], [node("Text", {"stretch": True, "offsetMin": [8, 0], "offsetMax": [-8, 0]},
                             [text("", 22, INK, False, "UpperLeft")])])], active=False),
        node("TogView", rect((-176, -8), (112, 40), (1, 1), (0.5, 1)),
             [image("button_disabled"), {"type": "Toggle", "isOn": False, "graphic": "TogView/On", "colorTint": False}],
             [node("On", stretch(), [image("button_primary", raycast=False)]),
              label("Label", "查看", "View", stretch(), 20, "#FFFFFF", True, outline=True)]),
        button("BtnSave", rect((-176, -86), (112, 52), (1, 1)), "button_secondary", "保存", "Save", size=22),
        button("BtnDelete", rect((-56, -86), (96, 52), (1, 1)), "button_danger", "删除", "Delete", size=22),
    ])


def developer_panel():
    def call(arg):
        return [{"target": ".", "method": "ButtonClick", "argument": arg}]
    write("layer/BuriedPointInfoItem", developer_row())
    write("layer/BuriedPointInfoPanel", node("BuriedPointInfoPanel", rect((-360, 640), (720, 1280), (0.5, 0.5), (0, 1)), [
        image("", "#141852"),
        {"type": "VoskarSDK_BuriedPointInfoPanel", "itemPa": "List/Viewport/Content",
         "edi_AddGoldVal": "Tools/AddCoins/Field", "tog_ShowBtn": "Tools/TogShortcut",
         "tog_ShowLogBtn": "Tools/TogLog", "lab_videoTestStatue": "Tools/BtnVideo/Label"}], [
        label("Title", "开发者面板", "Developer panel", rect((0, -56), (560, 64), (0.5, 1)), 40, "#FFFFFF", True,
              outline=True),
        node("BtnClose", rect((-52, -56), (80, 80), (1, 1)),
             [image("button_round_close"), {"type": "Button", "onClick": call("close")}]),
        node("Tools", rect((0, -190), (680, 180), (0.5, 1)), [], [
            node("AddCoins", rect((-170, 50), (340, 64)), [], [
                node("Field", rect((-60, 0), (200, 60)),
                     [image("", "#FFFFFF"), {"type": "InputField", "textComponent": "Tools/AddCoins/Field/Text",
                                             "contentType": "IntegerNumber", "characterLimit": 9,
                                             "colorTint": False, "text": "100"}],
                     [node("Text", {"stretch": True, "offsetMin": [10, 0], "offsetMax": [-10, 0]},
                           [text("", 28, INK, True, "MiddleLeft")])]),
                button("BtnAdd", rect((110, 0), (140, 60)), "button_primary", "加金币", "Add coins",
                       call("addCoin"), 24)]),
            button("BtnVideo", rect((170, 50), (300, 60)), "button_secondary", "视频", "Normal",
                   call("changeTestVideoStatue"), 26),
            node("TogShortcut", rect((-250, -40), (160, 56)),
                 [image("button_disabled"),
                  {"type": "Toggle", "isOn": False, "graphic": "Tools/TogShortcut/On", "colorTint": False}],
                 [node("On", stretch(), [image("button_primary", raycast=False)]),
                  label("Label", "快捷按钮", "Shortcut", stretch(), 22, "#FFFFFF", True, outline=True)]),
            node("TogLog", rect((-74, -40), (160, 56)),
                 [image("button_disabled"),
                  {"type": "Toggle", "isOn": False, "graphic": "Tools/TogLog/On", "colorTint": False}],
                 [node("On", stretch(), [image("button_primary", raycast=False)]),
                  label("Label", "日志按钮", "Log button", stretch(), 22, "#FFFFFF", True, outline=True)]),
            button("BtnWipe", rect((210, -40), (220, 56)), "button_danger", "清空存档", "Wipe all",
                   call("cancelAll"), 24)]),
        node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "offsetMin": [20, 24],
                      "offsetMax": [-20, -300]},
             [image("", "#2B2F77"), {"type": "ScrollRect", "content": "List/Viewport/Content", "viewport": "List/Viewport",
                                     "horizontal": False}],
             [node("Viewport", {"stretch": True}, [image("", "#FFFFFF00"), {"type": "RectMask2D"}], [
                 node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
                                  "size": [0, 0]},
                      [{"type": "VerticalLayoutGroup", "spacing": 8, "childControlHeight": False,
                        "childForceExpandHeight": False, "childControlWidth": True}])])]),
    ]))


def toast_node():
    write("other/toastNode", node("ToastNode", rect((0, 384), (600, 88)), [
        {"type": "VoskarSDK_ShowToastBase", "showType": "Scale", "hideType": "Fade", "stayTime": 1.2,
         "time": 0.3, "txt": "Text"}], [
        node("Back", stretch(), [image("bar_track", raycast=False)]),
        node("Text", {"stretch": True, "offsetMin": [28, 4], "offsetMax": [-28, -4]},
             [text("", 30, "#FFFFFF", True, outline=True, bestFit=True, minSize=18, maxSize=30,
                   raycastTarget=False)]),
    ]))


def gold():
    write("other/gold", node("Gold", rect((0, 0), (56, 56)), [image("coin", raycast=False)]))


def loading():
    write("other/loading", node("Loading", stretch(), [
        image("backdrop"),
        {"type": "VoskarSDK_LoadingPanel", "txt": "Box/Text", "icon": "Box/Icon", "lessShowTime": 0.5,
         "totleTime": 5}], [
        node("Box", rect((0, 0), (320, 240)), [image("panel", raycast=False)], [
            node("Icon", rect((0, 36), (96, 96)), [image("icon_refresh", "#3A86FF", raycast=False)]),
            label("Text", "加载中...", "Loading...", rect((0, -64), (280, 52)), 32, INK, True, "MiddleCenter"),
        ]),
    ]))


def showcase_scene():
    def call(arg):
        return [{"target": ".", "method": "ButtonClick", "argument": arg}]
    entries = [("BtnSettings", "设置", "Settings", "settings", "button_secondary"),
               ("BtnCheckin", "签到", "Check-in", "checkin", "button_primary"),
               ("BtnToast", "提示", "Toast", "toast", "button_secondary"),
               ("BtnLoading", "加载", "Loading", "loading", "button_secondary"),
               ("BtnCoins", "金币", "Coins", "coins", "button_primary"),
               ("BtnDeveloper", "开发者", "Developer", "developer", "button_danger")]
    buttons = []
    for i, (name, zh, en, arg, sprite) in enumerate(entries):
        row, col = divmod(i, 2)
        b = button(name, rect((-150 + col * 300, 200 - row * 150), (260, 104)), sprite, zh, en, size=36)
        b["components"][1]["onClick"] = [{"target": "../..", "method": "ButtonClick", "argument": arg}]
        buttons.append(b)
    for b in buttons:
        b["components"][1]["onClick"][0]["target"] = "."
    write("../scene/FrameworkScene", {
        "name": "Canvas", "layer": "UI", "rect": {"size": [720, 1280]},
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
                       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [720, 1280], "matchWidthOrHeight": 0},
                       {"type": "VoskarSDK_ScalerInit"}, {"type": "GraphicRaycaster"},
                       {"type": "FrameworkShowcase"}],
        "children": [
            node("Background", stretch(), [image("background", raycast=False), {"type": "VoskarSDK_BgFitScale"}]),
            node("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -40],
                            "size": [-48, 72]}, [], [
                node("Coins", rect((0, 0), (240, 64), (0, 0.5), (0, 0.5)), [image("bar_track", raycast=False)], [
                    node("Icon", rect((-4, 0), (64, 64), (0, 0.5), (0, 0.5)), [image("coin", raycast=False)]),
                    node("Amount", rect((70, 0), (160, 52), (0, 0.5), (0, 0.5)),
                         [text("0", 34, "#FFFFFF", True, "MiddleLeft", raycastTarget=False),
                          {"type": "VoskarSDK_CoinLable"}])])]),
            label("Title", "框架面板", "Framework panels", rect((0, -200), (660, 80), (0.5, 1)), 56, "#FFFFFF",
                  True, outline=True),
            label("Hint", "点按钮打开每个面板", "Tap a button to open each panel", rect((0, -270), (660, 48), (0.5, 1)),
                  28, "#A7ABC9"),
            node("Buttons", rect((0, -60), (620, 460)), [], buttons),
        ]})


if __name__ == "__main__":
    showcase_scene()
    set_panel()
    check_panel()
    developer_panel()
    toast_node()
    gold()
    loading()
