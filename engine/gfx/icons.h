#pragma once
// Vector icons, drawn as signed distance fields in a unit square (x right, y down). Each icon is a few
// primitives joined or cut out, so it stays crisp at any bake size. Icons are data: sprite sheets describe
// them in their "icons" section (sprite_sheet.h); this file only measures them.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct IconPart {
    enum class Kind : uint8_t { Circle, Ring, Segment, Polygon, Box, Arc };
    Kind kind = Kind::Circle;
    bool cut = false;          // subtracts from what came before
    std::vector<Vec2> points;  // Circle/Ring/Arc/Box: [centre]; Segment: a polyline; Polygon: its corners
    float radius = 0;          // Circle/Ring/Arc: radius; Segment: half thickness; Box: corner radius
    float thickness = 0;       // Ring/Arc: line thickness
    Vec2 halfSize;             // Box
    float fromDeg = 0, toDeg = 360;  // Arc: clockwise from +x (y down)
};

using Icon = std::vector<IconPart>;

// Signed distance (unit-square units) from p to the icon; negative inside.
float iconDistance(const Icon& icon, Vec2 p);

// Shared distance functions (also used for sprite shapes).
float polygonDistance(const std::vector<Vec2>& corners, Vec2 p);
float boxDistance(Vec2 p, Vec2 halfSize, float radius);
float segmentDistance(Vec2 p, Vec2 a, Vec2 b);

}  // namespace eng
