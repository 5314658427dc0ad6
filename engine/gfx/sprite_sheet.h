#pragma once
// A game's sheet of procedural sprites, parsed from JSON. Bad input never throws: a malformed document logs
// an error and yields an empty sheet; a bad sprite or field logs a warning and falls back (sprite dropped,
// field at its default).
//
// FORMAT (resources/<Game>/sprites.json; resources/common/sprites.json is the shared default sheet)
//
// {
//   "palette":   { "red": "#FF5A5F", ... },            colour names usable wherever a colour goes
//   "templates": { "block": { ...sprite... }, ... },   sprites with "$param" strings, filled by "args"
//   "sprites":   { "block_red": { "template": "block", "args": { "color": "red" } },
//                  "panel": { "size": [560, 720], "scale": "fixed", "layers": [ ...layer... ] } }
// }
//
// Sprite: "size": [w, h] native size in units (default [64, 64]);
//         "scale": "fit" (lengths scale with the baked size, the default) or "fixed" (lengths are frame
//         pixels at any size: panels and buttons baked at their exact size keep radius 16 / 28);
//         "layers": drawn first to last; "template" + "args": copy a template, replacing every string
//         "$name" with args.name (keys in the sprite override the template's; the template's
//         own "args" are defaults).
// Layer:  "shape": "rect" | "roundRect" | "ellipse" | "circle" | "polygon" | "hexagon" | "star" | "triangle"
//                  | "arrow" | "path" | "icon" | "glyph"                                (default "rect")
//         "points": star points (a number) or path corners [[x, y], ...] as fractions of the layer box
//         "radius": corner radius in units (rect, roundRect, polygon, star, triangle)
//         "sides": polygon sides (6);  "points" (a number), "innerRatio": star (5, 0.5)
//         "icon": built-in icon name (check, cross, plus, minus, heart, star, lock, coin, gear, play, pause,
//                 home, sound, sound_off, music, vibrate, arrow, back, undo, refresh, close, settings)
//         "text", "bold": glyph text (UTF-8) drawn with the sheet's font, fitted to the layer box
//         "box": [x, y, w, h] fractions of the sprite (default [0, 0, 1, 1]);
//         "inset": n or [left, top, right, bottom] units off the box;  "offset": [dx, dy] units
//         "square": true fits a centred square in the box (default for circle, polygon, star, icon, glyph)
//         "rotate": degrees clockwise;  "opacity": 0..1
//         "fill": colour | "none" | { "type": "linear", "angle": 90, "stops": [...] }
//                 | { "type": "radial", "center": [0.35, 0.3], "radius": 0.7, "stops": [...] }
//                 stops: colours spread evenly, or [position, colour] pairs; angle 90 runs top to bottom
//         "stroke": { "color": c, "width": units }   drawn inside the edge
//         "bevel": units | { "size": 3, "light": 0.18, "dark": 0.22 }   lightness change of the top/bottom
//         edge "gloss": true | { "center": [0.32, 0.24], "size": [0.3, 0.18], "alpha": 0.45 }   soft white
//         spot "shadow": true | { "color": "#0000005A", "offset": [0, 4], "blur": 6 }   soft copy under the
//         shape
// Colour: "#RRGGBB" | "#RRGGBBAA" | palette name | "none"
//         | { "color": c, "lighten": f, "darken": f, "alpha": a }   lightness change as in bevels
#include <map>
#include <string>
#include <string_view>

#include "engine/gfx/sprite_desc.h"

namespace eng {

struct SpriteSheet {
    std::map<std::string, SpriteDesc, std::less<>> sprites;
    // Later sheets win: a game's sheet overrides names of the common one.
    void merge(SpriteSheet&& other);
};

// `source` names the file in log lines.
SpriteSheet parseSpriteSheet(std::string_view json, std::string_view source);
// Empty (and logged) when the file cannot be read.
SpriteSheet loadSpriteSheetFile(const std::string& path);

// Lightness change used by bevels and colour objects: amount > 0 lightens, < 0 darkens (relative, HSL).
Color adjustLightness(const Color& color, float amount);

}  // namespace eng
