#!/usr/bin/env python3
"""Writes the tile-match game's shell content: the task configuration, the tutorial panel's demo board, the
shell's sprite sheet (the map pictures of the journey, open and locked, the flag, star counters, level
buttons, check-in cells, award icons and the home's pictures) and the templates of the home, the settings and
pause panels, the map scene, the level page, the task panel, the check-in panel, the tutorial panel and the
in-game finger guide, composed from the shared prefabs.

Run from the repository root; the output under resources/ZaPi/ is committed.
"""
import math
import os
import random

from content_kit.files import write_json

GAME = "ZaPi"
ROOT = os.path.join("resources", GAME)

# ---------------------------------------------------------------- configuration

# Daily pool in the order it is offered (four a day), then the lifetime tasks. Every action the game counts
# has tasks; gold spent on a single prop (action 8) has none, since nothing in play sells one prop.
DAILY = [
    (5, 1, [(4, 30)]), (6, 20, [(2, 1)]), (7, 6, [(4, 40)]), (2, 1, [(1, 1)]),
    (1, 1, [(4, 20)]), (3, 1, [(2, 1)]), (6, 50, [(4, 60)]), (7, 15, [(3, 1)]),
    (5, 3, [(4, 50), (2, 1)]), (4, 1, [(4, 50)]),
]
CUMULATIVE = [
    (5, 5, [(4, 50)]), (5, 10, [(4, 80)]), (5, 20, [(4, 120), (1, 1)]), (5, 50, [(4, 200), (2, 2)]),
    (5, 100, [(4, 300), (3, 3)]), (6, 100, [(4, 60)]), (6, 300, [(4, 100), (2, 1)]),
    (6, 1000, [(4, 250), (1, 2)]), (7, 15, [(4, 50)]), (7, 45, [(4, 100)]), (7, 90, [(4, 150), (3, 1)]),
    (7, 300, [(4, 400), (2, 3)]), (1, 10, [(1, 2)]), (2, 10, [(2, 2)]), (3, 10, [(3, 2)]),
    (4, 3, [(4, 150)]),
]


def task_config():
    tasks = {}
    for index, (action, target, awards) in enumerate(DAILY, 1):
        tasks["daily%02d" % index] = {"taskType": 1, "consumeID": action, "targetNum": target,
                                      "awardIDArr": [{"ID": a, "Num": n} for a, n in awards]}
    for index, (action, target, awards) in enumerate(CUMULATIVE, 1):
        tasks["addUp%02d" % index] = {"taskType": 2, "consumeID": action, "targetNum": target,
                                      "awardIDArr": [{"ID": a, "Num": n} for a, n in awards]}
    return tasks


def demo_board():
    """Three layers, 18 tiles: eight below, six on their corners, four on top."""
    bottom = [[x, y, 0] for y in (55, -55) for x in (-150, -50, 50, 150)]
    middle = [[x, y, 0] for y in (55, -55) for x in (-100, 0, 100)]
    top = [[x, y, 0] for y in (55, -55) for x in (-50, 50)]
    return {"l": [{"p": [0, 0, 0], "t": bottom}, {"p": [0, 0, -100], "t": middle},
                  {"p": [0, 0, -200], "t": top}]}


# ---------------------------------------------------------------- map pictures

MAP_SIZE = [680, 1000]
MAPS = 24

# Eight lands the road crosses, three maps each, from the meadow by home to the castle at the journey's end.
BIOMES = [
    {"name": "meadow", "sky": ["#BFEAFF", "#E8F8FF"], "land": ["#8FDB6A", "#5DBE4A"], "road": "#F3DFA8"},
    {"name": "forest", "sky": ["#A8DCF0", "#D9F2E6"], "land": ["#4FAE5A", "#2F8A45"], "road": "#E7C98A"},
    {"name": "lake", "sky": ["#9FD8FF", "#DDF3FF"], "land": ["#7BCB78", "#4FA86A"], "road": "#F1E2B4"},
    {"name": "desert", "sky": ["#FFD9A0", "#FFF0CF"], "land": ["#F5CF7A", "#E0A94F"], "road": "#FFF3D6"},
    {"name": "canyon", "sky": ["#FFC7A3", "#FFE6D1"], "land": ["#E3875A", "#B9583B"], "road": "#FBE0B8"},
    {"name": "snow", "sky": ["#C9E4FF", "#F2F8FF"], "land": ["#F4FAFF", "#CFE0F2"], "road": "#B9CCE4"},
    {"name": "seaside", "sky": ["#9EE6FF", "#E2FBFF"], "land": ["#FFE3A3", "#F2C879"], "road": "#FFFFFF"},
    {"name": "castle", "sky": ["#4B3C9E", "#8D6FD1"], "land": ["#6E5BB8", "#463A8F"], "road": "#FFD97A"},
]

LOCKED = {"sky": ["#8C93AD", "#B4B9CC"], "land": ["#9AA0B6", "#7B8199"], "road": "#C9CCD8",
          "ink": "#6D7390", "light": "#C3C7D6"}


def road_x(t, turns, phase):
    """The road's centre across the picture at height t (0 bottom, 1 top): it enters and leaves at the middle,
    so the road of one map goes on in the next."""
    return 0.5 + 0.27 * math.sin(math.pi * turns * t) * phase


def road_layers(turns, phase, colour, edge):
    steps = 40
    centre = [(road_x(i / steps, turns, phase), 1 - i / steps) for i in range(steps + 1)]

    def band(width):
        left, right = [], []
        for i, (x, y) in enumerate(centre):
            a = centre[max(0, i - 1)]
            b = centre[min(steps, i + 1)]
            dx, dy = (b[0] - a[0]) * MAP_SIZE[0], (b[1] - a[1]) * MAP_SIZE[1]
            length = math.hypot(dx, dy) or 1
            nx, ny = -dy / length, dx / length
            ox, oy = nx * width / MAP_SIZE[0], ny * width / MAP_SIZE[1]
            left.append([round(x + ox, 4), round(min(1.02, max(-0.02, y + oy)), 4)])
            right.append([round(x - ox, 4), round(min(1.02, max(-0.02, y - oy)), 4)])
        return left + right[::-1]

    layers = [{"shape": "path", "points": band(34), "fill": edge},
              {"shape": "path", "points": band(26), "fill": colour}]
    for i in range(1, 10):
        t = i / 10
        x, y = road_x(t, turns, phase), 1 - t
        layers.append({"shape": "circle", "box": [round(x - 0.018, 4), round(y - 0.012, 4), 0.036, 0.024],
                       "fill": "#FFFFFFCC", "stroke": {"color": edge, "width": 2}})
    return layers


def spot(rng, turns, phase, y_range=(0.08, 0.92), clearance=0.16):
    for _ in range(60):
        y = rng.uniform(*y_range)
        x = rng.uniform(0.06, 0.94)
        if abs(x - road_x(1 - y, turns, phase)) > clearance:
            return x, y
    return 0.1, y_range[0]


def tree(x, y, s, leaf, trunk):
    return [{"shape": "rect", "box": [x - 0.008 * s, y, 0.016 * s, 0.03 * s], "fill": trunk},
            {"shape": "circle", "box": [x - 0.04 * s, y - 0.05 * s, 0.08 * s, 0.06 * s], "fill": leaf,
             "bevel": {"size": 2, "light": 0.12, "dark": 0.1}}]


def pine(x, y, s, leaf, trunk):
    return [{"shape": "rect", "box": [x - 0.007 * s, y + 0.02 * s, 0.014 * s, 0.02 * s], "fill": trunk},
            {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [x - 0.035 * s, y - 0.045 * s,
                                                                            0.07 * s, 0.07 * s], "fill": leaf}]


def scenery(biome, rng, turns, phase, locked):
    """The land's own things, placed off the road."""
    ink = LOCKED["ink"] if locked else None
    light = LOCKED["light"] if locked else None
    out = []
    name = biome["name"]

    def c(colour):
        return ink if locked else colour

    def l(colour):
        return light if locked else colour

    if name in ("meadow", "lake", "forest"):
        for _ in range(3):
            x, y = spot(rng, turns, phase, clearance=0.2)
            out.append({"shape": "ellipse", "box": [x - 0.2, y - 0.04, 0.4, 0.1],
                        "fill": {"color": l(biome["land"][0]), "lighten": 0.08}})
    if name == "lake":
        x = 0.22 if road_x(0.5, turns, phase) > 0.5 else 0.78
        out.append({"shape": "ellipse", "box": [x - 0.18, 0.38, 0.36, 0.2], "fill": c("#4FB7F0"),
                    "stroke": {"color": l("#B7E6FF"), "width": 6}})
        out.append({"shape": "ellipse", "box": [x - 0.1, 0.45, 0.08, 0.02], "fill": "#FFFFFF99"})
    if name == "seaside":
        side = 0.0 if road_x(0.5, turns, phase) > 0.5 else 0.7
        out.append({"shape": "rect", "box": [side, 0, 0.3, 1], "fill": {
            "type": "linear", "angle": 0 if side else 180, "stops": [c("#3AA7E8"), c("#7FD3FF")]}})
        for i in range(6):
            out.append({"shape": "ellipse", "box": [side + 0.05, 0.1 + i * 0.15, 0.18, 0.012], "fill": "#FFFFFFAA"})
        lx = side + 0.12 if side else 0.18
        out += [{"shape": "rect", "box": [lx - 0.02, 0.5, 0.04, 0.14], "fill": l("#FFFFFF"),
                 "stroke": {"color": c("#E2525A"), "width": 3}},
                {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [lx - 0.03, 0.47, 0.06, 0.04],
                 "fill": c("#E2525A")}]
    if name in ("snow", "canyon"):
        for k in range(3):
            x = 0.12 + 0.38 * k + rng.uniform(-0.04, 0.04)
            y = rng.uniform(0.12, 0.25) + k * 0.22
            if abs(x - road_x(1 - y, turns, phase)) < 0.18:
                x = (x + 0.5) % 1
            w = rng.uniform(0.22, 0.3)
            if name == "snow":
                out += [{"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [x - w / 2, y, w, 0.16],
                         "fill": c("#8FA8C8")},
                        {"shape": "path", "points": [[0.5, 0], [0.72, 0.45], [0.28, 0.45]],
                         "box": [x - w / 2, y, w, 0.16], "fill": l("#FFFFFF")}]
            else:
                out += [{"shape": "path", "points": [[0.12, 0], [0.88, 0], [1, 1], [0, 1]],
                         "box": [x - w / 2, y, w, 0.1], "fill": c("#C4623F"),
                         "bevel": {"size": 3, "light": 0.1, "dark": 0.15}},
                        {"shape": "rect", "box": [x - w / 2 + 0.03, y + 0.035, w - 0.06, 0.012], "fill": c("#A64A30")}]
    if name == "desert":
        for _ in range(3):
            x, y = spot(rng, turns, phase)
            out += [{"shape": "roundRect", "radius": 6, "box": [x - 0.012, y - 0.05, 0.024, 0.07], "fill": c("#3E9E55")},
                    {"shape": "roundRect", "radius": 4, "box": [x - 0.035, y - 0.035, 0.02, 0.03], "fill": c("#3E9E55")}]
        x, y = spot(rng, turns, phase, (0.15, 0.35), 0.22)
        out.append({"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [x - 0.12, y, 0.24, 0.12],
                    "fill": c("#E7B15A"), "bevel": {"size": 3, "light": 0.12, "dark": 0.12}})
    if name == "castle":
        for _ in range(26):
            out.append({"shape": "star", "points": 4, "innerRatio": 0.4,
                        "box": [rng.uniform(0.03, 0.95), rng.uniform(0.02, 0.4), 0.018, 0.012], "fill": l("#FFF3B0")})
        cx = 0.25 if road_x(0.85, turns, phase) > 0.5 else 0.75
        out += [{"shape": "rect", "box": [cx - 0.12, 0.14, 0.24, 0.12], "fill": c("#D9D2F2"),
                 "bevel": {"size": 3, "light": 0.1, "dark": 0.15}},
                {"shape": "rect", "box": [cx - 0.16, 0.08, 0.07, 0.18], "fill": c("#C7BEEA")},
                {"shape": "rect", "box": [cx + 0.09, 0.08, 0.07, 0.18], "fill": c("#C7BEEA")},
                {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [cx - 0.17, 0.04, 0.09, 0.05], "fill": c("#FF6F91")},
                {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [cx + 0.08, 0.04, 0.09, 0.05], "fill": c("#FF6F91")},
                {"shape": "roundRect", "radius": 8, "box": [cx - 0.03, 0.2, 0.06, 0.06], "fill": c("#5B4A9E")}]
    count = {"meadow": 7, "forest": 16, "lake": 6, "seaside": 3, "snow": 7, "canyon": 3, "desert": 0, "castle": 4}[name]
    for _ in range(count):
        x, y = spot(rng, turns, phase)
        s = rng.uniform(0.8, 1.4)
        if name in ("forest", "snow", "castle"):
            leaf = {"forest": "#2E7D3E", "snow": "#3F7F6A", "castle": "#2D2A6E"}[name]
            out += pine(x, y, s, c(leaf), c("#7A4B2A"))
        else:
            out += tree(x, y, s, c("#3FAE4F" if name != "canyon" else "#6FA04A"), c("#8A5A33"))
    if name == "meadow":
        for _ in range(14):
            x, y = spot(rng, turns, phase, clearance=0.1)
            out.append({"shape": "circle", "box": [x, y, 0.016, 0.011],
                        "fill": c(rng.choice(["#FF7AA8", "#FFFFFF", "#FFD23F"]))})
    return out


def map_picture(number, locked):
    biome = BIOMES[(number - 1) // 3]
    rng = random.Random(number * 7919)
    turns = 2 + number % 2
    phase = 1 if number % 2 else -1
    sky = LOCKED["sky"] if locked else biome["sky"]
    land = LOCKED["land"] if locked else biome["land"]
    road = LOCKED["road"] if locked else biome["road"]
    layers = [
        {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90,
                                                       "stops": [[0, sky[0]], [0.22, sky[1]], [0.24, land[0]], [1, land[1]]]},
         "shadow": {"color": "#0B0E3366", "offset": [0, 6], "blur": 6}},
    ]
    layers += scenery(biome, rng, turns, phase, locked)
    layers += road_layers(turns, phase, road, {"color": road, "darken": 0.28})
    layers.append({"shape": "roundRect", "radius": 28, "fill": "none",
                   "stroke": {"color": "#FFFFFF" if not locked else "#D5D8E3", "width": 8}})
    if locked:
        layers += [{"shape": "roundRect", "radius": 28, "fill": "#2B2F7740"},
                   {"shape": "circle", "box": [0.36, 0.42, 0.28, 0.19], "fill": "#1E2262CC",
                    "stroke": {"color": "#FFFFFF", "width": 5}},
                   {"shape": "icon", "icon": "lock", "box": [0.41, 0.45, 0.18, 0.12], "fill": "#FFFFFF"}]
    return {"size": MAP_SIZE, "layers": layers}


# ---------------------------------------------------------------- other sprites

def tile_button(face, edge, ink_icon=None):
    layers = [{"shape": "roundRect", "radius": 18, "inset": [2, 10, 2, 0], "fill": edge},
              {"shape": "roundRect", "radius": 18, "inset": [2, 0, 2, 10], "fill": face,
               "bevel": {"size": 3, "light": 0.06, "dark": 0.06}},
              {"shape": "roundRect", "radius": 14, "box": [0, 0, 1, 0.45], "inset": [12, 8, 12, 0], "fill": "#FFFFFF40"}]
    if ink_icon:
        layers.append({"shape": "icon", "icon": ink_icon, "box": [0.3, 0.22, 0.4, 0.4], "fill": "#FFFFFF"})
    return {"size": [150, 160], "layers": layers}


def award_icon(kind):
    colours = {"0": ("#3A86FF", "undo"), "1": ("#FF9F1C", "bulb"), "2": ("#9B5DE5", "shuffle")}
    if kind == "gold":
        return {"size": [96, 96], "layers": [
            {"shape": "circle", "inset": 6, "fill": {"type": "radial", "center": [0.38, 0.34], "radius": 0.8,
                                                     "stops": ["#FFE08A", "gold", "#F2AE22"]},
             "stroke": {"color": "gold_rim", "width": 5}},
            {"shape": "circle", "inset": 22, "fill": "none", "stroke": {"color": "#E09A12B0", "width": 4}},
            {"shape": "star", "points": 5, "innerRatio": 0.48, "box": [0.32, 0.3, 0.36, 0.36], "fill": "#FFF2C2"}]}
    colour, icon = colours[kind]
    return {"template": "icon_badge", "args": {"color": colour, "icon": icon}}


def sheet():
    sprites = {}
    for n in range(1, MAPS + 1):
        sprites["bg_map_%02d" % n] = map_picture(n, False)
        sprites["bg_map_01_%d" % n] = map_picture(n, True)
    sprites["shell_map_flag"] = {"size": [120, 150], "layers": [
        {"shape": "ellipse", "box": [0.1, 0.86, 0.8, 0.12], "fill": "#0B0E3355"},
        {"shape": "roundRect", "radius": 4, "box": [0.22, 0.05, 0.08, 0.88], "fill": "#8A5A33"},
        {"shape": "path", "points": [[0, 0], [1, 0.12], [0.78, 0.5], [1, 0.88], [0, 0.78]],
         "box": [0.3, 0.06, 0.62, 0.42], "fill": {"type": "linear", "angle": 90, "stops": ["#FF7A7F", "#E0414A"]},
         "stroke": {"color": "#FFFFFF", "width": 4}},
        {"shape": "star", "points": 5, "innerRatio": 0.5, "box": [0.42, 0.14, 0.22, 0.22], "fill": "#FFE680"},
        {"shape": "circle", "box": [0.17, 0.0, 0.18, 0.12], "fill": "gold", "stroke": {"color": "gold_rim", "width": 3}}]}
    sprites["shell_star_pill"] = {"size": [200, 64], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 32, "inset": [0, 4, 0, 0], "fill": "#0B0E3366"},
        {"shape": "roundRect", "radius": 32, "inset": [0, 0, 0, 4], "fill": "#1E2262E6",
         "stroke": {"color": "#FFFFFF", "width": 3}}]}
    sprites["shell_level_open"] = tile_button("ivory", "#D8C9A6")
    sprites["shell_level_next"] = tile_button("#FFE9A8", "#E0B64F")
    sprites["shell_level_locked"] = tile_button("#B9BCCB", "#8C90A6", "lock")
    sprites["shell_star_slot"] = {"size": [48, 48], "layers": [
        {"shape": "star", "points": 5, "innerRatio": 0.5, "radius": 3, "inset": 3, "fill": "#00000033"}]}
    for kind in ("0", "1", "2", "gold"):
        sprites["taskAward_" + kind] = award_icon(kind)
    sprites["shell_check_cell"] = {"size": [150, 180], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "inset": [0, 6, 0, 0], "fill": "#C9B98F"},
        {"shape": "roundRect", "radius": 16, "inset": [0, 0, 0, 6], "fill": "ivory"}]}
    sprites["shell_check_cell_today"] = {"size": [150, 180], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "inset": [0, 6, 0, 0], "fill": "#E09A12"},
        {"shape": "roundRect", "radius": 16, "inset": [0, 0, 0, 6], "fill": {"type": "linear", "angle": 90,
                                                                            "stops": ["#FFF1B8", "#FFD66B"]},
         "stroke": {"color": "#FFFFFF", "width": 4}}]}
    sprites["shell_check_cell_big"] = {"size": [320, 180], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "inset": [0, 6, 0, 0], "fill": "#7A4BC4"},
        {"shape": "roundRect", "radius": 16, "inset": [0, 0, 0, 6], "fill": {"type": "linear", "angle": 90,
                                                                            "stops": ["#C9A8FF", "#9B5DE5"]}}]}
    sprites["shell_check_done"] = {"size": [96, 96], "layers": [
        {"shape": "circle", "inset": 4, "fill": "#3DDC84E6", "stroke": {"color": "#FFFFFF", "width": 5}},
        {"shape": "icon", "icon": "check", "inset": 24, "fill": "#FFFFFF"}]}
    sprites["shell_props_pack"] = {"size": [120, 96], "layers": [
        {"shape": "circle", "box": [0.0, 0.2, 0.5, 0.62], "fill": "#3A86FF", "stroke": {"color": "#FFFFFF", "width": 3}},
        {"shape": "icon", "icon": "undo", "box": [0.1, 0.34, 0.3, 0.34], "fill": "#FFFFFF"},
        {"shape": "circle", "box": [0.5, 0.2, 0.5, 0.62], "fill": "#FF9F1C", "stroke": {"color": "#FFFFFF", "width": 3}},
        {"shape": "icon", "icon": "bulb", "box": [0.6, 0.34, 0.3, 0.34], "fill": "#FFFFFF"},
        {"shape": "circle", "box": [0.25, 0.0, 0.5, 0.62], "fill": "#9B5DE5", "stroke": {"color": "#FFFFFF", "width": 3}},
        {"shape": "icon", "icon": "shuffle", "box": [0.35, 0.14, 0.3, 0.34], "fill": "#FFFFFF"}]}
    sprites["shell_finger"] = {"size": [120, 140], "layers": [
        {"shape": "icon", "icon": "hand", "inset": 6, "fill": "#FFFFFF",
         "stroke": {"color": "#1B1F4A", "width": 5}, "shadow": {"color": "#0B0E3377", "offset": [0, 4], "blur": 4}}]}
    sprites["shell_guide_glow"] = {"size": [160, 160], "layers": [
        {"shape": "circle", "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5,
                                      "stops": [[0, "#FFF3B000"], [0.6, "#FFF3B066"], [1, "#FFF3B000"]]}}]}
    sprites["shell_home_bg"] = home_background()
    sprites["shell_logo_tiles"] = logo_tiles()
    sprites["shell_big_button"] = {"template": "button", "args": {"top": "#FFB84D", "bottom": "#FF8A1C",
                                                                   "dark": "#C2620B"}, "size": [420, 128]}
    sprites["shell_map_button"] = {"template": "button", "args": {"top": "blue", "bottom": "blue_dark",
                                                                   "dark": "#1A479E"}, "size": [300, 104]}
    sprites["shell_demo_board"] = {"size": [600, 420], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 2}}]}
    sprites["shell_demo_bar"] = {"size": [600, 110], "scale": "fixed", "layers": [
        {"shape": "roundRect", "radius": 16, "fill": "#8A5A33", "bevel": {"size": 4, "light": 0.15, "dark": 0.2}},
        {"shape": "roundRect", "radius": 12, "inset": 10, "fill": "#5A3A20"}]}
    for k, (colour, icon) in DEMO_FACES.items():
        sprites["shell_demo_tile_" + k] = {"template": "shell_demo_tile", "args": {"color": colour, "icon": icon}}
    return {"templates": {"shell_demo_tile": demo_tile_template()}, "sprites": sprites}


DEMO_FACES = {"1": ("#FF5A5F", "heart"), "2": ("#3A86FF", "star"), "3": ("#3DDC84", "check"),
              "4": ("#FF9F1C", "bulb"), "5": ("#9B5DE5", "gift"), "6": ("#2EC4F1", "music")}


def demo_tile_template():
    return {"size": [92, 105], "layers": [
        {"shape": "roundRect", "radius": 10, "inset": [1, 5, 1, 0], "fill": "#D8C9A6"},
        {"shape": "roundRect", "radius": 10, "inset": [1, 0, 1, 5], "fill": "ivory", "bevel": {"size": 2, "light": 0.03, "dark": 0.04}},
        {"shape": "icon", "icon": "$icon", "inset": [20, 22, 20, 27], "fill": "$color"}]}


def home_background():
    rng = random.Random(5)
    layers = [{"fill": {"type": "linear", "angle": 90, "stops": ["bg_top", "bg_bottom"]}}]
    for _ in range(22):
        x, y = rng.uniform(-0.05, 0.95), rng.uniform(0.0, 0.95)
        s = rng.uniform(0.05, 0.09)
        layers.append({"shape": "roundRect", "radius": 8, "box": [x, y, s, s * 0.64], "rotate": rng.uniform(-25, 25),
                       "fill": "#FFFFFF", "opacity": round(rng.uniform(0.04, 0.1), 3)})
    return {"size": [720, 1280], "scale": "fixed", "layers": layers}


def logo_tiles():
    faces = [("#FF5A5F", "heart"), ("#3A86FF", "star"), ("#3DDC84", "check")]
    layers = []
    for i, (colour, icon) in enumerate(faces):
        x = 0.06 + i * 0.3
        layers += [{"shape": "roundRect", "radius": 12, "box": [x, 0.12, 0.28, 0.8], "rotate": (i - 1) * 8,
                    "fill": "#D8C9A6"},
                   {"shape": "roundRect", "radius": 12, "box": [x, 0.08, 0.28, 0.78], "rotate": (i - 1) * 8,
                    "fill": "ivory", "shadow": {"color": "#0B0E3355", "offset": [0, 4], "blur": 4}},
                   {"shape": "icon", "icon": icon, "box": [x + 0.06, 0.26, 0.16, 0.4], "rotate": (i - 1) * 8,
                    "fill": colour}]
    return {"size": [300, 120], "layers": layers}


# ---------------------------------------------------------------- output

def main():
    write_json(os.path.join(ROOT, "config", "task.json"), task_config())
    write_json(os.path.join(ROOT, "config", "guide", "cubeMap.json"), demo_board(), compact=True)
    write_json(os.path.join(ROOT, "sprites_shell.json"), sheet(), compact=True)


if __name__ == "__main__":
    main()
