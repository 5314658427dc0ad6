#pragma once
// A game's sheet of procedural sprites, parsed from JSON. Bad input never throws: a malformed document logs
// an error and yields an empty sheet; a bad sprite or field logs a warning and falls back (sprite dropped,
// field at its default).
//
// FORMAT (resources/common/sprites.json is shared by every game; resources/<Game>/sprites.json holds the
// game's own sprites, see SpriteLibrary)
//
// {
//   "palette":   { "red": "#FF5A5F", ... },            colour names usable wherever a colour goes
//   "icons":     { "check": [ ...part... ], ... },     vector icons (icon_data.h lists the parts)
//   "templates": { "block": { ...sprite... }, ... },   sprites with "$param" strings, filled by "args"
//   "sprites":   { "block_red": { "template": "block", "args": { "color": "red" } },
//                  "bubble_{color}": { "template": "bubble", "each": { "color": ["red", "blue"] } },
//                  "cell_{color}_{joint}": { "template": "cell_{joint}", "each": {
//                      "color": [{ "value": "red", "args": { "mark": "star" } }, ...], "joint": [1, 2] } },
//                  "panel": { "size": [560, 720], "scale": "fixed", "layers": [ ...layer... ] } }
// }
//
// Sprite: "size": [w, h] native size in units (default [64, 64]);
//         "scale": "fit" (lengths scale with the baked size, the default) or "fixed" (lengths are frame
//         pixels at any size: panels and buttons baked at their exact size keep radius 16 / 28);
//         "layers": drawn first to last; "template" + "args": copy a template, replacing every string
//         "$name" with args.name (keys in the sprite override the template's; the template's
//         own "args" are defaults); "each": a family, one sprite per value with "{name}" in the key
//         and in the template's name replaced by it and args.name set to it (a sprite written out under a
//         member's name wins); a value written { "value": v, "args": {...} } also gives its members those
//         arguments (several keys: every combination, later keys' arguments winning);
//         a "$name" entry of a template's "layers" whose argument is a list stands for those layers (put in
//         as they stand, like any argument).
// Layer:  "shape": "rect" | "roundRect" | "ellipse" | "circle" | "polygon" | "hexagon" | "star" | "triangle"
//                  | "arrow" | "path" | "icon" | "glyph"                                (default "rect")
//         "points": star points (a number) or path corners [[x, y], ...] as fractions of the layer box;
//                   a polygon with corners of its own fills its box like a path ("square": true keeps it
//                   square); corners on any other shape are reported and dropped
//         "radius": corner radius in units (rect, roundRect, polygon, star, triangle)
//         "sides": polygon sides (6);  "points" (a number), "innerRatio": star (5, 0.5)
//         "icon": an icon name of this sheet or the shared sheet, or a part list written in place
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
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/gfx/sprite_desc.h"

namespace eng {

struct SpriteSheet {
    std::map<std::string, SpriteDesc, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<const Icon>, std::less<>> icons;
    // Kept so a game's sheet can use the shared sheet's colour names and templates.
    std::map<std::string, Color, std::less<>> palette;
    nlohmann::json templates = nlohmann::json::object();
    // Later sheets win: a game's sheet overrides names of the common one.
    void merge(SpriteSheet&& other);
};

// `source` names the file in log lines. Icons, colour names and templates not in the sheet itself are looked
// up in `shared`.
SpriteSheet parseSpriteSheet(std::string_view json, std::string_view source,
                             const SpriteSheet* shared = nullptr);
// Empty (and logged) when the file cannot be read.
SpriteSheet loadSpriteSheetFile(const std::string& path, const SpriteSheet* shared = nullptr);

// Lightness change used by bevels and colour objects: amount > 0 lightens, < 0 darkens (relative, HSL).
Color adjustLightness(const Color& color, float amount);

}  // namespace eng
