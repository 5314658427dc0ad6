#!/usr/bin/env python3
"""Writes the tile-match game's theme pictures: nine sets of twenty tile faces, a portrait background per
theme and each theme's entry picture for the theme list, in resources/ZaPi/sprites_faces.json (one of the game's area sheets).

Every face is the one template family "tile_face_<pieces>": flat pieces drawn first to last, the outlined ones
with a dark ink edge and a soft drop shadow, each piece an icon of this sheet. The pictures of a set differ in
outline first and colour second, so a player tells them apart at tile size without relying on hue.

Run from the repository root; the output is committed.
"""
import os

from content_kit.files import write_json
from tilematch_face_sets import INK, SETS, THEMES, WHITE

OUT = os.path.join("resources", "ZaPi", "sprites_faces.json")
FACE_SIZE = 100
MAX_PIECES = 9
# Pictures of each theme's entry card, as the theme table lists them.
ENTRY_FACES = {1: (20, 7, 11), 2: (6, 10, 16), 3: (6, 12, 15), 4: (1, 16, 8), 5: (19, 15, 1), 6: (14, 20, 5),
               7: (8, 13, 1), 8: (16, 9, 2), 9: (12, 20, 11)}


def face_templates():
    """tile_face_<n>: n icon pieces, each with its colour, edge colour, edge width and shadow."""
    out = {}
    for n in range(1, MAX_PIECES + 1):
        layers, args = [], {}
        for k in range(n):
            layers.append({"shape": "icon", "icon": "$i%d" % k, "inset": 5, "fill": "$c%d" % k,
                           "stroke": {"color": "$s%d" % k, "width": "$w%d" % k}, "shadow": "$h%d" % k})
            args.update({"s%d" % k: "none", "w%d" % k: 0, "h%d" % k: False})
        out["tile_face_%d" % n] = {"size": [FACE_SIZE, FACE_SIZE], "args": args, "layers": layers}
    return out


# The sheet's palette: the ink edge and its shadow, named once, and every theme's two colours. White is the
# shared sheet's "white".
PALETTE = {"face_ink": INK, "face_shade": INK + "40"}
for _n, _theme in THEMES.items():
    PALETTE["theme_%s_top" % _theme["name"]], PALETTE["theme_%s_bottom" % _theme["name"]] = _theme["sky"]
SHADOW = {"color": "face_shade", "offset": [0, 2.5], "blur": 2}


def piece_colour(value):
    """A piece's colour: the palette's name for the ink and white, else its own."""
    return {INK: "face_ink", WHITE: "white"}.get(value, value)


def face_args(name, pieces, icons):
    args = {}
    for k, piece in enumerate(pieces):
        icon = "%s_p%d" % (name, k)
        icons[icon] = piece["parts"]
        args["i%d" % k] = icon
        args["c%d" % k] = piece_colour(piece["colour"])
        if piece["outline"]:
            args.update({"s%d" % k: "face_ink", "w%d" % k: piece["outline"], "h%d" % k: SHADOW})
    return args


def faces(icons):
    sprites = {}
    for n, pictures in SETS.items():
        if len(pictures) != 20:
            raise SystemExit("face set %d has %d pictures, not 20" % (n, len(pictures)))
        for k, (title, pieces) in enumerate(pictures, start=1):
            if len(pieces) > MAX_PIECES:
                raise SystemExit("cube_img%d_%d (%s) has more than %d pieces" % (n, k, title, MAX_PIECES))
            name = "cube_img%d_%d" % (n, k)
            sprites[name] = {"template": "tile_face_%d" % len(pieces), "args": face_args(name, pieces, icons)}
    return sprites


def face_layers(n, k, box, opacity=1.0, colour=None):
    """The layers of face k of set n drawn into `box` (fractions of another sprite); in one colour, only its
    outlined pieces (its silhouette)."""
    _, pieces = SETS[n][k - 1]
    out = []
    for j, piece in enumerate(pieces):
        if colour is not None and not piece["outline"]:
            continue
        layer = {"shape": "icon", "icon": "cube_img%d_%d_p%d" % (n, k, j), "box": list(box),
                 "fill": colour or piece_colour(piece["colour"])}
        if piece["outline"] and colour is None:
            layer["stroke"] = {"color": "face_ink", "width": piece["outline"] * 0.8}
        if opacity < 1:
            layer["opacity"] = opacity
        out.append(layer)
    return out


def theme_templates():
    """The frame every theme's backdrop and entry card share, in the theme's "$top" and "$bottom" colours;
    "$pictures" are the theme's own layers."""
    backdrop = [{"shape": "rect", "fill": {"type": "linear", "angle": 90, "stops": ["$top", "$bottom"]}},
                {"shape": "circle", "box": [-0.3, -0.1, 0.9, 0.5], "square": False,
                 "fill": {"type": "radial", "stops": ["#FFFFFF30", "#FFFFFF00"]}},
                {"shape": "circle", "box": [0.45, 0.55, 0.9, 0.5], "square": False,
                 "fill": {"type": "radial", "stops": ["#FFFFFF22", "#FFFFFF00"]}},
                "$pictures"]
    card = [{"shape": "roundRect", "radius": 18, "inset": 2,
             "fill": {"type": "linear", "angle": 90, "stops": ["$top", "$bottom"]},
             "stroke": {"color": "white", "width": 4}, "shadow": True},
            {"shape": "roundRect", "radius": 14, "box": [0.1, 0.3, 0.8, 0.5], "fill": "ivory",
             "bevel": {"size": 3, "light": 0.1, "dark": 0.2}},
            "$pictures"]
    return {"theme_backdrop": {"size": [720, 1280], "layers": backdrop},
            "theme_card": {"size": [140, 140], "layers": card}}


def theme_args(n, pictures):
    name = THEMES[n]["name"]
    return {"top": "theme_%s_top" % name, "bottom": "theme_%s_bottom" % name, "pictures": pictures}


def background(n):
    """The theme's portrait backdrop: its two-colour gradient, soft light pools and a scatter of its own
    pictures as faint silhouettes, kept quiet so the board reads over it."""
    layers = []
    # A loose grid of silhouettes, shifted every other row; sizes in fractions of the 720 x 1280 frame.
    w, h = 0.16, 0.09
    k = 0
    for row in range(11):
        for col in range(4):
            x = 0.06 + col * 0.25 + (0.12 if row % 2 else 0)
            y = 0.02 + row * 0.092
            k = k % 20 + 1
            layers += face_layers(n, (k * 7) % 20 + 1, [x, y, w, h], opacity=0.09, colour="white")
    return {"template": "theme_backdrop", "args": theme_args(n, layers)}


def entry(n):
    """The theme's card in the theme list: its colour, three of its pictures on an ivory strip."""
    a, b, c = ENTRY_FACES[n]
    layers = face_layers(n, a, [0.06, 0.08, 0.5, 0.5])
    layers += face_layers(n, b, [0.44, 0.08, 0.5, 0.5])
    layers += face_layers(n, c, [0.25, 0.42, 0.5, 0.5])
    return {"template": "theme_card", "args": theme_args(n, layers)}


def main():
    icons = {}
    sprites = faces(icons)
    for n in SETS:
        sprites["bg_%d" % n] = background(n)
        sprites["endTheme_%d" % n] = entry(n)
    templates = face_templates()
    templates.update(theme_templates())
    write_json(OUT, {"palette": PALETTE, "icons": icons, "templates": templates, "sprites": sprites},
               compact=True)
    print("wrote", OUT, len(sprites), "sprites")


if __name__ == "__main__":
    main()
