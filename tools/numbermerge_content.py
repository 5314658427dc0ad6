#!/usr/bin/env python3
"""Writes the number-merge board's content: the scene, the board's templates (pieces, cards, strips, tips,
effects), the panels under Q5_3_2048_ComRes/prefabs/layer1/, the toast, coin and finger templates, the
sprite sheet and the board's label keys of the zh and en tables.

Run from the repository root; the output under resources/ is committed. The label tables are shared with
the module's front end: this tool rewrites only the keys it owns and keeps every other key.
"""
import json
import os

from content_kit import compose, widgets
from content_kit.files import update_label_tables, write_json as write_file, write_template
from content_kit.widgets import canvas, click as button, image, label_of, node, stretch

BOARD = "Q5_3_2048_3"
COMRES = "Q5_3_2048_ComRes"
PANEL_W, PANEL_H = 570, 765
PANEL_TOP = 452  # y of the board panel's top edge in the canvas
INK = "#1B1F4A"

label = label_of("Q5_3_2048_ComRes_i18nLabel")


def close_button(name, pos, size, target, method, argument=None):
    """The shared round close button (CloseButton prefab) at `pos`."""
    return compose.close_button(name, widgets.anchor_rect(pos, size), button(target, method, argument)["onClick"])


def text(value="", size=28, color="#FFFFFF", bold=False, outline=True, align=None, best_fit=False):
    c = widgets.text(value, size, color, bold, outline, align)
    if best_fit:
        c.update({"bestFit": True, "minSize": 14, "maxSize": size})
    return c


def blocker(name, active=False):
    """A clear full-screen node that swallows taps."""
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
            node("scoreLable", (0, 0), (400, 84), [text("0", 64, bold=True)]),
        ]),
        node("coin", (236, 0), (200, 64), [image("merge_coin_bar")], [
            node("goldNodePos", (-74, 0), (52, 52), [image("coin")]),
            node("coinLable", (22, 0), (120, 48), [text("0", 36, "#FFE27A", bold=True, align="MiddleLeft")]),
        ]),
    ])
    board_panel = node("bgPanlNode", (0, PANEL_TOP), (PANEL_W, PANEL_H), [image("merge_board")],
                       pivot=[0.5, 1])
    game_area = node("gameAreaNode", (0, 0), (720, 1280), children=[
        node("maskNode", (0, PANEL_TOP - 1.5), (PANEL_W, PANEL_H - 3), [{"type": "RectMask2D"}], [
            node("mapArea", (0, 1.5), (PANEL_W, 0), pivot=[0.5, 1], anchorMin=[0.5, 1], anchorMax=[0.5, 1],
                 children=[node("mapNode", (0, 0), (0, 0), [{"type": "CanvasGroup"}], pivot=[0.5, 1],
                                anchorMin=[0.5, 1], anchorMax=[0.5, 1])]),
        ], pivot=[0.5, 1]),
        node("jingjie", (0, panel_cy), (PANEL_W + 16, PANEL_H + 16), [image("merge_warning")], active=False),
        node("jingjiexian", (0, PANEL_TOP - 109), (PANEL_W, 6), [image("white", color="#FF5A5F")], active=False),
        node("tipLable", (0, panel_cy), (560, 120), [text("", 56, "#FFD23F", bold=True), label("start")],
             active=False),
        # Over the score bar while a prop is armed: the launcher and the prop buttons are drawn later and
        # would cover it lower down, and the board's pieces stay in view for the tap.
        node("toolTipNode", (0, 535), (660, 150), [image("merge_panel")], [
            node("daoju", (-250, 0), (96, 96), children=[
                node("daoju_1", (0, 0), (88, 88), [image("badge_hammer")]),
                node("daoju_2", (0, 0), (88, 88), [image("badge_shuffle")], active=False),
            ]),
            node("tip", (40, 0), (440, 110), [text("", 30, INK, outline=False), label("useChuizi")]),
            close_button("closeNode", (296, 55), (64, 64), ".", "closeToolTipBanelBtn"),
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
    return canvas([{"type": "Q5_3_2048_3_Game1"}], [
        stretch("bg", [image("background")]),
        top,
        board_panel,
        node("TouchArea", (0, panel_cy - 40), (720, PANEL_H + 200),
             [image("white", raycast=True, color="#00000000"), {"type": "Q5_3_2048_3_TouchListen"}]),
        game_area,
        launcher,
        tools,
        blocker("layerCover"),
    ])



# ---------------------------------------------------------------- board templates

def piece():
    return node("Q5_3_2048_3_Piece", (0, 0), (102, 99), [{"type": "Q5_3_2048_3_Piece"}], [
        node("tuowei", (0, -40), (92, 60), [image("merge_trail")], active=False, pivot=[0.5, 1]),
        node("shanguang", (0, 0), (150, 150), [image("merge_shine")], active=False),
        node("piece", (0, 0), (92, 99), [image("merge_piece"), button(".", "chooseRowColClick")]),
        node("num", (0, 0), (92, 60), [text("2", 44, bold=True, best_fit=True)]),
        node("huangguan", (0, 52), (48, 34), [image("merge_crown")], active=False),
        node("chooseKuang", (0, 0), (104, 111), [image("merge_frame")], active=False),
        node("coinNode", (27, 26), (30, 30), [image("coin")], active=False),
    ])


def piece_show():
    return node("Q5_3_2048_3_PieceShow", (0, 0), (116, 116), [{"type": "Q5_3_2048_3_PieceShow"}], [
        node("pieceBg", (0, 0), (92, 600), [image("white")], active=False, pivot=[0.5, 1]),
        node("piece", (0, 0), (116, 116), [image("merge_piece")]),
        node("num", (0, 0), (110, 70), [text("2", 40, bold=True, best_fit=True)]),
        node("coinNode", (36, 36), (34, 34), [image("coin")], active=False),
    ])


def effects():
    out = {}
    out["Q5_3_2048_3_PanlPiece"] = node("Q5_3_2048_3_PanlPiece", (0, 0), (102, 755), [image("merge_strip")])
    out["Q5_3_2048_3_RunPanl"] = node("Q5_3_2048_3_RunPanl", (0, 0), (102, 10),
                                      [{"type": "CanvasGroup"}, {"type": "Q5_3_2048_3_RunPanl"}],
                                      [node("yuansu", (0, 0), (92, 0), [image("merge_flash")], pivot=[0.5, 1])])
    out["Q5_3_2048_3_ScoreNumTip"] = node("Q5_3_2048_3_ScoreNumTip", (0, 0), (160, 50),
                                          [{"type": "CanvasGroup"}, {"type": "Q5_3_2048_3_ScoreNumTip"}],
                                          [stretch("scoreNum", [text("+4", 36, "#FFE27A", bold=True)])])
    out["Q5_3_2048_3_CombTip"] = node("Q5_3_2048_3_CombTip", (0, 0), (220, 90), [{"type": "Q5_3_2048_3_CombTip"}], [
        node("num", (-40, 0), (120, 90), [text("3", 64, "#FFD23F", bold=True)]),
        node("combo", (60, -6), (140, 50), [text("", 36, "#FFFFFF", bold=True), label("combo")]),
    ])
    out["Q5_3_2048_3_ChuiZi"] = node("Q5_3_2048_3_ChuiZi", (0, 0), (160, 160), [{"type": "Q5_3_2048_3_ChuiZi"}], [
        node("ring", (0, 0), (170, 170), [image("merge_ring")]),
        node("zhakai", (0, 0), (150, 150), [image("merge_burst")]),
    ])
    out["Q5_3_2048_3_changeLiZi"] = node("Q5_3_2048_3_changeLiZi", (0, 0), (130, 130), [image("merge_spark")])
    out["Q5_3_2048_3_GuangLiZi"] = node("Q5_3_2048_3_GuangLiZi", (0, 10), (100, 40),
                                        [{"type": "CanvasGroup"}, image("merge_glow")])
    out["Q5_3_2048_3_ZhuangJiLiZi"] = node("Q5_3_2048_3_ZhuangJiLiZi", (0, 0), (102, 20), children=[
        node("guang", (0, 0), (102, 8), [image("merge_impact")])])
    out["Q5_3_2048_3_LianJiCaiDai"] = node("Q5_3_2048_3_LianJiCaiDai", (0, 0), (120, 260), children=[
        node("lianji_caidai", (0, 0), (120, 260), [image("merge_ribbon")])])
    out["Q5_3_2048_3_CoinBoom"] = node("Q5_3_2048_3_CoinBoom", (0, 0), (90, 90), [image("merge_coin_boom")])
    return out


# ---------------------------------------------------------------- shared templates

def toast():
    return node("Q5_3_2048_TipPrefab", (0, 0), (560, 84),
                [image("merge_toast"), {"type": "CanvasGroup"}, {"type": "Q5_3_2048_TipTemplate"}],
                [node("Text", (0, 0), (520, 70), [text("", 28, bold=True, best_fit=True), label("noGet")])])


def coin():
    return node("Q5_3_2048_Coin", (0, 0), (44, 44), [image("coin")])


def finger():
    return node("Q5_3_2048_Finger", (0, 0), (90, 90), [image("merge_hand")])


# ---------------------------------------------------------------- panels

def title(key):
    return node("title", (0, 0), (440, 96), [image("ribbon")],
                [node("label", (0, 8), (380, 70), [text("", 40, bold=True, best_fit=True), label(key)])],
                anchorMin=[0.5, 1], anchorMax=[0.5, 1])


def big_button(name, pos, sprite, key, method, argument=None, size=(300, 96), extra=()):
    # Beside an icon on the left the label takes the rest of the button, so the two never overlap.
    shift = 28 if any(child["name"] == "icon" for child in extra) else 0
    for child in extra:
        if child["name"] == "icon":
            child["rect"]["pos"][0] = -size[0] / 2 + 30
    children = [node("label", (shift, 4), (size[0] - 40 - 2 * shift, size[1] - 20),
                     [text("", 34, bold=True, best_fit=True), label(key)])]
    children.extend(extra)
    return node(name, pos, size, [image(sprite, raycast=True), button(".", method, argument),
                                  {"type": "Q5_3_2048_BtnAction"}], children)


def body(key, pos, size=(500, 90), size_px=28):
    return node(key, pos, size, [text("", size_px, INK, outline=False, best_fit=True), label(key)])


def panel(kind, size, children, title_key=None):
    window_children = []
    if title_key:
        t = title(title_key)
        t["rect"]["pos"] = [0, 10]
        window_children.append(t)
    window_children.extend(children)
    return {
        "name": kind, "layer": "UI", "rect": {"stretch": True},
        "components": [{"type": kind, "bg": "Backdrop", "window": "Window", "popType": "Scale", "showTime": 0.25,
                        "bgOpacity": 153}],
        "children": [stretch("Backdrop", [image("backdrop", raycast=True)]),
                     node("Window", (0, 0), size, [image("merge_panel")], window_children)],
    }


def coin_row(name, pos, key_text="0"):
    return node(name, pos, (220, 56), [image("merge_coin_pill")], [
        node("coin", (-80, 0), (48, 48), [image("coin")]),
        node("jinbi", (-80, 0), (48, 48)),
        node("coinNum", (20, 0), (140, 48), [text(key_text, 30, "#FFE27A", bold=True, align="MiddleLeft")]),
    ])


def revive_panel():
    # The coin revive sits at the top of the buttons and the video revive moves below it; the panel puts the
    # give-up button under the lowest of them.
    return panel("Q5_3_2048_Resurgence", (600, 860), [
        body("revive_desc", (0, 255), (520, 100)),
        node("clock", (0, 125), (150, 150), [image("merge_clock")], [
            node("num", (0, -4), (120, 100), [text("8", 64, INK, outline=False, bold=True), ])]),
        node("btns", (0, -10), (600, 500), children=[
            big_button("ad", (0, -43.5), "button_primary", "revive_free", "onBtnClick", "ad", size=(360, 96),
                       extra=[node("icon", (-120, 4), (48, 48), [image("icon_video")])]),
            big_button("cost", (0, -43.5), "button_secondary", "revive_cost", "onBtnClick", "cost", size=(360, 96),
                       extra=[node("icon", (-120, 4), (44, 44), [image("coin")])]),
            big_button("next", (0, -327), "button_danger", "give_up", "onBtnClick", "next", size=(240, 80)),
        ]),
    ], "revive_title")


def lose_panel():
    layer = lambda name, with_ad: node(name, (0, -190), (600, 240), children=(
        [big_button("adGetBtn", (0, 50), "button_primary", "double_coins", "clickBtn", "watchAd", size=(360, 96),
                    extra=[node("icon", (-145, 4), (48, 48), [image("icon_video")])])] if with_ad else []) + [
        big_button("backBtn", (-140, -60 if with_ad else 20), "button_secondary", "home", "clickBtn", "back",
                   size=(240, 90)),
        big_button("again", (140, -60 if with_ad else 20), "button_primary", "again", "clickBtn", "again",
                   size=(240, 90)),
    ])
    return panel("Q5_3_2048_LoseLayer", (600, 760), [
        body("score", (0, 250), (300, 50)),
        node("scoreNum", (0, 180), (400, 90), [text("0", 64, "#FF9F1C", bold=True, outline=False)]),
        body("coins_earned", (0, 110), (300, 44), 26),
        node("addCoin", (0, 55), (260, 60), children=[
            node("icon", (-50, 0), (50, 50), [image("coin")]),
            node("num", (30, 0), (120, 60)),
        ]),
        node("addCoinNum", (30, 55), (120, 60), [text("0", 44, "#E09A12", bold=True, outline=False,
                                                      align="MiddleLeft")]),
        coin_row("coinNode", (0, -20)),
        node("panel", (0, 0), (600, 760), children=[layer("layer1", True), layer("layer2", False)]),
    ], "gameover_title")


def continue_panel():
    return panel("Q5_3_2048_ContinueLayer", (580, 460), [
        body("continue_desc", (0, 80), (500, 110), 30),
        big_button("yes", (0, -50), "button_primary", "yes", "clickBtn", "yes"),
        big_button("no", (0, -160), "button_secondary", "no", "clickBtn", "no", size=(260, 80)),
    ], "continue_title")


def new_record_panel():
    p = panel("Q5_3_2048_NewRecordLayer", (520, 420), [
        node("guang", (0, 20), (420, 420), [image("merge_light")]),
        node("yezi", (0, 10), (300, 200), [image("merge_leaves")]),
        node("jiangbei", (0, 30), (180, 180), [image("icon_trophy")]),
        node("label", (0, -140), (440, 70), [text("", 56, "#FF9F1C", bold=True, outline=False), label("new_record")]),
    ])
    p["components"][0]["popType"] = "Scale"
    return p


def switch(name, pos, icon, key, method):
    return node(name, pos, (220, 180), [image("merge_switch", raycast=True), button(".", method),
                                       {"type": "Q5_3_2048_BtnAction"}], [
        node("icon", (0, 20), (90, 90), [image(icon)]),
        node("xiegang", (0, 20), (100, 100), [image("merge_slash")], active=False),
        node("label", (0, -58), (200, 44), [text("", 26, INK, outline=False, best_fit=True), label(key)]),
    ])


def setting_panel():
    return panel("Q5_3_2048_Setting", (600, 780), [
        switch("sound", (-130, 190), "icon_sound", "sound", "onSoundEvent"),
        switch("vibrate", (130, 190), "icon_vibrate", "vibrate", "onShakeEvent"),
        big_button("continue", (0, 0), "button_primary", "resume", "onBtnClick", "continue", size=(400, 96)),
        big_button("again", (0, -120), "button_secondary", "restart", "onBtnClick", "again", size=(400, 96)),
        big_button("back", (0, -240), "button_secondary", "home", "onBtnClick", "back", size=(400, 96)),
        node("guide", (230, 330), (72, 72), [image("button_round_question", raycast=True),
                                             button(".", "onShowGuidTipClick")]),
    ], "pause_title")


def card(name, pos, value_text, scale=1.0):
    n = node(name, pos, (150, 150), [image("merge_piece")], [
        node("num", (0, 0), (140, 90), [text(value_text, 52, bold=True, best_fit=True)]),
        node("cover", (0, 0), (150, 150), [image("merge_card_cover")], active=False),
    ])
    n["scale"] = scale
    return n


def multiply_button():
    # The label sits between the video icon on the left and the multiplier on the right.
    b = big_button("anniuDouble", (0, -200), "button_primary", "multiply", "onClickBtn", "get2", size=(360, 100),
                   extra=[node("bei", (130, 0), (80, 60), [text("x2", 36, "#FFE27A", bold=True)]),
                          node("icon", (-140, 4), (48, 48), [image("icon_video")])])
    b["children"][0]["rect"]["pos"] = [-10, 4]
    b["children"][0]["rect"]["size"] = [190, 80]
    return b


def get_award_panel():
    return panel("Q5_3_2048_GetAwardLayer", (640, 860), [
        node("guang", (0, 180), (480, 480), [image("merge_light")]),
        # Cards at their first places; the panel steps them one slot left.
        node("strip", (0, 180), (600, 240), [image("white", color="#00000000"), {"type": "RectMask2D"}], [
            card("card0", (0, 0), "512", 1.5), card("card1", (194.5, 0), "1K"), card("card2", (389, 0), "2K"),
        ]),
        node("next", (97, 40), (56, 56), [image("icon_arrow", color="#FF9F1C")]),
        node("suo", (250, 235), (50, 50), [image("icon_lock", color="#1B1F4A")]),
        coin_row("coin", (0, 350)),
        node("coinNode", (0, 20), (300, 80), children=[
            node("icon", (-60, 0), (64, 64), [image("coin")]),
            node("coinNum", (40, 0), (150, 80), [text("20", 56, "#E09A12", bold=True, outline=False,
                                                      align="MiddleLeft")]),
        ]),
        node("randomNode", (0, -90), (560, 70), [image("merge_bar")], [
            node("moveNode", (-258, 0), (26, 80), [image("merge_pointer")]),
        ]),
        multiply_button(),
        big_button("anniu", (0, -320), "button_secondary", "claim", "onClickBtn", "get", size=(280, 90)),
        close_button("closeNode", (280, 400), (72, 72), ".", "onClickBtn", "close"),
    ], "award_title")


def compound_panel():
    return panel("Q5_3_2048_CompoundAwardLayer", (620, 660), [
        node("guang", (0, 150), (420, 420), [image("merge_light")]),
        node("pieceNode0", (-130, 150), (150, 150), [image("merge_piece")], [
            node("di", (0, 0), (150, 150))]),
        node("num0", (-130, 150), (140, 90), [text("1K", 52, bold=True, best_fit=True)]),
        node("arrow", (0, 150), (64, 64), [image("icon_arrow", color="#FF9F1C")]),
        node("pieceNode1", (130, 150), (150, 150), [image("merge_piece")], [
            node("di", (0, 0), (150, 150))]),
        node("num1", (130, 150), (140, 90), [text("2K", 52, bold=True, best_fit=True)]),
        node("tipLable", (0, 20), (520, 70), [text("", 28, INK, outline=False, best_fit=True), label("doubleTile")]),
        node("btns", (0, 0), (600, 400), children=[
            big_button("ad", (0, -80), "button_primary", "free_double", "clickBtn", "ad", size=(360, 96),
                       extra=[node("icon", (-120, 4), (48, 48), [image("icon_video")])]),
            big_button("cost", (0, -190), "button_secondary", "cost_double", "clickBtn", "cost", size=(360, 96),
                       extra=[node("icon", (-120, 4), (44, 44), [image("coin")])]),
            close_button("close", (270, 320), (72, 72), ".", "clickBtn", "close"),
        ]),
    ], "compound_title")


def award_tip_panel():
    layouts = []
    for k in range(4):
        rows = []
        for j in range(k):
            x = (j - (k - 1) / 2) * 170
            rows.append(node("ward%d" % (j + 1), (x, 0), (150, 190), [image("panel_inset")], [
                node("daoju", (0, 20), (96, 96), [image("coin")]),
                node("num", (0, -62), (140, 50), [text("x1", 36, INK, outline=False, bold=True)]),
            ]))
        layouts.append(node(str(k), (0, 40), (560, 200), children=rows, active=False))
    return panel("Q5_3_2048_AwardTipLayer", (600, 560), [
        node("awardNodes", (0, 0), (560, 560), children=layouts),
        node("panel", (0, 0), (560, 560), children=[]),
        big_button("anniu", (0, -180), "button_primary", "ok", "onBtnClick"),
    ], "awardtip_title")


def choose_panel():
    choices = []
    starts = ["2", "1K", "2K", "4K"]
    costs = ["free", "50", "100", "150"]
    for i in range(4):
        x = -210 + i * 140
        price = [node("price", (0, -90), (120, 40), [text("", 28, INK, outline=False, bold=True), label("free")])] \
            if i == 0 else [node("icon", (-26, -90), (32, 32), [image("coin")]),
                            node("price", (16, -90), (80, 40), [text(costs[i], 28, INK, outline=False, bold=True,
                                                                      align="MiddleLeft")])]
        choices.append(node(str(i), (x, 0), (130, 220), [image("white", raycast=True, color="#00000000"),
                                                          button(".", "onChooseNumBtn", str(i))], [
            node("kuang", (0, 10), (120, 120), [image("merge_piece",
                                                      color=["#ff6b6d", "#f800f6", "#ab38d0", "#3a61f3"][i])], [
                node("num", (0, 0), (110, 70), [text(starts[i], 44, bold=True, best_fit=True)])]),
            node("xuanzhong", (0, 10), (134, 134), [image("merge_frame_gold")], active=False),
        ] + price))
    return panel("Q5_3_2048_ChooseNumActionGameLayer", (640, 720), [
        body("choose_desc", (0, 220), (560, 70)),
        node("choices", (0, 60), (600, 240), children=choices),
        coin_row("coinNode", (0, -110)),
        big_button("adNode", (0, -200), "button_secondary", "watch_coins", "onClickWatchBtn", size=(320, 80),
                   extra=[node("icon", (-130, 4), (44, 44), [image("icon_video")])]),
        big_button("start", (0, -300), "button_primary", "start_game", "onActionGameBtn", size=(320, 96)),
    ], "choose_title")


def guide_layer():
    def page(name, x, slots, tip_key):
        children = [body(tip_key, (0, 250), (520, 100), 28)]
        children.append(node("board", (0, -20), (400, 380), [image("merge_mini_board")]))
        for i, (sx, sy) in enumerate(slots):
            children.append(node("slot%d" % i, (sx, sy), (10, 10)))
        children.append(node("yuansu", (0, -20), (400, 380), [image("white", raycast=True, color="#00000000"),
                                                               button(".", "onClickBtn1" if name == "panl1" else "onClickBtn2")]))
        children.append(node("finger", (slots[1][0] + 40, slots[1][1] - 60), (80, 80), [image("merge_hand")]))
        return node(name, (x, 0), (600, 640), children=children)
    p = panel("Q5_3_2048_3_GameGuidLayer", (620, 800), [
        node("pages", (0, 0), (600, 660), [{"type": "RectMask2D"}], [
            page("panl1", 0, [(0, 90), (0, -60)], "guide1"),
            page("panl2", 1000, [(0, 90), (0, -60), (110, 90)], "guide2"),
        ]),
        node("cover", (0, 0), (10, 10)),
        close_button("closeNode", (270, 360), (72, 72), ".", "onClickCloseBtn"),
        big_button("jumpNode", (0, -330), "button_primary", "guide_play", "onClickCloseBtn", size=(280, 86)),
        big_button("backNode", (0, -330), "button_secondary", "resume", "onClickCloseBtn", size=(280, 86)),
    ], "guide_title")
    jump = p["children"][1]["children"][-2]
    jump["scale"] = 0
    p["children"][1]["children"][-1]["active"] = False
    return p

# ---------------------------------------------------------------- labels

LABELS = {
    "start": ("开始！", "Start!"),
    "continue": ("继续！", "Go on!"),
    "next": ("下一个", "Next"),
    "combo": ("连击", "Combo"),
    "noGet": ("暂时没有视频，请稍后再试", "No video right now, try again later"),
    "noCoin": ("金币不足", "Not enough coins"),
    "useChuizi": ("点击一个方块把它敲碎", "Tap a piece to smash it"),
    "useChange": ("点击两个方块交换它们", "Tap two pieces to swap them"),
    "revive_title": ("复活", "Revive"),
    "revive_desc": ("棋盘满了！复活会清掉三分之二的方块", "The board is full! A revive clears two thirds of it"),
    "revive_free": ("免费复活", "Free revive"),
    "revive_cost": ("200 复活", "Revive: 200"),
    "give_up": ("放弃", "Give up"),
    "gameover_title": ("游戏结束", "Game Over"),
    "score": ("得分", "Score"),
    "coins_earned": ("获得金币", "Coins earned"),
    "double_coins": ("双倍领取", "Double coins"),
    "home": ("返回大厅", "Home"),
    "again": ("再来一局", "Play again"),
    "continue_title": ("继续游戏", "Continue?"),
    "continue_desc": ("上一局还没有结束，要继续吗？", "Your last game is not over. Pick it up again?"),
    "yes": ("继续", "Continue"),
    "no": ("新游戏", "New game"),
    "new_record": ("新纪录！", "New best!"),
    "pause_title": ("暂停", "Paused"),
    "sound": ("音效", "Sound"),
    "vibrate": ("震动", "Vibration"),
    "resume": ("继续游戏", "Resume"),
    "restart": ("重新开始", "Restart"),
    "award_title": ("大数字奖励", "Big tile!"),
    "multiply": ("翻倍领取", "Multiply"),
    "claim": ("领取", "Claim"),
    "compound_title": ("再次合成", "Made again!"),
    "doubleTile": ("把它变成 ", "Turn it into "),
    "free_double": ("免费翻倍", "Double free"),
    "cost_double": ("200 翻倍", "Double: 200"),
    "awardtip_title": ("获得奖励", "Rewards"),
    "ok": ("确定", "OK"),
    "choose_title": ("起始数字", "Start number"),
    "choose_desc": ("选择第一个发射的数字", "Pick the first number you shoot"),
    "free": ("免费", "Free"),
    "watch_coins": ("看视频 +200", "Watch: +200"),
    "start_game": ("开始游戏", "Start"),
    "guide_title": ("玩法", "How to play"),
    "guide1": ("点击棋盘把数字向上发射，相同的数字会合并", "Tap the board to shoot a number up; equal numbers merge"),
    "guide2": ("同时连上多个相同数字，会合成更大的数字", "Join several equal numbers at once for a much bigger one"),
    "guide_play": ("开始游戏", "Play"),
}


# ---------------------------------------------------------------- sprites

def sprites():
    s = {}
    # The panels' card, opaque: a panel over the board or another panel hides what is under it.
    s["merge_panel"] = {"size": [560, 640], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#FFFFFF", "bevel": {"size": 4, "light": 0, "dark": 0.1}}]}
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
    s["merge_prop_on"] = {"size": [120, 120], "layers": [
        {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90, "stops": ["#3DDC84", "#22B86A"]},
         "bevel": 4, "stroke": {"color": "#FFD23F", "width": 4}}]}
    s["merge_flash"] = {"size": [92, 100], "layers": [
        {"shape": "roundRect", "radius": 10, "fill": {"type": "linear", "angle": 90,
                                                       "stops": ["#FFFFFFCC", "#FFFFFF33"]}}]}
    s["merge_ring"] = {"size": [170, 170], "layers": [
        {"shape": "circle", "fill": "none", "stroke": {"color": "#FFFFFF", "width": 8}}]}
    s["merge_burst"] = {"size": [150, 150], "layers": [
        {"shape": "star", "points": 10, "innerRatio": 0.45, "fill": "#FFFFFF"}]}
    s["merge_impact"] = {"size": [102, 8], "layers": [
        {"shape": "roundRect", "radius": 4, "fill": "#FFF3B0CC"}]}
    s["merge_coin_boom"] = {"size": [90, 90], "layers": [
        {"shape": "star", "points": 8, "innerRatio": 0.4, "fill": "#FFE27ACC"}]}
    s["merge_toast"] = {"size": [560, 84], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 42, "fill": "#1B1F4AE6", "stroke": {"color": "#3A3F9A", "width": 2}}]}
    s["merge_hand"] = {"size": [90, 90], "layers": [{"shape": "icon", "icon": "hand", "fill": "#FFFFFF"}]}
    s["merge_coin_pill"] = {"size": [220, 56], "layers": [
        {"shape": "roundRect", "radius": 28, "fill": "#1B1F4A"}]}
    s["merge_clock"] = {"size": [150, 150], "layers": [
        {"shape": "circle", "fill": "#FFF6E0", "stroke": {"color": "#FF9F1C", "width": 10}}]}
    s["merge_light"] = {"size": [420, 420], "layers": [
        {"shape": "star", "points": 12, "innerRatio": 0.2, "fill": "#FFE27A55"}]}
    s["merge_leaves"] = {"size": [300, 200], "layers": [
        {"shape": "ellipse", "box": [0.0, 0.3, 0.4, 0.5], "fill": "#3DDC84"},
        {"shape": "ellipse", "box": [0.6, 0.3, 0.4, 0.5], "fill": "#3DDC84"}]}
    s["merge_switch"] = {"size": [220, 180], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 28, "fill": "#FFFFFF", "bevel": 4}]}
    s["merge_slash"] = {"size": [100, 100], "layers": [
        {"shape": "polygon", "points": [[0.1, 0.0], [0.0, 0.1], [0.9, 1.0], [1.0, 0.9]], "fill": "#FF5A5F"}]}
    s["merge_card_cover"] = {"size": [150, 150], "layers": [
        {"shape": "roundRect", "radius": 14, "fill": "#1B1F4A88"}]}
    s["merge_bar"] = {"size": [560, 70], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 20, "box": [0.0, 0.0, 0.115, 1], "fill": "#3A86FF"},
        {"shape": "roundRect", "radius": 0, "box": [0.115, 0.0, 0.115, 1], "fill": "#9B5DE5"},
        {"shape": "roundRect", "radius": 0, "box": [0.23, 0.0, 0.12, 1], "fill": "#FF9F1C"},
        {"shape": "roundRect", "radius": 0, "box": [0.35, 0.0, 0.3, 1], "fill": "#FF5A5F"},
        {"shape": "roundRect", "radius": 0, "box": [0.65, 0.0, 0.115, 1], "fill": "#FF9F1C"},
        {"shape": "roundRect", "radius": 0, "box": [0.765, 0.0, 0.12, 1], "fill": "#9B5DE5"},
        {"shape": "roundRect", "radius": 20, "box": [0.885, 0.0, 0.115, 1], "fill": "#3A86FF"},
        {"shape": "glyph", "text": "x2", "bold": True, "box": [0.01, 0.15, 0.1, 0.7], "fill": "#FFFFFF"},
        {"shape": "glyph", "text": "x3", "bold": True, "box": [0.125, 0.15, 0.1, 0.7], "fill": "#FFFFFF"},
        {"shape": "glyph", "text": "x4", "bold": True, "box": [0.24, 0.15, 0.1, 0.7], "fill": "#FFFFFF"},
        {"shape": "glyph", "text": "x5", "bold": True, "box": [0.45, 0.15, 0.1, 0.7], "fill": "#FFFFFF"},
        {"shape": "glyph", "text": "x4", "bold": True, "box": [0.66, 0.15, 0.1, 0.7], "fill": "#FFFFFF"},
        {"shape": "glyph", "text": "x3", "bold": True, "box": [0.775, 0.15, 0.1, 0.7], "fill": "#FFFFFF"},
        {"shape": "glyph", "text": "x2", "bold": True, "box": [0.89, 0.15, 0.1, 0.7], "fill": "#FFFFFF"}]}
    s["merge_pointer"] = {"size": [26, 80], "layers": [
        {"shape": "triangle", "box": [0, 0, 1, 0.3], "rotate": 180, "fill": "#FFFFFF"},
        {"shape": "rect", "box": [0.35, 0.25, 0.3, 0.75], "fill": "#FFFFFF"}]}
    s["merge_frame_gold"] = {"size": [134, 134], "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "none", "stroke": {"color": "#FFD23F", "width": 6}}]}
    s["merge_mini_board"] = {"size": [400, 380], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 2}}]}
    return {"sprites": s}


def used_sprites(template, found):
    if isinstance(template, dict):
        for key, value in template.items():
            if key == "sprite" and isinstance(value, str) and value:
                found.add(value)
            else:
                used_sprites(value, found)
    elif isinstance(template, list):
        for value in template:
            used_sprites(value, found)
    return found


# Sprites code sets at run time beside those the templates name.
CODE_SPRITES = {BOARD: {"merge_prop_on"}, COMRES: set()}


def write_sheets(templates_by_game):
    """Each game folder's sheet holds the sprites its templates name; the module's shared sheet keeps the
    sprites other tools wrote into it."""
    mine = sprites()["sprites"]
    for game, templates in templates_by_game.items():
        names = set(CODE_SPRITES[game])
        for template in templates:
            used_sprites(template, names)
        path = os.path.join("resources", game, "sprites.json")
        sheet = {"sprites": {}}
        if game == COMRES and os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                sheet = json.load(f)
            for name in list(sheet.get("sprites", {})):
                if name in mine:
                    del sheet["sprites"][name]
        for name in sorted(names):
            if name in mine:
                sheet.setdefault("sprites", {})[name] = mine[name]
        sheet["sprites"] = dict(sorted(sheet["sprites"].items()))
        write_file(path, sheet)


def main():
    board_templates = []
    comres_templates = []

    def write(path, data):
        # Labelled buttons are instances of the shared Button prefab (their labels under its name, "Label").
        data = compose.instance_buttons(data)
        (comres_templates if COMRES in path else board_templates).append(data)
        write_template(path, data)

    write(os.path.join("resources", BOARD, "scene", "Q5_3_2048_3_Game.json"), scene())
    prefabs = os.path.join("resources", BOARD, "prefabs", "Prefabs")
    write(os.path.join(prefabs, "Q5_3_2048_3_Piece.json"), piece())
    write(os.path.join(prefabs, "Q5_3_2048_3_PieceShow.json"), piece_show())
    for name, template in effects().items():
        write(os.path.join(prefabs, name + ".json"), template)
    write(os.path.join("resources", BOARD, "prefabs", "layer", "Q5_3_2048_3_GameGuidLayer.json"), guide_layer())
    shared = os.path.join("resources", COMRES, "prefabs", "layer")
    write(os.path.join(shared, "Q5_3_2048_TipPrefab.json"), toast())
    write(os.path.join(shared, "Q5_3_2048_Coin.json"), coin())
    write(os.path.join(shared, "Q5_3_2048_Finger.json"), finger())
    panels = os.path.join("resources", COMRES, "prefabs", "layer1")
    for template in (revive_panel(), lose_panel(), continue_panel(), new_record_panel(), setting_panel(),
                     get_award_panel(), compound_panel(), award_tip_panel(), choose_panel()):
        write(os.path.join(panels, template["name"] + ".json"), template)
    write_sheets({BOARD: board_templates, COMRES: comres_templates})
    update_label_tables(os.path.join("resources", COMRES, "i18n", "res", "label"), LABELS)


if __name__ == "__main__":
    main()
