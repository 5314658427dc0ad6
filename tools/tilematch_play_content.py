#!/usr/bin/env python3
"""Writes the tile-match game's play content around the board: the HUD (the game scene's GameUI mount: top bar with the level, the
star bar and the menu buttons; bottom bar with the undo, hint and shuffle buttons), the win and fail panels,
the buy-prop panel, the reward popup, the coin of the coin flight, the win panel's skeleton and the sprite
sheet resources/ZaPi/sprites_play.json (loaded as a shared sheet, so every name starts with "play_").

Screens compose the shared prefabs of resources/common/prefab with the named styles of
resources/common/styles.json. Run from the repository root; the output under resources/ZaPi/ is committed.
"""
import os

from content_kit import compose as c
from content_kit.files import write_json, write_template
from content_kit.widgets import anchor_rect, image, stretch_rect
from content_kit.widgets import node as widget_node


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return anchor_rect(pos, size, anchor, pivot)


def stretch():
    return stretch_rect()


def node(name, r=None, comps=None, children=None, active=True, **extra):
    """A node in an anchored rect (centred when none is given)."""
    return widget_node(name, components=comps, children=children, active=active,
                       rect=r if r is not None else rect(), **extra)

GAME = "ZaPi"
ROOT = os.path.join("resources", GAME)
PLAY = GAME + "/prefab/play/"
INK = "#1B1F4A"

# The three props, each with its own colour and icon so that they read apart at a glance.
PROPS = [
    # type, guide, name, icon, top, bottom, (zh, en)
    (0, 1, "btn_recall", "undo", "#FFB23F", "#F07C12", ("撤回", "Undo")),
    (1, 2, "btn_hint", "bulb", "#3DDC84", "#1FA862", ("提示", "Hint")),
    (2, 3, "btn_refresh", "shuffle", "#7C8CFF", "#4F5BE0", ("洗牌", "Shuffle")),
]


# ---------------------------------------------------------------- sprites

def vgrad(top, bottom):
    return {"type": "linear", "angle": 90, "stops": [top, bottom]}


def prop_sprite(icon, top, bottom):
    """A rounded prop key: a darker base, a glossy face in the prop's colour and its white icon."""
    sprite = {"size": [132, 132], "layers": [
        {"shape": "roundRect", "radius": 32, "inset": [0, 8, 0, 0], "fill": {"color": bottom, "darken": 0.25}},
        {"shape": "roundRect", "radius": 32, "inset": [0, 0, 0, 8], "fill": vgrad(top, bottom),
         "bevel": {"size": 3, "light": 0.2, "dark": 0.0},
         "gloss": {"center": [0.32, 0.22], "size": [0.3, 0.12], "alpha": 0.35}},
        {"shape": "icon", "icon": icon, "inset": [34, 22, 34, 46], "fill": "#FFFFFF",
         "shadow": {"color": "#1B1F4A66", "offset": [0, 2], "blur": 1}}]}
    return sprite


def round_icon(icon, top, bottom, size=84):
    return {"size": [size, size], "layers": [
        {"shape": "circle", "inset": [0, 6, 0, 0], "fill": {"color": bottom, "darken": 0.25}},
        {"shape": "circle", "inset": [0, 0, 0, 6], "fill": vgrad(top, bottom),
         "bevel": {"size": 3, "light": 0.18, "dark": 0.0}},
        {"shape": "icon", "icon": icon, "inset": [22, 18, 22, 26], "fill": "#FFFFFF",
         "shadow": {"color": "#1B1F4A66", "offset": [0, 2], "blur": 1}}]}


def star_sprite(fill, rim, size=64):
    return {"size": [size, size], "layers": [
        {"shape": "star", "points": 5, "innerRatio": 0.5, "radius": 4, "inset": 2, "fill": fill,
         "stroke": {"color": rim, "width": 3}}]}


# The props' colours (top and bottom of their keys) and the round buttons', named once.
PALETTE = {"play_%s_%s" % (name[4:], part): colour for _, _, name, _, top, bottom, _ in PROPS
           for part, colour in (("top", top), ("bottom", bottom))}
PALETTE.update({"play_round_top": "#5A60D0", "play_round_bottom": "#3A3F9A"})


def templates():
    """A prop key ("$icon" in "$top" and "$bottom"), a round button ("$icon") and a star ("$fill", "$rim",
    "$size")."""
    star = star_sprite("$fill", "$rim")
    star["size"] = "$size"
    return {"play_prop": prop_sprite("$icon", "$top", "$bottom"),
            "play_round": round_icon("$icon", "play_round_top", "play_round_bottom"),
            "play_star": star}


def sprites():
    s = {}
    # The keys by their buttons' names, and the reward popup's pictures of the props by their own names.
    keys = [(name[4:], icon, name[4:]) for _, _, name, icon, _, _, _ in PROPS]
    keys += [("undo", "undo", "recall"), ("shuffle", "shuffle", "refresh")]
    s["play_prop_{prop}"] = {"template": "play_prop", "each": {"prop": [
        {"value": name, "args": {"icon": icon, "top": "play_%s_top" % colours, "bottom": "play_%s_bottom" % colours}}
        for name, icon, colours in keys]}}
    s["play_btn_{icon}"] = {"template": "play_round", "each": {"icon": [
        {"value": name, "args": {"icon": icon}} for name, icon in (("pause", "pause"), ("guide", "question"),
                                                                    ("task", "tasks"))]}}
    s["play_star{look}"] = {"template": "play_star", "each": {"look": [
        {"value": "_on", "args": {"fill": {"type": "linear", "angle": 90, "stops": ["#FFE680", "#FFD23F", "#FFB81C"]},
                                  "rim": "#E09A12", "size": [64, 64]}},
        {"value": "_off", "args": {"fill": "#2A2F80", "rim": "#6C70D8", "size": [64, 64]}},
        {"value": "_big_off", "args": {"fill": "#D9DCF0", "rim": "#B4B8D8", "size": [128, 128]}}]}}
    s.update({
        "play_topbar": {"size": [720, 176], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 32, "inset": [0, -40, 0, 0], "fill": vgrad("#4A50B8E0", "#2E3390F0"),
             "shadow": {"color": "#0000004A", "offset": [0, 6], "blur": 8}},
            {"shape": "rect", "box": [0.04, 0.985, 0.92, 0.012], "fill": "#6C70D880"}]},
        "play_level_pill": {"size": [240, 60], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 30, "fill": "#141852B0", "stroke": {"color": "#6C70D8", "width": 2}}]},
        "play_badge_count": {"size": [48, 48], "layers": [
            {"shape": "circle", "inset": 2, "fill": vgrad("#FF7A7E", "#E23E45"),
             "stroke": {"color": "#FFFFFF", "width": 3}}]},
        "play_badge_add": {"size": [48, 48], "layers": [
            {"shape": "circle", "inset": 2, "fill": vgrad("#5BE89A", "#22B86A"),
             "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "icon", "icon": "plus", "inset": 13, "fill": "#FFFFFF"}]},
        "play_badge_video": {"size": [56, 40], "layers": [
            {"shape": "roundRect", "radius": 14, "fill": vgrad("#5BE89A", "#22B86A"),
             "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "icon", "icon": "video", "inset": [16, 9, 16, 9], "fill": "#FFFFFF"}]},
        "play_lock": {"size": [132, 132], "layers": [
            {"shape": "roundRect", "radius": 32, "inset": [0, 0, 0, 8], "fill": "#141852B8"},
            {"shape": "icon", "icon": "lock", "inset": [40, 32, 40, 48], "fill": "#E6E8FF"}]},
        "play_shader": {"size": [132, 132], "layers": [
            {"shape": "roundRect", "radius": 32, "inset": [0, 0, 0, 8], "fill": "#0B0E3AA8"}]},
        "play_task_dot": {"size": [32, 32], "layers": [
            {"shape": "circle", "inset": 1, "fill": "#FF5A5F", "stroke": {"color": "#FFFFFF", "width": 3}},
            {"shape": "rect", "box": [0.44, 0.22, 0.12, 0.36], "fill": "#FFFFFF"},
            {"shape": "rect", "box": [0.44, 0.66, 0.12, 0.12], "fill": "#FFFFFF"}]},
        "play_starbar_track": {"size": [380, 28], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 14, "fill": "#141852", "stroke": {"color": "#6C70D8", "width": 2}}]},
        "play_starbar_fill": {"size": [372, 20], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 10, "fill": {"type": "linear", "angle": 0,
                                                          "stops": ["#FF9F1C", "#FFD23F", "#3DDC84"]}},
            {"shape": "roundRect", "radius": 10, "box": [0.02, 0.12, 0.96, 0.3], "fill": "#FFFFFF55"}]},
        "play_star_big_on": {"size": [128, 128], "layers": [
            {"shape": "star", "points": 5, "innerRatio": 0.5, "radius": 8, "inset": 3, "fill": {
                "type": "linear", "angle": 90, "stops": ["#FFF0A0", "#FFD23F", "#FFA81C"]},
             "stroke": {"color": "#E09A12", "width": 5},
             "gloss": {"center": [0.4, 0.3], "size": [0.2, 0.14], "alpha": 0.7}}]},
        "play_clock": {"size": [40, 40], "layers": [
            {"shape": "icon", "icon": "clock", "inset": 2, "fill": "#FFFFFF"}]},
        "play_rays": {"size": [560, 560], "layers": [
            {"shape": "star", "points": 12, "innerRatio": 0.08, "inset": 0,
             "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                      "stops": ["#FFE680C0", "#FFD23F60", "#FFD23F00"]}}]},
        "play_coin": {"size": [64, 64], "layers": [
            {"shape": "circle", "inset": 2, "fill": {"type": "radial", "center": [0.38, 0.34], "radius": 0.8,
                                                     "stops": ["#FFE08A", "#FFC83D", "#F2AE22"]},
             "stroke": {"color": "#E09A12", "width": 4}},
            {"shape": "circle", "inset": 14, "fill": "none", "stroke": {"color": "#E09A12B0", "width": 3}},
            {"shape": "star", "points": 5, "innerRatio": 0.48, "radius": 1, "box": [0.31, 0.3, 0.38, 0.38],
             "fill": "#E09A12D0"}]},
        "play_gold_pill": {"size": [300, 84], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 42, "fill": "#EEF0FA", "stroke": {"color": "#FFC83D", "width": 3}}]},
        "play_fail_face": {"size": [200, 200], "layers": [
            {"shape": "roundRect", "radius": 28, "box": [0.18, 0.12, 0.64, 0.76], "rotate": -8,
             "fill": "#FFF6E0", "stroke": {"color": "#C9B98F", "width": 4}},
            {"shape": "icon", "icon": "cross", "box": [0.32, 0.3, 0.36, 0.4], "fill": "#FF5A5F"}]},
        "play_popup": {"size": [420, 160], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 28, "fill": "#1B1F4AE6", "stroke": {"color": "#FFD23F", "width": 3}}]},
        "play_spark": {"size": [24, 24], "layers": [
            {"shape": "star", "points": 4, "innerRatio": 0.3, "fill": "#FFF6C8"}]},
    })
    return {"palette": PALETTE, "templates": templates(), "sprites": s}


# ---------------------------------------------------------------- HUD

def click(method, argument=None, target="."):
    call = {"target": target, "method": method}
    if argument is not None:
        call["argument"] = argument
    return {"type": "Button", "onClick": [call]}


def lang(zh, en):
    return c.lang_text((zh, en))


def burst(name, colour, count=10, active=True):
    """A one-shot sparkle burst (played by code)."""
    return node(name, rect((0, 0), (10, 10)), [{
        "type": "ParticleEmitter", "sprite": "play_spark", "playOnAwake": False, "burstCount": count,
        "maxParticles": count, "duration": 0.1, "lifetime": [0.4, 0.6], "speed": [120, 220],
        "startSize": [18, 26], "endSize": [0, 4], "startColor": colour, "endColor": colour + "00"}],
        active=active)


def menu_button(name, pos, sprite, argument, children=None, extra=()):
    return node(name, rect(pos, (84, 84)), [image(sprite, True), click("buttonCallback", argument, ".")] +
                list(extra), children)


def star_bar():
    track_x, width = 60, 380
    stars = []
    for i, fill in enumerate((0.25, 0.5, 0.75)):
        x = -width / 2 + width * fill
        at = "up/starBar/stars/star%d/" % (i + 1)
        stars.append(node("star%d" % (i + 1), rect((x, 2), (52, 52)),
                          [{"type": "ZaPi_GameStarItem", "img": at + "on", "show": at + "show", "hide": at + "hide"}], [
            node("off", stretch(), [image("play_star_off")]),
            node("on", stretch(), [image("play_star_on")]),
            burst("show", "#FFE680"), burst("hide", "#A7ABC9", 6)]))
    return node("starBar", rect((0, -52), (600, 60)), [
        {"type": "ZaPi_ProgreshDownManager", "starPa": "up/starBar/stars", "slider": "up/starBar/track/fill",
         "lab_time": "up/starBar/lab_time"}], [
        node("clock", rect((-262, 0), (36, 36)), [image("play_clock")]),
        node("lab_time", rect((-196, 0), (92, 44)),
             [c.text("hud_small", "2:30", fontSize=28, alignment="MiddleLeft", bestFit=True, minSize=16, maxSize=28)]),
        node("track", rect((track_x, 0), (width, 28)), [image("play_starbar_track")], [
            node("fill", stretch(), [image("play_starbar_fill", imageType="Filled", fillMethod="Horizontal",
                                           fillAmount=1)])]),
        node("stars", rect((track_x, 0), (width, 60)), None, stars),
    ])


def prop_button(prop_type, guide_type, name, icon, top, bottom, texts):
    path = "down/" + name + "/"
    return node(name, rect((-210 + 210 * prop_type, -87), (124, 128)), [
        image("play_" + "prop_" + name[4:], True),
        click("OnClick", None, path[:-1]),
        {"type": "ZaPi_OperateButton", "propType": prop_type, "guideType": guide_type, "hasNum": path + "hasNum",
         "btn_add": path + "btn_add", "img_lock": path + "img_lock", "tipObj": path + "tipObj",
         "btnShader": path + "btnShader"}], [
        node("tipObj", rect((0, -34), (116, 32)), None, [
            node("name", stretch(), [c.text("button_small", texts[1], fontSize=22, bestFit=True, minSize=14,
                                            maxSize=22), lang(*texts)])]),
        node("img_lock", stretch(), [image("play_lock")], active=False),
        node("btnShader", stretch(), [{"type": "ZaPi_btnShader", "slider": path + "btnShader/fill"}], [
            node("fill", stretch(), [image("play_shader", imageType="Filled", fillMethod="Radial360", fillAmount=1)])],
             active=False),
        node("hasNum", rect((50, 52), (46, 46)), [image("play_badge_count")], [
            node("lab", stretch(), [c.text("badge", "1")])]),
        node("btn_add", rect((46, 54), (56, 40)), [image("play_badge_video")], active=False),
    ])


def game_ui():
    up = node("up", rect((0, -88), (720, 176), anchor=(0.5, 1)), None, [
        node("bg", stretch(), [image("play_topbar")]),
        menu_button("btn_pause", (-296, 14), "play_btn_pause", "pause"),
        node("lab_level", rect((0, 16), (300, 60)), [image("play_level_pill")], [
            node("text", stretch(), [c.text("hud_small", "", fontSize=36, bestFit=True, minSize=16, maxSize=36),
                                     {"type": "ZaPi_i18nLabel", "key": "levelx", "params": ["1", "1"]}])]),
        menu_button("btn_guide", (196, 14), "play_btn_guide", "guide"),
        menu_button("btn_task", (296, 14), "play_btn_task", "task", [
            node("taskTip", rect((30, 30), (32, 32)), [image("play_task_dot"),
                                                       {"type": "ZaPi_ActionNode", "aniType": "SHAKE"}],
                 active=False)], extra=[{"type": "ZaPi_TaskFinishedAni"}]),
        star_bar(),
    ])
    down = node("down", rect((0, 173), (720, 346), anchor=(0.5, 0)), None, [
        prop_button(*p) for p in PROPS])
    click_template = node("clickSkePre", rect((0, 0), (120, 120)), [
        {"type": "ZaPi_ClickSke", "ske": "clickSkePre", "effet": "clickSkePre/spark"},
        {"type": "SkeletalAnimation", "data": "common/skeletons/star_burst"}], [
        burst("spark", "#FFF6C8", 8)], active=False)
    return node("GameUI", stretch(), [
        {"type": "ZaPi_GameUIManager", "lab_level": "up/lab_level/text", "up": "up", "down": "down",
         "btn_recall": "down/btn_recall", "btn_hint": "down/btn_hint", "btn_refresh": "down/btn_refresh",
         "taskTip": "up/btn_task/taskTip", "clickSkePa": "clickSkePa", "clickSkePre": "clickSkePre"}], [
        up, down, node("clickSkePa", stretch()), click_template])


def consume_ui():
    """The timed mode's screen (no scene of the module loads it): the top bar with the time bar, the best
    score under its title, the target counter and the new-best mark; the bottom bar with the hint and the
    time prop. The screen's controller moves the bars and sizes the time bar from its left end."""
    width = 356
    up = node("up", rect((0, 0), (720, 176), anchor=(0.5, 1), pivot=(0.5, 1)), None, [
        node("bg", stretch(), [image("play_topbar")]),
        menu_button("btn_return", (-296, 14), "button_round_back", "return"),
        node("consumeNumTitle", rect((0, 16), (300, 60)), [image("play_level_pill")], [
            node("des", rect((-40, 0), (190, 52)), [
                c.text("hud_small", "", fontSize=28, alignment="MiddleRight", bestFit=True, minSize=14, maxSize=28),
                {"type": "ZaPi_i18nLabel", "key": "theHightestScore", "params": [""]}]),
            node("score", rect((108, 0), (90, 52)), [
                c.text("hud_small", "0", fontSize=36, alignment="MiddleLeft", bestFit=True, minSize=16, maxSize=36)]),
        ]),
        node("des_newRecorder", rect((196, 16), (72, 72)), [image("play_star_on")], active=False),
        node("starDragPa", rect((0, -52), (720, 60)), None, [
            node("clock", rect((-226, 0), (36, 36)), [image("play_clock")]),
            node("track", rect((0, 0), (width, 28)), [image("play_starbar_track")], [
                node("slider_time", rect((-width / 2, 0), (width, 20), pivot=(0, 0.5)),
                     [image("play_starbar_fill")]),
                node("sliderEffect", rect((width / 2, 0), (44, 44)), [image("play_spark")]),
            ]),
            node("pig_value", rect((240, 0), (96, 48)), [image("play_badge_count")], [
                node("lab", stretch(), [c.text("badge", "0")])]),
        ]),
    ])
    down = node("down", rect((0, 0), (720, 346), anchor=(0.5, 0), pivot=(0.5, 0)), None, [
        node("btn_hint", rect((-110, -87), (124, 128)), [image("play_prop_hint", True), click("buttonCallback", "hint")]),
        node("btn_time", rect((110, -87), (124, 128)), [image("play_prop_shuffle", True),
                                                        click("buttonCallback", "timeAdd")]),
    ])
    return node("ConsumeUI", stretch(), [
        {"type": "ZaPi_ConsumerUIManager", "btn_hint": "down/btn_hint", "up": "up", "down": "down",
         "slider_time": "up/starDragPa/track/slider_time", "sliderEffect": "up/starDragPa/track/sliderEffect",
         "pig_value": "up/starDragPa/pig_value", "starDragPa": "up/starDragPa",
         "consumeNumTitle": "up/consumeNumTitle", "des_newRecorder": "up/des_newRecorder",
         "curScoreDes": "up/consumeNumTitle/des", "curScore": "up/consumeNumTitle/score"}], [up, down])


# ---------------------------------------------------------------- panels

def panel_root(kind, name, window, extra=None, children=()):
    comp = {"type": kind, "bg": "Backdrop", "window": "Window", "bgOpacity": 153, "popType": "Scale",
            "showTime": 0.25}
    comp.update(extra or {})
    return node(name, stretch(), [comp], [c.mask("Backdrop"), window] + list(children))


def star_slot(i, x, y, size):
    at = "Window/star%d/" % (i + 1)
    return node("star%d" % (i + 1), rect((x, y), (size, size)), [{"type": "ZaPi_gameEndStarItem", "ske": at + "burst",
                                                                  "img": at + "on"}], [
        node("off", stretch(), [image("play_star_big_off")]),
        node("on", stretch(), [image("play_star_big_on", color="#FFFFFF00")]),
        node("burst", rect((0, 0), (size, size)), [{"type": "SkeletalAnimation",
                                                     "data": "common/skeletons/star_burst"}])])


def win_panel():
    w, h = 600, 760
    window = c.dialog_window("Window", rect((0, -20), (w, h)), ("过关啦！", "Level complete!"), c.lang_text, [
        node("rotationImg", rect((0, 190), (520, 520)), [image("play_rays")]),
        node("ske", rect((0, 200), (400, 300)), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/win"}]),
        star_slot(0, -150, 170, 128), star_slot(1, 0, 210, 150), star_slot(2, 150, 170, 128),
        node("award", rect((0, 30), (300, 84)), [image("play_gold_pill"), {"type": "CanvasGroup", "alpha": 0}], [
            node("goldFrom", rect((-96, 0), (64, 64)), [image("play_coin")]),
            node("lab_getGold", rect((30, 0), (170, 72)),
                 [c.text("title_dark", "0", bestFit=True, minSize=20, maxSize=56)])]),
        c.button("btn_double", rect((0, -90), (380, 104)), "primary", ("5倍领取", "Claim x5"), c.lang_text,
                 [{"target": ".", "method": "buttonCallback", "argument": "double"}]),
        c.button("btn_next", rect((0, -210), (320, 92)), "secondary", ("下一关", "Next level"), c.lang_text,
                 [{"target": ".", "method": "buttonCallback", "argument": "nextLevel"}]),
        c.button("btn_home", rect((0, -318), (240, 76)), "secondary_small", ("返回首页", "Home"), c.lang_text,
                 [{"target": ".", "method": "buttonCallback", "argument": "returnHome"}]),
    ])
    window["overrides"]["BtnClose"] = {"active": False}
    # The video button carries its icon, its count-down and its attention pulse.
    double = window["children"][6]
    double["children"] = [
        node("shine", rect((0, 4), (372, 88)), [{"type": "ShineEffect", "color": "#FFFFFF70", "width": 56,
                                                  "angle": 20, "duration": 0.9, "interval": 1.8, "loop": True,
                                                  "autoPlay": True, "raycastTarget": False}]),
        node("icon", rect((-140, 4), (52, 40)), [image("play_badge_video")]),
        node("btnShader", stretch(), [{"type": "ZaPi_btnShader", "slider": "Window/btn_double/btnShader/fill"}], [
            node("fill", stretch(), [image("white", color="#0B0E3AA0", imageType="Filled", fillMethod="Horizontal",
                                           fillAmount=1)])], active=False)]
    double["components"].append({"type": "ZaPi_btnAni", "isPlayAwake": False})
    coin_counter = c.coin_counter("coinCounter", rect((-210, 560), (230, 64)),
                                  [{"type": "VoskarSDK_CoinLable", "txt": "coinCounter/Amount"}])
    return panel_root("ZaPi_succesPanel", "successPanel", window, {
        "btnShowArr": ["Window/btn_double", "Window/btn_next", "Window/btn_home"],
        "btnAni": "Window/btn_double", "btnShader": "Window/btn_double/btnShader",
        "lab_getGold": "Window/award/lab_getGold", "goldFrom": "Window/award/goldFrom",
        "goldTo": "coinCounter", "rotationImg": "Window/rotationImg",
        "starArr": ["Window/star1", "Window/star2", "Window/star3"], "ske": "Window/ske",
        "awardCanvasGroup": "Window/award"}, [coin_counter])


def fail_panel():
    w, h = 600, 680
    window = c.dialog_window("Window", rect((0, 0), (w, h)), ("挑战失败", "Out of space"), c.lang_text, [
        node("ske", rect((0, 170), (300, 240)), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/fail"}]),
        node("lab_des", rect((0, 30), (520, 80)),
             [c.text("body_dark", "", alignment="MiddleCenter", bestFit=True, minSize=16, maxSize=28),
              lang("槽位满了，差一点就成功了！", "The bar is full. So close!")]),
        c.button("btn_revive", rect((0, -70), (380, 100)), "primary", ("复活继续", "Revive"), c.lang_text,
                 [{"target": ".", "method": "ButtonClick", "argument": "revive"}]),
        c.button("btn_reset", rect((0, -180), (320, 92)), "secondary", ("重新开始", "Replay"), c.lang_text,
                 [{"target": ".", "method": "ButtonClick", "argument": "reset"}]),
        c.button("btn_return", rect((0, -276), (240, 76)), "secondary_small", ("返回首页", "Home"), c.lang_text,
                 [{"target": ".", "method": "ButtonClick", "argument": "return"}]),
        burst("rain", "#9FB4FF", 24),
    ])
    window["overrides"]["BtnClose"] = {"active": False}
    revive = window["children"][2]
    revive["children"] = [node("icon", rect((-140, 4), (52, 40)), [image("play_badge_video")]),
                          node("btnShader", stretch(), [{"type": "ZaPi_btnShader",
                                                         "slider": "Window/btn_revive/btnShader/fill"}], [
                              node("fill", stretch(), [image("white", color="#0B0E3AA0", imageType="Filled",
                                                             fillMethod="Horizontal", fillAmount=1)])],
                               active=False)]
    return panel_root("ZaPi_failPanel", "failPanel", window, {
        "btnShowArr": ["Window/btn_revive", "Window/btn_reset", "Window/btn_return"], "ske": "Window/ske",
        "rain": "Window/rain", "btnShader": "Window/btn_revive/btnShader"})


def buy_panel():
    w, h = 560, 600
    window = c.dialog_window("Window", rect((0, 0), (w, h)), ("道具不足", "Out of props"), c.lang_text, [
        node("icon", rect((0, 130), (150, 150)), [image("play_prop_undo", preserveAspect=True)]),
        node("lab_des", rect((0, 10), (480, 70)),
             [c.text("body_dark", "", alignment="MiddleCenter", bestFit=True, minSize=16, maxSize=28),
              lang("买一个，或看视频免费领取", "Buy one, or watch a video")]),
        c.button("btn_buy", rect((0, -90), (320, 96)), "primary", ("100 购买", "100 Buy"),
                 on_click=[{"target": ".", "method": "buttonCallback", "argument": "buy"}]),
        c.button("btn_free", rect((0, -200), (320, 88)), "secondary", ("免费领取", "Get it free"), c.lang_text,
                 [{"target": ".", "method": "buttonCallback", "argument": "free"}]),
    ], close_call=[{"target": ".", "method": "buttonCallback", "argument": "close"}])
    buy = window["children"][2]
    buy["children"] = [node("coin", rect((-116, 4), (48, 48)), [image("play_coin")])]
    buy["overrides"]["Label"]["rect"] = {"stretch": True, "offsetMin": [60, 0], "offsetMax": [-12, 0]}
    free = window["children"][3]
    free["children"] = [node("icon", rect((-116, 4), (52, 40)), [image("play_badge_video")])]
    free["overrides"]["Label"]["rect"] = {"stretch": True, "offsetMin": [60, 0], "offsetMax": [-12, 0]}
    return panel_root("ZaPi_buyPanel", "buyPropPanel", window, {
        "lab_gold": "Window/btn_buy/Label", "icon": "Window/icon"})


def reward_popup():
    item = node("item", rect((0, 0), (120, 120)), [{"type": "ZaPi_GetPropItem", "img": "item/img", "lab": "item/lab"}], [
        node("img", rect((0, 10), (82, 83)), [image("play_prop_undo", preserveAspect=True)]),
        node("lab", rect((0, -38), (120, 36)), [c.text("hud_small", "x1", fontSize=28)])], active=False)
    return node("getPropShow", rect((0, 0), (460, 180)), [
        image("play_popup"),
        {"type": "ZaPi_GetPropShow", "getPropItemPre": "item", "itemPa": "items", "initPos": [0, 300]}], [
        node("items", rect((0, 0), (420, 150)), [{"type": "HorizontalLayoutGroup", "spacing": 40,
                                                   "childAlignment": "MiddleCenter",
                                                   "childControlWidth": False, "childControlHeight": False,
                                                   "childForceExpandWidth": False,
                                                   "childForceExpandHeight": False}]),
        item])


# ---------------------------------------------------------------- skeletons

def part(name, sprite, size, position=(0, 0), alpha=1.0):
    return {"name": name, "sprite": sprite, "size": list(size), "position": list(position), "alpha": alpha}


def keys(*pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def win_skeleton():
    """A bright flash and a ring of sparkles that burst once ("animation0"), then a slow glitter loop."""
    sparks = [part("spark%d" % i, "play_spark", (36, 36), (0, 0), 0) for i in range(8)]
    import math
    burst_parts = {"flash": {"scale": keys((0, [0.2, 0.2]), (0.25, [1.3, 1.3]), (0.6, [1.6, 1.6])),
                             "alpha": keys((0, 0.9), (0.6, 0))}}
    loop_parts = {}
    for i in range(8):
        a = 2 * math.pi * i / 8
        out = [round(170 * math.cos(a), 1), round(120 * math.sin(a), 1)]
        burst_parts["spark%d" % i] = {"move": keys((0, [0, 0]), (0.6, out)), "alpha": keys((0, 1), (0.6, 0.8))}
        loop_parts["spark%d" % i] = {"move": keys((0, out), (1.2, out)),
                                     "alpha": keys((0, 0.8), (0.3 + 0.1 * (i % 4), 0.2), (1.2, 0.8))}
    return {"parts": [part("flash", "circle", (200, 200), (0, 0), 0)] + sparks,
            "animations": {"animation0": {"duration": 0.6, "parts": burst_parts},
                           "animation1": {"duration": 1.2, "parts": loop_parts}}}


def fail_skeleton():
    """The crossed tile wobbling in ("animation0"), then swaying ("animation1")."""
    return {"parts": [part("tile", "play_fail_face", (200, 200))],
            "animations": {"animation0": {"duration": 0.5, "parts": {"tile": {
                "scale": keys((0, [0.4, 0.4]), (0.3, [1.1, 1.1]), (0.5, [1, 1]))}}},
                           "animation1": {"duration": 2.0, "parts": {"tile": {
                               "rotate": keys((0, 0), (0.5, 6), (1.5, -6), (2.0, 0))}}}}}


# ---------------------------------------------------------------- output

def main():
    write_json(os.path.join(ROOT, "sprites_play.json"), sprites())
    write_template(os.path.join(ROOT, "prefab", "mount", "GameUI.json"), game_ui())
    for name, panel in (("successPanel", win_panel()), ("failPanel", fail_panel()),
                        ("buyPropPanel", buy_panel())):
        write_template(os.path.join(ROOT, "prefab", "layer", name + ".json"), panel)
    write_template(os.path.join(ROOT, "prefab", "other", "getPropShow.json"), reward_popup())
    write_template(os.path.join(ROOT, "prefab", "modes", "consumeUI.json"), consume_ui())
    write_json(os.path.join(ROOT, "prefab", "other", "gold.json"), {"template": "VoskarSDK/prefab/other/gold"})
    write_json(os.path.join(ROOT, "skeletons", "win.json"), win_skeleton())
    write_json(os.path.join(ROOT, "skeletons", "fail.json"), fail_skeleton())


if __name__ == "__main__":
    main()
