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

from content_kit import compose as c
from content_kit import widgets
from content_kit.files import write_json, write_template
from content_kit import styles
from content_kit.widgets import image


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return widgets.anchor_rect(pos, size, anchor, pivot)


def stretch():
    return widgets.stretch_rect()


def node(name, r, components=None, children=None, active=True):
    return widgets.node(name, rect=r, components=components, children=children, active=active)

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
    bottom = [[x, y, 0] for y in (60, -60) for x in (-165, -55, 55, 165)]
    middle = [[x, y, 0] for y in (60, -60) for x in (-110, 0, 110)]
    top = [[x, y, 0] for y in (60, -60) for x in (-55, 55)]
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

# The lands' things by name. A locked map draws each in the locked ink or, the pale ones, the locked light.
SCENERY = {
    "lake_water": "#4FB7F0", "lake_shore": "#B7E6FF", "sea_deep": "#3AA7E8", "sea_shallow": "#7FD3FF",
    "lighthouse": "#FFFFFF", "lighthouse_red": "#E2525A", "snow_rock": "#8FA8C8", "snow_cap": "#FFFFFF",
    "canyon_rock": "#C4623F", "canyon_band": "#A64A30", "cactus": "#3E9E55", "dune": "#E7B15A",
    "castle_star": "#FFF3B0", "castle_wall": "#D9D2F2", "castle_tower": "#C7BEEA", "castle_roof": "#FF6F91",
    "castle_door": "#5B4A9E", "pine_forest": "#2E7D3E", "pine_snow": "#3F7F6A", "pine_castle": "#2D2A6E",
    "pine_trunk": "#7A4B2A", "tree_leaf": "#3FAE4F", "tree_canyon": "#6FA04A", "tree_trunk": "#8A5A33",
    "flower_pink": "#FF7AA8", "flower_white": "#FFFFFF", "flower_yellow": "#FFD23F",
}
# Colours every map draws alike.
MAP_FIXED = {"shadow": "#0B0E3366", "glint": "#FFFFFF99", "wave": "#FFFFFFAA", "road_dot": "#FFFFFFCC",
             "frame": "#FFFFFF", "locked_frame": "#D5D8E3", "locked_shade": "#2B2F7740",
             "locked_disc": "#1E2262CC", "locked_ring": "#FFFFFF", "locked_icon": "#FFFFFF"}


def map_palette():
    """Every colour of the map pictures, named once: the lands', their things', the locked look's."""
    out = {}
    for biome in BIOMES:
        name = biome["name"]
        out.update({"map_%s_sky_top" % name: biome["sky"][0], "map_%s_sky_bottom" % name: biome["sky"][1],
                    "map_%s_land_top" % name: biome["land"][0], "map_%s_land_bottom" % name: biome["land"][1],
                    "map_%s_road" % name: biome["road"]})
    out.update({"map_locked_sky_top": LOCKED["sky"][0], "map_locked_sky_bottom": LOCKED["sky"][1],
                "map_locked_land_top": LOCKED["land"][0], "map_locked_land_bottom": LOCKED["land"][1],
                "map_locked_road": LOCKED["road"], "map_locked_ink": LOCKED["ink"],
                "map_locked_light": LOCKED["light"]})
    out.update({"map_" + k: v for k, v in SCENERY.items()})
    out.update({"map_" + k: v for k, v in MAP_FIXED.items()})
    return out


class MapColours:
    """The colours of one map's template: each themed colour is an argument ("$lake_water") whose default is
    the open map's palette name; `locked()` gives the arguments of its locked look."""

    def __init__(self, biome):
        self.biome = biome
        self.args = {}
        self.locked_args = {}

    def _arg(self, name, open_name, locked_name):
        self.args[name] = open_name
        self.locked_args[name] = locked_name
        return "$" + name

    def land(self, part):
        """sky_top, sky_bottom, land_top, land_bottom or road of the biome."""
        return self._arg(part, "map_%s_%s" % (self.biome["name"], part), "map_locked_" + part)

    def ink(self, thing):
        return self._arg(thing, "map_" + thing, "map_locked_ink")

    def light(self, thing):
        return self._arg(thing, "map_" + thing, "map_locked_light")

    def patch(self):
        """The meadow's pale patches: the land's top colour, lightened; the locked light when locked."""
        return self._arg("patch", "map_%s_land_top" % self.biome["name"], "map_locked_light")


def road_x(t, turns, phase):
    """The road's centre across the picture at height t (0 bottom, 1 top): it enters and leaves at the middle,
    so the road of one map goes on in the next."""
    return 0.5 + 0.27 * math.sin(math.pi * turns * t) * phase


def road_layers(turns, phase, colour, edge):
    """The road as a band along its centre, cut into pieces with boxes of their own (each with a step of
    overlap), so painting a pixel looks at one short outline rather than the whole road."""
    steps = 40
    pieces = 5
    centre = [(road_x(i / steps, turns, phase), 1 - i / steps) for i in range(steps + 1)]

    def band(width, first, last):
        left, right = [], []
        for i in range(first, last + 1):
            x, y = centre[i]
            a = centre[max(0, i - 1)]
            b = centre[min(steps, i + 1)]
            dx, dy = (b[0] - a[0]) * MAP_SIZE[0], (b[1] - a[1]) * MAP_SIZE[1]
            length = math.hypot(dx, dy) or 1
            nx, ny = -dy / length, dx / length
            ox, oy = nx * width / MAP_SIZE[0], ny * width / MAP_SIZE[1]
            left.append((x + ox, min(1.02, max(-0.02, y + oy))))
            right.append((x - ox, min(1.02, max(-0.02, y - oy))))
        outline = left + right[::-1]
        x0 = min(p[0] for p in outline)
        y0 = min(p[1] for p in outline)
        w = max(p[0] for p in outline) - x0 or 0.01
        h = max(p[1] for p in outline) - y0 or 0.01
        return {"shape": "path", "box": [round(x0, 4), round(y0, 4), round(w, 4), round(h, 4)],
                "points": [[round((px - x0) / w, 4), round((py - y0) / h, 4)] for px, py in outline]}

    layers = []
    for width, fill in ((34, edge), (26, colour)):
        for k in range(pieces):
            first = max(0, k * steps // pieces - 1)
            last = min(steps, (k + 1) * steps // pieces + 1)
            layers.append(dict(band(width, first, last), fill=fill))
    for i in range(1, 10):
        t = i / 10
        x, y = road_x(t, turns, phase), 1 - t
        layers.append({"shape": "circle", "box": [round(x - 0.018, 4), round(y - 0.012, 4), 0.036, 0.024],
                       "fill": "map_road_dot", "stroke": {"color": edge, "width": 2}})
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


def scenery(biome, rng, turns, phase, paint):
    """The land's own things, placed off the road, coloured through `paint` (a MapColours)."""
    out = []
    name = biome["name"]
    c, l = paint.ink, paint.light

    if name in ("meadow", "lake", "forest"):
        for _ in range(3):
            x, y = spot(rng, turns, phase, clearance=0.2)
            out.append({"shape": "ellipse", "box": [x - 0.2, y - 0.04, 0.4, 0.1],
                        "fill": {"color": paint.patch(), "lighten": 0.08}})
    if name == "lake":
        x = 0.22 if road_x(0.5, turns, phase) > 0.5 else 0.78
        out.append({"shape": "ellipse", "box": [x - 0.18, 0.38, 0.36, 0.2], "fill": c("lake_water"),
                    "stroke": {"color": l("lake_shore"), "width": 6}})
        out.append({"shape": "ellipse", "box": [x - 0.1, 0.45, 0.08, 0.02], "fill": "map_glint"})
    if name == "seaside":
        side = 0.0 if road_x(0.5, turns, phase) > 0.5 else 0.7
        out.append({"shape": "rect", "box": [side, 0, 0.3, 1], "fill": {
            "type": "linear", "angle": 0 if side else 180, "stops": [c("sea_deep"), c("sea_shallow")]}})
        for i in range(6):
            out.append({"shape": "ellipse", "box": [side + 0.05, 0.1 + i * 0.15, 0.18, 0.012], "fill": "map_wave"})
        lx = side + 0.12 if side else 0.18
        out += [{"shape": "rect", "box": [lx - 0.02, 0.5, 0.04, 0.14], "fill": l("lighthouse"),
                 "stroke": {"color": c("lighthouse_red"), "width": 3}},
                {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [lx - 0.03, 0.47, 0.06, 0.04],
                 "fill": c("lighthouse_red")}]
    if name in ("snow", "canyon"):
        for k in range(3):
            x = 0.12 + 0.38 * k + rng.uniform(-0.04, 0.04)
            y = rng.uniform(0.12, 0.25) + k * 0.22
            if abs(x - road_x(1 - y, turns, phase)) < 0.18:
                x = (x + 0.5) % 1
            w = rng.uniform(0.22, 0.3)
            if name == "snow":
                out += [{"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [x - w / 2, y, w, 0.16],
                         "fill": c("snow_rock")},
                        {"shape": "path", "points": [[0.5, 0], [0.72, 0.45], [0.28, 0.45]],
                         "box": [x - w / 2, y, w, 0.16], "fill": l("snow_cap")}]
            else:
                out += [{"shape": "path", "points": [[0.12, 0], [0.88, 0], [1, 1], [0, 1]],
                         "box": [x - w / 2, y, w, 0.1], "fill": c("canyon_rock"),
                         "bevel": {"size": 3, "light": 0.1, "dark": 0.15}},
                        {"shape": "rect", "box": [x - w / 2 + 0.03, y + 0.035, w - 0.06, 0.012], "fill": c("canyon_band")}]
    if name == "desert":
        for _ in range(3):
            x, y = spot(rng, turns, phase)
            out += [{"shape": "roundRect", "radius": 6, "box": [x - 0.012, y - 0.05, 0.024, 0.07], "fill": c("cactus")},
                    {"shape": "roundRect", "radius": 4, "box": [x - 0.035, y - 0.035, 0.02, 0.03], "fill": c("cactus")}]
        x, y = spot(rng, turns, phase, (0.15, 0.35), 0.22)
        out.append({"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [x - 0.12, y, 0.24, 0.12],
                    "fill": c("dune"), "bevel": {"size": 3, "light": 0.12, "dark": 0.12}})
    if name == "castle":
        for _ in range(26):
            out.append({"shape": "star", "points": 4, "innerRatio": 0.4,
                        "box": [rng.uniform(0.03, 0.95), rng.uniform(0.02, 0.4), 0.018, 0.012], "fill": l("castle_star")})
        cx = 0.25 if road_x(0.85, turns, phase) > 0.5 else 0.75
        out += [{"shape": "rect", "box": [cx - 0.12, 0.14, 0.24, 0.12], "fill": c("castle_wall"),
                 "bevel": {"size": 3, "light": 0.1, "dark": 0.15}},
                {"shape": "rect", "box": [cx - 0.16, 0.08, 0.07, 0.18], "fill": c("castle_tower")},
                {"shape": "rect", "box": [cx + 0.09, 0.08, 0.07, 0.18], "fill": c("castle_tower")},
                {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [cx - 0.17, 0.04, 0.09, 0.05], "fill": c("castle_roof")},
                {"shape": "path", "points": [[0.5, 0], [1, 1], [0, 1]], "box": [cx + 0.08, 0.04, 0.09, 0.05], "fill": c("castle_roof")},
                {"shape": "roundRect", "radius": 8, "box": [cx - 0.03, 0.2, 0.06, 0.06], "fill": c("castle_door")}]
    count = {"meadow": 7, "forest": 16, "lake": 6, "seaside": 3, "snow": 7, "canyon": 3, "desert": 0, "castle": 4}[name]
    for _ in range(count):
        x, y = spot(rng, turns, phase)
        s = rng.uniform(0.8, 1.4)
        if name in ("forest", "snow", "castle"):
            out += pine(x, y, s, c("pine_" + name), c("pine_trunk"))
        else:
            out += tree(x, y, s, c("tree_leaf" if name != "canyon" else "tree_canyon"), c("tree_trunk"))
    if name == "meadow":
        for _ in range(14):
            x, y = spot(rng, turns, phase, clearance=0.1)
            out.append({"shape": "circle", "box": [x, y, 0.016, 0.011],
                        "fill": c(rng.choice(["flower_pink", "flower_white", "flower_yellow"]))})
    return out


def map_template(number):
    """Map `number` drawn once, its themed colours as arguments; returns the template and its locked look's
    arguments."""
    biome = BIOMES[(number - 1) // 3]
    paint = MapColours(biome)
    rng = random.Random(number * 7919)
    turns = 2 + number % 2
    phase = 1 if number % 2 else -1
    layers = [
        {"shape": "roundRect", "radius": 28, "fill": {"type": "linear", "angle": 90, "stops": [
            [0, paint.land("sky_top")], [0.22, paint.land("sky_bottom")], [0.24, paint.land("land_top")],
            [1, paint.land("land_bottom")]]},
         "shadow": {"color": "map_shadow", "offset": [0, 6], "blur": 6}},
    ]
    layers += scenery(biome, rng, turns, phase, paint)
    road = paint.land("road")
    layers += road_layers(turns, phase, road, {"color": road, "darken": 0.28})
    frame = paint._arg("frame", "map_frame", "map_locked_frame")
    layers.append({"shape": "roundRect", "radius": 28, "fill": "none", "stroke": {"color": frame, "width": 8}})
    layers.append("$lock")
    paint.args["lock"] = []
    paint.locked_args["lock"] = [
        {"shape": "roundRect", "radius": 28, "fill": "map_locked_shade"},
        {"shape": "circle", "box": [0.36, 0.42, 0.28, 0.19], "fill": "map_locked_disc",
         "stroke": {"color": "map_locked_ring", "width": 5}},
        {"shape": "icon", "icon": "lock", "box": [0.41, 0.45, 0.18, 0.12], "fill": "map_locked_icon"}]
    return {"size": MAP_SIZE, "args": paint.args, "layers": layers}, paint.locked_args


def map_families(locked_args):
    """Every map open ("bg_map_05", "bg_map_12") and locked ("bg_map_01_5", "bg_map_01_12") over its template:
    two families, as the open names of the first nine maps carry a leading zero."""
    def family(open_prefix, key, numbers):
        return {"template": "shell_map_{%s}" % key,
                "each": {"look": [open_prefix, {"value": "01_", "args": locked_args}],
                         key: [str(n) for n in numbers]}}
    return {"bg_map_{look}{digit}": family("0", "digit", range(1, 10)),
            "bg_map_{look}{map}": family("", "map", range(10, MAPS + 1))}


# ---------------------------------------------------------------- other sprites

def tile_button(face, edge, mark):
    """A level button's picture: its edge, its face, a soft shine and `mark`'s layers."""
    layers = [{"shape": "roundRect", "radius": 18, "inset": [2, 10, 2, 0], "fill": edge},
              {"shape": "roundRect", "radius": 18, "inset": [2, 0, 2, 10], "fill": face,
               "bevel": {"size": 3, "light": 0.06, "dark": 0.06}},
              {"shape": "roundRect", "radius": 14, "box": [0, 0, 1, 0.45], "inset": [12, 8, 12, 0], "fill": "#FFFFFF40"},
              mark]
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
    templates = {"shell_demo_tile": demo_tile_template()}
    locked_args = {}
    for n in range(1, MAPS + 1):
        templates["shell_map_%d" % n], locked = map_template(n)
        locked_args.update(locked)
    sprites.update(map_families(locked_args))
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
    # The level buttons: open, the next to play and locked (with its lock).
    lock = {"shape": "icon", "icon": "lock", "box": [0.3, 0.22, 0.4, 0.4], "fill": "#FFFFFF"}
    sprites["shell_level_{look}"] = {"template": "shell_level", "each": {"look": [
        {"value": look, "args": {"face": face, "edge": edge, "mark": mark}}
        for look, face, edge, mark in (("open", "ivory", "#D8C9A6", []), ("next", "#FFE9A8", "#E0B64F", []),
                                       ("locked", "#B9BCCB", "#8C90A6", [lock]))]}}
    templates["shell_level"] = tile_button("$face", "$edge", "$mark")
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
    sprites["shell_round_map"] = {"size": [104, 104], "layers": [
        {"shape": "circle", "inset": [0, 8, 0, 0], "fill": "#1F8A4C"},
        {"shape": "circle", "inset": [0, 0, 0, 8], "fill": {"type": "linear", "angle": 90, "stops": ["#6FE3A0", "green_dark"]},
         "bevel": {"size": 3, "light": 0.15, "dark": 0.0}},
        {"shape": "path", "points": [[0.3, 0.95], [0.42, 0.95], [0.62, 0.62], [0.4, 0.38], [0.56, 0.1], [0.46, 0.1],
                                      [0.28, 0.38], [0.5, 0.62]], "box": [0.2, 0.16, 0.6, 0.62], "fill": "#FFF3C4"},
        {"shape": "rect", "box": [0.6, 0.18, 0.03, 0.26], "fill": "#8A5A33"},
        {"shape": "path", "points": [[0, 0], [1, 0.5], [0, 1]], "box": [0.63, 0.18, 0.16, 0.12], "fill": "red"}]}
    sprites["shell_round_theme"] = {"size": [104, 104], "layers": [
        {"shape": "circle", "inset": [0, 8, 0, 0], "fill": "#6A2FB0"},
        {"shape": "circle", "inset": [0, 0, 0, 8], "fill": {"type": "linear", "angle": 90, "stops": ["#B98AF0", "purple"]},
         "bevel": {"size": 3, "light": 0.15, "dark": 0.0}},
        {"shape": "ellipse", "box": [0.22, 0.2, 0.56, 0.5], "fill": "#FFFFFF"},
        {"shape": "circle", "box": [0.3, 0.28, 0.13, 0.13], "fill": "red"},
        {"shape": "circle", "box": [0.45, 0.24, 0.13, 0.13], "fill": "yellow"},
        {"shape": "circle", "box": [0.58, 0.32, 0.13, 0.13], "fill": "blue"},
        {"shape": "circle", "box": [0.36, 0.45, 0.13, 0.13], "fill": "green"}]}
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
    return {"palette": map_palette(), "templates": templates, "sprites": sprites}


DEMO_FACES = {"1": ("#FF5A5F", "heart"), "2": ("#3A86FF", "star"), "3": ("#3DDC84", "check"),
              "4": ("#FF9F1C", "bulb"), "5": ("#9B5DE5", "gift"), "6": ("#2EC4F1", "music")}


def demo_tile_template():
    return {"size": [92, 105], "layers": [
        {"shape": "roundRect", "radius": 10, "inset": [1, 5, 1, 0], "fill": "#D8C9A6"},
        {"shape": "roundRect", "radius": 10, "inset": [1, 0, 1, 5], "fill": "ivory", "bevel": {"size": 2, "light": 0.03, "dark": 0.04}},
        {"shape": "icon", "icon": "$icon", "inset": [20, 22, 20, 27], "fill": "$color"}]}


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



# ---------------------------------------------------------------- templates

LABEL = GAME + "_i18nLabel"


def fitting_text(style, value, fields):
    """A Text of `style` shrinking to fit its box from the style's size (or a `fontSize` in `fields`)."""
    text = {"type": "Text", "style": style, "text": value, "bestFit": True, "minSize": 12,
            "maxSize": fields.pop("fontSize", styles.sheet().texts[style].get("fontSize", 28)), "raycastTarget": False}
    text.update(fields)
    return text


def klabel(name, key, r, style="body", params=None, active=True, **fields):
    """A text of a style showing a key of the module's label table (shrinking to fit its box)."""
    text = fitting_text(style, "", fields)
    component = {"type": LABEL, "key": key}
    if params:
        component["params"] = params
    return node(name, r, [text, component], active=active)


def plain(name, r, style="body", value="", **fields):
    return node(name, r, [fitting_text(style, value, fields)])


def call(target, method, argument=None):
    entry = {"target": target, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


def key_button(name, r, kind, key, target, method, argument=None, label_style=None):
    return c.button(name, r, kind, key, c.key_label(LABEL), [call(target, method, argument)], label_style)


def round_button(name, pos, sprite, key, argument, badge=None):
    """A round icon button of the home with its name under it and, for tasks and check-in, a badge."""
    children = [klabel("Name", key, rect((0, -74), (150, 36)), "small")]
    if badge:
        children.append(c.badge(badge, rect((38, 38), (40, 40))))
    return node(name, rect(pos, (104, 104)),
                [image(sprite, raycast=True), {"type": "Button", "onClick": [call(".", "ButtonClick", argument)]}],
                children)


def camera_canvas(components, children):
    return {"name": "Canvas", "layer": "UI", "rect": {"size": [720, 1280]},
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
                           {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [720, 1280], "matchWidthOrHeight": 0},
                           {"type": "GraphicRaycaster"}] + components,
            "children": children}


def home_scene():
    rng = random.Random(11)
    tiles = []
    for i in range(8):
        x = rng.choice([-1, 1]) * rng.uniform(200, 320)
        y = rng.uniform(-560, 520)
        tiles.append(node("t%d" % i, rect((round(x), round(y)), (74, 84)),
                          [image("shell_demo_tile_%d" % (1, 2, 5)[i % 3], color="#FFFFFF")]))
    top = [
        node("btnHub", rect((62, -70), (96, 96), (0, 1)),
             [image("button_round_home", raycast=True), {"type": "Button", "onClick": [call(".", "ButtonClick", "home")]}]),
        c.coin_counter("coin", rect((0, -70), (240, 64), (0.5, 1)), [{"type": "VoskarSDK_CoinLable"}]),
        node("btnSet", rect((-62, -70), (96, 96), (1, 1)),
             [image("button_round_settings", raycast=True), {"type": "Button", "onClick": [call(".", "ButtonClick", "set")]}]),
    ]
    body = node("body", stretch(), [{"type": "CanvasGroup", "alpha": 0}], [
        node("card", rect((0, 20), (360, 530)), [image("panel_inset")], [
            node("mapCard", rect((0, 18), (320, 470)),
                 [image("bg_map_01", raycast=True, preserveAspect=True),
                  {"type": "Button", "onClick": [call(".", "ButtonClick", "goMap")]}]),
            node("stars", rect((0, -236), (200, 64)), [image("shell_star_pill")], [
                node("icon", rect((-62, 2), (48, 48)), [image("star")]),
                plain("lab_mapStars", rect((20, 2), (120, 48)), "hud_small", "0/30", fontSize=36),
            ]),
        ]),
        node("level", rect((0, -300), (260, 64)), [image("shell_star_pill")], [
            plain("lab_lvInfo", rect((0, 2), (220, 52)), "hud_small", "1-1", fontSize=40),
        ]),
        node("btnPlay", rect((0, -400), (420, 128)),
             [image("shell_big_button", raycast=True), {"type": "Button", "onClick": [call(".", "ButtonClick", "goGame")]}],
             [klabel("Label", "start", rect((0, 6), (360, 72)), "title")]),
        round_button("btnMap", (-255, -540), "shell_round_map", "map", "goMap"),
        round_button("btnTask", (-85, -540), "button_round_tasks", "tasks", "task", "task_tip"),
        round_button("btnSign", (85, -540), "button_round_calendar", "signIn", "signe", "check_tip"),
        round_button("btnTheme", (255, -540), "shell_round_theme", "themes", "skin"),
    ])
    logo = node("logo", rect((0, 405), (360, 200)), [], [
        node("tiles", rect((0, 36), (250, 100)), [image("shell_logo_tiles")]),
        klabel("title", "title", rect((0, -56), (520, 72)), "title"),
    ])
    home = {"type": GAME + "_Home", "logo": "logo", "task_tip": "body/btnTask/task_tip",
            "check_tip": "body/btnSign/check_tip", "canvasGroup": "body", "lab_lvInfo": "body/level/lab_lvInfo",
            "liziArr": ["lizi/t%d" % i for i in range(8)], "bg": "bg", "mapCard": "body/card/mapCard",
            "lab_mapStars": "body/card/stars/lab_mapStars"}
    return camera_canvas([home], [
        # The theme's background; a press on it slides the theme side panel away.
        node("bg", stretch(), [image("background", raycast=True), {"type": GAME + "_bg"}]),
        node("lizi", stretch(), [], tiles),
        logo, body,
        node("top", stretch(), [], top),
        {"template": "ZaPi/prefab/themes/ThemeRight", "name": "ThemeRight"},
    ])


def switch(name, pos, path):
    return node(name, rect(pos, (112, 56)),
                [image("button_disabled"), {"type": "Toggle", "isOn": True, "colorTint": False},
                 {"type": "VoskarSDK_SwitchLook", "knob": path + "/Knob", "knobOnX": 28, "knobOffX": -28}],
                [node("Knob", rect((28, 0), (44, 44)), [image("circle", raycast=False)])])


def setting_row(name, y, icon, key, toggle):
    return node(name, rect((0, y), (480, 80)), [], [
        node("Icon", rect((-200, 0), (56, 56)), [image(icon, color="#3A3F9A")]),
        klabel("Label", key, rect((-40, 0), (240, 56)), "body_dark", alignment="MiddleLeft"),
        switch(toggle, (184, 0), "Window/" + name + "/" + toggle),
    ])


def set_panel(pause):
    close = [call(".", "ButtonClick", "close")]
    if pause:
        rows = [klabel("lab_level", "levelx", rect((0, 170), (460, 64)), "heading_dark", params=["1", "1"]),
                key_button("btnContinue", rect((0, 60), (320, 96)), "primary", "continue", ".", "ButtonClick", "close"),
                key_button("btnRestart", rect((0, -50), (320, 96)), "secondary", "restart", ".", "ButtonClick", "reset"),
                key_button("btnHome", rect((0, -160), (320, 96)), "secondary", "returnHome", ".", "ButtonClick", "return")]
        size = (560, 620)
        fields = {"hasSoundTog": False, "lab_level": "Window/lab_level"}
    else:
        rows = [setting_row("RowMusic", 150, "icon_music", "music", "TogMusic"),
                setting_row("RowSound", 50, "icon_sound", "sound", "TogSound"),
                setting_row("RowVibrate", -50, "icon_vibrate", "vibrate", "TogVibrate"),
                key_button("btnTheme", rect((0, -180), (320, 96)), "secondary", "themes", ".", "ButtonClick", "theme")]
        size = (560, 620)
        fields = {"tog_mus": "Window/RowMusic/TogMusic", "tog_sound": "Window/RowSound/TogSound",
                  "tog_vibrate": "Window/RowVibrate/TogVibrate"}
    window = c.dialog_window("Window", rect((0, 0), size), "pause" if pause else "settings", c.key_label(LABEL),
                             rows, close_call=close)
    panel = {"type": GAME + "_SetPanel", "bg": "Backdrop", "window": "Window", "popType": "Custom", "showTime": 0.25,
             "closeTime": 0.2, "bgOpacity": 180}
    panel.update(fields)
    return node("pausePanel" if pause else "setPanel", stretch(), [panel], [c.mask(), window])


def map_item():
    return node("mapItem", rect((0, 0), MAP_SIZE, (0.5, 0.5)),
                [image("bg_map_01", raycast=True), {"type": "Button", "colorTint": False,
                                                    "onClick": [call("mapItem", "onPress")]},
                 {"type": GAME + "_MapItem", "starInfo": "mapItem/mapStarInfoObj", "flag": "mapItem/flagObj",
                  "lab_name": "mapItem/ribbon/Name"}], [
        node("ribbon", rect((0, -440), (300, 72)), [image("ribbon")], [
            klabel("Name", "mapx", rect((0, 8), (250, 48)), "heading", params=["1", None])]),
        node("mapStarInfoObj", rect((0, 0), (200, 64)),
             [image("shell_star_pill"), {"type": GAME + "_MapStarInfo", "lab_info": "mapItem/mapStarInfoObj/lab"}], [
                 node("icon", rect((-62, 2), (48, 48)), [image("star")]),
                 plain("lab", rect((20, 2), (120, 48)), "hud_small", "0/30", fontSize=36)]),
        node("flagObj", rect((0, 0), (96, 120)), [image("shell_map_flag")]),
    ], active=False)


def map_scene():
    manager = {"type": GAME + "_MapManager", "scrollView": "scroll", "content": "scroll/viewport/content",
               "mapItemPre": "mapItem", "lab_lvInfo": "top/level/lab", "lab_starInfo": "top/stars/lab",
               "isMapScene": True}
    top = node("top", rect((0, 0), (720, 150), (0.5, 1), (0.5, 1)), [image("panel_header")], [
        node("btnReturn", rect((62, -75), (96, 96), (0, 1)),
             [image("button_round_back", raycast=True), {"type": "Button", "onClick": [call(".", "ButtonClick", "return")]}]),
        node("level", rect((-70, -75), (220, 64), (0.5, 1)), [image("shell_star_pill")], [
            plain("lab", rect((0, 2), (190, 52)), "hud_small", "1-1", fontSize=36)]),
        node("stars", rect((150, -75), (180, 64), (0.5, 1)), [image("shell_star_pill")], [
            node("icon", rect((-56, 2), (48, 48)), [image("star")]),
            plain("lab", rect((18, 2), (110, 48)), "hud_small", "0", fontSize=36)]),
        node("btnPlay", rect((-62, -75), (96, 96), (1, 1)),
             [image("button_round_play", raycast=True), {"type": "Button", "onClick": [call(".", "ButtonClick", "levelPage")]}]),
    ])
    # The theme's backdrop, as in the home and the game: between the pictures the journey shows the theme.
    return camera_canvas([manager], [
        node("bg", stretch(), [image("background"), {"type": GAME + "_bg"}]),
        node("scroll", stretch(), [{"type": "ScrollRect", "content": "scroll/viewport/content",
                                    "viewport": "scroll/viewport", "horizontal": False, "vertical": True}], [
            node("viewport", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "offsetMin": [0, 0],
                              "offsetMax": [0, 0]},
                 [image("white", raycast=True, color="#FFFFFF00"), {"type": "Mask"}], [
                     node("content", rect((0, 0), (720, 1280), (0.5, 1), (0.5, 1)))]),
        ]),
        map_item(),
        top,
    ])


def level_item():
    stars = []
    for i, x in enumerate((-40, 0, 40)):
        stars.append(node("s%d" % i, rect((x, 0 if i != 1 else 8), (40, 40)), [image("shell_star_slot")], [
            node("lit", rect((0, 0), (40, 40)), [image("star")], active=False),
            node("burst", rect((0, 0), (80, 80)), [image("shell_guide_glow")], active=False)]))
    return node("levelItem", rect((0, 0), (150, 160)),
                [image("shell_level_open", raycast=True), {"type": "Button", "onClick": [call("Window/levelItem", "onPress")]},
                 {"type": GAME + "_levelItem", "lab_lv": "Window/levelItem/lab_lv", "lockObj": "Window/levelItem/lock",
                  "starInfo": "Window/levelItem/stars", "nextMark": "Window/levelItem/next"}], [
        node("next", rect((0, 0), (150, 160)), [image("shell_level_next")], active=False),
        plain("lab_lv", rect((0, 16), (120, 80)), "tile_number", "1", fontSize=56, color="#5A3A20"),
        node("stars", rect((0, -48), (140, 48)), [], stars),
        node("lock", rect((0, 0), (150, 160)), [image("shell_level_locked")], active=False),
    ], active=False)


def level_page():
    window = c.dialog_window("Window", rect((0, 0), (640, 920)), "mapx", c.key_label(LABEL), [
        node("stars", rect((0, 330), (200, 64)), [image("shell_star_pill")], [
            node("icon", rect((-62, 2), (48, 48)), [image("star")]),
            plain("lab_starInfo", rect((20, 2), (120, 48)), "hud_small", "0/30", fontSize=36)]),
        node("scroll", rect((0, -70), (600, 740)), [{"type": "ScrollRect", "content": "Window/scroll/viewport/grid",
                                                      "viewport": "Window/scroll/viewport", "horizontal": False,
                                                      "vertical": True}], [
            node("viewport", rect((0, 370), (600, 740), (0.5, 0.5), (0.5, 1)),
                 [image("white", raycast=True, color="#FFFFFF00"), {"type": "Mask"}], [
                     node("grid", rect((0, 0), (600, 740), (0.5, 1), (0.5, 1)))]),
        ]),
        level_item(),
    ], close_call=[call(".", "buttonCallback", "close")])
    window["overrides"]["Ribbon/Title"]["components"][0]["params"] = ["1", None]
    return node("levelPage", stretch(), [
        {"type": GAME + "_selectLevelPanel", "bg": "Backdrop", "window": "Window", "popType": "Custom",
         "showTime": 0.25, "closeTime": 0.2, "bgOpacity": 180, "levelItemPre": "Window/levelItem",
         "levelItemPa": "Window/scroll/viewport/grid", "lab_starInfo": "Window/stars/lab_starInfo",
         "lab_title": "Window/Ribbon/Title"}], [c.mask(), window])


def task_row():
    bar = c.instance("bar", c.PROGRESS_BAR, rect((-80, -2), (360, 32)))
    award = node("awardItem", rect((0, 0), (88, 48)),
                 [{"type": GAME + "_AwardItem", "img": "Window/taskItem/awardItem/img", "lab": "Window/taskItem/awardItem/lab"}], [
                     node("img", rect((-24, 0), (44, 44)), [image("taskAward_gold")]),
                     plain("lab", rect((20, 0), (52, 36)), "small_dark", "x1", alignment="MiddleLeft")],
                 active=False)
    return node("taskItem", rect((0, 0), (620, 140)),
                [image("card"), {"type": GAME + "_TaskItem", "lab_des": "Window/taskItem/des", "im_slider": "Window/taskItem/bar/Fill",
                                 "lab_slider": "Window/taskItem/bar/Label", "btn_go": "Window/taskItem/btnGo",
                                 "btn_get": "Window/taskItem/btnGet", "hasGotLogo": "Window/taskItem/got",
                                 "awardPa": "Window/taskItem/awards", "awardItemPre": "Window/taskItem/awardItem"}], [
        klabel("des", "todayPassLV", rect((-80, 38), (380, 40)), "body_dark", params=["1", None],
               alignment="MiddleLeft"),
        bar,
        node("awards", rect((-220, -44), (0, 48)), []),
        award,
        key_button("btnGo", rect((210, 0), (150, 72)), "secondary_small", "go", "Window/taskItem", "ButtonClick", "go"),
        key_button("btnGet", rect((210, 0), (150, 72)), "primary_small", "claim", "Window/taskItem", "ButtonClick", "get"),
        node("got", rect((210, 0), (150, 100)), [], [
            node("icon", rect((0, 12), (64, 64)), [image("shell_check_done")]),
            klabel("lab", "claimed", rect((0, -34), (150, 32)), "small_dark")], active=False),
    ], active=False)


def scroll_view(name, path, active=True):
    return node(name, rect((0, -80), (640, 740)), [{"type": "ScrollRect", "content": path + "/viewport/content",
                                                   "viewport": path + "/viewport", "horizontal": False,
                                                   "vertical": True}], [
        node("viewport", rect((0, 370), (640, 740), (0.5, 0.5), (0.5, 1)),
             [image("white", raycast=True, color="#FFFFFF00"), {"type": "Mask"}], [
                 node("content", rect((0, 0), (640, 740), (0.5, 1), (0.5, 1)))]),
    ], active=active)


def tab(name, pos, key, argument, badge):
    return c.instance(name, c.TAB, rect(pos, (260, 80)),
                      [{"type": "Button", "onClick": [call(".", "buttonCallback", argument)]}],
                      {"Label": {"components": [{"type": LABEL, "key": key}]}},
                      [c.badge(badge, rect((116, 30), (40, 40)))])


def task_panel():
    window = c.dialog_window("Window", rect((0, 0), (680, 1000)), "tasks", c.key_label(LABEL), [
        tab("tabNormal", (-140, 340), "dailyTask", "normal", "tip1"),
        tab("tabAddUp", (140, 340), "addUpTask", "addUp", "tip2"),
        c.coin_counter("coin", rect((0, 420), (240, 64)), [{"type": "VoskarSDK_CoinLable"}]),
        scroll_view("normalScroll", "Window/normalScroll"),
        scroll_view("addUpScroll", "Window/addUpScroll", active=False),
        task_row(),
    ], close_call=[call(".", "buttonCallback", "close")])
    return node("taskPanel", stretch(), [
        {"type": GAME + "_TaskPanel", "bg": "Backdrop", "window": "Window", "popType": "Custom", "showTime": 0.25,
         "closeTime": 0.2, "bgOpacity": 180, "taskItemPre": "Window/taskItem",
         "normalContent": "Window/normalScroll/viewport/content", "addUpContent": "Window/addUpScroll/viewport/content",
         "normalScrollView": "Window/normalScroll", "addUpScrollView": "Window/addUpScroll",
         "tip1": "Window/tabNormal/tip1", "tip2": "Window/tabAddUp/tip2", "tabNormal": "Window/tabNormal",
         "tabAddUp": "Window/tabAddUp", "coinTarget": "Window/coin/Icon"}], [c.mask(), window])


def check_cell(day, pos, big=False):
    path = "Window/cells/day%d" % day
    size = (480, 170) if big else (150, 170)
    sprite = "shell_check_cell_big" if big else "shell_check_cell"
    if big:
        reward = node("gift", rect((0, 0), (120, 100)), [image("icon_gift", color="#FFD23F")])
    elif day == 2:
        reward = node("props", rect((0, 0), (96, 76)), [image("shell_props_pack")])
    else:
        reward = node("coinIcon", rect((0, 2), (64, 64)), [image("coin")])
    children = [
        node("noCurDay", stretch(), [image(sprite)]),
        node("curDay", stretch(), [image("shell_check_cell_today")], active=False),
        klabel("lab_day", "dayx", rect((0, 58), (140, 40)), "body_dark", params=[str(day), None],
               color="#825324" if not big else "#FFFFFF"),
        reward,
        klabel("lab_gold", "goldx" if day != 2 else "checkProps", rect((0, -56), (200 if big else 140, 36)),
               "body" if big else "small_dark",
               params=[str(zapi_gold(day)), None] if day != 2 else None),
        node("hasCheck", stretch(), [image("white", color="#1E226299")], [
            node("icon", rect((0, 0), (80, 80)), [image("shell_check_done")])], active=False),
    ]
    if big:
        children.insert(1, node("shanguan", rect((0, 0), (200, 200)), [image("shell_guide_glow")]))
    return node("day%d" % day, rect(pos, size),
                [image("white", raycast=True, color="#FFFFFF00"), {"type": "Button", "onClick": [call(path, "onPress")]},
                 {"type": GAME + "_CheckCell", "noCurDay": path + "/noCurDay", "curDay": path + "/curDay",
                  "hasCheck": path + "/hasCheck", "lab_day": path + "/lab_day", "lab_gold": path + "/lab_gold"}
                 | ({"shanguan": path + "/shanguan"} if big else {})], children)


def zapi_gold(day):
    return {1: 10, 2: 0, 3: 30, 4: 50, 5: 60, 6: 70, 7: 100}[day]


def check_panel():
    cells = [check_cell(d, (-165 + ((d - 1) % 3) * 165, 200 - ((d - 1) // 3) * 190)) for d in range(1, 7)]
    cells.append(check_cell(7, (0, -180), big=True))
    window = c.dialog_window("Window", rect((0, 0), (600, 1000)), "checkin", c.key_label(LABEL), [
        c.coin_counter("coin", rect((0, 340), (240, 64)), [{"type": "VoskarSDK_CoinLable"}]),
        node("flash", rect((0, 0), (240, 240)), [image("shell_guide_glow")]),
        node("cells", rect((0, -10), (520, 600)), [], cells),
        c.button("btnDouble", rect((0, -380), (320, 96)), "primary", "signDouble", c.key_label(LABEL),
                 [call(".", "ButtonClick", "double")]),
    ], close_call=[call(".", "ButtonClick", "close")])
    return node("checkinPanel", stretch(), [
        {"type": GAME + "_CheckPanel", "bg": "Backdrop", "window": "Window", "popType": "Custom", "showTime": 0.25,
         "closeTime": 0.2, "bgOpacity": 180, "checkItemPa": "Window/cells", "goldTo": "Window/coin/Icon",
         "btn_double": "Window/btnDouble", "flashObj": "Window/flash"}], [c.mask(), window])


def level_jump_scene():
    return camera_canvas([{"type": GAME + "_LVEditorTest", "lab_info": "lab_info", "edi": "edi"}], [
        node("bg", stretch(), [image("background")]),
        node("edi", rect((0, 120), (400, 80)), [image("panel_inset", raycast=True),
                                               {"type": "InputField", "textComponent": "edi/text",
                                                "contentType": "IntegerNumber"}], [
            plain("text", rect((0, 0), (360, 64)), "body_dark", "")]),
        plain("lab_info", rect((0, 20), (600, 56)), "body", ""),
        c.button("btnGo", rect((0, -100), (300, 96)), "primary", "start", c.key_label(LABEL),
                 [call(".", "buttonCallback", "goLv")]),
    ])


def guide_panel():
    # A tile as on the board: the game's card with a face of the chosen theme, set when the page deals.
    tile = node("cube", rect((0, 0), (92, 105)), [image("cube_bg")], [
        node("face", rect((0, 2), (80, 80)), [image("cube_img1_1")])], active=False)
    window = c.dialog_window("Window", rect((0, 0), (660, 980)), "guide", c.key_label(LABEL), [
        klabel("lab_des", "firstGuide", rect((0, 330), (580, 90)), "body_dark"),
        node("board", rect((0, 60), (600, 420)), [image("shell_demo_board")], [
            node("cubePaPa", rect((0, 0), (0, 0)), [], [tile])]),
        node("box", rect((0, -230), (600, 120)), [image("shell_demo_bar")]),
        node("finger", rect((0, 0), (100, 117), (0.5, 0.5), (0.3, 0.9)), [image("shell_finger")]),
        node("btn_last", rect((-250, -370), (96, 96)),
             [image("button_round_back", raycast=True), {"type": "Button", "onClick": [call(".", "buttonCallback", "last")]}]),
        node("btn_next", rect((250, -370), (96, 96)),
             [image("button_round_play", raycast=True), {"type": "Button", "onClick": [call(".", "buttonCallback", "next")]}]),
    ], close_call=[call(".", "buttonCallback", "close")])
    return node("guidePanel", stretch(), [
        {"type": GAME + "_UIGuideManager", "bg": "Backdrop", "window": "Window", "popType": "Custom",
         "showTime": 0.25, "closeTime": 0.2, "bgOpacity": 180, "cubePaPa": "Window/board/cubePaPa",
         "box": "Window/box", "cubePre": "Window/board/cubePaPa/cube", "finger": "Window/finger",
         "btn_left": "Window/btn_last", "btn_right": "Window/btn_next", "lab_des": "Window/lab_des"}],
        [c.mask(), window])


def game_guide():
    def des(name, key, active=False):
        return node(name, rect((0, 470), (620, 110)), [image("shell_star_pill")], [
            klabel("lab", key, rect((0, 2), (580, 80)), "body")], active=active)
    return node("gameGuide", stretch(), [
        {"type": GAME + "_GameGuideManager", "finger": "finger", "operateDes": "operateDes",
         "resetDes": "resetDes", "hintDes": "hintDes", "freshDes": "freshDes"}], [
        des("operateDes", "guideOperate"), des("resetDes", "guideRecall"), des("hintDes", "guideHint"),
        des("freshDes", "guideRefresh"),
        node("finger", rect((0, 0), (100, 117), (0.5, 0.5), (0.3, 0.9)), [image("shell_finger")], active=False),
    ])

# ---------------------------------------------------------------- output

def main():
    write_json(os.path.join(ROOT, "config", "task.json"), task_config())
    write_json(os.path.join(ROOT, "config", "guide", "cubeMap.json"), demo_board(), compact=True)
    write_json(os.path.join(ROOT, "sprites_shell.json"), sheet(), compact=True)
    write_template(os.path.join(ROOT, "scene", "ZaPi_Home.json"), home_scene())
    write_template(os.path.join(ROOT, "scene", "ZaPi_Map.json"), map_scene())
    write_template(os.path.join(ROOT, "scene", "ZaPi_LevelJump.json"), level_jump_scene())
    write_template(os.path.join(ROOT, "prefab", "layer", "setPanel.json"), set_panel(False))
    write_template(os.path.join(ROOT, "prefab", "layer", "pausePanel.json"), set_panel(True))
    write_template(os.path.join(ROOT, "prefab", "layer", "levelPage.json"), level_page())
    write_template(os.path.join(ROOT, "prefab", "layer", "taskPanel.json"), task_panel())
    write_template(os.path.join(ROOT, "prefab", "layer", "checkinPanel.json"), check_panel())
    write_template(os.path.join(ROOT, "prefab", "layer", "guidePanel.json"), guide_panel())
    write_template(os.path.join(ROOT, "prefab", "other", "gameGuide.json"), game_guide())


if __name__ == "__main__":
    main()
