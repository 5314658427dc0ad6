#!/usr/bin/env python3
"""Writes the framework's panel and overlay templates under resources/VoskarSDK/prefab/.

Run from the repository root: python3 tools/framework_panels.py
Texts come in both languages (VoskarSDK_LangText picks one when the object wakes).
"""
import os

from content_kit import compose as c
from content_kit.files import write_template
from content_kit.widgets import anchor_rect as rect, node, stretch_rect as stretch

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources", "VoskarSDK", "prefab")
INK = "#1B1F4A"


def image(sprite="", color="#FFFFFF", raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def lang(zh, en):
    return {"type": "VoskarSDK_LangText", "zh": zh, "en": en}


def label(name, zh, en, r, style, align="MiddleCenter", **extra):
    """A two-language text of a named style; `extra` only what it differs in."""
    return node(name, rect=r, components=[c.text(style, en, alignment=align, **extra), lang(zh, en)])


def button(name, r, kind, zh, en, on_click=None):
    """A shared button of a kind of styles.json ("primary", "secondary_small", ...)."""
    return c.button(name, r, kind, (zh, en), c.lang_text, on_click)


def switch(name, pos, path, is_on=True):
    """An on/off switch: a pill track whose sprite and knob follow its Toggle. Paths start at the root."""
    return node(name, rect=rect(pos, (112, 56)),
                components=[image("button_disabled"), {"type": "Toggle", "isOn": is_on, "colorTint": False},
                 {"type": "VoskarSDK_SwitchLook", "knob": path + "/Knob", "knobOnX": 28, "knobOffX": -28}],
                children=[node("Knob", rect=rect((28, 0), (44, 44)), components=[image("circle", raycast=False)])])


def write(path, data):
    write_template(os.path.join(ROOT, path + ".json"), data)


def setting_row(name, y, icon, zh, en, control):
    return node(name, rect=rect((0, y), (480, 80)), components=[], children=[
        node("Icon", rect=rect((-200, 0), (56, 56)), components=[image(icon, "#3A3F9A", raycast=False)]),
        label("Label", zh, en, rect((-40, 0), (240, 56)), "body_dark", "MiddleLeft", bold=True),
        control,
    ])


def set_panel():
    rows = [
        setting_row("RowMusic", 220, "icon_music", "音乐", "Music", switch("TogMusic", (184, 0), "Window/RowMusic/TogMusic")),
        setting_row("RowSound", 130, "icon_sound", "音效", "Sound", switch("TogSound", (184, 0), "Window/RowSound/TogSound")),
        setting_row("RowVibrate", 40, "icon_vibrate", "振动", "Vibration", switch("TogVibrate", (184, 0), "Window/RowVibrate/TogVibrate")),
        setting_row("RowPause", -50, "icon_pause", "播放声音", "Play audio", switch("TogPause", (184, 0), "Window/RowPause/TogPause")),
        node("RowVolume", rect=rect((0, -150), (480, 96)), components=[], children=[
            label("Label", "音量", "Volume", rect((20, 26), (360, 40)), "body_dark", "MiddleLeft", bold=True),
            node("Icon", rect=rect((-200, 26), (48, 48)), components=[image("icon_sound", "#3A3F9A", raycast=False)]),
            node("SldVolume", rect=rect((0, -20), (440, 40)),
                 components=[{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": "Window/RowVolume/SldVolume/Fill",
                   "handleRect": "Window/RowVolume/SldVolume/Handle", "colorTint": False}],
                 children=[node("Track", rect=stretch(), components=[image("bar_track")]),
                  node("Fill", rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "offsetMin": [0, 0],
                                "offsetMax": [0, 0]}, components=[image("bar_fill", raycast=False)]),
                  node("Handle", rect=rect((0, 0), (52, 52)), components=[image("coin", raycast=False)])]),
        ]),
        button("BtnClickSound", rect((-124, -276), (232, 84)), "secondary", "试听", "Test sound"),
        button("BtnVibrate", rect((124, -276), (232, 84)), "secondary", "试振动", "Test vibration"),
    ]
    window = c.dialog_window("Window", rect((0, 0), (560, 760)), ("设置", "Settings"), c.lang_text, rows)
    write("layer/SetPanel", node("SetPanel", rect=stretch(), components=[
        {"type": "SetPanel", "bg": "Backdrop", "window": "Window", "popType": "Custom", "showTime": 0.25,
         "closeTime": 0.2, "touchBgClose": True,
         "btn_clickSound": "Window/BtnClickSound", "btn_vibrate": "Window/BtnVibrate",
         "btn_close": "Window/BtnClose", "tog_mus": "Window/RowMusic/TogMusic",
         "tog_sound": "Window/RowSound/TogSound", "tog_pause": "Window/RowPause/TogPause",
         "tog_vibrate": "Window/RowVibrate/TogVibrate", "sld_vol": "Window/RowVolume/SldVolume"}],
        children=[c.mask(), window]))


def check_cell(day, pos):
    return node(f"Day{day}", rect=rect(pos, (136, 176)),
                components=[image("tile"), {"type": "Button", "colorTint": False},
                 {"type": "CheckCell", "day": day, "lab_day": f"Window/Cells/Day{day}/LabDay",
                  "lab_coin": f"Window/Cells/Day{day}/Coin/Amount", "curDay": f"Window/Cells/Day{day}/CurDay",
                  "hasCheck": f"Window/Cells/Day{day}/HasCheck"}],
                children=[label("LabDay", f"第{day}天", f"Day {day}", rect((0, 60), (128, 40)), "body_dark", bold=True),
                 node("Coin", rect=rect((0, 4), (128, 56)), components=[], children=[
                     node("Icon", rect=rect((-30, 0), (48, 48)), components=[image("coin", raycast=False)]),
                     node("Amount", rect=rect((30, 0), (64, 44)),
                          components=[c.text("body", "0", color="#E09A12", bold=True, alignment="MiddleLeft",
                                  raycastTarget=False)])]),
                 node("CurDay", rect=rect((0, -56), (120, 48)), components=[image("button_primary", raycast=False)],
                      children=[label("Label", "签到", "Claim", stretch(), "button_small")],
                      active=False),
                 node("HasCheck", rect=stretch(), components=[image("tile", "#3A3F9AC0", raycast=False)],
                      children=[node("Icon", rect=rect((0, -6), (72, 72)), components=[image("icon_check", raycast=False)])],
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
    # The close button's call goes to the panel on the root.
    window = c.dialog_window("Window", rect((0, 0), (660, 760)), ("每日签到", "Daily check-in"), c.lang_text, [
        label("Hint", "每天签到领取金币，连续7天奖励更多", "Check in every day for coins; day 7 pays the most",
              rect((0, 250), (600, 48)), "small_dark", bestFit=True, minSize=16, maxSize=22),
        c.coin_counter("CoinBar", rect((0, -268), (240, 64)), [{"type": "VoskarSDK_CoinLable"}]),
        node("Cells", rect=rect((0, 0), (640, 420)), components=[], children=cells),
    ], close_call=[{"target": ".", "method": "ButtonClick", "argument": "close"}])
    write("layer/CheckPanel", node("CheckPanel", rect=stretch(), components=[
        {"type": "CheckPanel", "bg": "Backdrop", "window": "Window", "popType": "Scale", "showTime": 0.25,
         "closeTime": 0.2, "touchBgClose": True, "checkItemPa": "Window/Cells",
         "coinLable": "Window/CoinBar/Amount", "dayCoins": [20, 30, 40, 50, 60, 80, 150]}],
        children=[c.mask(), window]))


def developer_row():
    return node("Row", rect=rect((0, 0), (680, 130), (0.5, 1), (0.5, 1)), components=[
        image("", "#FFFFFF"), {"type": "LayoutElement", "preferredHeight": 130, "minHeight": 130},
        {"type": "VoskarSDK_BuriedPointInfoItem", "btn_cancel": "BtnDelete", "btn_fixed": "BtnSave",
         "edi_val": "Value", "tog_check": "TogView", "scrollView": "View", "scrollView_content": "View/Content",
         "lab_scrollView": "View/Content/Text", "lab_keyName": "Key"}], children=[
        node("Key", rect=rect((12, -8), (436, 36), (0, 1), (0, 1)),
             components=[c.text("small_dark", "key", color=INK, bold=True, alignment="MiddleLeft", wrap=False, bestFit=True,
                     minSize=12, maxSize=22)]),
        node("Value", rect=rect((12, -52), (440, 64), (0, 1), (0, 1)),
             components=[image("", "#EEF0FA"), {"type": "InputField", "textComponent": "Value/Text", "colorTint": False}],
             children=[node("Text", rect={"stretch": True, "offsetMin": [8, 0], "offsetMax": [-8, 0]},
                   components=[c.text("small_dark", "", color=INK, alignment="MiddleLeft")])]),
        node("View", rect=rect((12, -52), (440, 64), (0, 1), (0, 1)),
             components=[image("", "#F6F7FD"), {"type": "RectMask2D"},
              {"type": "ScrollRect", "content": "View/Content", "horizontal": False}],
             children=[node("Content", rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
                               "size": [0, 64]},
                   components=[], children=[node("Text", rect={"stretch": True, "offsetMin": [8, 0], "offsetMax": [-8, 0]},
                             components=[c.text("small_dark", "", color=INK, alignment="UpperLeft")])])], active=False),
        node("TogView", rect=rect((-176, -8), (112, 40), (1, 1), (0.5, 1)),
             components=[image("button_disabled"), {"type": "Toggle", "isOn": False, "graphic": "TogView/On", "colorTint": False}],
             children=[node("On", rect=stretch(), components=[image("button_primary", raycast=False)]),
              label("Label", "查看", "View", stretch(), "badge")]),
        button("BtnSave", rect((-176, -86), (112, 52), (1, 1)), "secondary_small", "保存", "Save"),
        button("BtnDelete", rect((-56, -86), (96, 52), (1, 1)), "danger", "删除", "Delete"),
    ])


def developer_panel():
    def call(arg):
        return [{"target": ".", "method": "ButtonClick", "argument": arg}]
    write("layer/BuriedPointInfoItem", developer_row())
    write("layer/BuriedPointInfoPanel", node("BuriedPointInfoPanel", rect=rect((-360, 640), (720, 1280), (0.5, 0.5), (0, 1)), components=[
        image("", "#141852"),
        {"type": "VoskarSDK_BuriedPointInfoPanel", "itemPa": "List/Viewport/Content",
         "edi_AddGoldVal": "Tools/AddCoins/Field", "tog_ShowBtn": "Tools/TogShortcut",
         "tog_ShowLogBtn": "Tools/TogLog", "lab_videoTestStatue": "Tools/BtnVideo/Label"}], children=[
        label("Title", "开发者面板", "Developer panel", rect((0, -56), (560, 64), (0.5, 1)), "heading"),
        c.close_button("BtnClose", rect((-52, -56), (80, 80), (1, 1)), call("close")),
        node("Tools", rect=rect((0, -190), (680, 180), (0.5, 1)), components=[], children=[
            node("AddCoins", rect=rect((-170, 50), (340, 64)), components=[], children=[
                node("Field", rect=rect((-60, 0), (200, 60)),
                     components=[image("", "#FFFFFF"), {"type": "InputField", "textComponent": "Tools/AddCoins/Field/Text",
                                             "contentType": "IntegerNumber", "characterLimit": 9,
                                             "colorTint": False, "text": "100"}],
                     children=[node("Text", rect={"stretch": True, "offsetMin": [10, 0], "offsetMax": [-10, 0]},
                           components=[c.text("body_dark", "", bold=True, alignment="MiddleLeft")])]),
                button("BtnAdd", rect((110, 0), (140, 60)), "primary_small", "加金币", "Add coins", call("addCoin"))]),
            button("BtnVideo", rect((170, 50), (300, 60)), "secondary_small", "视频", "Normal",
                   call("changeTestVideoStatue")),
            node("TogShortcut", rect=rect((-250, -40), (160, 56)),
                 components=[image("button_disabled"),
                  {"type": "Toggle", "isOn": False, "graphic": "Tools/TogShortcut/On", "colorTint": False}],
                 children=[node("On", rect=stretch(), components=[image("button_primary", raycast=False)]),
                  label("Label", "快捷按钮", "Shortcut", stretch(), "badge")]),
            node("TogLog", rect=rect((-74, -40), (160, 56)),
                 components=[image("button_disabled"),
                  {"type": "Toggle", "isOn": False, "graphic": "Tools/TogLog/On", "colorTint": False}],
                 children=[node("On", rect=stretch(), components=[image("button_primary", raycast=False)]),
                  label("Label", "日志按钮", "Log button", stretch(), "badge")]),
            button("BtnWipe", rect((210, -40), (220, 56)), "danger", "清空存档", "Wipe all", call("cancelAll"))]),
        node("List", rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "offsetMin": [20, 24],
                      "offsetMax": [-20, -300]},
             components=[image("", "#2B2F77"), {"type": "ScrollRect", "content": "List/Viewport/Content", "viewport": "List/Viewport",
                                     "horizontal": False}],
             children=[node("Viewport", rect={"stretch": True}, components=[image("", "#FFFFFF00"), {"type": "RectMask2D"}], children=[
                 node("Content", rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0],
                                  "size": [0, 0]},
                      components=[{"type": "VerticalLayoutGroup", "spacing": 8, "childControlHeight": False,
                        "childForceExpandHeight": False, "childControlWidth": True}])])]),
    ]))


def toast_node():
    write("other/toastNode", node("ToastNode", rect=rect((0, 384), (600, 88)), components=[
        {"type": "VoskarSDK_ShowToastBase", "showType": "Scale", "hideType": "Fade", "stayTime": 1.2,
         "time": 0.3, "txt": "Text"}], children=[
        node("Back", rect=stretch(), components=[image("bar_track", raycast=False)]),
        node("Text", rect={"stretch": True, "offsetMin": [28, 4], "offsetMax": [-28, -4]},
             components=[c.text("toast", "", bold=True, bestFit=True, minSize=18, maxSize=28, raycastTarget=False)]),
    ]))


def gold():
    write("other/gold", node("Gold", rect=rect((0, 0), (56, 56)), components=[image("coin", raycast=False)]))


def loading():
    write("other/loading", node("Loading", rect=stretch(), components=[
        image("backdrop"),
        {"type": "VoskarSDK_LoadingPanel", "txt": "Box/Text", "icon": "Box/Icon", "lessShowTime": 0.5,
         "totleTime": 5}], children=[
        node("Box", rect=rect((0, 0), (320, 240)), components=[image("panel", raycast=False)], children=[
            node("Icon", rect=rect((0, 36), (96, 96)), components=[image("icon_refresh", "#3A86FF", raycast=False)]),
            label("Text", "加载中...", "Loading...", rect((0, -64), (280, 52)), "heading_dark"),
        ]),
    ]))


def showcase_scene():
    def call(arg):
        return [{"target": ".", "method": "ButtonClick", "argument": arg}]
    entries = [("BtnSettings", "设置", "Settings", "settings", "secondary"),
               ("BtnCheckin", "签到", "Check-in", "checkin", "primary"),
               ("BtnToast", "提示", "Toast", "toast", "secondary"),
               ("BtnLoading", "加载", "Loading", "loading", "secondary"),
               ("BtnCoins", "金币", "Coins", "coins", "primary"),
               ("BtnDeveloper", "开发者", "Developer", "developer", "danger")]
    buttons = []
    for i, (name, zh, en, arg, kind) in enumerate(entries):
        row, col = divmod(i, 2)
        buttons.append(button(name, rect((-150 + col * 300, 200 - row * 150), (260, 104)), kind, zh, en,
                              call(arg)))
    write("../scene/FrameworkScene", {
        "name": "Canvas", "layer": "UI", "rect": {"size": [720, 1280]},
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
                       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [720, 1280], "matchWidthOrHeight": 0},
                       {"type": "VoskarSDK_ScalerInit"}, {"type": "GraphicRaycaster"},
                       {"type": "FrameworkShowcase"}],
        "children": [
            node("Background", rect=stretch(), components=[image("background", raycast=False), {"type": "VoskarSDK_BgFitScale"}]),
            node("TopBar", rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -40],
                            "size": [-48, 72]}, components=[], children=[
                node("Coins", rect=rect((0, 0), (240, 64), (0, 0.5), (0, 0.5)), components=[image("bar_track", raycast=False)], children=[
                    node("Icon", rect=rect((-4, 0), (64, 64), (0, 0.5), (0, 0.5)), components=[image("coin", raycast=False)]),
                    node("Amount", rect=rect((70, 0), (160, 52), (0, 0.5), (0, 0.5)),
                         components=[c.text("coin", "0", alignment="MiddleLeft", raycastTarget=False),
                          {"type": "VoskarSDK_CoinLable"}])])]),
            label("Title", "框架面板", "Framework panels", rect((0, -200), (660, 80), (0.5, 1)), "title"),
            label("Hint", "点按钮打开每个面板", "Tap a button to open each panel", rect((0, -270), (660, 48), (0.5, 1)),
                  "body", color="#A7ABC9"),
            node("Buttons", rect=rect((0, -60), (620, 460)), components=[], children=buttons),
        ]})


if __name__ == "__main__":
    showcase_scene()
    set_panel()
    check_panel()
    developer_panel()
    toast_node()
    gold()
    loading()
