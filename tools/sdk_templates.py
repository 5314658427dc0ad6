#!/usr/bin/env python3
"""Writes the SDK's templates under resources/VoskarSDK/ (the compliance dialogs, the publication-number
overlay and the demonstration scenes). Run from the repository root; the output is committed."""
import json
import os

from content_kit import compose
from content_kit.files import write_template
from content_kit.widgets import canvas

ROOT = os.path.join("resources", "VoskarSDK")
INK = "#1B1F4A"
OUTLINE = {"outlineColor": "#1B1F4A66", "outlineWidth": 2}


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "pos": list(pos), "size": list(size)}


def stretch(inset=0):
    return {"stretch": True, "offsetMin": [inset, inset], "offsetMax": [-inset, -inset]}


def text_comp(size, color=INK, bold=False, align="MiddleCenter", outline=False, **extra):
    comp = {"type": "Text", "text": "", "fontSize": size, "color": color, "bold": bold, "alignment": align}
    if outline:
        comp.update(OUTLINE)
    comp.update(extra)
    return comp


def label(name, zh, en, size, r, color=INK, bold=False, align="MiddleCenter", outline=False, **extra):
    return {"name": name, "rect": r,
            "components": [text_comp(size, color, bold, align, outline, **extra),
                           {"type": "VoskarSDK_LangText", "zh": zh, "en": en}]}


def click(method, argument=None, target="."):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return [{"type": "Button", "onClick": [call]}]


def button(name, sprite, zh, en, r, method, argument=None, size=36, target="."):
    """A Button prefab instance in `sprite` with its two-language Label."""
    fitted = text_comp(size, "#FFFFFF", True, outline=True, bestFit=True, maxSize=size, minSize=18)
    return compose.drawn_button(name, r, sprite, click(method, argument, target)[0], fitted,
                                {"type": "VoskarSDK_LangText", "zh": zh, "en": en}, stretch(8))


def round_close(name, method, argument=None, target="."):
    """The shared round close button (CloseButton prefab) in the top right corner."""
    return compose.close_button(name, rect((-8, -8), (84, 84), (1, 1), pivot=(1, 1)),
                                click(method, argument, target)[0]["onClick"])


def ribbon(zh, en, y=34, title_name="Title"):
    return {"name": "Ribbon", "rect": rect((0, y), (460, 100), (0.5, 1), pivot=(0.5, 1)),
            "components": [{"type": "Image", "sprite": "ribbon", "raycastTarget": False}],
            "children": [label(title_name, zh, en, 40, rect((0, 8), (340, 70)), color="#FFFFFF", bold=True,
                               outline=True, bestFit=True, maxSize=40, minSize=22)]}


def scroll(path, size, pos, content_children, content_components=(), content_height=None):
    """A vertical scroll view; `path` is the scroll object's path from the template root."""
    content = {"name": "Content",
               "rect": rect((0, 0), (0, content_height or size[1] - 32), (0, 1), (1, 1), pivot=(0.5, 1)),
               "components": list(content_components), "children": content_children}
    return {"name": "Scroll", "rect": rect(pos, size),
            "components": [{"type": "Image", "sprite": "sdk_doc_bg"},
                           {"type": "ScrollRect", "content": path + "/Viewport/Content",
                            "viewport": path + "/Viewport", "horizontal": False, "vertical": True,
                            "movementType": "Elastic"}],
            "children": [{"name": "Viewport", "rect": stretch(16), "components": [{"type": "RectMask2D"}],
                          "children": [content]}]}


def backdrop_root(name, components, children):
    return {"name": name, "layer": "UI", "rect": {"stretch": True},
            "components": [{"type": "Image", "sprite": "backdrop"}] + components, "children": children}


def write(path, description):
    write_template(os.path.join(ROOT, path + ".json"), description)


def yinsi_confirm():
    confirm = {"name": "confirm", "rect": rect((0, 0), (620, 880)),
               "components": [{"type": "Image", "sprite": "panel"}],
               "children": [
                   ribbon("温馨提示", "Privacy Notice"),
                   label("Body",
                         "欢迎来到方块拼图！我们非常重视您的个人信息和隐私保护。\n\n在您开始游戏前，请仔细阅读《隐私政策》和"
                         "《用户协议》，了解我们如何收集、使用和保护您的信息。\n\n点击“同意”即表示您已阅读并同意上述全部条款。",
                         "Welcome to Puzzle Box! We take your personal information and your privacy seriously.\n\n"
                         "Before you play, please read the Privacy Policy and the User Agreement to learn how we "
                         "collect, use and protect your information.\n\nTap \"Agree\" to confirm that you have "
                         "read and accept them.",
                         28, rect((0, 110), (540, 440)), align="UpperLeft", lineSpacing=1.15),
                   {"name": "yinsi", "rect": rect((-140, -185), (250, 60)),
                    "components": [text_comp(28, "#2563D9", True)] + click("clickCall", "yinsi"),
                    "children": []},
                   {"name": "user", "rect": rect((140, -185), (250, 60)),
                    "components": [text_comp(28, "#2563D9", True)] + click("clickCall", "user")},
                   button("no", "button_secondary", "不同意", "Decline", rect((-145, -330), (250, 92)), "clickCall",
                          "no"),
                   button("sure", "button_primary", "同意", "Agree", rect((145, -330), (250, 92)), "clickCall",
                          "sure"),
               ]}
    # Link texts carry their language pair on the same object.
    confirm["children"][2]["components"].append({"type": "VoskarSDK_LangText", "zh": "《隐私政策》",
                                                 "en": "Privacy Policy"})
    confirm["children"][3]["components"].append({"type": "VoskarSDK_LangText", "zh": "《用户协议》",
                                                 "en": "User Agreement"})

    policy_text = {"name": "Text", "rect": rect((0, 0), (0, 760), (0, 1), (1, 1), pivot=(0.5, 1)),
                   "components": [text_comp(28, INK, align="UpperLeft", lineSpacing=1.2)]}
    policy = {"name": "ysNd", "active": False, "rect": rect((0, 0), (660, 1060)),
              "components": [{"type": "Image", "sprite": "panel"}],
              "children": [
                  ribbon("隐私政策", "Privacy Policy"),
                  scroll("ysNd/Scroll", (580, 800), (0, -10), [policy_text]),
                  button("Back", "button_secondary", "返回", "Back", rect((0, 50), (260, 88), (0.5, 0)),
                         "clickCall", "closeYS"),
                  round_close("closeYS", "clickCall", "closeYS"),
              ]}
    agreement = {"name": "userDescNd", "active": False, "rect": rect((0, 0), (660, 1060)),
                 "components": [{"type": "Image", "sprite": "panel"}],
                 "children": [
                     ribbon("用户协议", "User Agreement"),
                     scroll("userDescNd/Scroll", (580, 800), (0, -10), [],
                            [{"type": "VerticalLayoutGroup", "spacing": 0, "childControlWidth": False,
                              "childControlHeight": False, "childForceExpandWidth": False,
                              "childForceExpandHeight": False, "childAlignment": "UpperCenter"}],
                            content_height=0),
                     label("Failed",
                           "内容暂时无法加载，请检查网络连接后重新打开。",
                           "This document could not be loaded. Please check your network connection and open it "
                           "again.", 28, rect((0, 0), (500, 200)), color="#7E83A8"),
                     button("Back", "button_secondary", "返回", "Back", rect((0, 50), (260, 88), (0.5, 0)),
                            "clickCall", "closeUserDesc"),
                     round_close("closeUserDesc", "clickCall", "closeUserDesc"),
                 ]}
    agreement["children"][2]["active"] = False
    root = backdrop_root("yinsiConfirm", [{
        "type": "VoskarSDK_Yinsi", "ysContent": "ysNd/Scroll/Viewport/Content/Text",
        "userContent": "userDescNd/Scroll/Viewport/Content", "ysNd": "ysNd", "userDescNd": "userDescNd",
        "confirm": "confirm", "userFailed": "userDescNd/Failed"}], [confirm, policy, agreement])
    write("prefab/other/yinsiConfirm", root)


def age_notice():
    body = {"name": "Text", "rect": rect((0, 0), (0, 660), (0, 1), (1, 1), pivot=(0.5, 1)),
            "components": [text_comp(28, INK, align="UpperLeft", lineSpacing=1.2)]}
    panel = {"name": "panel", "rect": rect((0, 0), (660, 1000)),
             "components": [{"type": "Image", "sprite": "panel"}],
             "children": [
                 {"name": "Ribbon", "rect": rect((0, 34), (460, 100), (0.5, 1), pivot=(0.5, 1)),
                  "components": [{"type": "Image", "sprite": "ribbon", "raycastTarget": False}],
                  "children": [{"name": "Title", "rect": rect((0, 8), (340, 70)),
                                "components": [text_comp(40, "#FFFFFF", True, outline=True, text="适龄提示",
                                                         bestFit=True, maxSize=40, minSize=22)]}]},
                 scroll("panel/Scroll", (580, 740), (0, 10), [body]),
                 button("Ok", "button_primary", "我知道了", "Got it", rect((0, 50), (280, 88), (0.5, 0)),
                        "closeDia"),
                 round_close("Close", "closeDia"),
             ]}
    root = backdrop_root("ageAppropriate", [{
        "type": "VoskarSDK_ageAppropriate", "titleLabel": "panel/Ribbon/Title",
        "bodyLabel": "panel/Scroll/Viewport/Content/Text"}], [panel])
    write("prefab/other/ageAppropriate", root)


def input_field(name, zh_hint, en_hint, r, path, limit, content="Standard"):
    return {"name": name, "rect": r,
            "components": [{"type": "Image", "sprite": "sdk_input_box"},
                           {"type": "InputField", "textComponent": path + "/Text", "placeholder": path + "/Placeholder",
                            "characterLimit": limit, "contentType": content, "caretColor": "#1B1F4A"}],
            "children": [{"name": "Text", "rect": stretch(18), "components": [text_comp(30, INK, align="MiddleLeft")]},
                         label("Placeholder", zh_hint, en_hint, 28, stretch(18), color="#A7ABC9", align="MiddleLeft")]}


def verified_dialog():
    panel = {"name": "panel", "rect": rect((0, 0), (620, 720)),
             "components": [{"type": "Image", "sprite": "panel"}],
             "children": [
                 ribbon("实名认证", "Verification"),
                 label("Hint",
                       "根据国家相关规定，游戏用户需完成实名认证。您填写的信息仅用于认证，不会被保存或展示。",
                       "By law, players must verify their real name. What you enter is used only for the check "
                       "and is never stored or shown.", 28, rect((0, 180), (540, 150)), align="UpperLeft",
                       lineSpacing=1.15),
                 label("NameLabel", "姓名", "Name", 28, rect((0, 70), (520, 44)), bold=True, align="MiddleLeft"),
                 input_field("NameField", "请输入真实姓名", "Your legal name", rect((0, 10), (520, 84)),
                             "panel/NameField", 20),
                 label("NumberLabel", "身份证号", "ID number", 28, rect((0, -80), (520, 44)), bold=True,
                       align="MiddleLeft"),
                 input_field("NumberField", "请输入18位身份证号码", "Your 18-character ID number",
                             rect((0, -140), (520, 84)), "panel/NumberField", 18, "Alphanumeric"),
                 button("Confirm", "button_primary", "提交认证", "Verify", rect((0, 50), (300, 92), (0.5, 0)),
                        "confirmCall"),
             ]}
    root = backdrop_root("verifiedDia", [{"type": "VoskarSDK_verified", "nickName": "panel/NameField",
                                          "verNumber": "panel/NumberField"}], [panel])
    write("prefab/other/verifiedDia", root)


def isbn_overlay():
    root = {"name": "isbn", "layer": "UI", "rect": {"stretch": True}, "components": [],
            "children": [{"name": "mask", "rect": rect((0, 150), (660, 150), (0.5, 0)),
                          "components": [{"type": "Image", "sprite": "sdk_isbn_bg", "raycastTarget": False}],
                          "children": [{"name": "Text", "rect": stretch(12),
                                        "components": [text_comp(22, "#FFFFFF", lineSpacing=1.2, bestFit=True,
                                                                 maxSize=22, minSize=12)]}]}]}
    write("prefab/other/isbn", root)


def canvas_root(children, components):
    background = {"name": "Background", "rect": {"stretch": True},
                  "components": [{"type": "Image", "sprite": "background", "raycastTarget": False}]}
    return canvas(components, [background] + children, render_mode="ScreenSpaceOverlay")


DEMO_BUTTONS = [
    ("showToast", "提示", "Toast"), ("showBanner", "显示横幅", "Banner on"), ("hideBanner", "隐藏横幅", "Banner off"),
    ("showSpotAd", "插屏广告", "Interstitial"), ("lookVideo", "激励视频", "Video"), ("gameDotStart", "关卡开始", "Level start"),
    ("gameDotEnd", "关卡完成", "Level end"), ("getStringTest", "读取文本", "Host text"), ("isOpenInt", "读取开关", "Host switch"),
    ("goScene2", "场景二", "Scene 2"), ("killTween", "停止动画", "Stop tween"), ("goldAdd", "加金币", "Add coins"),
    ("goldCut", "减金币", "Spend coins"), ("mathTest", "数学工具", "Math tools"), ("storageTest", "存储测试", "Storage"),
    ("set", "设置", "Settings"), ("signe", "签到", "Check-in"), ("showIsbn", "版号", "ISBN"),
    ("showAge", "适龄提示", "Age rating"), ("showysIcon", "隐私图标", "Privacy icon"), ("httpTest", "网络测试", "HTTP test"),
]


def main_scene():
    buttons = []
    for ident, zh, en in DEMO_BUTTONS:
        b = button(ident, "button_secondary" if ident not in ("lookVideo",) else "button_primary", zh, en,
                   rect((0, 0), (212, 76)), "ButtonClick", ident, size=28)
        buttons.append(b)
    grid = {"name": "Buttons", "rect": rect((0, 0), (672, 620)),
            "components": [{"type": "GridLayoutGroup", "cellSize": [212, 76], "spacing": [18, 16],
                            "constraint": "FixedColumnCount", "constraintCount": 3,
                            "childAlignment": "UpperCenter"}],
            "children": buttons}
    fields = [
        input_field("ToastEdit", "提示文字 / 键名", "Toast text or host key", rect((-170, 360), (320, 76)),
                    "ToastEdit", 40),
        input_field("GoldEdit", "金币数量", "Coin amount", rect((170, 360), (320, 76)), "GoldEdit", 9,
                    "IntegerNumber"),
    ]
    children = [
        label("Title", "SDK 演示", "SDK Demo", 56, rect((0, -110), (520, 90), (0.5, 1)), color="#FFFFFF", bold=True,
              outline=True),
        {"name": "Gold", "rect": rect((32, -200), (220, 56), (0, 1), pivot=(0, 0.5)),
         "children": [{"name": "Icon", "rect": rect((0, 0), (48, 48), (0, 0.5), pivot=(0, 0.5)),
                       "components": [{"type": "Image", "sprite": "coin"}]},
                      {"name": "Amount", "rect": rect((60, 0), (150, 48), (0, 0.5), pivot=(0, 0.5)),
                       "components": [text_comp(36, "#FFFFFF", True, "MiddleLeft")]}]},
        {"name": "age", "rect": rect((-80, -200), (72, 88), (1, 1))},
        {"name": "yins", "rect": rect((-200, -200), (72, 72), (1, 1))},
        {"name": "Spinner", "rect": rect((290, -110), (72, 72), (0.5, 1)),
         "components": [{"type": "Image", "sprite": "star"}]},
        {"name": "Face", "rect": rect((-290, -110), (72, 72), (0.5, 1)),
         "components": [{"type": "Image", "sprite": "icon_star"}]},
    ] + fields + [grid]
    root = canvas_root(children, [{
        "type": "VoskarSDKExa_mainScene", "moveTrs": "Spinner", "changeSpr": "Face", "toastEdi": "ToastEdit",
        "edi_goldChange": "GoldEdit", "gold": "Gold", "goldLabel": "Gold/Amount", "btn_video": "Buttons/lookVideo"}])
    write("scene/mainScene", root)

    back = button("return", "button_primary", "返回主场景", "Back to main", rect((0, 60), (360, 96)), "ButtonClick",
                  "return")
    haptics = button("haptics", "button_secondary", "震动测试", "Haptics", rect((0, -80), (360, 96)),
                     "ButtonClick", "haptics")
    root2 = canvas_root([label("Title", "场景二", "Scene 2", 56, rect((0, -110), (520, 90), (0.5, 1)),
                               color="#FFFFFF", bold=True, outline=True), back, haptics],
                        [{"type": "VoskarSDKExa_scene2"}])
    write("scene/scene2", root2)


def write_to(root, path, description):
    write_template(os.path.join(root, path), description)


def renamed_types(node, names):
    """A deep copy of a template with its component types renamed by `names`."""
    if isinstance(node, dict):
        out = {k: renamed_types(v, names) for k, v in node.items()}
        if out.get("type") in names:
            out["type"] = names[out["type"]]
        return out
    if isinstance(node, list):
        return [renamed_types(v, names) for v in node]
    return node


def switch_row(settings, row, name, zh, en, y):
    """A labelled switch row copied from the settings panel's row `row`, renamed and moved."""
    source = next(c for c in settings["children"][1]["children"] if c["name"] == row)
    # References inside the row are paths from the panel's root: they follow the row's new name.
    copy = json.loads(json.dumps(source).replace('"Window/' + row + '/', '"Window/' + name + '/'))
    copy["name"] = name
    copy["rect"]["pos"] = [0, y]
    copy["children"] = [c for c in copy["children"] if c["name"] != "Icon"]
    for child in copy["children"]:
        if child["name"] == "Label":
            for comp in child["components"]:
                if comp["type"] == "VoskarSDK_LangText":
                    comp["zh"], comp["en"] = zh, en
    return copy


def demo_panel(name, component, zh, en, children, height=900):
    window = {"name": "Window", "rect": rect((0, 0), (620, height)),
              "components": [{"type": "Image", "sprite": "panel"}],
              "children": [ribbon(zh, en), round_close("BtnClose", "ButtonClick", "close")] + children}
    component = dict(component, type=component["type"], bg="Backdrop", window="Window", popType="Custom",
                     showTime=0.25, closeTime=0.2)
    return {"name": name, "layer": "UI", "rect": {"stretch": True}, "components": [component],
            "children": [{"name": "Backdrop", "rect": {"stretch": True},
                          "components": [{"type": "Image", "sprite": "backdrop"}]}, window]}


def bundle(name, entries):
    """An asset bundle in folder form under resources/StreamingAssets: one template per entry."""
    folder = os.path.join("resources", "StreamingAssets", name + ".bundle")
    write_to(folder, "manifest.json", {"entries": [{"name": n, "file": n + ".json"} for n in entries]})
    for entry_name, description in entries.items():
        write_to(folder, entry_name + ".json", description)


def demo_panels():
    layer = os.path.join("resources", "VoskarSDK", "prefab", "layer")
    with open(os.path.join(layer, "SetPanel.json"), encoding="utf-8") as f:
        settings = json.load(f)
    with open(os.path.join(layer, "CheckPanel.json"), encoding="utf-8") as f:
        checkin = json.load(f)
    names = {"SetPanel": "VoskarSDKExa_SetPanel", "CheckPanel": "VoskarSDKExa_CheckPanel",
             "CheckCell": "VoskarSDKExa_CheckCell"}
    game = os.path.join("resources", "YouGameName", "prefab", "layer")
    write_to(game, "setPanel.json", dict(renamed_types(settings, names), name="setPanel"))
    write_to(game, "checkinPanel.json", dict(renamed_types(checkin, names), name="checkinPanel"))

    result = label("Result", "", "", 28, rect((0, -250), (540, 150)), align="MiddleCenter", bestFit=True,
                   maxSize=28, minSize=16, lineSpacing=1.1)
    math_children = [
        input_field("Angle", "角度", "Degrees", rect((-140, 250), (250, 76)), "Window/Angle", 12, "DecimalNumber"),
        label("AngleResult", "", "", 24, rect((140, 250), (280, 60)), align="MiddleLeft"),
        input_field("Radian", "弧度", "Radians", rect((-140, 160), (250, 76)), "Window/Radian", 12,
                    "DecimalNumber"),
        label("RadianResult", "", "", 24, rect((140, 160), (280, 60)), align="MiddleLeft"),
        input_field("Stamp1", "时间戳(秒)", "Time stamp (s)", rect((-140, 60), (250, 76)), "Window/Stamp1", 12,
                    "IntegerNumber"),
        input_field("Stamp2", "时间戳(秒)", "Time stamp (s)", rect((140, 60), (250, 76)), "Window/Stamp2", 12,
                    "IntegerNumber"),
        switch_row(settings, "RowMusic", "RowLang", "中文日期", "Chinese dates", -30),
    ]
    grid = [("getTimeStemp", "时间戳", "Now"), ("normalize", "日期", "Date"), ("intervalTimeToNow", "距今", "Since"),
            ("getMonth", "月份", "Month"), ("changeLangue", "语言", "Language"), ("intervalDay", "相隔天数", "Days")]
    for i, (ident, zh, en) in enumerate(grid):
        x = -190 + (i % 3) * 190
        y = -110 - (i // 3) * 84
        math_children.append(button(ident, "button_secondary", zh, en, rect((x, y), (176, 70)), "ButtonClick",
                                    ident, size=26))
    math_result = json.loads(json.dumps(result))
    math_result["rect"] = rect((0, -360), (540, 90))
    math_children.append(math_result)
    math_panel = demo_panel("mathToolTestPanel", {
        "type": "VoskarSDKExa_MathToolTest", "angleInput": "Window/Angle", "angleResult": "Window/AngleResult",
        "radianInput": "Window/Radian", "radianResult": "Window/RadianResult", "stampInput1": "Window/Stamp1",
        "stampInput2": "Window/Stamp2", "langToggle": "Window/RowLang/TogMusic", "resultLab": "Window/Result"},
        "数学工具", "Math tools", math_children)
    bundle("mathtool", {"mathToolTestPanel": math_panel})

    storage_children = [
        switch_row(settings, "RowMusic", "RowBool", "布尔值", "Bool", 250),
        input_field("Int", "整数", "Integer", rect((0, 160), (520, 76)), "Window/Int", 9, "IntegerNumber"),
        input_field("Float", "小数", "Number", rect((0, 70), (520, 76)), "Window/Float", 12, "DecimalNumber"),
        input_field("String", "文字", "Text", rect((0, -20), (520, 76)), "Window/String", 30),
        button("save", "button_primary", "保存", "Save", rect((-130, -130), (230, 80)), "ButtonClick", "save"),
        button("read", "button_secondary", "读取", "Read", rect((130, -130), (230, 80)), "ButtonClick", "read"),
        dict(result, rect=rect((0, -260), (540, 150))),
    ]
    storage_panel = demo_panel("storageTestPanel", {
        "type": "VoskarSDKExa_storageTestPanel", "boolToggle": "Window/RowBool/TogMusic", "intInput": "Window/Int",
        "floatInput": "Window/Float", "stringInput": "Window/String", "resultLab": "Window/Result"},
        "存储测试", "Storage", storage_children, height=820)
    bundle("storage", {"storageTestPanel": storage_panel})


if __name__ == "__main__":
    yinsi_confirm()
    age_notice()
    verified_dialog()
    isbn_overlay()
    main_scene()
    demo_panels()
