#!/usr/bin/env python3
"""Writes the number-merge front end's content: the loading and menu scenes, the sign-in and task panels
(Q5_3_2048_Main/prefabs/), the shop panel (Q5_3_2048_ComRes/prefabs/layer1/), the task and shop
configuration, the front end's sprite sheet and skeletons (Q5_3_2048_Main/) and its zh and en labels.

Run from the repository root; the output under resources/ is committed. The label tables are shared with
the board game: this tool rewrites only the keys it owns and keeps every other key.
"""
import json
import os

from content_kit import compose as c
from content_kit.files import update_label_tables, write_template as write
from content_kit.widgets import (anchor_rect as rect, canvas, click, fit_label_of as label_of, fit_text as text, image,
                                 node, stretch_rect as stretch)

MAIN = "Q5_3_2048_Main"
COMRES = "Q5_3_2048_ComRes"
INK = "#1B1F4A"
label = label_of("Q5_3_2048_ComRes_i18nLabel")


def press():
    return {"type": "Q5_3_2048_BtnAction"}


def blocker(name, active=False):
    return node(name, rect=stretch(), components=[image("white", True, color="#00000000")], active=active)


def skeleton(data, animation=None, loop=False):
    c = {"type": "SkeletalAnimation", "data": MAIN + "/skeletons/" + data}
    if animation:
        c["animation"] = animation
        c["loop"] = loop
    return c


def coin_counter(name, pos, coin_name, with_add=False):
    children = [node(coin_name, rect=rect((-78, 0), (56, 56)), components=[image("coin")]),
                node("coinNum", rect=rect((16, 0), (140, 48)), components=[text("0", 34, "#FFE9A8", True, "MiddleCenter")])]
    return node(name, rect=rect(pos, (230, 68)), components=[image("merge_front_pill")], children=children)


def round_button(name, pos, sprite, target, method, argument=None, size=96, extra=None):
    comps = [image(sprite, True), click(target, method, argument), press()]
    return node(name, rect=rect(pos, (size, size)), components=comps, children=extra)


def close_button(pos, target, method):
    """The shared close button, calling `method` and pressing like the module's buttons."""
    return c.instance("closeBtn", c.CLOSE_BUTTON, rect(pos, (84, 84)), [click(target, method), press()])


def title_ribbon(key, pos=(0, 0), width=460):
    return node("title", rect=rect(pos, (width, 104)), components=[image("ribbon")],
                children=[node("lable", rect=rect((0, 8), (width - 140, 64)), components=label(key, 40))])


def coin_burst():
    return node("coinBoomTemplate", rect=rect((0, 0), (140, 140)), components=[image("merge_front_burst"), {"type": "CanvasGroup"}],
                active=False)


# ---------------------------------------------------------------- loading scene

def loading_scene():
    tiles = []
    for i, colour in enumerate(["merge_front_tile_2", "merge_front_tile_4", "merge_front_tile_8", "merge_front_tile_16"]):
        tiles.append(node("tile%d" % i, rect=rect((-186 + 124 * i, 0), (112, 112)), components=[image(colour)]))
    bar = node("barRoot", rect=rect((0, -330), (780, 150)), components=None, children=[
        node("track", rect=rect((0, 0), (780, 64)), components=[image("merge_front_bar_track")]),
        node("barMask", rect=rect((-390, 0), (0, 150), pivot=(0, 0.5)), components=[{"type": "RectMask2D"}], children=[
            node("fill", rect=rect((0, 0), (780, 64), (0, 0.5), (0, 0.5)), components=[image("merge_front_bar_fill")])]),
    ])
    bar["scale"] = 0.75
    fan = node("fanNode", rect=rect((0, -190), (200, 200)), components=None, children=[
        node("fenshan", rect=rect((0, 0), (150, 150)), components=[image("merge_front_fan")]),
        node("Text", rect=rect((0, 0), (560, 80)), components=label("loading_ready", 40, "#FFE9A8")),
    ])
    fan["children"][1]["scale"] = 0
    return canvas([
        {"type": "Q5_3_2048_loading", "barMask": "barRoot/barMask"},
        {"type": "Q5_3_2048_LoadingBar", "fanNode": "fanNode", "barMask": "barRoot/barMask"},
    ], [
        node("bg", rect=stretch(), components=[image("background")]),
        node("glow", rect=rect((0, 260), (720, 720)), components=[image("merge_front_glow")]),
        node("logo", rect=rect((0, 300), (520, 140)), components=None, children=tiles),
        node("name", rect=rect((0, 150), (620, 90)), components=label("menu_title", 56, "#FFFFFF")),
        node("hint", rect=rect((0, -440), (600, 50)), components=label("loading_hint", 26, "#C9CCF2", False)),
        fan, bar,
    ])


# ---------------------------------------------------------------- menu scene

MODES = [
    ("Q5_3_2048_1", "mode_1", "merge_front_mode_red"),
    ("Q5_3_2048_2", "mode_2", "merge_front_mode_cyan"),
    ("Q5_3_2048_3", "mode_3", "merge_front_mode_gold"),
    ("Q5_3_2048_4", "mode_4", "merge_front_mode_purple"),
]


def mode_button(i):
    ident, key, sprite = MODES[i]
    x = -160 if i % 2 == 0 else 160
    y = 150 if i < 2 else -150
    children = [
        node("saoguang", rect=rect((0, 0), (300, 270)), components=[skeleton("shine")]),
        node("icon", rect=rect((0, 40), (170, 130)), components=[skeleton("mode%d" % (i + 1))]),
        node("name", rect=rect((0, -64), (260, 52)), components=label(key, 34)),
        node("best", rect=rect((0, -106), (260, 36)), components=None, children=[
            node("crown", rect=rect((-70, 0), (36, 30)), components=[image("merge_front_crown")]),
            node("value", rect=rect((24, 0), (140, 36)), components=[text("0", 28, "#FFE9A8", True, "MiddleLeft")])]),
        node("dingwei", rect=rect((-116, 108), (64, 64)), components=[image("merge_front_marker")], active=False),
    ]
    if i != 2:
        children.append(node("soon", rect=rect((80, 106), (120, 40)), components=[image("merge_front_soon")],
                             children=[node("lable", rect=stretch(), components=label("mode_soon", 20))]))
    return node("btn%d" % (i + 1), rect=rect((x, y), (300, 270)),
                components=[image(sprite, True), click(".", "clickBtn", ident)], children=children)


# Faint tiles drifting behind the menu, each a small sprite so fading them blends little of the screen.
PATTERN = [((-300, 560), 86, 12), ((276, 470), 100, -16), ((-318, -40), 72, -8), ((310, -130), 72, 20),
           ((-250, -480), 100, 18), ((250, -560), 86, -10)]


def pattern_tiles():
    out = []
    for k, (pos, size, rot) in enumerate(PATTERN):
        n = node("tile%d" % k, rect=rect(pos, (size, size)), components=[image("merge_front_pattern_tile")])
        n["rotation"] = rot
        out.append(n)
    return out


def menu_scene():
    panel_btn = lambda name, x, sprite, arg, key: node(name, rect=rect((x, 0), (150, 150)), components=None, children=[
        round_button("btn", (0, 16), sprite, ".", "onLayerBtnClick", arg, 112),
        node("lable", rect=rect((0, -62), (150, 40)), components=label(key, 28))])
    toggles = [
        round_button("soundBtn", (180, 0), "button_round_sound", ".", "onSoundEvent", size=84,
                     extra=[node("xiegang", rect=rect((0, 4), (70, 70)), components=[image("merge_front_slash")], active=False)]),
        round_button("shakeBtn", (280, 0), "button_round_vibrate", ".", "onShakeEvent", size=84,
                     extra=[node("xiegang", rect=rect((0, 4), (70, 70)), components=[image("merge_front_slash")], active=False)]),
    ]
    decorations = [
        node("deco1", rect=rect((-250, 450), (120, 120)), components=[skeleton("deco", None)], active=False),
        node("deco2", rect=rect((250, 470), (120, 120)), components=[skeleton("deco", None)], active=False),
        node("deco3", rect=rect((0, 560), (120, 120)), components=[skeleton("deco", None)], active=False),
    ]
    menu = node("menuNode", rect=stretch(), components=None, children=[
        node("top", rect=rect((0, 580), (720, 90)), components=None, children=[coin_counter("coinNode", (-220, 0), "coin")] + toggles),
        node("decor", rect=stretch(), components=None, children=decorations),
        node("title", rect=rect((0, 430), (640, 200)), components=None, children=[
            node("logo", rect=rect((0, 30), (560, 130)), components=[image("merge_front_logo")]),
            node("name", rect=rect((0, -62), (600, 64)), components=label("menu_title", 40, "#FFE9A8"))]),
        node("modes", rect=rect((0, 0), (720, 600)), components=None, children=[mode_button(i) for i in range(4)]),
        node("panels", rect=rect((0, -410), (720, 160)), components=None, children=[
            panel_btn("daily", -200, "merge_front_round_daily", "daily", "menu_daily"),
            panel_btn("task", 0, "merge_front_round_task", "task", "menu_task"),
            panel_btn("shop", 200, "merge_front_round_shop", "shop", "menu_shop")]),
    ])
    return canvas([
        {"type": "Q5_3_2048_MainSence",
         "coinLable": "menuNode/top/coinNode/coinNum",
         "recordLableArr": ["menuNode/modes/btn%d/best/value" % (i + 1) for i in range(4)],
         "aniNode": ["menuNode/decor/deco%d" % (i + 1) for i in range(3)],
         "iconAniNode": ["menuNode/modes/btn%d/icon" % (i + 1) for i in range(4)],
         "btnNode": ["menuNode/modes/btn%d" % (i + 1) for i in range(4)],
         "btns": ["menuNode/top/soundBtn", "menuNode/top/shakeBtn"]},
    ], [
        node("bg", rect=stretch(), components=[image("background")]),
        node("bejing", rect=stretch(), components=[{"type": "CanvasGroup"}], children=pattern_tiles()),
        node("bejing1", rect=stretch(), components=[{"type": "CanvasGroup"}], children=[
            node("glow", rect=rect((0, 330), (560, 560)), components=[image("merge_front_glow")])]),
        menu,
        blocker("cover"),
    ])


# ---------------------------------------------------------------- sign-in panel

DAILY = [(100, 0, 0), (100, 1, 0), (0, 1, 1), (550, 0, 0), (400, 2, 0), (600, 0, 1), (600, 1, 1)]


def reward_items(coins, hammers, swaps, wide):
    items = [(sprite, n) for sprite, n in (("coin", coins), ("icon_hammer", hammers), ("icon_shuffle", swaps)) if n]
    out = []
    step = 90 if wide else 66
    x0 = -step * (len(items) - 1) / 2
    for k, (sprite, n) in enumerate(items):
        out.append(node("award%d" % (k + 1), rect=rect((x0 + step * k, 8), (56, 56)),
                        components=[image(sprite if sprite == "coin" else "merge_front_prop_dot")],
                        children=([node("icon", rect=rect((0, 0), (40, 40)), components=[image(sprite)])] if sprite != "coin" else []) +
                        [node("num", rect=rect((0, -42), (80, 30)), components=[text(str(n), 24, INK, True, outline=False)])]))
    return out


def day_frame(i):
    coins, hammers, swaps = DAILY[i]
    wide = i == 6
    w, h = (310, 180) if wide else (150, 180)
    if i < 4:
        pos = (-240 + 160 * i, 100)
    elif i < 6:
        pos = (-240 + 160 * (i - 4), -100)
    else:
        pos = (160, -100)
    cell = node("day", rect=rect((0, 0), (w, h)), components=[image("merge_front_day_wide" if wide else "merge_front_day")], children=[
        node("faguang", rect=rect((0, 0), (w + 24, h + 24)), components=[image("merge_front_day_glow_wide" if wide else "merge_front_day_glow"),
                                                         {"type": "CanvasGroup"}], active=False),
        node("dayLabel", rect=rect((0, 64), (w - 20, 36)), components=label("daily_day", 24, INK, True, outline=False,
                                                          params=[str(i + 1)])),
        node("awards", rect=rect((0, -6), (w, 120)), components=None, children=reward_items(coins, hammers, swaps, wide)),
        node("cover", rect=stretch(), components=[image("merge_front_day_cover_wide" if wide else "merge_front_day_cover")], active=False),
        node("duigou", rect=rect((0, 0), (96, 96)), components=[image("merge_front_tick")], active=False),
    ])
    return node("frame%d" % (i + 1), rect=rect(pos, (w, h)), components=[{"type": "CanvasGroup"}], children=[cell])


def daily_panel():
    body = node("layerNode", rect=rect((0, -20), (660, 760)), components=None, children=[
        node("window", rect=rect((0, 0), (660, 760)), components=[image("merge_front_card")]),
        title_ribbon("daily_title", (0, 380)),
        close_button((300, 350), ".", "closeBtn"),
        node("days", rect=rect((0, 100), (660, 400)), components=None, children=[day_frame(i) for i in range(7)]),
        node("sign_in", rect=rect((0, -250), (300, 110)), components=[image("merge_front_stamp")],
             children=[node("lable", rect=rect((0, 0), (260, 70)), components=label("daily_signed", 40, "#FF5A5F", outline=False))],
             active=False),
        c.instance("anniu", c.BUTTON, rect((-150, -250), (260, 96)),
                   [{"type": "Button", "style": "primary", "onClick": click(".", "onClickGetAward", "get")["onClick"]},
                    press()],
                   {"Label": {"components": [label("daily_get", 36)[1]]}}),
        node("anniu2", rect=rect((150, -250), (260, 96)), components=[image("merge_front_button_gold", True), click(".", "onClickGetAward", "video"), press()],
             children=[node("icon", rect=rect((-84, 4), (48, 48)), components=[image("icon_video")]),
              node("lable", rect=rect((24, 4), (170, 60)), components=label("daily_double", 36))]),
        node("coverLayer", rect=stretch(), components=[image("white", True, color="#00000000")], active=False),
    ])
    comp = {"type": "Q5_3_2048_DailyLayer", "bg": "bg", "bgOpacity": 150, "window": "layerNode", "popType": "None",
            "dayNode": ["layerNode/days/frame%d/day" % (i + 1) for i in range(7)],
            "layerNode": "layerNode", "coinNode": "coinNode",
            "spriteArr": ["merge_front_day_taken", "merge_front_day_today"],
            "coinBoom": "coinBoomTemplate"}
    return node("Q5_3_2048_DailyLayer", rect=stretch(), components=[comp], children=[
        c.mask("bg"),
        node("coinNode", rect=rect((-200, 560), (230, 68)), components=[image("merge_front_pill")], children=[
            node("jinbi", rect=rect((-78, 0), (56, 56)), components=[image("coin")]),
            node("coinNum", rect=rect((16, 0), (140, 48)), components=[text("0", 34, "#FFE9A8", True)])]),
        body, coin_burst()])


# ---------------------------------------------------------------- task and shop panels

def list_panel(name, comp, title_key, tab_keys, tab_colours, row_template, extra_children=()):
    def scroll(n):
        return node("scroll%d" % n, rect=rect(((n - 1) * 1000, -206), (620, 900), pivot=(0.5, 1)),
                    components=[{"type": "ScrollRect", "content": "shopLayer/totalNode/scroll%d/viewport/content" % n,
                      "viewport": "shopLayer/totalNode/scroll%d/viewport" % n,
                      "horizontal": False, "vertical": True}], children=[
            node("viewport", rect=stretch(), components=[image("white", True, color="#FFFFFF00"), {"type": "Mask"}], children=[
                node("content", rect=rect((0, 0), (620, 900), (0.5, 1), (0.5, 1)),
                     components=[{"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": "UpperCenter",
                       "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                       "childForceExpandHeight": False, "padding": [0, 0, 8, 8]},
                      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])])

    def tab(n, key):
        chosen = n == 1
        return node("taoCan" if n == 1 else "duiHuan", rect=rect((-150 + 300 * (n - 1), -150), (280, 76)),
                    components=[image("merge_front_tab", True, color=tab_colours[0] if chosen else tab_colours[2]),
                     click(".", "onChooseLayerBtn", "taoCan" if n == 1 else "duiHuan")],
                    children=[node("lable", rect=rect((0, 2), (250, 56)), components=[text("", 36, tab_colours[1] if chosen else tab_colours[3], True, outline=False),
                                                            {"type": "Q5_3_2048_ComRes_i18nLabel", "key": key}])])

    layer = node("shopLayer", rect=rect((0, 470), (660, 0)), components=None, children=[
        node("bg", rect=rect((0, 0), (660, 1110), pivot=(0.5, 1)), components=[image("merge_front_card")]),
        title_ribbon(title_key, (0, 0)),
        close_button((300, -30), ".", "closeBtn"),
        tab(1, tab_keys[0]), tab(2, tab_keys[1]),
        node("totalNode", rect=rect((0, 0), (0, 0)), components=None, children=[scroll(1), scroll(2)] + list(extra_children)),
    ])
    comp = dict(comp)
    comp.update({"bg": "bg", "bgOpacity": 150, "window": "shopLayer", "popType": "Scale",
                 "ScrollNode": ["shopLayer/totalNode/scroll1", "shopLayer/totalNode/scroll2"],
                 "chooseLayerBtn": ["shopLayer/taoCan", "shopLayer/duiHuan"],
                 "totalNode": "shopLayer/totalNode",
                 "ContentNode": ["shopLayer/totalNode/scroll1/viewport/content",
                                 "shopLayer/totalNode/scroll2/viewport/content"],
                 "coverLayer": "coverLayer", "coinNode": "coinNode", "coinBoom": "coinBoomTemplate"})
    return node(name, rect=stretch(), components=[comp], children=[
        c.mask("bg"),
        layer,
        node("coinNode", rect=rect((-200, 590), (230, 68)), components=[image("merge_front_pill")], children=[
            node("coin", rect=rect((-78, 0), (56, 56)), components=[image("coin")]),
            node("coinNum", rect=rect((16, 0), (140, 48)), components=[text("0", 34, "#FFE9A8", True)])]),
        node("rows", rect=rect((0, 0), (0, 0)), components=None, children=[row_template]),
        node("coverLayer", rect=stretch(), components=[image("white", True, color="#00000000")], active=False),
        coin_burst(),
    ])


def award_slot(n, x, sprite):
    return node(str(n), rect=rect((x, 0), (104, 44)), components=None, children=[
        node("Image", rect=rect((-32, 0), (40, 40)), components=[image(sprite)]),
        node("num", rect=rect((26, 0), (72, 32)), components=[text("x0", 22, INK, True, "MiddleLeft", outline=False)])])


def task_row():
    groups = []
    layouts = {0: ["coin"], 1: ["badge_hammer"], 2: ["coin", "badge_hammer"], 3: ["coin", "badge_hammer", "badge_shuffle"]}
    for kind, sprites in layouts.items():
        slots = [award_slot(k + 1, -110 + 112 * k, s) for k, s in enumerate(sprites)]
        groups.append(node("award_%d" % kind, rect=rect((0, 0), (312, 44)), components=None, children=slots, active=kind == 0))
    panl = node("panl", rect=stretch(), components=[image("card")], children=[
        node("iconBg", rect=rect((-236, 0), (104, 104)), components=[image("merge_front_task_bg")]),
        node("icon", rect=rect((-236, 0), (88, 88)), components=[image("merge_front_task_login")]),
        node("tip", rect=rect((-24, 40), (300, 40)), components=label("task_login", 28, INK, True, "MiddleLeft", outline=False)),
        node("toolNode", rect=rect((-24, 2), (300, 34)),
             components=[{"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": "MiddleLeft",
               "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
               "childForceExpandHeight": False}], children=[
            node("overNum", rect=rect((0, 0), (60, 34)), components=[text("0", 26, "#3A86FF", True, "MiddleRight", outline=False)]),
            node("slash", rect=rect((0, 0), (16, 34)), components=[text("/", 26, "#7E83A8", True, outline=False)]),
            node("allNum", rect=rect((0, 0), (60, 34)), components=[text("1", 26, "#7E83A8", True, "MiddleLeft", outline=False)])]),
        node("anniu", rect=rect((212, 0), (150, 72)), components=[image("merge_front_button_white", True), {"type": "Button"}, press()],
             children=[node("lable", rect=rect((0, 3), (130, 48)), components=label("get", 30))]),
    ])
    award = node("awardNode", rect=rect((-20, -40), (312, 44)), components=None, children=groups)
    return node("taskBarTemplate", rect=rect((0, 0), (600, 150)),
                components=[{"type": "Q5_3_2048_TaskBar", "panlNode": "rows/taskBarTemplate/panl",
                  "awardNode": "rows/taskBarTemplate/awardNode",
                  "iconBg": ["merge_front_task_bg", "merge_front_task_bg_done"],
                  "awardTex": ["badge_hammer", "badge_shuffle"]}],
                children=[panl, award], active=False)


def task_panel():
    return list_panel("Q5_3_2048_TaskLayer", {"type": "Q5_3_2048_TaskLayer", "taskBar": "rows/taskBarTemplate"},
                      "task_title", ("task_tab1", "task_tab2"), ("#3CB1F4", "#FFFFFF", "#B3B3B3", "#3F4360"),
                      task_row())


def price_button(name, kind, sprite, label_components, label_rect, children, active=True):
    """A shop row's price button on the shared Button prefab; its label keeps the name "num" the row sets the
    price by."""
    return c.drawn_button(name, rect((0, 0), (190, 80)), sprite, {"type": "Button"}, label_components[0],
                          label_rect=label_rect, components=[press(), {"type": "Q5_3_2048_ShopBarBtn", "btnKind": kind}],
                          children=children, active=active, label_name="num", label_components=label_components[1:])


def shop_row():
    def tool(n, x, sprite, pic=False):
        children = [node("toolPic" if pic else "pic", rect=rect((0, 0), (64, 64)), components=[image(sprite)]),
                    node("num", rect=rect((0, -42), (120, 34)), components=[text("x0", 28, INK, True, outline=False)])]
        return node("tool%d" % n, rect=rect((x, 0), (110, 110)), components=None, children=children)

    kinds = node("awardKind", rect=rect((-130, 0), (330, 120)), components=None, children=[
        node("kind1", rect=stretch(), components=None, children=[tool(1, -20, "merge_front_coin_pile")]),
        node("kind2", rect=stretch(), components=None, children=[tool(1, -70, "coin"), tool(2, 20, "badge_hammer"), tool(3, 110, "badge_shuffle")],
             active=False),
        node("kind3", rect=stretch(), components=None, children=[tool(1, -20, "badge_hammer", pic=True)], active=False),
    ])
    buttons = node("btnKind", rect=rect((190, -6), (190, 80)), components=None, children=[
        price_button("btn0", 0, "button_primary", label("shop_free", 30), rect((24, 4), (110, 50)),
                     [node("icon", rect=rect((-58, 4), (44, 44)), components=[image("icon_video")]),
                      node("bao", rect=rect((80, 34), (56, 40)), components=[image("merge_front_hot")], active=False)]),
        price_button("btn2", 2, "merge_front_button_white", [text("0", 36, "#FFFFFF", True)], rect((22, 4), (112, 50)),
                     [node("icon", rect=rect((-56, 4), (40, 40)), components=[image("coin")]),
                      node("bao", rect=rect((80, 34), (56, 40)), components=[image("merge_front_hot")],
                           children=[node("lable", rect=stretch(), components=label("shop_hot", 22))], active=False)],
                     active=False),
    ])
    stock = node("toolNode", rect=rect((190, 46), (190, 30)),
                 components=[{"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": "MiddleCenter",
                   "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                   "childForceExpandHeight": False}], children=[
        node("own", rect=rect((0, 0), (90, 30)), components=label("shop_have", 22, "#7E83A8", True, "MiddleRight", outline=False)),
        node("num", rect=rect((0, 0), (60, 30)), components=[text("0", 24, "#3A86FF", True, "MiddleLeft", outline=False)])], active=False)
    tip = node("tip", rect=rect((-224, 52), (150, 36), pivot=(0.5, 0.5)), components=[image("merge_front_tag")],
               children=[node("lable", rect=rect((-6, 1), (120, 30)), components=label("shop_tip_free", 22))], active=False)
    return node("shopBarTemplate", rect=rect((0, 0), (600, 140)),
                components=[{"type": "Q5_3_2048_ShopBar", "toolTex": ["badge_hammer", "badge_shuffle"]}],
                children=[node("bgKuang", rect=rect((0, 0), (600, 140)), components=[image("card", color="#FFFFFF")]), kinds,
                 buttons, stock, tip], active=False)


def shop_panel():
    notice = node("dikuang", rect=rect((0, -140), (600, 56)), components=[image("merge_front_notice")],
                  children=[node("lable", rect=rect((0, 0), (560, 44)), components=label("shop_novideo", 24, "#FFFFFF"))], active=False)
    return list_panel("Q5_3_2048_Shopping", {"type": "Q5_3_2048_Shopping", "shopBar": "rows/shopBarTemplate"},
                      "shop_title", ("shop_tab1", "shop_tab2"), ("#2d82b2", "#FFFFFF", "#00446b", "#A9C6DB"),
                      shop_row(), [notice])


# ---------------------------------------------------------------- configuration

def award(icon, num):
    return {"icon": icon, "num": num}


def task_config():
    def row(icon, tip, kind, target, key, awards):
        info = {"award%d" % (k + 1): a for k, a in enumerate(awards)}
        return {"icon": icon, "tip": tip, "awardKind": kind, "taskAllNum": target, "taskLable": key,
                "awardInfo": info}
    daily = [
        row(0, "task_login", 0, 1, "Q5_3_2048_LogIn", [award(0, 100)]),
        row(2, "task_online#10", 2, 10, "2048LoginTime", [award(0, 100), award(1, 1)]),
        row(2, "task_online#30", 3, 30, "2048LoginTime", [award(0, 200), award(1, 1), award(2, 1)]),
    ]
    achieve = [
        row(5, "task_2048#1", 3, 1, "have2048", [award(0, 300), award(1, 2), award(2, 2)]),
        row(5, "task_2048#5", 3, 5, "have2048", [award(0, 800), award(1, 3), award(2, 3)]),
        row(6, "task_4096#1", 3, 1, "have4096", [award(0, 1000), award(1, 3), award(2, 3)]),
        row(3, "task_tool#10", 1, 10, "useToolNum", [award(1, 3)]),
        row(4, "task_cost#1000", 2, 1000, "costCoinNum", [award(0, 300), award(2, 2)]),
        row(1, "task_games#10", 0, 10, "gameOverAllNum", [award(0, 300)]),
        row(1, "task_record#3", 2, 3, "createRecordNum", [award(0, 400), award(1, 2)]),
    ]
    return [daily, achieve]


def shop_config():
    def row(i, kind, coins, hammers, swaps, btn, price=None, hot=False, tip=None, frame=None):
        r = {"id": str(i), "awardKind": kind,
             "awardKindInfo": {"coinNum": coins, "chuiziNum": hammers, "changeNum": swaps},
             "btnKind": btn, "bgKuangKind": "0" if frame else "1", "tipKind": "1" if tip else "0"}
        if btn == 2:
            r["btnInfo"] = {"color": "#11C419", "num": str(price), "isHot": hot}
        if frame:
            r["bgKuang"] = {"height": frame[0], "color": frame[1]}
        if tip:
            r["tip"] = {"lable": tip[0], "color": tip[1]}
        return r
    packs = [
        row(1, 1, 300, 0, 0, 0, tip=("shop_tip_free", "#3DDC84")),
        row(2, 1, 600, 0, 0, 0, frame=(150, "#FFF3CF"), tip=("shop_tip_more", "#FF9F1C")),
        row(3, 2, 200, 1, 1, 0, frame=(150, "#E8F1FF"), tip=("shop_tip_gift", "#FF5A5F")),
    ]
    exchange = [
        row(1, 3, 0, 3, 0, 2, 450),
        row(2, 3, 0, 0, 3, 2, 450),
        row(3, 3, 0, 10, 0, 2, 1200, hot=True),
        row(4, 3, 0, 0, 10, 2, 1200, hot=True),
    ]
    return [packs, exchange]


# ---------------------------------------------------------------- labels

LABELS = {
    "loading_ready": ("准备就绪！", "Ready!"),
    "loading_hint": ("相同数字相邻即可合并", "Equal numbers side by side merge"),
    "menu_title": ("数字合并", "Number Merge"),
    "menu_daily": ("签到", "Sign in"),
    "menu_task": ("任务", "Tasks"),
    "menu_shop": ("商店", "Shop"),
    "mode_1": ("障碍方块", "Obstacles"),
    "mode_2": ("方块下落", "Falling Blocks"),
    "mode_3": ("方块射击", "Shoot & Merge"),
    "mode_4": ("数字卡牌", "Number Cards"),
    "mode_soon": ("敬请期待", "Soon"),
    "daily_title": ("每日签到", "Daily Reward"),
    "daily_day": ("第#0天", "Day #0"),
    "daily_get": ("领取", "Claim"),
    "daily_double": ("双倍领取", "Double"),
    "daily_signed": ("今日已签", "Claimed"),
    "task_title": ("任务", "Tasks"),
    "task_tab1": ("每日任务", "Daily"),
    "task_tab2": ("成就", "Achievements"),
    "task_login": ("今日登录游戏", "Log in today"),
    "task_online": ("在线#0分钟", "Play for #0 minutes"),
    "task_2048": ("合成2048方块#0次", "Make a 2048 tile #0×"),
    "task_4096": ("合成4096方块#0次", "Make a 4096 tile #0×"),
    "task_tool": ("使用道具#0次", "Use props #0 times"),
    "task_cost": ("累计花费#0金币", "Spend #0 coins"),
    "task_games": ("完成#0局游戏", "Finish #0 games"),
    "task_record": ("刷新最高分#0次", "Beat your best #0 times"),
    "get": ("领取", "Claim"),
    "Undone": ("未完成", "To do"),
    "geted": ("已领取", "Done"),
    "toGameOverTask": ("任务还没完成哦", "This task isn't done yet"),
    "shop_title": ("商店", "Shop"),
    "shop_tab1": ("免费礼包", "Free Packs"),
    "shop_tab2": ("道具兑换", "Props"),
    "shop_free": ("免费", "Free"),
    "shop_hot": ("热卖", "Hot"),
    "shop_have": ("拥有", "Own"),
    "shop_tip_free": ("看视频", "Video"),
    "shop_tip_more": ("更多", "More"),
    "shop_tip_gift": ("超值", "Best"),
    "shop_novideo": ("视频暂不可用，礼包稍后再来", "Videos are off for now: packs come back later"),
}


# ---------------------------------------------------------------- sprites

# The menu's colours, named once: the number tiles', the mode cards' (top and bottom), the day cells' (fill
# and edge) and the task pictures'.
PALETTE = {
    "merge_tile_2": "#FF9F1C", "merge_tile_4": "#3DDC84", "merge_tile_8": "#3A86FF", "merge_tile_16": "#9B5DE5",
    "merge_red_top": "#FF7A7F", "merge_red_bottom": "#D93C42", "merge_cyan_top": "#4FD3F7",
    "merge_cyan_bottom": "#1A9CCB", "merge_gold_top": "#FFD23F", "merge_gold_bottom": "#F29F12",
    "merge_purple_top": "#B27CF0", "merge_purple_bottom": "#7B3FD0",
    "merge_day_fill": "#EEF0FA", "merge_day_edge": "#C9CCF2", "merge_taken_fill": "#D9DCEE",
    "merge_taken_edge": "#A7ABC9", "merge_today_fill": "#FFF3CF", "merge_today_edge": "#FFB21C",
    "merge_task_gold": "#FFD23F", "merge_task_white": "#FFFFFF", "merge_task_claimed": "#A7ABC9",
}


def front_templates():
    """Pictures drawn alike in several colours: a number tile ("$colour", its number "$value"), a mode card
    ("$top", "$bottom"), a day cell ("$fill", "$edge", "$size") and a task picture as an icon ("$icon") or a
    number ("$number"), in "$fill"."""
    return {
        "merge_front_tile": {"size": [112, 112], "layers": [
            {"shape": "roundRect", "radius": 14, "inset": [0, 5, 0, 0], "fill": {"color": "$colour", "darken": 0.3}},
            {"shape": "roundRect", "radius": 14, "inset": [0, 0, 0, 5], "fill": "$colour",
             "bevel": {"size": 3, "light": 0.18, "dark": 0.0}},
            {"shape": "ellipse", "box": [0.12, 0.08, 0.3, 0.18], "fill": "#FFFFFF59"},
            {"shape": "glyph", "text": "$value", "bold": True, "box": [0.18, 0.2, 0.64, 0.52], "fill": "#FFFFFF"}]},
        "merge_front_mode": card("$top", "$bottom"),
        "merge_front_day_cell": day_cell("$fill", "$edge", "$size"),
        "merge_front_task_icon": {"size": [88, 88], "layers": [
            {"shape": "icon", "icon": "$icon", "inset": 10, "fill": "$fill"}]},
        "merge_front_task_number": {"size": [88, 88], "layers": [
            {"shape": "glyph", "text": "$number", "bold": True, "box": [0.06, 0.25, 0.88, 0.5], "square": False,
             "fill": "$fill"}]},
    }


def card(top, bottom, size=(300, 270)):
    return {"size": list(size), "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 28, "inset": [0, 10, 0, 0], "fill": {"color": bottom, "darken": 0.28}},
        {"shape": "roundRect", "radius": 28, "inset": [0, 0, 0, 10],
         "fill": {"type": "linear", "angle": 90, "stops": [top, bottom]}, "bevel": {"size": 3, "light": 0.16, "dark": 0.0}},
        {"shape": "roundRect", "radius": 22, "box": [0, 0, 1, 0.45], "inset": [12, 8, 12, 0], "fill": "#FFFFFF22"}]}


def round_icon(top, bottom, icon):
    return {"template": "round_button", "args": {"top": top, "bottom": bottom, "dark": {"color": bottom, "darken": 0.3},
                                                 "icon": icon}}


def day_cell(fill, stroke, size):
    return {"size": size, "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": fill, "stroke": {"color": stroke, "width": 3},
         "shadow": {"color": "#0B0E3340", "offset": [0, 3], "blur": 3}}]}


def sprites():
    s = {}
    # The panels' card, opaque: a panel over the busy menu or another panel hides what is under it.
    s["merge_front_card"] = {"size": [560, 640], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#FFFFFF", "bevel": {"size": 4, "light": 0, "dark": 0.1}}]}
    s["merge_front_tile_{value}"] = {"template": "merge_front_tile", "each": {"value": [
        {"value": value, "args": {"colour": "merge_tile_" + value}} for value in ("2", "4", "8", "16")]}}
    s["merge_front_pill"] = {"size": [230, 68], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 34, "fill": "#141852CC", "stroke": {"color": "#3A3F9A", "width": 2}}]}
    s["merge_front_glow"] = {"size": [720, 720], "scale": "fixed", "layers": [
        {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                      "stops": ["#5C63D855", "#5C63D800"]}}]}
    s["merge_front_pattern_tile"] = {"size": [100, 100], "layers": [
        {"shape": "roundRect", "radius": 14, "inset": 4, "fill": "#FFFFFF12"}]}
    s["merge_front_logo"] = {"size": [560, 130], "scale": "fixed", "layers": [
        {"shape": "glyph", "text": "2048", "bold": True, "box": [0.1, 0.04, 0.8, 0.88], "square": False, "offset": [0, 6], "fill": "#E09A12"},
        {"shape": "glyph", "text": "2048", "bold": True, "box": [0.1, 0.04, 0.8, 0.88], "square": False, "fill": "#FFD23F"}]}
    s["merge_front_crown"] = {"size": [36, 30], "layers": [
        {"shape": "path", "points": [[0.05, 0.95], [0.05, 0.25], [0.3, 0.55], [0.5, 0.05], [0.7, 0.55],
                                        [0.95, 0.25], [0.95, 0.95]], "fill": "#FFD23F",
         "stroke": {"color": "#E09A12", "width": 2}}]}
    s["merge_front_marker"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 2, "fill": "#FFFFFF", "shadow": {"color": "#1B1F4A66", "offset": [0, 2], "blur": 2}},
        {"shape": "icon", "icon": "play", "inset": 16, "fill": "#22B86A"}]}
    s["merge_front_soon"] = {"size": [120, 40], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#1B1F4AB3"}]}
    s["merge_front_slash"] = {"size": [70, 70], "layers": [
        {"shape": "path", "points": [[0.14, 0.22], [0.22, 0.14], [0.86, 0.78], [0.78, 0.86]], "fill": "#FF5A5F",
         "stroke": {"color": "#FFFFFF", "width": 2}}]}
    s["merge_front_mode_{colour}"] = {"template": "merge_front_mode", "each": {"colour": [
        {"value": colour, "args": {"top": "merge_%s_top" % colour, "bottom": "merge_%s_bottom" % colour}}
        for colour in ("red", "cyan", "gold", "purple")]}}
    s["merge_front_shine"] = {"size": [80, 270], "layers": [
        {"shape": "rect", "fill": {"type": "linear", "angle": 0, "stops": ["#FFFFFF00", "#FFFFFF66", "#FFFFFF00"]}}]}
    s["merge_front_round_daily"] = round_icon("#FF9F1C", "#E07B00", "calendar")
    s["merge_front_round_task"] = round_icon("#3DDC84", "#22B86A", "tasks")
    s["merge_front_round_shop"] = round_icon("#B27CF0", "#7B3FD0", "store")
    s["merge_front_bar_track"] = {"size": [780, 64], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 32, "fill": "#141852", "stroke": {"color": "#3A3F9A", "width": 4}}]}
    s["merge_front_bar_fill"] = {"size": [780, 64], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 32, "inset": 6,
         "fill": {"type": "linear", "angle": 90, "stops": ["#FFE27A", "#FFB21C"]}, "bevel": {"size": 3, "light": 0.2, "dark": 0.1}}]}
    s["merge_front_fan"] = {"size": [150, 150], "layers": [
        {"shape": "path", "points": [[0.5, 0.5], [0.5, 0.02], [0.86, 0.2]], "fill": "#FF5A5F"},
        {"shape": "path", "points": [[0.5, 0.5], [0.98, 0.5], [0.8, 0.86]], "fill": "#FFD23F"},
        {"shape": "path", "points": [[0.5, 0.5], [0.5, 0.98], [0.14, 0.8]], "fill": "#3DDC84"},
        {"shape": "path", "points": [[0.5, 0.5], [0.02, 0.5], [0.2, 0.14]], "fill": "#3A86FF"},
        {"shape": "circle", "box": [0.42, 0.42, 0.16, 0.16], "fill": "#FFFFFF"}]}
    wide, narrow = (310, 180), (150, 180)
    # The day cells: plain, wide, taken and today's.
    s["merge_front_day{look}"] = {"template": "merge_front_day_cell", "each": {"look": [
        {"value": look, "args": {"fill": "merge_%s_fill" % colours, "edge": "merge_%s_edge" % colours,
                                 "size": list(size)}}
        for look, colours, size in (("", "day", narrow), ("_wide", "day", wide), ("_taken", "taken", narrow),
                                    ("_today", "today", narrow))]}}
    for suffix, size in (("", narrow), ("_wide", wide)):
        s["merge_front_day_glow" + suffix] = {"size": [size[0] + 24, size[1] + 24], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "fill": "#00000000", "stroke": {"color": "#FFD23F", "width": 8}}]}
        s["merge_front_day_cover" + suffix] = {"size": list(size), "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 16, "fill": "#1B1F4A66"}]}
    s["merge_front_prop_dot"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 2, "fill": {"type": "radial", "center": [0.4, 0.35], "radius": 0.8,
                                                  "stops": ["#7FA8FF", "#3A86FF", "#2563D9"]}}]}
    s["merge_front_tick"] = {"size": [96, 96], "layers": [
        {"shape": "circle", "inset": 4, "fill": "#3DDC84", "stroke": {"color": "#FFFFFF", "width": 5},
         "shadow": {"color": "#1B1F4A66", "offset": [0, 3], "blur": 2}},
        {"shape": "icon", "icon": "check", "inset": 24, "fill": "#FFFFFF"}]}
    s["merge_front_stamp"] = {"size": [300, 110], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#FFFFFF", "stroke": {"color": "#FF5A5F", "width": 6}}]}
    s["merge_front_button_gold"] = {"template": "button", "args": {"top": "#FFD23F", "bottom": "#F29F12", "dark": "#B8730A"}}
    s["merge_front_button_white"] = {"template": "button", "args": {"top": "#FFFFFF", "bottom": "#E4E7F2", "dark": "#9EA3C2"}}
    s["merge_front_tab"] = {"size": [280, 76], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 24, "fill": "#FFFFFF", "bevel": {"size": 3, "light": 0.0, "dark": 0.12}}]}
    s["merge_front_task_bg"] = {"size": [104, 104], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "fill": {"type": "linear", "angle": 90, "stops": ["#5C7CFA", "#2563D9"]},
         "bevel": {"size": 3, "light": 0.15, "dark": 0.15}}]}
    s["merge_front_task_bg_done"] = {"size": [104, 104], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "fill": "#C9CCF2", "bevel": {"size": 3, "light": 0.1, "dark": 0.1}}]}
    # The task pictures, as they are and claimed ("_hui"): icons in gold, numbers in white, claimed in grey.
    icons = {"login": "calendar", "jiangbei": "trophy", "online": "clock", "daoju": "hammer", "jinbi": "coin"}

    def claimed(fill):
        return [{"value": "", "args": {"fill": fill}}, {"value": "_hui", "args": {"fill": "merge_task_claimed"}}]
    s["merge_front_task_{name}{claimed}"] = {"template": "merge_front_task_icon", "each": {
        "name": [{"value": name, "args": {"icon": icon}} for name, icon in icons.items()],
        "claimed": claimed("merge_task_gold")}}
    s["merge_front_task_{number}{claimed}"] = {"template": "merge_front_task_number", "each": {
        "number": ["2048", "4096"], "claimed": claimed("merge_task_white")}}
    s["merge_front_task_coin_hui"] = {"size": [64, 64], "layers": [
        {"shape": "circle", "inset": 2, "fill": "#C9CCF2", "stroke": {"color": "#A7ABC9", "width": 4}}]}
    s["merge_front_burst"] = {"size": [140, 140], "layers": [
        {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                      "stops": ["#FFF3B0EE", "#FFD23F88", "#FFD23F00"]}},
        {"shape": "star", "points": 8, "innerRatio": 0.38, "inset": 10, "fill": "#FFFFFFAA"}]}
    s["merge_front_hot"] = {"size": [56, 40], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 12, "fill": "#FF5A5F", "stroke": {"color": "#FFFFFF", "width": 3}}]}
    s["merge_front_tag"] = {"size": [150, 44], "scale": "fixed", "layers": [
        {"shape": "path", "points": [[0, 0], [1, 0], [0.9, 0.5], [1, 1], [0, 1]], "fill": "#FFFFFF"}]}
    s["merge_front_notice"] = {"size": [600, 56], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#1B1F4ACC"}]}
    s["merge_front_coin_pile"] = {"size": [96, 80], "layers": [
        {"shape": "circle", "box": box, "fill": {"type": "radial", "center": [0.38, 0.34], "radius": 0.8,
                                                  "stops": ["#FFE08A", "#FFC83D", "#F2AE22"]},
         "stroke": {"color": "#E09A12", "width": 3}}
        for box in ([0.0, 0.3, 0.55, 0.66], [0.42, 0.3, 0.55, 0.66], [0.2, 0.0, 0.55, 0.66])]}
    return {"palette": PALETTE, "templates": front_templates(), "sprites": s}


SHOP_SPRITES = ("merge_front_burst", "merge_front_card", "merge_front_pill", "merge_front_tab", "merge_front_button_white", "merge_front_hot",
                "merge_front_tag", "merge_front_notice", "merge_front_coin_pile")


def write_shop_sprites(all_sprites):
    """The shop template lies in the shared folder: its own sprites join that folder's sheet (other keys kept)."""
    path = os.path.join("resources", COMRES, "sprites.json")
    sheet = {"sprites": {}}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            sheet = json.load(f)
    for name in SHOP_SPRITES:
        sheet.setdefault("sprites", {})[name] = all_sprites[name]
    sheet["sprites"] = dict(sorted(sheet["sprites"].items()))
    write(path, sheet)


# ---------------------------------------------------------------- skeletons

def part(name, sprite, size, position=(0, 0), alpha=1, rotation=0):
    return {"name": name, "position": list(position), "size": list(size), "rotation": rotation,
            "sprite": sprite, "alpha": alpha}


def keys(*pairs):
    return [{"time": t, "value": v, "curve": "ease"} for t, v in pairs]


def mode_skeleton(tiles):
    parts = [part("t%d" % k, sprite, (58, 58), pos) for k, (sprite, pos) in enumerate(tiles)]
    anim = {}
    for k in range(4):
        anim["btn_%d" % (k + 1)] = {"duration": 0.8, "parts": {
            p["name"]: {"move": keys((0, [0, 0]), (0.2 + 0.1 * j, [0, 10]), (0.5 + 0.1 * j, [0, 0])),
                        "scale": keys((0, 1), (0.2 + 0.1 * j, 1.12), (0.5 + 0.1 * j, 1))}
            for j, p in enumerate(parts)}}
    return {"parts": parts, "animations": anim}


def skeletons():
    out = {}
    out["mode1"] = mode_skeleton([("merge_front_tile_2", (-34, 20)), ("block_blue", (30, 20)), ("merge_front_tile_4", (0, -36))])
    out["mode2"] = mode_skeleton([("merge_front_tile_4", (0, 40)), ("merge_front_tile_8", (-30, -20)), ("merge_front_tile_2", (30, -20))])
    out["mode3"] = mode_skeleton([("merge_front_tile_8", (-34, 24)), ("merge_front_tile_8", (30, 24)), ("merge_front_tile_16", (0, -34))])
    out["mode4"] = mode_skeleton([("merge_front_tile_16", (-40, 0)), ("merge_front_tile_2", (0, 10)), ("merge_front_tile_4", (40, 0))])
    out["shine"] = {"parts": [part("light", "merge_front_shine", (80, 250), (-200, 0), alpha=0, rotation=-15)],
                    "animations": {"saoguagn_1": {"duration": 0.9, "parts": {"light": {
                        "move": keys((0, [0, 0]), (0.9, [400, 0])),
                        "alpha": [{"time": 0, "value": 0}, {"time": 0.1, "value": 1}, {"time": 0.8, "value": 1},
                                  {"time": 0.9, "value": 0}]}}}}}
    deco_parts = [part("tile", "merge_front_tile_2", (70, 70), alpha=0)]
    anims = {}
    for k in range(1, 4):
        anims["icon%d_1" % k] = {"duration": 0.6, "parts": {"tile": {
            "alpha": keys((0, 0), (0.6, 0.85)), "scale": keys((0, 0.2), (0.6, 1))}}}
        anims["icon%d_2" % k] = {"duration": 1.6, "parts": {"tile": {
            "alpha": keys((0, 0.85), (1.6, 0.85)),
            "move": keys((0, [0, 0]), (0.8, [0, 16]), (1.6, [0, 0])),
            "rotate": keys((0, 0), (0.8, 8 * (1 if k % 2 else -1)), (1.6, 0))}}}
    out["deco"] = {"parts": deco_parts, "animations": anims}
    return out


def write_screen(path, tree):
    """A screen whose labelled buttons are instances of the shared Button prefab; their labels keep the name
    "lable" the panels' code reaches them by."""
    write(path, c.instance_buttons(tree, keep_label_name=True))


def main():
    write_screen(os.path.join("resources", MAIN, "scene", "Q5_3_2048_Loading.json"), loading_scene())
    write_screen(os.path.join("resources", MAIN, "scene", "Q5_3_2048_MainSence.json"), menu_scene())
    write_screen(os.path.join("resources", MAIN, "prefabs", "Q5_3_2048_DailyLayer.json"), daily_panel())
    write_screen(os.path.join("resources", MAIN, "prefabs", "Q5_3_2048_TaskLayer.json"), task_panel())
    write_screen(os.path.join("resources", COMRES, "prefabs", "layer1", "Q5_3_2048_Shopping.json"), shop_panel())
    write(os.path.join("resources", MAIN, "config", "taskConfig.json"), task_config())
    write(os.path.join("resources", COMRES, "config", "shopConfig.json"), shop_config())
    sheet = sprites()
    write(os.path.join("resources", MAIN, "sprites.json"), sheet)
    write_shop_sprites(sheet["sprites"])
    for name, data in skeletons().items():
        write(os.path.join("resources", MAIN, "skeletons", name + ".json"), data)
    for name, target in (("toastNode", "VoskarSDK/prefab/other/toastNode"), ("gold", "VoskarSDK/prefab/other/gold")):
        path = os.path.join("resources", COMRES, "prefab", "other", name + ".json")
        if not os.path.exists(path):
            write(path, {"template": target})
    update_label_tables(os.path.join("resources", COMRES, "i18n", "res", "label"), LABELS)


if __name__ == "__main__":
    main()
