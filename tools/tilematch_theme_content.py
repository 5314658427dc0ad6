#!/usr/bin/env python3
"""Writes the tile-match game's theme screens: the side panel that lists the nine themes (the home and game
scenes instance it in their ThemeRight node), its entry, the theme unlock panel and the sheet of their own
pictures (resources/ZaPi/sprites_themes.json, a shared sheet). The panels compose the shared prefabs of
resources/common/prefab and name the shared styles; texts are the framework's two-language texts.

Run from the repository root; the output under resources/ZaPi/ is committed.
"""
import os

from content_kit import compose as c
from content_kit.files import write_json, write_template
from content_kit.widgets import anchor_rect as rect, canvas, click, image, node, stretch_rect

ROOT = os.path.join("resources", "ZaPi")
ENTRY = 140      # an entry's card
PITCH = 155      # an entry's place in the column (the panel sets the column's height from it)
PANEL = (226, 860)
TAB = (76, 156)
GREEN = "#3DDC84"


# ---------------------------------------------------------------- sprites

def sprites():
    palette_icon = [
        {"circle": [0.5, 0.5], "r": 0.42}, {"circle": [0.64, 0.66], "r": 0.1, "cut": True},
        {"circle": [0.3, 0.36], "r": 0.07, "cut": True}, {"circle": [0.5, 0.26], "r": 0.07, "cut": True},
        {"circle": [0.7, 0.36], "r": 0.07, "cut": True}, {"circle": [0.3, 0.58], "r": 0.07, "cut": True}]
    dots = [("#FF5A5F", [0.27, 0.33]), ("#FFD23F", [0.47, 0.23]), ("#3DDC84", [0.67, 0.33]),
            ("#3A86FF", [0.27, 0.55])]
    out = {
        # The column behind the entries: a deep card that reads over every theme's backdrop.
        "themes_panel": {"size": list(PANEL), "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "inset": 2,
             "fill": {"type": "linear", "angle": 90, "stops": ["#2B2F77F0", "#141852F0"]},
             "stroke": {"color": "#FFFFFFB0", "width": 3}, "shadow": True}]},
        # The tab at the panel's left edge, with a painter's palette.
        "themes_tab": {"size": list(TAB), "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 26, "box": [0, 0, 1.3, 1],
             "fill": {"type": "linear", "angle": 90, "stops": ["#9B5DE5", "#6C4BD8"]},
             "stroke": {"color": "#FFFFFF", "width": 3}, "bevel": {"size": 3, "light": 0.18, "dark": 0.22},
             "shadow": True},
            {"shape": "icon", "icon": palette_icon, "box": [0.12, 0.3, 0.76, 0.4], "fill": "#FFF6E0",
             "shadow": {"color": "#1B1F4A59", "offset": [0, 2], "blur": 1.5}}] +
            [{"shape": "circle", "box": [0.12 + 0.76 * x - 0.08, 0.3 + 0.4 * y - 0.045, 0.16, 0.09], "fill": colour}
             for colour, (x, y) in dots]},
        # Markers of an entry: the theme in use (green frame and tick), one that can be chosen (a thin light
        # frame), a locked one (dimmed card with a lock).
        "themes_in_use": {"size": [ENTRY + 12, ENTRY + 12], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "fill": "none", "stroke": {"color": GREEN, "width": 6}}]},
        "themes_tick": {"size": [48, 48], "scale": "fixed", "layers": [
            {"shape": "circle", "inset": 2, "fill": GREEN, "stroke": {"color": "#FFFFFF", "width": 3},
             "shadow": True},
            {"shape": "icon", "icon": "check", "inset": 12, "fill": "#FFFFFF"}]},
        "themes_choose": {"size": [ENTRY, ENTRY], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "inset": 2, "fill": "none",
             "stroke": {"color": "#FFFFFF80", "width": 3}}]},
        "themes_lock": {"size": [ENTRY, ENTRY], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "inset": 2, "fill": "#1B1F4A99"},
            {"shape": "circle", "box": [0.3, 0.18, 0.4, 0.4], "fill": "#1B1F4ACC",
             "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "icon", "icon": "lock", "box": [0.36, 0.23, 0.28, 0.28], "fill": "#FFFFFF"}]},
        "themes_price_pill": {"size": [112, 36], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "inset": 1, "fill": "#1B1F4AE6",
             "stroke": {"color": "#FFC83D", "width": 2}}]},
        # The soft light behind the entry in use; its fade loop shows which theme is on.
        "themes_glow": {"size": [ENTRY + 40, ENTRY + 40], "layers": [
            {"shape": "roundRect", "radius": 40, "fill": {"type": "radial", "stops": ["#FFF3A0C0", "#FFD23F00"]}}]},
        # The unlock panel's stage for the theme's card.
        "themes_stage": {"size": [300, 300], "layers": [
            {"shape": "circle", "fill": {"type": "radial", "stops": ["#FFF3A0", "#FFD23F40", "#FFD23F00"]}},
            {"shape": "star", "points": 12, "innerRatio": 0.8, "inset": 10, "fill": "#FFFFFF30"}]},
        "themes_video": {"template": "icon", "args": {"name": "video"}},
        # The video button's countdown cover after a failed video.
        "themes_btn_cover": {"size": [232, 84], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#1B1F4AB0"}]},
    }
    return {"sprites": out}


# ---------------------------------------------------------------- side panel

def theme_item():
    """One theme: its card, and the markers of its state laid over it."""
    return node("themeRightItem", rect=rect((0, 0), (ENTRY, ENTRY)),
                components=[image("themes_choose", True, color="#FFFFFF00"),
                            {"type": "Button", "style": "card", "onClick": click(".", "buttonCallback", "chose")["onClick"]},
                            {"type": "ZaPi_themeRightItem", "img": "img", "inUsing": "inUsing",
                             "canChange": "canChange", "lockStatue": "lockStatue", "selectAniScr": "glow"}],
                children=[
                    node("glow", rect=rect((0, 0), (ENTRY + 40, ENTRY + 40)),
                         components=[image("themes_glow"), {"type": "CanvasGroup"},
                                     {"type": "ZaPi_ActionNode", "speed": 1, "range": 0.6}]),
                    node("img", rect=rect((0, 0), (ENTRY, ENTRY)), components=[image("endTheme_1")]),
                    node("canChange", rect=rect((0, 0), (ENTRY, ENTRY)), components=[image("themes_choose")],
                         active=False),
                    node("lockStatue", rect=rect((0, 0), (ENTRY, ENTRY)), components=[image("themes_lock")],
                         children=[
                             node("price", rect=rect((0, -38), (112, 36)), components=[image("themes_price_pill")],
                                  children=[
                                      node("coin", rect=rect((-34, 0), (28, 28)), components=[image("icon_coin")]),
                                      node("value", rect=rect((12, 0), (64, 30)),
                                           components=[c.text("coin", "500", fontSize=28, bestFit=True,
                                                              minSize=16, maxSize=28)])])],
                         active=False),
                    node("inUsing", rect=rect((0, 0), (ENTRY + 12, ENTRY + 12)), components=[image("themes_in_use")],
                         children=[node("tick", rect=rect((ENTRY / 2 - 4, -ENTRY / 2 + 4), (48, 48)),
                                        components=[image("themes_tick")])],
                         active=False)])


def theme_panel():
    """The side panel at the right edge: the tab outside its left edge, a title, the scrolling column."""
    w, h = PANEL
    column = node("scroll", rect=rect((0, -40), (w - 20, h - 120)),
                  components=[{"type": "ScrollRect", "content": "scroll/viewport/content", "viewport": "scroll/viewport",
                               "horizontal": False, "vertical": True}],
                  children=[node("viewport", rect=stretch_rect(),
                                 components=[image("white", True, color="#FFFFFF00"), {"type": "Mask"}],
                                 children=[node("content", rect=rect((0, 0), (w - 20, PITCH * 9), (0.5, 1), (0.5, 1)),
                                                components=[{"type": "VerticalLayoutGroup", "spacing": PITCH - ENTRY,
                                                             "childAlignment": "UpperCenter",
                                                             "childControlWidth": False,
                                                             "childControlHeight": False,
                                                             "childForceExpandWidth": False,
                                                             "childForceExpandHeight": False,
                                                             "padding": [0, 0, 12, 12]}])])])
    title = [node("lab_cn", rect=rect((0, h / 2 - 44), (w - 40, 56)), components=[c.text("heading", "主题")]),
             node("lab_en", rect=rect((0, h / 2 - 44), (w - 40, 56)), components=[c.text("heading", "Themes")],
                  active=False)]
    tab = node("btnShow", rect=rect((-w / 2 - TAB[0] / 2 + 14, 120), TAB),
               components=[image("themes_tab", True), {"type": "Button", "style": "icon",
                                                        "onClick": click(".", "buttonCallback", "show")["onClick"]},
                           {"type": "ZaPi_moveThemeBtn"}])
    return node("ThemeRight", rect=rect((ZAPI_HIDDEN_X, 68), PANEL, (1, 0.5), (0.5, 0.5)),
                components=[image("themes_panel", True),
                            {"type": "ZaPi_ThemeRight", "lab_cn": "lab_cn", "lab_en": "lab_en",
                             "themeContent": "scroll/viewport/content",
                             "itemTemplate": "prefab/themes/themeRightItem"}],
                children=[tab] + title + [column])


ZAPI_HIDDEN_X = 99


# ---------------------------------------------------------------- unlock panel

def unlock_panel():
    call = lambda what: click(".", "buttonCallback", what)["onClick"]
    children = [
        node("stage", rect=rect((0, 120), (300, 300)), components=[image("themes_stage")]),
        node("img_theme", rect=rect((0, 120), (250, 250)), components=[image("endTheme_5")]),
        node("des", rect=rect((0, -90), (480, 80)),
             components=[c.text("body_dark", "", alignment="MiddleCenter", bestFit=True, minSize=18, maxSize=28),
                         c.lang_text(("解锁后即可更换方块和背景", "Unlock it to dress the tiles and the backdrop"))]),
        c.instance("btn_gold", c.BUTTON, rect((-128, -250), (232, 96)),
                   [{"type": "Button", "style": "primary", "onClick": call("buy")}],
                   {"Label": {"text": "500", "rect": rect((22, 0), (150, 60))}},
                   children=[node("coin", rect=rect((-66, 2), (52, 52)), components=[image("icon_coin")])]),
        c.instance("btn_lookVideo", c.BUTTON, rect((128, -250), (232, 96)),
                   [{"type": "Button", "style": "secondary", "onClick": call("lookVideo")}],
                   {"Label": {"text": "Free", "rect": rect((22, 0), (150, 60)),
                              "components": [c.lang_text(("免费", "Free"))]}},
                   children=[node("video", rect=rect((-66, 2), (52, 52)), components=[image("themes_video")]),
                             node("btnShader", rect=rect((0, 0), (232, 96)), components=[image("themes_btn_cover", True)],
                                  children=[node("time", rect=rect((0, 0), (150, 60)),
                                                 components=[c.text("button", "5")])],
                                  active=False)]),
    ]
    window = c.dialog_window("window", rect((0, 0), (560, 760)), ("解锁主题", "Unlock theme"), c.lang_text,
                             children=children, close_call=call("close"))
    lab_gold_path = "window/btn_gold/Label"
    return node("unLockThemePanel", rect=stretch_rect(),
                components=[{"type": "ZaPi_unLockThemePanel", "bg": "Backdrop", "bgOpacity": 150, "window": "window",
                             "popType": "Custom", "showTime": 0.3, "closeTime": 0.25,
                             "btnShader": "window/btn_lookVideo/btnShader", "btn_lookVideo": "window/btn_lookVideo",
                             "btn_gold": "window/btn_gold", "lab_gold": lab_gold_path, "img_theme": "window/img_theme"}],
                children=[c.mask("Backdrop"), window])


# ---------------------------------------------------------------- preview

def preview_scene():
    """A developer scene that shows the theme screens on their own: the chosen theme's backdrop and the side
    panel, as the home and game scenes mount it."""
    return canvas([], [
        node("bg", rect=stretch_rect(), components=[image("bg_1", True), {"type": "ZaPi_bg"}]),
        node("ThemeRight", rect=stretch_rect(), children=[c.instance("ThemeRight", "ZaPi/prefab/themes/ThemeRight")]),
    ])


def main():
    write_json(os.path.join(ROOT, "sprites_themes.json"), sprites())
    write_template(os.path.join(ROOT, "prefab", "themes", "themeRightItem.json"), theme_item())
    write_template(os.path.join(ROOT, "prefab", "themes", "ThemeRight.json"), theme_panel())
    write_template(os.path.join(ROOT, "prefab", "layer", "unLockThemePanel.json"), unlock_panel())
    write_template(os.path.join(ROOT, "scene", "ThemesPreview.json"), preview_scene())
    # The home and game scenes place this in their ThemeRight mount node (stretched over the canvas).
    write_template(os.path.join(ROOT, "prefab", "mount", "ThemeRight.json"),
                   c.instance("ThemeRight", "ZaPi/prefab/themes/ThemeRight"))


if __name__ == "__main__":
    main()
