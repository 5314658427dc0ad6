#!/usr/bin/env python3
"""Writes the tile-match game's own content: its sprite sheet (backdrop, tile card, collection bar, warning
frame, removal burst, curtain and logo), the loading and game scenes, the tile and layer templates, the
curtain and logo skeletons, the synth sounds of its sound table and the module's whole zh and en label
table. Other parts of the module (HUD, home, themes, tasks) write their own sheets and templates and use
keys of this table.

Run from the repository root; the output under resources/ZaPi/ is committed.
"""
import os

from content_kit.files import update_label_tables, write_json, write_template
from content_kit.synth import arpeggio, noise, note, tone, write_clips
from content_kit.widgets import canvas, image, label_of, node, stretch, text

GAME = "ZaPi"
ROOT = os.path.join("resources", GAME)
label = label_of(GAME + "_i18nLabel")

# Shared sizes of the board and bar (the module's shared values say the same).
CUBE_W, CUBE_H = 92, 105
BAR_Y = -396          # the bar's row, from the canvas centre (its bottom edge 176 above the screen's)
BAR_SLOT_X0, BAR_SLOT_DX = -252, 84


# ---------------------------------------------------------------- sprites

def card(fill, edge, radius=14):
    """A tile card: a darker bottom edge 4 units high under the face, a light top rim."""
    return [
        {"shape": "roundRect", "radius": radius, "fill": edge},
        {"shape": "roundRect", "radius": radius, "inset": [0, 0, 0, 4], "fill": fill},
        {"shape": "roundRect", "radius": radius - 4, "inset": [5, 4, 5, 10], "fill": "none",
         "stroke": {"color": "#FFFFFF", "width": 2}, "opacity": 0.7},
    ]


def sheet():
    sprites = {
        # The module's backdrop: the house gradient with a soft glow where the board sits.
        "zapi_bg": {"size": [720, 1280], "scale": "fixed", "layers": [
            {"shape": "rect", "fill": {"type": "linear", "angle": 90, "stops": ["#2B2F77", "#141852"]}},
            {"shape": "ellipse", "box": [-0.1, 0.12, 1.2, 0.6], "fill": {
                "type": "radial", "center": [0.5, 0.5], "radius": 0.5, "stops": ["#3A3F9A66", "#2B2F7700"]}}]},
        "cube_bg": {"size": [CUBE_W, CUBE_H], "layers": card("#FFF6E0", "#C9B68C")},
        # The bar: a dark tray with seven inset slots.
        "box_bg": {"size": [640, 132], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 24, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 3},
             "shadow": {"color": "#0000007A", "offset": [0, 6], "blur": 8}}] + [
            {"shape": "roundRect", "radius": 10, "box": [(320 + BAR_SLOT_X0 + i * BAR_SLOT_DX - 40) / 640.0,
                                                         (66 - 52) / 132.0, 80 / 640.0, 104 / 132.0],
             "fill": "#2A2F80"} for i in range(7)]},
        "box_warn": {"size": [660, 152], "scale": "fixed", "layers": [
            {"shape": "roundRect", "radius": 30, "fill": "none", "stroke": {"color": "#FF5A5F", "width": 8}},
            {"shape": "roundRect", "radius": 26, "inset": 8, "fill": "none",
             "stroke": {"color": "#FF5A5F88", "width": 6}}]},
        "cube_burst": {"size": [140, 140], "layers": [
            {"shape": "star", "points": 8, "innerRatio": 0.38, "inset": 6, "fill": "#FFD23F"},
            {"shape": "circle", "inset": 44, "fill": "#FFFFFF"}]},
        "cube_glow": {"size": [120, 132], "layers": [
            {"shape": "roundRect", "radius": 22, "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.55,
                                                          "stops": ["#FFFFFFB0", "#FFFFFF00"]}}]},
        # One half of the curtain: a wall of tile cards in rows.
        "zapi_curtain_half": {"size": [380, 1400], "scale": "fixed", "layers": [
            {"shape": "rect", "fill": {"type": "linear", "angle": 90, "stops": ["#3A3F9A", "#1E2262"]}}] + [
            {"shape": "roundRect", "radius": 10,
             "box": [(8 + c * 92 + (46 if r % 2 else 0)) / 380.0, (10 + r * 100) / 1400.0, 84 / 380.0,
                     92 / 1400.0], "fill": "#FFF6E0" if (r + c) % 3 else "#FFD23F", "opacity": 0.9}
            for r in range(14) for c in range(4)]},
        "zapi_logo_plate": {"size": [520, 300], "layers": [
            {"shape": "roundRect", "radius": 20, "box": [0.33, 0.06, 0.34, 0.54], "rotate": -8, "fill": "#C9B68C"},
            {"shape": "roundRect", "radius": 20, "box": [0.33, 0.06, 0.34, 0.51], "rotate": -8, "fill": "#FFF6E0"},
            {"shape": "icon", "icon": "heart", "box": [0.42, 0.16, 0.16, 0.28], "fill": "#FF5A5F"}]},
        # The title ribbons of the two logo skins; the title itself is a label over them.
        # The title's plate, gold for the Chinese logo and blue for the English one.
        "zapi_logo_{lang}": {"template": "zapi_logo_title", "each": {"lang": [
            {"value": "cn", "args": {"top": "#FFD23F", "bottom": "#FF9F1C"}},
            {"value": "en", "args": {"top": "#5A9BFF", "bottom": "#3A86FF"}}]}},
    }
    templates = {"zapi_logo_title": {"size": [520, 120], "layers": [
        {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90, "stops": ["$top", "$bottom"]},
         "bevel": 4}]}}
    return {"templates": templates, "sprites": sprites}


# ---------------------------------------------------------------- skeletons

def keys(frames, curve=None):
    out = []
    for i, (t, v) in enumerate(frames):
        k = {"time": t, "value": v}
        if curve and i < len(frames) - 1:
            k["curve"] = curve
        out.append(k)
    return out


def curtain_skeleton():
    def halves(left, right, curve=None):
        return {"left": {"move": keys(left, curve)}, "right": {"move": keys(right, curve)}}
    return {
        "parts": [{"name": "left", "position": [-550, 0], "size": [380, 1400], "sprite": "zapi_curtain_half"},
                  {"name": "right", "position": [550, 0], "size": [380, 1400], "sprite": "zapi_curtain_half"}],
        "animations": {
            "close": {"duration": 0.45, "parts": halves([(0, [0, 0]), (0.45, [370, 0])],
                                                        [(0, [0, 0]), (0.45, [-370, 0])], "easeOut")},
            "stay": {"duration": 0.3, "parts": halves([(0, [370, 0])], [(0, [-370, 0])])},
            "open": {"duration": 0.45, "parts": halves([(0, [370, 0]), (0.45, [0, 0])],
                                                       [(0, [-370, 0]), (0.45, [0, 0])], "easeIn")}}}


def logo_skeleton():
    return {
        "parts": [{"name": "root"},
                  {"name": "plate", "parent": "root", "sprite": "zapi_logo_plate", "size": [520, 300],
                   "position": [0, 60]},
                  {"name": "title", "parent": "root", "sprite": "zapi_logo_cn", "size": [520, 120],
                   "position": [0, -70]}],
        "skins": {"default": {}, "cn_logo": {"title": "zapi_logo_cn"}, "en_logo": {"title": "zapi_logo_en"}},
        "animations": {"animation_2": {"duration": 0.8, "parts": {
            "root": {"alpha": keys([(0, 0), (0.4, 1)], "ease"),
                     "scale": keys([(0, 0.6), (0.5, 1.06), (0.8, 1)], "easeOut")}}}}}


# ---------------------------------------------------------------- scenes

def loading_scene():
    return canvas([{"type": GAME + "_Loading", "sli_value": "bar/fill", "lab_valu": "lab_valu", "logo": "logo"}], [
        stretch("bg", [image("zapi_bg")]),
        node("logo", (0, 160), (520, 420), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/logo"}]),
        node("title", (0, 90), (460, 96), [text("", 56, bold=True, fit=28), label("title")]),
        node("bar", (0, -330), (480, 28), [image("bar_track")], [
            node("fill", (0, 0), (480, 28), [image("bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                   fillAmount=0.1)])]),
        node("lab_valu", (0, -380), (200, 40), [text("0%", 28, outline=False)]),
        node("lab_tip", (0, -430), (600, 40), [text("", 22, "#C9CDF2", outline=False, fit=12), label("loading")]),
    ])


def bomb_burst(name, x):
    """One burst of the bar's bomb effect, played by code."""
    return node(name, (x, 0), (10, 10), [{
        "type": "ParticleEmitter", "sprite": "cube_burst", "playOnAwake": False, "burstCount": 14,
        "maxParticles": 14, "duration": 0.1, "lifetime": [0.45, 0.7], "speed": [160, 320],
        "startSize": [34, 48], "endSize": [0, 6], "startColor": "#FFD23F", "endColor": "#FF5A5F00"}])


def game_scene():
    bar = node("BoxManager", (0, BAR_Y), (640, 132), [
        image("box_bg"),
        {"type": GAME + "_BoxManager", "cubeParent": "BoxManager/cubeParent", "warnImg": "BoxManager/warnImg",
         "lab_des": "BoxManager/lab_des", "bombPa": "BoxManager/bombPa", "bombAniPa": "BoxManager/bombAniPa"}], [
        node("warnImg", (0, 0), (660, 152), [image("box_warn"), {"type": "CanvasGroup", "alpha": 0}]),
        node("cubeParent", (0, 0), (0, 0)),
        node("bombPa", (0, 0), (0, 0)),
        # The bomb effect: a burst of sparks over the left, middle and right of the bar.
        node("bombAniPa", (0, 0), (0, 0), [], [bomb_burst("burst%d" % i, x) for i, x in enumerate((-168, 0, 168))]),
        node("lab_des", (0, 100), (600, 48), [text("", 28, "#FFD23F", bold=True, fit=16), label("noRecalCube"),
                                              {"type": "CanvasGroup", "alpha": 0}]),
    ])
    return canvas([], [
        stretch("bg", [image("zapi_bg")]),
        node("CubeManager", (0, 0), (0, 0), [
            {"type": GAME + "_CubeManager", "canvasTra": ".", "resetPa": "resetPa", "doOpenAni": True}]),
        node("resetPa", (0, 0), (0, 0)),
        bar,
        # Mount points of the module's other parts, each filled by its owner's template.
        stretch("GameUI"),
        stretch("ThemeRight"),
        stretch("GuideRoot"),
        node("LevelManager", (0, 0), (0, 0), [{"type": GAME + "_LevelManager"}]),
    ])


def tile_template():
    """A tile: the ivory card, which takes the press and the tap, with its face; the trail and undo glows and
    the removal burst. Its parts draw nothing while off, so a board of 150 tiles is 300 pictures."""
    return node("cubePre", (0, 0), (CUBE_W, CUBE_H), [
        image("cube_bg", raycast=True),
        {"type": GAME + "_CubeItem", "bgImg": ".", "iconImg": "iconImg", "btn": ".", "effect": "effect",
         "resetEffect": "resetEffect", "eliminateAni": "eliminateAni"},
        # The tile paints its own free and covered colours; the button's tint would also fade a tile put out of
        # play (covered, or in the bar) to half its opacity.
        {"type": "Button", "colorTint": False,
         "onClick": [{"target": ".", "method": "buttonCallback", "argument": "moveTo"}]},
        {"type": GAME + "_CubeItemBtn"}], [
        node("effect", (0, 0), (120, 132), [image("cube_glow", color="#FFD23FB0")], active=False),
        node("resetEffect", (0, 0), (120, 132), [image("cube_glow", color="#2EC4F1B0")], active=False),
        # The face is set when the tile is dealt.
        node("iconImg", (0, 2), (80, 80), [image("white")]),
        node("eliminateAni", (0, 0), (140, 140), [image("cube_burst"), {"type": "CanvasGroup"}], active=False),
    ])


def layer_template():
    return node("cubePaPre", (0, 0), (0, 0))


def curtain_template():
    return {"name": "curtain", "rect": {"stretch": True},
            "components": [{"type": GAME + "_Curtain", "shader": "shader", "curtainSke": "ske"}],
            "children": [
                stretch("shader", [image("white", raycast=True, color="#00000001")]),
                node("ske", (0, 0), (720, 1280), [{"type": "SkeletalAnimation", "data": GAME + "/skeletons/curtain"}]),
            ]}


# ---------------------------------------------------------------- labels and sounds

LABELS = {
    # Module and loading.
    "title": ("方块消消乐", "Tile Match"),
    "loading": ("正在加载…", "Loading…"),
    "levelx": ("第#0-#1关", "Level #0-#1"),
    "levelMissing": ("关卡数据有误，已返回", "This level could not be loaded"),
    # Videos, coins and props.
    "noVideo": ("暂时没有视频，请稍后再试", "No video right now, please try later"),
    "failVdeo": ("视频播放失败", "The video did not finish"),
    "goldNotEnought": ("金币不足", "Not enough coins"),
    "getFreeSucc": ("领取成功", "Claimed!"),
    "getPropDes": ("获得#0 x#1", "You got #0 x#1"),
    "haveNoWay": ("没有可以提示的方块了", "No tiles to hint right now"),
    "noRecalCube": ("没有可以撤回的方块", "Nothing to undo"),
    "recall": ("撤回", "Undo"),
    "tip": ("提示", "Hint"),
    "reset": ("刷新", "Shuffle"),
    "fightTicket": ("对战券", "Battle ticket"),
    "recallx": ("撤回 x#0", "Undo x#0"),
    "tipx": ("提示 x#0", "Hint x#0"),
    "resetx": ("刷新 x#0", "Shuffle x#0"),
    "ticketX": ("对战券 x#0", "Ticket x#0"),
    "goldx": ("#0金币", "#0 coins"),
    "boxFull": ("收集栏快满了！", "The bar is almost full!"),
    # Themes and extra modes.
    "getNewSkin": ("解锁新主题！", "New theme unlocked!"),
    "themes": ("主题", "Themes"),
    "unlockTheme": ("解锁主题", "Unlock theme"),
    "using": ("使用中", "In use"),
    "theHightestScore": ("最高分：#0", "Best: #0"),
    "haveFinished": ("已完成：#0", "Cleared: #0"),
    "consumeMode": ("快消", "Quick clear"),
    "battleMode": ("对战", "Battle"),
    # Check-in.
    "comeTomorrow": ("明天再来领取吧", "Come back tomorrow"),
    "hasSigned": ("今天已经签到过了", "Already checked in today"),
    "checkin": ("每日签到", "Daily check-in"),
    "dayx": ("第#0天", "Day #0"),
    "signIn": ("签到", "Check in"),
    "signDouble": ("双倍领取", "Get double"),
    # Tasks (descriptions by action id, "#0" the target).
    "todayUseRecall": ("使用#0次撤回", "Use Undo #0 times"),
    "todayUseTip": ("使用#0次提示", "Use Hint #0 times"),
    "todayUseReset": ("使用#0次刷新", "Use Shuffle #0 times"),
    "todayAD": ("观看#0次视频", "Watch #0 videos"),
    "todayPassLV": ("通过#0个新关卡", "Clear #0 new levels"),
    "todayExpendCube": ("消除#0组方块", "Clear #0 sets of tiles"),
    "todayGotStar": ("获得#0颗星星", "Earn #0 stars"),
    "todayExpendGold": ("花费#0金币", "Spend #0 coins"),
    "tasks": ("任务", "Tasks"),
    "dailyTask": ("每日任务", "Daily"),
    "addUpTask": ("成就任务", "Milestones"),
    "go": ("前往", "Go"),
    "claim": ("领取", "Claim"),
    "claimed": ("已领取", "Claimed"),
    # Results.
    "success": ("过关成功", "Level complete"),
    "fail": ("挑战失败", "Level failed"),
    "failDes": ("收集栏满了，再试一次吧！", "The bar is full. Try again!"),
    "nextLevel": ("下一关", "Next level"),
    "double": ("双倍奖励", "Double reward"),
    "returnHome": ("返回首页", "Home"),
    "replay": ("重新挑战", "Try again"),
    "revive": ("看视频复活", "Watch to revive"),
    "reviveDes": ("移出三个方块，继续挑战", "Move three tiles out and play on"),
    "allLevelsDone": ("已经是最后一关了", "That was the last level"),
    # Home, settings and map.
    "start": ("开始游戏", "Play"),
    "settings": ("设置", "Settings"),
    "pause": ("暂停", "Paused"),
    "music": ("音乐", "Music"),
    "sound": ("音效", "Sound"),
    "vibrate": ("振动", "Vibration"),
    "continue": ("继续游戏", "Resume"),
    "restart": ("重新开始", "Restart"),
    "home": ("首页", "Home"),
    "map": ("地图", "Map"),
    "mapx": ("第#0章", "Chapter #0"),
    "locked": ("未解锁", "Locked"),
    # Tutorial and guides.
    "guide": ("玩法说明", "How to play"),
    "guideDes1": ("点击方块放入收集栏", "Tap a tile to move it to the bar"),
    "guideDes2": ("三个相同的方块会被消除", "Three matching tiles clear"),
    "guideDes3": ("收集栏放满七个方块就失败了", "Seven tiles in the bar and the level is lost"),
    "guideOperate": ("点击三个相同的方块", "Tap three matching tiles"),
    "guideRecall": ("点击撤回，把方块放回去", "Tap Undo to put a tile back"),
    "guideHint": ("点击提示，自动消除一组", "Tap Hint to clear a set for you"),
    "guideRefresh": ("点击刷新，打乱方块", "Tap Shuffle to mix the tiles"),
    # The tutorial panel's four pages and the check-in's day of props.
    "firstGuide": ("点击方块放入收集栏，三个相同的就会消除", "Tap tiles into the bar: three alike vanish"),
    "recallGuide": ("撤回：把最后放入的方块送回原位", "Undo sends the last tile back to its place"),
    "tipGuide": ("提示：自动找出一组可以消除的方块", "Hint picks tiles that make a set for you"),
    "resetGuide": ("刷新：打乱场上所有方块的图案", "Shuffle mixes the faces of all the tiles"),
    "checkProps": ("随机道具", "Random props"),
    "gotIt": ("知道了", "Got it"),
}

SOUNDS = {
    "ButtonClick": [tone("sine", 1000, 0.03, 0.35, attack=0.001)],
    "coin": arpeggio([1568, 2093], 0.04, "triangle", 0.3, 0.07),
    "curtain_1": [noise(0.35, 0.12), tone("sine", 300, 0.35, 0.25, to=160)],
    "curtain_2": [noise(0.35, 0.12), tone("sine", 160, 0.35, 0.25, to=300)],
    "otherModleBG": arpeggio([392, 523, 659], 0.1, "triangle", 0.35, 0.2),
    "showStar": arpeggio([880, 1175, 1568], 0.05, "sine", 0.35, 0.1),
    "yuansuchulai": arpeggio([523, 659, 784], 0.04, "triangle", 0.3, 0.08),
    "zuhechenggong": arpeggio([659, 880, 1318], 0.045, "triangle", 0.4, 0.1) + [noise(0.05, 0.08, 0.1)],
    "dainjifangkuai": [tone("sine", 620, 0.06, 0.35, to=820, attack=0.001, release=0.04)],
    "failCubeOut": [tone("triangle", 400, 0.25, 0.35, to=150)],
    "win": arpeggio([523, 659, 784, 1046, 1318], 0.09, "triangle", 0.45, 0.22),
    "lose": arpeggio([440, 349, 294, 220], 0.16, "triangle", 0.4, 0.25),
    "rain looped": [noise(1.2, 0.05)],
    "star": [tone("sine", 1568, 0.12, 0.3, to=2093, attack=0.002)],
}


def melody(notes, step=0.24, wave="triangle", vol=0.18):
    return [note(f, step * 0.9, i * step, wave, vol) for i, f in enumerate(notes) if f]


# Four short calm loops that take turns as the module's music.
MUSIC = {
    "bgm1": melody([523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1046, 988, 784, 659, 0]),
    "bgm2": melody([392, 494, 587, 494, 440, 523, 659, 523, 392, 494, 587, 784, 740, 587, 494, 0]),
    "bgm3": melody([440, 523, 659, 523, 494, 587, 740, 587, 440, 523, 659, 880, 831, 659, 523, 0]),
    "bgm4": melody([349, 440, 523, 440, 392, 494, 587, 494, 349, 440, 523, 698, 659, 523, 440, 0]),
}


def main():
    write_json(os.path.join(ROOT, "sprites.json"), sheet())
    write_json(os.path.join(ROOT, "skeletons", "curtain.json"), curtain_skeleton())
    write_json(os.path.join(ROOT, "skeletons", "logo.json"), logo_skeleton())
    write_template(os.path.join(ROOT, "scene", GAME + "_Loading.json"), loading_scene())
    write_template(os.path.join(ROOT, "scene", GAME + "_Game.json"), game_scene())
    write_json(os.path.join(ROOT, "prefab", "other", "curtain.json"), curtain_template())
    write_template(os.path.join(ROOT, "prefab", "cubePre.json"), tile_template())
    write_json(os.path.join(ROOT, "prefab", "cubePaPre.json"), layer_template())
    write_json(os.path.join(ROOT, "prefab", "other", "toastNode.json"),
               {"template": "VoskarSDK/prefab/other/toastNode"})
    update_label_tables(os.path.join(ROOT, "i18n", "res", "label"), LABELS)
    write_clips(os.path.join(ROOT, "audio"), dict(SOUNDS, **MUSIC))


if __name__ == "__main__":
    main()
