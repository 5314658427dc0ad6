#!/usr/bin/env python3
"""Writes the block hub's content under resources/Q5_BLOCK: scenes, dialog and item templates, the task and
store configuration, skeleton data, sound descriptions and the hub's sprite sheet. Run from the repo root."""
import json
import os

from content_kit import compose as c
from content_kit.files import write_template
from content_kit.widgets import (anchor_rect as rect, canvas, click, fit_label_of as label_of, fit_text as text, node,
                                 stretch_rect as stretch)

ROOT = "resources/Q5_BLOCK"
label = label_of("Q5_BLOCK_i18nLabel")


def write(path, data):
    # Dialog panels are instances of the shared DialogWindow prefab, under the names the hub's code uses.
    write_template(os.path.join(ROOT, path), c.instance_dialogs(data))


def image(sprite, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def button(name, pos, size, sprite, target, method, argument=None, key=None, label_size=34, anchor=(0.5, 0.5),
           children=None, active=True):
    if key:
        return labelled(name, rect(pos, size, anchor), sprite, click(target, method, argument), key, label_size,
                        children=children, active=active)
    return node(name, rect=rect(pos, size, anchor), components=[image(sprite, True), click(target, method, argument)],
                children=children, active=active)


def labelled(name, r, sprite, call, key, size, label_rect=None, components=(), children=None, active=True,
             **label_fields):
    """A button of the shared Button prefab in the hub's own picture, its Label showing `key`."""
    fitted, key_label = label(key, size, **label_fields)
    return c.drawn_button(name, r, sprite, call, fitted, key_label, label_rect, components, children, active)


def close_button(name, r, target, method, argument=None, active=True):
    return c.close_button(name, r, click(target, method, argument)["onClick"], active)


def dialog(name, component, panel_size, title_key, panel_children, root_extra=None, close=None, title=None):
    """A dialog root with "mask" and "panel"; the panel carries a ribbon title (or the picture `title` in the
    ribbon's place) and a close button."""
    comps = [component] if component else []
    comps += root_extra or []
    kids = [title or node("Title", rect=rect((0, panel_size[1] / 2 - 6), (440, 104), (0.5, 0.5)),
                          components=[image("ribbon")],
                          children=[node("Text", rect=rect((0, 14), (360, 64)), components=label(title_key, 40))])]
    if close:
        kids.append(close_button("btnClose", rect((-24, -24), (76, 76), (1, 1), (1, 1)), close[0], close[1]))
    return node(name, rect=stretch(), components=comps, children=[
        node("mask", rect=stretch(), components=[image("white", True, color="#000000")]),
        node("panel", rect=rect((0, 0), panel_size), components=[image("hub_panel")], children=kids + panel_children),
    ])


# ---------------------------------------------------------------- sprites

def sprites():
    def icon(name, color):
        return {"template": "icon", "args": {"name": name, "color": color}}

    def block(color):
        return {"template": "block", "args": {"color": color}}

    def track(color):
        return {"size": [180, 72], "scale": "fit", "layers": [
            {"shape": "roundRect", "radius": 36,
             "fill": {"type": "linear", "angle": 90, "stops": [{"color": color, "darken": 0.12}, color]},
             "bevel": {"size": 3, "light": -0.2, "dark": 0.0}}]}

    sheet = {
        "prop_singleCube": block("orange"),
        "prop_rotateCube": icon("rotate", "cyan"),
        "prop_pliers": icon("pliers", "pink"),
        "prop_magnet": icon("magnet", "red"),
        "switch_on": track("green"),
        "switch_off": track("#A7ABC9"),
        # Dialog cards are opaque so the screen behind never shows through their text.
        "hub_panel": {"size": [560, 640], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 16, "fill": "#FFFFFF", "bevel": {"size": 4, "light": 0, "dark": 0.1}}]},
        "knob": {"size": [56, 56], "layers": [{"shape": "circle", "inset": 2, "fill": "white",
                                               "stroke": {"color": "#D5D8EC", "width": 2}}]},
        "mode_classic": block("yellow"),
        "mode_hard": icon("lightning", "yellow"),
        "mode_time": icon("clock", "yellow"),
        "mode_sudoku": block("purple"),
        "hub_task": icon("check", "green"),
        "hub_sign": icon("star", "star"),
        "hub_store": icon("coin", "gold"),
        "hub_more": icon("play", "cyan"),
        "task_login": icon("home", "blue"),
        "task_online": icon("clock", "cyan"),
        "task_coin": icon("coin", "gold"),
        "task_bomb": icon("bomb", "red"),
        "task_record": icon("star", "star"),
        "task_props": icon("plus", "purple"),
        "task_clear": icon("check", "green"),
        "task_gem": icon("star", "pink"),
        "task_sign": icon("lock", "orange"),
        "task_pliers": icon("pliers", "pink"),
        "row_card": {"size": [760, 190], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "fill": "#EEF0FB", "bevel": {"size": 4, "light": 0, "dark": 0.12}}]},
        "day_cell": {"size": [104, 104], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 16, "fill": "#FFF6E0", "bevel": {"size": 3, "light": 0, "dark": 0.15}}]},
        "day_choose": {"size": [112, 112], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "fill": "none", "stroke": {"color": "green", "width": 6}}]},
        "tab_on": {"template": "button", "args": {"top": "orange", "bottom": "#E07B00", "dark": "#A85C00"}},
        "tab_off": {"template": "button", "args": {"top": "#C9CCE3", "bottom": "#A7ABC9", "dark": "#7E83A8"}},
        # Award amounts sit on a pill as wide as three digits.
        "amount_pill": {"size": [84, 36], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 18, "fill": "#1B1F4A", "stroke": {"color": "white", "width": 3}}]},
        # Picture puzzle: three tiles of a square and the fourth sliding into place.
        "more_puzzle": {"size": [64, 64], "layers": [
            {"shape": "roundRect", "radius": 6, "box": [0.04, 0.04, 0.42, 0.42], "fill": "white"},
            {"shape": "roundRect", "radius": 6, "box": [0.54, 0.04, 0.42, 0.42], "fill": "white"},
            {"shape": "roundRect", "radius": 6, "box": [0.04, 0.54, 0.42, 0.42], "fill": "white"},
            {"shape": "roundRect", "radius": 6, "box": [0.58, 0.58, 0.4, 0.4], "fill": "yellow",
             "stroke": {"color": "#1B1F4A", "width": 2}}]},
        "gift_box": {"size": [160, 160], "layers": [
            {"shape": "roundRect", "radius": 14, "box": [0.1, 0.38, 0.8, 0.56], "fill": "red"},
            {"shape": "roundRect", "radius": 10, "box": [0.04, 0.24, 0.92, 0.2], "fill": "red_dark"},
            {"shape": "roundRect", "radius": 4, "box": [0.44, 0.24, 0.12, 0.7], "fill": "yellow"},
            {"shape": "circle", "box": [0.28, 0.06, 0.2, 0.2], "fill": "yellow"},
            {"shape": "circle", "box": [0.52, 0.06, 0.2, 0.2], "fill": "yellow"}]},
        "hand": {"size": [96, 120], "layers": [
            {"shape": "roundRect", "radius": 16, "box": [0.36, 0, 0.28, 0.6], "fill": "#FFE3C2",
             "stroke": {"color": "#B07A4C", "width": 3}},
            {"shape": "roundRect", "radius": 28, "box": [0.14, 0.42, 0.76, 0.58], "fill": "#FFE3C2",
             "stroke": {"color": "#B07A4C", "width": 3}}]},
        # A stage curtain: pleats of light and shade, a valance with a gold cord at the top, a gold hem.
        "curtain_half": {"size": [420, 1400], "layers": [
            {"fill": {"type": "linear", "angle": 0,
                      "stops": ["#8E1F2A", "#D9434D", "#A12632", "#E2545C", "#A12632", "#D9434D", "#A12632",
                                "#E2545C", "#8E1F2A"]}},
            {"shape": "rect", "box": [0, 0, 1, 0.1],
             "fill": {"type": "linear", "angle": 90, "stops": ["#6E1520", "#9E2530"]}},
            {"shape": "rect", "box": [0, 0.094, 1, 0.012], "fill": "#FFD23F"},
            {"shape": "rect", "box": [0, 0.9, 1, 0.1],
             "fill": {"type": "linear", "angle": 90, "stops": ["#00000000", "#00000044"]}},
            {"shape": "rect", "box": [0, 0.972, 1, 0.028], "fill": "#FFD23F"}]},
    }
    # The classic block mode's pooled board effects (its templates live in this folder too).
    sheet.update({
        "classic_block_light": block("#FFE27A"),
        "classic_block_dark": block("#5A5F8F"),
        "classic_shadow": {"size": [72, 72], "layers": [
            {"shape": "roundRect", "radius": 8, "inset": 3, "fill": "#FFFFFF40",
             "stroke": {"color": "#FFFFFFA0", "width": 3}}]},
        "classic_tip": {"size": [72, 72], "layers": [
            {"shape": "roundRect", "radius": 8, "inset": 1, "fill": "#FFD23F30",
             "stroke": {"color": "#FFD23F", "width": 4}}]},
        "classic_flash": {"size": [72, 72], "layers": [{"shape": "roundRect", "radius": 10, "fill": "#FFFFFFB0"}]},
        "classic_spark": {"size": [48, 48], "layers": [
            {"shape": "star", "points": 4, "innerRatio": 0.35, "fill": "#FFF6C0"}]},
        "classic_wave": {"size": [72, 72], "layers": [
            {"shape": "roundRect", "radius": 12, "inset": 6, "fill": "#7C83FF70"}]},
    })
    write("sprites.json", {"sprites": sheet})


# ---------------------------------------------------------------- scenes

def coin_counter(name, pos, anchor=(0, 1), pivot=(0, 0.5)):
    return {"template": "Q5_BLOCK/prefab/item/coinItem", "name": name, "rect": rect(pos, (230, 64), anchor, pivot)}


def coin_item():
    write("prefab/item/coinItem.json", coin_item_node())


def coin_item_node():
    return node("coinItem", rect=rect((0, 0), (230, 64)),
                components=[image("bar_track"), {"type": "Q5_BLOCK_CoinItem", "numLab": "num", "addBtn": "btnAdd"}], children=[
        node("icon", rect=rect((10, 0), (56, 56), (0, 0.5), (0, 0.5)), components=[image("coin")]),
        node("num", rect=rect((74, 0), (100, 50), (0, 0.5), (0, 0.5)), components=[text("0", 36, bold=True, align="MiddleLeft")]),
        node("btnAdd", rect=rect((-6, 0), (52, 52), (1, 0.5), (1, 0.5)),
             components=[image("button_primary", True), click(".", "addClickCall")],
             children=[node("plus", rect=rect((0, 0), (34, 34)), components=[image("icon_plus")])]),
    ])


def loading_scene():
    write("scene/Loading.json", canvas(
        [{"type": "Q5_BLOCK_Loading", "bar": "barBg/bar", "jumpScene": "Q5_BLOCK_Home",
          "taskTxt": "Q5_BLOCK/config/task"}],
        [node("Background", rect=stretch(), components=[image("background")]),
         node("logo", rect=rect((0, 200), (300, 300)), components=[image("board")], active=False),
         node("blocks", rect=rect((0, 120), (360, 240)), components=None, children=[
             node("b%d" % i, rect=rect(((i % 4) * 90 - 135, (i // 4) * -90 + 45), (84, 84)),
                  components=[image("block_" + c), {"type": "Q5_BLOCK_TweenAction", "actionType": 1}])
             for i, c in enumerate(["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"])]),
         node("barBg", rect=rect((0, 260), (520, 40), (0.5, 0)), components=[image("bar_track")], children=[
             node("bar", rect=stretch(), components=[image("bar_fill", imageType="Filled", fillMethod="Horizontal", fillAmount=0.1)])]),
         node("tip", rect=rect((0, 320), (520, 50), (0.5, 0)), components=label("loading", 30))]))


def home_scene():
    modes = [("btnNormal", "normal", "home_normal", "button_primary", "mode_classic"),
             ("btnDifficult", "difficult", "home_difficult", "button_danger", "mode_hard"),
             ("btnTime", "timeMode", "home_time", "button_secondary", "mode_time"),
             ("btnSudoku", "sudoku", "home_sudoku", "button_primary", "mode_sudoku")]
    game_btns = []
    for i, (name, arg, key, sprite, icon) in enumerate(modes):
        game_btns.append(node(name, rect=rect((0, 187 - i * 125), (520, 110)),
                              components=[image(sprite, True), click(".", "btnCall", arg),
                               {"type": "Q5_BLOCK_TweenAction", "actionType": 1}] if i == 0 else
                              [image(sprite, True), click(".", "btnCall", arg)], children=[
            node("icon", rect=rect((40, 4), (72, 72), (0, 0.5), (0, 0.5)), components=[image(icon)]),
            node("Label", rect=rect((40, 4), (360, 80)), components=label(key, 40))]))
    assist = [("btnTask", "taskPage", "home_task", "hub_task", True),
              ("btnSign", "signPage", "home_sign", "hub_sign", True),
              ("btnStore", "storePage", "home_store", "hub_store", False),
              ("btnMore", "moreGame", "home_more", "hub_more", False)]
    assist_nodes = []
    for i, (name, arg, key, icon, dot) in enumerate(assist):
        kids = [node("icon", rect=rect((0, 16), (76, 76)), components=[image(icon)]),
                node("Label", rect=rect((0, -48), (136, 40)), components=label(key, 24))]
        if dot:
            kids.append(node("dot", rect=rect((-8, -8), (36, 36), (1, 1), (1, 1)), components=[image("badge")], active=False))
        assist_nodes.append(node(name, rect=rect((-255 + i * 170, 0), (150, 150)),
                                 components=[image("button_secondary", True), click(".", "btnCall", arg)], children=kids))
    deco = [node("d%d" % i, rect=rect((-210 + i * 60, 0), (56, 56)), components=[image("block_" + c)])
            for i, c in enumerate(["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"])]
    write("scene/Home.json", canvas(
        [{"type": "Q5_BLOCK_Home", "assistBtns": "btns", "GameBtns": "GameBtns", "moreBtn": "btns/btnMore"}],
        [node("Background", rect=stretch(), components=[image("background")]),
         node("logo", rect=rect((0, -260), (400, 200), (0.5, 1)), components=[image("board")], active=False),
         node("deco", rect=rect((0, -150), (480, 60), (0.5, 1)), components=None, children=deco),
         node("board", rect=rect((0, -275), (600, 170), (0.5, 1)), components=[image("board")], children=[
             node("row%d" % r, rect=rect((0, 32 - r * 62), (540, 56)), components=None, children=[
                 node("c%d" % c, rect=rect((-240 + c * 60, 0), (56, 56)),
                      components=[image(["block_cyan", "cell_empty", "block_yellow", "block_pink"][(r * 3 + c) % 4])])
                 for c in range(9)]) for r in range(2)]),
         coin_counter("coinShowItem", (24, -56)),
         node("btnSetting", rect=rect((-24, -56), (84, 84), (1, 1), (1, 0.5)),
              components=[image("button_round_settings", True), click(".", "btnCall", "setting")]),
         node("GameBtns", rect=rect((0, 33), (560, 520)), components=[{"type": "CanvasGroup"}], children=game_btns),
         node("btns", rect=rect((0, 140), (700, 160), (0.5, 0)), components=None, children=assist_nodes),
         node("age", rect=rect((80, 320), (104, 124), (0, 0), (0.5, 0.5)))]))


# ---------------------------------------------------------------- dialogs

def setting_dialog():
    rows = []
    for i, (key, icon, field) in enumerate([("setting_music", "icon_music", "musicSwitch"),
                                            ("setting_sound", "icon_sound", "effectSwitch"),
                                            ("setting_vibrate", "icon_vibrate", "shakeSwitch")]):
        rows.append(node(field, rect=rect((0, -170 - i * 120), (520, 100), (0.5, 1)), components=None, children=[
            node("icon", rect=rect((20, 0), (64, 64), (0, 0.5), (0, 0.5)), components=[image(icon, color="#3A86FF")]),
            node("Label", rect=rect((100, 0), (220, 60), (0, 0.5), (0, 0.5)),
                 components=label(key, 34, color="#1B1F4A", align="MiddleLeft", outline=False)),
            node("switch", rect=rect((-110, 0), (180, 72), (1, 0.5), (0.5, 0.5)),
                 components=[image("switch_on", True), click(".", "switchClick", str(i))], children=[
                node("knob", rect=rect((60, 4), (56, 56)), components=[image("knob")])])]))
    btns = [button("btnContinue", (0, -560), (400, 96), "button_primary", ".", "continueGame",
                   key="btn_continue", anchor=(0.5, 1)),
            button("btnRestart", (-105, -680), (190, 90), "button_secondary", ".", "restartGame",
                   key="btn_restart", label_size=30, anchor=(0.5, 1)),
            button("btnHome", (105, -680), (190, 90), "button_danger", ".", "homeClick",
                   key="btn_home", label_size=30, anchor=(0.5, 1)),
            button("btnLevels", (0, -790), (400, 90), "button_secondary", ".", "showLevelPage",
                   key="btn_levels", label_size=30, anchor=(0.5, 1), active=False)]
    comp = {"type": "Q5_BLOCK_Setting",
            "musicSwitch": ["panel/musicSwitch/switch", "panel/musicSwitch/switch/knob"],
            "effectSwitch": ["panel/effectSwitch/switch", "panel/effectSwitch/switch/knob"],
            "shakeSwitch": ["panel/shakeSwitch/switch", "panel/shakeSwitch/switch/knob"],
            "on_sf": "switch_on", "off_sf": "switch_off"}
    # The title is the localised picture "set".
    title = node("title", rect=rect((0, -70), (300, 90), (0.5, 1)),
                 components=[image("ribbon"), {"type": "Q5_BLOCK_i18nSprite", "key": "set"}])
    d = dialog("setting", comp, (600, 900), None, rows + [node("btns", rect=stretch(), components=None, children=btns)],
               close=(".", "continueGame"), title=title)
    # Switch clicks reach the dialog root from panel/<row>/switch.
    for row in rows:
        row["children"][2]["components"][1]["onClick"][0]["target"] = "."
    for b in btns:
        b["components"][1]["onClick"][0]["target"] = "."
    write("prefab/setting.json", d)


def more_dialog():
    games = [("target", "more_target", "button_primary", "icon_star"), ("bomb", "more_bomb", "button_danger", "icon_bomb"),
             ("puzzle", "more_puzzle", "button_secondary", "more_puzzle"), ("wuvo", "more_wood", "button_primary", "icon_arrow"),
             ("momv", "more_colour", "button_secondary", "block_yellow"), ("2048", "more_2048", "button_primary", "icon_plus"),
             ("dunel", "more_bubble", "button_secondary", "bubble_yellow"), ("pivra", "more_tile", "button_danger", "tile")]
    kids = []
    for i, (arg, key, sprite, icon) in enumerate(games):
        col, row = i % 2, i // 2
        kids.append(node("btn_" + arg, rect=rect((-128 + col * 256, -170 - row * 130), (240, 112), (0.5, 1)),
                         components=[image(sprite, True), click(".", "btnCall", arg)], children=[
            node("icon", rect=rect((22, 4), (52, 52), (0, 0.5), (0, 0.5)), components=[image(icon)]),
            node("Label", rect=rect((30, 4), (150, 60)), components=label(key, 28))]))
    write("prefab/moreGameDia.json", dialog("moreGameDia", {"type": "Q5_BLOCK_MoreGameDia"}, (600, 720),
                                            "more_title", kids, close=(".", "closeDia")))


def list_page(name, comp_type, title, tab_keys, extra_comp, extra_children, height=1080):
    """A page of two tabbed scrolling lists on a panel `height` tall (short lists take a shorter one)."""
    tabs = node("tabs", rect=rect((0, -140), (540, 90), (0.5, 1)), components=None, children=[
        node("tabclick1", rect=rect((-135, 0), (260, 84)), components=[image("tab_off", True), click(".", "tabClick", "1")],
             children=[node("Label", rect=stretch(), components=label(tab_keys[0], 30))]),
        node("tabclick2", rect=rect((135, 0), (260, 84)), components=[image("tab_off", True), click(".", "tabClick", "2")],
             children=[node("Label", rect=stretch(), components=label(tab_keys[1], 30))]),
        node("btnTab1", rect=rect((-135, 0), (260, 84)), components=[image("tab_on")], children=[node("Label", rect=stretch(), components=label(tab_keys[0], 30))]),
        node("btnTab2", rect=rect((135, 0), (260, 84)), components=[image("tab_on")], children=[node("Label", rect=stretch(), components=label(tab_keys[1], 30))],
             active=False),
        # The red dots come last, so the open tab's face never covers its own dot.
        node("dot1", rect=rect((-24, 23), (30, 30)), components=[image("badge")], active=False),
        node("dot2", rect=rect((246, 23), (30, 30)), components=[image("badge")], active=False)])

    def scroll(n):
        return node("scroll%d" % n, rect=rect((0, -90), (600, height - 220)),
                    components=[{"type": "ScrollRect", "content": "panel/scroll%d/viewport/content" % n,
                      "viewport": "panel/scroll%d/viewport" % n, "horizontal": False,
                      "vertical": True}], children=[
            node("viewport", rect=stretch(), components=[image("white", True, color="#FFFFFF00"), {"type": "Mask"}], children=[
                node("content", rect=rect((0, 0), (600, 860), (0.5, 1), (0.5, 1)),
                     components=[{"type": "CanvasGroup"},
                      {"type": "VerticalLayoutGroup", "spacing": -36, "childAlignment": "UpperCenter",
                       "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                       "childForceExpandHeight": False, "padding": [0, 0, 0, 0]},
                      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])], active=n == 1)

    comp = {"type": comp_type, "contentDay": "panel/scroll1/viewport/content",
            "contentAchieve": "panel/scroll2/viewport/content", "btnTab1": "panel/tabs/btnTab1",
            "btnTab2": "panel/tabs/btnTab2", "scrolls": ["panel/scroll1", "panel/scroll2"]}
    comp.update(extra_comp)
    root = node(name, rect=stretch(), components=[comp], children=[
        node("mask", rect=stretch(), components=[image("white", True, color="#00000099")]),
        # Low enough that the title ribbon clears the coin counter above it.
        node("panel", rect=rect((0, -40), (660, height)), components=[image("hub_panel")], children=[
            node("Title", rect=rect((0, height // 2 - 6), (440, 104)), components=[image("ribbon")],
                 children=[node("Text", rect=rect((0, 14), (360, 64)), components=label(title, 40))]),
            close_button("btnClose", rect((-16, -16), (76, 76), (1, 1), (1, 1)), ".", "closePage"),
            tabs, scroll(1), scroll(2)] + extra_children)])
    return root


def award_cell(name, icon_path_parent=True):
    """An award: a round tile with its picture at bg/icon and its amount at num/Text."""
    return node(name, rect=rect((0, 0), (120, 120), (0, 0.5), (0, 0.5)), components=None, children=[
        node("bg", rect=rect((0, 10), (100, 100)), components=[image("circle", color="#DDE2F7")],
             children=[node("icon", rect=rect((0, 0), (72, 72)), components=[image("icon_coin")])]),
        node("num", rect=rect((0, -48), (84, 36)), components=[image("amount_pill")],
             children=[node("Text", rect=stretch(), components=[text("0", 26, bold=True)])])], active=False)


def task_page():
    write("prefab/item/taskItem.json", node("taskItem", rect=rect((0, 0), (760, 190)),
        components=[image("row_card"), {"type": "Q5_BLOCK_TaskItem", "taskIcon": "icon", "desc": "desc", "proNum": "pro",
                             "btnGet": "btnGet", "btnGeted": "btnGeted", "btnUnGet": "btnUnGet",
                             "awardItem": "awards/awardItem", "awardBox": "awards"}], children=[
        node("icon", rect=rect((30, 0), (96, 96), (0, 0.5), (0, 0.5)), components=[image("task_login")]),
        # Wide enough that the longer English tasks keep the same type size as the rest.
        node("desc", rect=rect((150, 58), (430, 50), (0, 0.5), (0, 0.5)),
             components=[text("", 28, "#1B1F4A", True, "MiddleLeft", outline=False)]),
        node("pro", rect=rect((-40, 58), (120, 44), (1, 0.5), (1, 0.5)),
             components=[text("0/0", 30, "#3A86FF", True, "MiddleRight", outline=False)]),
        # Below the description, so the award tiles never cover its descenders.
        node("awards", rect=rect((150, -28), (320, 120), (0, 0.5), (0, 0.5)), components=None, children=[award_cell("awardItem")]),
        labelled("btnGet", rect((-30, -34), (190, 84), (1, 0.5), (1, 0.5)), "button_primary", click(".", "getClick"),
                 "btn_claim", 30),
        node("btnGeted", rect=rect((-30, -34), (190, 84), (1, 0.5), (1, 0.5)), components=[image("button_disabled")],
             children=[node("Label", rect=stretch(), components=label("btn_claimed", 28))], active=False),
        node("btnUnGet", rect=rect((-30, -34), (190, 84), (1, 0.5), (1, 0.5)), components=[image("button_secondary")],
             children=[node("Label", rect=stretch(), components=label("btn_unfinished", 26))], active=False)], active=False))
    write("prefab/taskPage.json", list_page("taskPage", "Q5_BLOCK_TaskPage", "task_title",
                                            ("task_tab_day", "task_tab_achieve"),
                                            {"taskItem": "panel/rowTemplate"},
                                            [{"template": "Q5_BLOCK/prefab/item/taskItem", "name": "rowTemplate",
                                              "active": False}]))


def store_page():
    write("prefab/item/storeItem.json", node("storeItem", rect=rect((0, 0), (760, 190)),
        components=[image("row_card"), {"type": "Q5_BLOCK_StoreItem", "itemValue": "value"}], children=[
        node("coin", rect=rect((40, 0), (110, 110), (0, 0.5), (0, 0.5)), components=[image("coin")]),
        node("value", rect=rect((180, 0), (240, 80), (0, 0.5), (0, 0.5)),
             components=[text("+0", 52, "#E09A12", True, "MiddleLeft", outline=False)]),
        node("btnVideo", rect=rect((-30, 0), (230, 96), (1, 0.5), (1, 0.5)),
             components=[image("button_primary", True), click(".", "VideoClick", "btnVideo")], children=[
            node("icon", rect=rect((24, 0), (44, 44), (0, 0.5), (0, 0.5)), components=[image("icon_play")]),
            node("Label", rect=rect((26, 0), (150, 60)), components=label("store_free", 36))])], active=False))
    write("prefab/item/exchangeItem.json", node("exchangeItem", rect=rect((0, 0), (760, 190)),
        components=[image("row_card"), {"type": "Q5_BLOCK_StoreItem", "priceLab": "btnBuy/price", "hasLab": "has/num",
                             "awardItem": "awards/awardItem", "awardBox": "awards"}], children=[
        node("awards", rect=rect((40, 6), (340, 120), (0, 0.5), (0, 0.5)), components=None, children=[award_cell("awardItem")]),
        node("has", rect=rect((-270, 50), (200, 40), (1, 0.5), (1, 0.5)), components=None, children=[
            # The label ends where the count starts.
            node("Label", rect=rect((0, 0), (140, 40), (0, 0.5), (0, 0.5)),
                 components=label("store_owned", 24, color="#1B1F4A", align="MiddleRight", outline=False, params=[" "])),
            node("num", rect=rect((146, 0), (50, 40), (0, 0.5), (0, 0.5)),
                 components=[text("0", 24, "#3A86FF", True, "MiddleLeft", outline=False)])]),
        node("btnBuy", rect=rect((-30, -10), (230, 96), (1, 0.5), (1, 0.5)),
             components=[image("button_secondary", True), click(".", "coinClick")], children=[
            node("icon", rect=rect((24, 0), (48, 48), (0, 0.5), (0, 0.5)), components=[image("coin")]),
            node("price", rect=rect((30, 0), (120, 60)), components=[text("0", 36, bold=True)])])], active=False))
    counter = coin_counter("coinShowItem", (24, -56), (0, 1), (0, 0.5))
    write("prefab/storePage.json", list_page("storePage", "Q5_BLOCK_StorePage", "store_title",
                                             ("store_tab_gift", "store_tab_exchange"),
                                             {"taskItem": "panel/rowTemplate", "exchangeItem": "panel/exchangeTemplate",
                                              "txt": "Q5_BLOCK/config/store"},
                                             [{"template": "Q5_BLOCK/prefab/item/storeItem", "name": "rowTemplate",
                                               "active": False},
                                              {"template": "Q5_BLOCK/prefab/item/exchangeItem",
                                               "name": "exchangeTemplate", "active": False}], height=960))
    # The coin counter sits on the page itself (the coin flights land on its icon).
    page = json.load(open(os.path.join(ROOT, "prefab/storePage.json")))
    page["children"].append(counter)
    write("prefab/storePage.json", page)


def sign_page():
    write("prefab/item/dayItem.json", node("dayItem", rect=rect((0, 0), (104, 104), (0, 1), (0.5, 0.5)),
        components=[image("day_cell", True), {"type": "Button"}], children=[
        node("Image", rect=rect((0, 0), (112, 112)), components=[image("day_choose")], active=False),
        node("dayNum", rect=rect((0, 0), (90, 60)), components=[text("1", 40, "#1B1F4A", True, outline=False)]),
        node("finish", rect=rect((26, -26), (48, 48)), components=[image("icon_check", color="#3DDC84")], active=False)], active=False))
    # Weekday initials from Sunday, in the player's language.
    week = [node("w%d" % i, rect=rect((75 + i * 120, -20), (110, 40), (0, 1)),
                 components=label("weekday_%d" % i, 30, "#7E83A8", outline=False)) for i in range(7)]
    root = node("signPage", rect=stretch(), components=[
        {"type": "Q5_BLOCK_SignPage", "daysContent": "panel/days", "curMonth": "panel/month",
         "dayItem": "panel/dayTemplate", "goBtn": "panel/btnGo", "box": "box"}], children=[
        node("mask", rect=stretch(), components=[image("white", True, color="#00000099")]),
        # Tall enough for six weeks of days and no more.
        node("panel", rect=rect((0, -40), (680, 940)), components=[image("hub_panel")], children=[
            node("Title", rect=rect((0, 464), (460, 104)), components=[image("ribbon")],
                 children=[node("Text", rect=rect((0, 14), (380, 64)), components=label("sign_title", 40))]),
            close_button("btnClose", rect((-16, -16), (76, 76), (1, 1), (1, 1)), ".", "btnCall", "back"),
            node("month", rect=rect((0, -92), (400, 56), (0.5, 1)), components=[text("", 40, "#3A86FF", True, outline=False)]),
            dict(node("week", rect=rect((-319, -138), (840, 40), (0.5, 1), (0, 1)), components=None, children=week), scale=0.76),
            node("days", rect=rect((-319, -125), (840, 720), (0.5, 1), (0, 1)), components=[{"type": "CanvasGroup"}]),
            {"template": "Q5_BLOCK/prefab/item/dayItem", "name": "dayTemplate", "active": False},
            node("tip", rect=rect((0, 190), (560, 50), (0.5, 0)),
                 components=label("sign_award", 26, color="#7E83A8", outline=False)),
            labelled("btnGo", rect((0, 70), (300, 100), (0.5, 0)), "button_primary", click(".", "btnCall", "chall"),
                     "sign_go", 40)]),
        node("box", rect=rect((250, -400), (110, 110)), components=[image("gift_box", True), click(".", "btnCall", "box")]),
        coin_counter("coinShowItem", (24, -56), (0, 1), (0, 0.5))])
    # Seven columns of 120 fit a 680-wide panel when the grid is scaled.
    for child in root["children"][1]["children"]:
        if child["name"] == "days":
            child["scale"] = 0.76
    write("prefab/signPage.json", root)


def gift_dialogs():
    write("prefab/openGift.json", node("openGift", rect=stretch(), components=[
        {"type": "Q5_BLOCK_OpenGift", "giftAnima": "box", "mask": "mask", "btnGet": "btnGet", "btnVideo": "btnVideo",
         "awardItem": "awardItem", "iconsf": ["coin", "prop_singleCube", "prop_rotateCube"]}], children=[
        node("mask", rect=stretch(), components=[image("white", True, color="#000000"), {"type": "CanvasGroup"}]),
        node("title", rect=rect((0, 460), (460, 104)), components=[image("ribbon")],
             children=[node("Text", rect=rect((0, 14), (380, 64)), components=label("gift_title", 40))]),
        node("box", rect=rect((0, 0), (360, 360)), components=[{"type": "SkeletalAnimation", "data": "Q5_BLOCK/skeletons/gift"}]),
        node("awardItem", rect=rect((0, 0), (120, 150)), components=None, children=[
            node("Image", rect=rect((0, 20), (100, 100)), components=[image("coin")]),
            node("Text", rect=rect((0, -50), (140, 50)), components=[text("x1", 36, bold=True)])], active=False),
        labelled("btnGet", rect((0, -300), (320, 100)), "button_secondary", click(".", "getClick"), "btn_claim", 36),
        labelled("btnVideo", rect((0, -420), (360, 104)), "button_primary", click(".", "videoClick", "btnVideo"),
                 "btn_double", 36, label_rect=rect((24, 0), (240, 70)),
                 components=[{"type": "Q5_BLOCK_TweenAction", "actionType": 2}], children=[
            node("icon", rect=rect((30, 0), (48, 48), (0, 0.5), (0, 0.5)), components=[image("icon_play")]),
            video_mask()])]))
    write("prefab/awardDia.json", dialog("awardDia", {"type": "Q5_BLOCK_AwardDia", "content": "panel/content",
                                                      "awardItem": "panel/awardItem", "btnSure": "panel/btnSure",
                                                      "btnAgain": "panel/btnAgain", "btnClose": "panel/btnClose"},
                                         (600, 620), "award_title", [
        node("content", rect=rect((0, 60), (520, 200)),
             components=[{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
               "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
               "childForceExpandHeight": False}]),
        node("awardItem", rect=rect((0, 0), (130, 170)), components=None, children=[
            node("bg", rect=rect((0, 20), (120, 120)), components=[image("circle", color="#DDE2F7")]),
            node("icon", rect=rect((0, 20), (84, 84)), components=[image("coin")]),
            node("num", rect=rect((0, -60), (130, 46)), components=[text("0", 36, "#1B1F4A", True, outline=False)])], active=False),
        button("btnSure", (0, -200), (320, 100), "button_primary", ".", "closeDia", key="btn_ok",
               active=False),
        labelled("btnAgain", rect((0, -200), (360, 104)), "button_primary", click(".", "videoClick", "panel/btnAgain"),
                 "btn_claim_again", 34, label_rect=rect((24, 0), (250, 70)),
                 components=[{"type": "Q5_BLOCK_TweenAction", "actionType": 2}], children=[
            node("icon", rect=rect((30, 0), (48, 48), (0, 0.5), (0, 0.5)), components=[image("icon_play")]),
            video_mask()], active=False),
        close_button("btnClose", rect((-24, -24), (76, 76), (1, 1), (1, 1)), ".", "closeDia", active=False)]))


def video_mask():
    return {"template": "Q5_BLOCK/prefab/item/videoBtnMask", "name": "videoBtnMask", "active": False}


def video_mask_item():
    write("prefab/item/videoBtnMask.json", video_mask_node())


def video_mask_node():
    return node("videoBtnMask", rect=stretch(), components=[image("white", True, color="#1B1F4AA0"),
                                            {"type": "Q5_BLOCK_VideoBtnMask", "pro": "pro", "time": 4}], children=[
        node("pro", rect=stretch(), components=[image("white", color="#FFFFFF55", imageType="Filled", fillMethod="Horizontal",
                                      fillAmount=1)])], active=False)


def mode_dialogs():
    # The revive offer and the best-score banner the block modes open; their components come with the modes.
    write("prefab/revive2.json", dialog("revive2", {"type": "Q5_BNormal_Revive2"}, (600, 860), "revive_title", [
        node("desc", rect=rect((0, 230), (520, 90)), components=label("revive_desc", 28, color="#1B1F4A", outline=False)),
        node("timer", rect=rect((0, 60), (200, 200)), components=[image("circle", color="#DDE2F7")], children=[
            node("timePro", rect=stretch(), components=[image("circle", color="#FF5A5F", imageType="Filled", fillMethod="Radial360",
                                              fillAmount=1)]),
            node("timeNum", rect=rect((0, 0), (160, 120)), components=[text("5", 64, bold=True)])]),
        node("scoreLab", rect=rect((0, -90), (400, 70)), components=[text("0", 52, "#3A86FF", True, outline=False)]),
        labelled("btnVideo", rect((0, -190), (380, 100)), "button_primary",
                 click(".", "videoRevive", "panel/btnVideo"), "revive_video", 36, children=[video_mask()]),
        labelled("btnCoin", rect((0, -295), (380, 90)), "button_secondary", click(".", "coinRevive"), "revive_coin", 28),
        node("btnCancel", rect=rect((0, -380), (300, 60)),
             components=[image("white", True, color="#FFFFFF00"), click(".", "cancelRevive")],
             children=[node("Label", rect=stretch(), components=label("no_thanks", 26, color="#7E83A8", outline=False))])]))
    write("prefab/bestScoreAnima.json", node("bestScoreAnima", rect=stretch(), components=None, children=[
        node("anima", rect=rect((0, 120), (500, 300)), components=[{"type": "SkeletalAnimation", "data": "Q5_BLOCK/skeletons/bestScore"},
                                                   {"type": "Q5_BLOCK_TweenAction", "actionType": 17}]),
        node("Label", rect=rect((0, 120), (500, 100)), components=label("new_best", 56, color="#FFD23F"))]))


def others():
    write("prefab/other/curtain.json", node("curtain", rect=stretch(), components=[
        {"type": "Q5_BLOCK_Curtain", "shader": "shader", "curtainSke": "ske"}], children=[
        node("shader", rect=stretch(), components=[image("white", True, color="#00000001")]),
        node("ske", rect=rect((0, 0), (720, 1280)), components=[{"type": "SkeletalAnimation", "data": "Q5_BLOCK/skeletons/curtain"}])],
        active=True))
    write("prefab/other/coinAnima.json", {"name": "Q5_TRUDO_CoinAnima", "layer": "UI", "rect": {"size": [720, 1280]},
        "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 20},
                       {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [720, 1280], "matchWidthOrHeight": 0}],
        "children": [node("Canvas2", rect=stretch(), components=[{"type": "Q5_BLOCK_CoinAnima", "coinItem": "Canvas2/wrap/coin"}], children=[
            node("wrap", rect=stretch(), components=None, children=[node("coin", rect=rect((0, 0), (56, 56)), components=[image("coin")], active=False)])])]})
    write("prefab/item/figer.json", node("figer", rect=rect((0, 0), (120, 150), (0.5, 0.5), (0.2, 0.9)), components=[
        {"type": "Q5_BLOCK_FigerAction", "anima": "."},
        {"type": "SkeletalAnimation", "data": "Q5_BLOCK/skeletons/finger"}], active=False))
    write("prefab/item/blockItem.json", node("blockItem", rect=rect((0, 0), (72, 72)), components=[
        image("block_blue"), {"type": "CanvasGroup"},
        {"type": "Q5_BLOCK_BlockItem", "sp_normal": "block_blue", "sp_dark": "button_disabled", "sp_light": "block_yellow",
         "icon": ".", "cang": "."}], children=[node("flash", rect=stretch(), components=[image("white", color="#FFFFFF80")], active=False)]))
    write("prefab/item/comboText.json", node("comboText", rect=rect((0, 0), (300, 100)), components=[
        {"type": "CanvasGroup"}, {"type": "Q5_BLOCK_ComboText", "comboText": "text", "comboCang": "."}], children=[
        node("text", rect=rect((0, 0), (300, 100)), components=[text("+0", 64, "#FFD23F", True)])]))


# ---------------------------------------------------------------- data

def configs():
    def task(tid, times, awards, icon, desc, users):
        return {"type": tid, "key": tid, "times": times, "award": [{"type": t, "value": v} for t, v in awards],
                "iconSf": icon, "descKey": desc, "userList": users, "descTip": "", "isShow": True}
    day = [task("login", 1, [("coin", 50)], "login", "task_desc_login", ["ALL"]),
           task("online_over_30m", 30, [("coin", 100)], "online", "task_desc_online", ["ALL"]),
           task("cost_coin_800", 800, [("coin", 150), ("singleCube", 1)], "coin", "task_desc_cost_coin", ["ALL"]),
           task("play_bomb_mode", 3, [("coin", 100)], "bomb", "task_desc_play_bomb", ["KAVUBOMB"]),
           task("new_record_every", 1, [("rotateCube", 1)], "record", "task_desc_new_record", ["KAVU", "KAVUSD"]),
           task("use_props_3", 3, [("coin", 80)], "props", "task_desc_use_props", ["KAVU"])]
    achieve = [task("clear_50", 50, [("coin", 200)], "clear", "task_desc_clear", ["KAVU"]),
               task("clear_500", 500, [("coin", 500), ("rotateCube", 2)], "clear", "task_desc_clear", ["KAVU"]),
               task("coll_gem_100", 100, [("coin", 300)], "gem", "task_desc_coll_gem", ["KAVUTG"]),
               task("sign_times_5", 5, [("coin", 300), ("singleCube", 2)], "sign", "task_desc_sign_times", ["KAVUTG"]),
               task("use_pliers_10", 10, [("pliers", 2)], "pliers", "task_desc_use_pliers", ["KAVUBOMB"])]
    write("config/task.json", {"day": day, "achieve": achieve})
    gift = [{"type": "coin_small", "price": 0, "gift": [{"type": "coin", "value": 100}]},
            {"type": "coin_mid", "price": 0, "gift": [{"type": "coin", "value": 200}]},
            {"type": "coin_big", "price": 0, "gift": [{"type": "coin", "value": 300}]}]
    exchange = [{"type": "single", "price": 50, "gift": [{"type": "singleCube", "value": 1}]},
                {"type": "rotate", "price": 150, "gift": [{"type": "rotateCube", "value": 1}]},
                {"type": "bundle", "price": 400, "gift": [{"type": "singleCube", "value": 3},
                                                          {"type": "rotateCube", "value": 2}]},
                {"type": "pliers", "price": 300, "gift": [{"type": "pliers", "value": 2}]}]
    write("config/store.json", {"gift": gift, "exchange": exchange})


def keys(channel, frames):
    return [{"time": t, "value": v} for t, v in frames]


def skeletons():
    def halves(closing):
        return {"left": {"move": keys("move", closing[0])}, "right": {"move": keys("move", closing[1])}}
    write("skeletons/curtain.json", {
        "parts": [{"name": "left", "position": [-550, 0], "size": [420, 1400], "sprite": "curtain_half"},
                  {"name": "right", "position": [550, 0], "size": [420, 1400], "sprite": "curtain_half"}],
        "animations": {
            "animation1": {"duration": 0.45, "parts": halves(([(0, [0, 0]), (0.45, [370, 0])],
                                                              [(0, [0, 0]), (0.45, [-370, 0])]))},
            "animation2": {"duration": 0.5, "parts": halves(([(0, [370, 0])], [(0, [-370, 0])]))},
            "animation3": {"duration": 0.45, "parts": halves(([(0, [370, 0]), (0.45, [0, 0])],
                                                              [(0, [-370, 0]), (0.45, [0, 0])]))}}})
    burst = [{"name": "ray%d" % i, "position": [0, 0], "size": [26, 220], "rotation": i * 45, "sprite": "white",
              "color": "#FFF1B8"} for i in range(8)]
    banner = {"ray%d" % i: {"alpha": keys("a", [(0, 0), (0.2, 0.45), (1.2, 0)]),
                            "scale": keys("s", [(0, [0.2, 0.2]), (0.4, [1, 1.4]), (1.2, [1.2, 1.8])])} for i in range(8)}
    write("skeletons/bestScore.json", {"parts": burst, "animations": {
        "animation_gxgg": {"duration": 1.2, "parts": banner},
        "animation_gcgg_1": {"duration": 1.2, "parts": banner}}})
    write("skeletons/finger.json", {
        "parts": [{"name": "hand", "position": [0, 0], "size": [96, 120], "sprite": "hand"}],
        "animations": {
            "dianji": {"duration": 0.8, "parts": {"hand": {"scale": keys("s", [(0, [1, 1]), (0.3, [0.85, 0.85]),
                                                                               (0.8, [1, 1])])}}},
            "anxia": {"duration": 0.25, "parts": {"hand": {"scale": keys("s", [(0, [1, 1]), (0.25, [0.85, 0.85])])}}},
            "songkai": {"duration": 0.25, "parts": {"hand": {"scale": keys("s", [(0, [0.85, 0.85]), (0.25, [1, 1])])}}}}})
    write("skeletons/gift.json", {
        "parts": [{"name": "glow", "position": [0, 0], "size": [340, 340], "sprite": "circle", "color": "#FFD23F"},
                  {"name": "box", "position": [0, 0], "size": [260, 260], "sprite": "gift_box"}],
        "animations": {
            "open1": {"duration": 0.3, "parts": {"box": {"scale": keys("s", [(0, [1, 1]), (0.15, [1.15, 0.85]),
                                                                             (0.3, [1, 1])])},
                                                 "glow": {"alpha": keys("a", [(0, 0)])}}},
            "open2": {"duration": 0.3, "parts": {"box": {"rotate": keys("r", [(0, 0), (0.1, 8), (0.2, -8), (0.3, 0)])},
                                                 "glow": {"alpha": keys("a", [(0, 0), (0.3, 0.6)])}}},
            "open3": {"duration": 1.2, "parts": {"glow": {"alpha": keys("a", [(0, 0.6), (0.6, 0.3), (1.2, 0.6)]),
                                                          "scale": keys("s", [(0, [1, 1]), (0.6, [1.1, 1.1]),
                                                                              (1.2, [1, 1])])}}},
            "xiaoshi": {"duration": 0.4, "parts": {"box": {"scale": keys("s", [(0, [1, 1]), (0.4, [0, 0])]),
                                                           "alpha": keys("a", [(0, 1), (0.4, 0)])},
                                                   "glow": {"alpha": keys("a", [(0, 0.6), (0.4, 0)])}}}}})


def sounds():
    effects = {
        "btn": {"wave": "square", "freq": 1200, "to": 900, "dur": 0.04, "vol": 0.3, "attack": 0.001, "release": 0.03},
        "task_show": {"gain": 0.4, "notes": [{"wave": "triangle", "note": "C6", "dur": 0.08},
                                             {"wave": "triangle", "note": "G6", "dur": 0.16, "release": 0.06}]},
        "get_panel": {"gain": 0.45, "notes": [{"wave": "triangle", "note": "E5", "dur": 0.08},
                                              {"wave": "triangle", "note": "G5", "dur": 0.08},
                                              {"wave": "triangle", "note": "C6", "dur": 0.22, "release": 0.1}]},
        "openshop": {"wave": "sine", "freq": 500, "to": 1100, "dur": 0.2, "vol": 0.35, "attack": 0.01, "release": 0.08},
        "coin": {"gain": 0.5, "notes": [{"wave": "square", "duty": 0.25, "note": "B5", "dur": 0.06},
                                        {"wave": "square", "duty": 0.25, "note": "E6", "dur": 0.2, "release": 0.08}]},
        "coins_collect": {"gain": 0.45, "notes": [{"wave": "square", "duty": 0.25, "note": n, "dur": 0.05}
                                                  for n in ["E6", "G6", "B6", "E7"]]},
        "bonus": {"gain": 0.45, "notes": [{"wave": "triangle", "note": n, "dur": 0.09} for n in ["C5", "E5", "G5", "C6"]]},
        "box_show": {"wave": "sine", "freq": 300, "to": 900, "dur": 0.35, "vol": 0.4, "attack": 0.02, "release": 0.15},
        "best_score": {"gain": 0.45, "notes": [{"wave": "triangle", "note": n, "dur": 0.12}
                                               for n in ["G5", "C6", "E6", "G6"]]},
    }
    for name, desc in effects.items():
        write("audio/%s.json" % name, desc)
    bg = json.load(open("resources/common/audio/bg.json"))
    write("audio/bg.json", bg)


if __name__ == "__main__":
    sprites()
    coin_item()
    video_mask_item()
    loading_scene()
    home_scene()
    setting_dialog()
    more_dialog()
    task_page()
    store_page()
    sign_page()
    gift_dialogs()
    mode_dialogs()
    others()
    configs()
    skeletons()
    sounds()
