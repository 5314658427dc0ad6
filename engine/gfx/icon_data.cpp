/*
 * Turns a JSON list of parts into the shapes that iconDistance measures. parseIcon hands each
 * element to parsePart, which picks the kind by which key is present, fills in defaults for
 * optional numbers, and returns nothing after a warning when the shape is malformed. Stars, gears
 * and hearts become polygon corners here, so the distance code needs no kind for them. Accepted
 * parts keep their list order, which matters because a cut acts on what precedes it.
 */
#include "engine/gfx/icon_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/checked_number.h"
#include "engine/core/json.h"

namespace eng {
namespace {
using Json = nlohmann::json;
using K = IconPart::Kind;
using Warn = std::function<void(const std::string&)>;

bool readPoint(const Json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    // Points live in the unit square; far outside it a polygon only costs time to fill.
    out = {clampedToRange<float>(v[0].get<double>(), -4, 4, "icon point"),
           clampedToRange<float>(v[1].get<double>(), -4, 4, "icon point")};
    return true;
}

// Appends as it goes, so a bad point leaves the earlier ones in out; parsePart then drops the
// whole part.
bool readPoints(const Json& v, size_t minimum, std::vector<Vec2>& out) {
    if (!v.is_array() || v.size() < minimum) return false;
    for (const Json& p : v) {
        Vec2 point;
        if (!readPoint(p, point)) return false;
        out.push_back(point);
    }
    return true;
}

// A value of the wrong type counts as absent: text where a number belongs gives the fallback,
// without a warning.
float number(const Json& part, const char* key, float fallback) {
    auto it = part.find(key);
    return it != part.end() && it->is_number() ? it->get<float>() : fallback;
}

// Icons are drawn in a unit square; radii and widths past a few units are damage, not art.
float extent(const Json& part, const char* key, float fallback) {
    return clampedToRange<float>(number(part, key, fallback), -4, 4, cat("icon part \"", key, "\""));
}

std::vector<Vec2> starCorners(Vec2 c, int points, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, starting straight up because y
        // grows downward: five points give ten corners 36 degrees apart, the first at -90.
        float a = -kPi / 2 + kPi * i / points;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> gearCorners(Vec2 c, int teeth, float outer, float inner) {
    std::vector<Vec2> pts;
    const int steps = 16;
    for (int i = 0; i < teeth * steps; ++i) {
        float a = 2 * kPi * i / (teeth * steps);
        // Position within the current tooth, from 0 up to just below 1. Of its 16 steps, 0 to 2
        // climb, 3 to 7 are the top, 8 and 9 descend and 10 to 15 are the gap; step 1 has phase
        // 0.0625 and lift about 0.42.
        float phase = std::fmod(static_cast<float>(i) / steps, 1.0f);
        // Trapezoid teeth: up-slope, top, down-slope, gap.
        float lift = phase < 0.15f   ? phase / 0.15f
                     : phase < 0.45f ? 1
                     : phase < 0.6f  ? (0.6f - phase) / 0.15f
                                     : 0;
        float r = inner + (outer - inner) * lift;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> heartCorners(Vec2 c, float halfWidth) {
    std::vector<Vec2> pts;
    // The curve below spans -16 to 16 in x, so this scale makes halfWidth its real half width.
    float unit = halfWidth / 16;
    for (int i = 0; i < 72; ++i) {
        float t = 2 * kPi * i / 72;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve is written with y up, hence the minus: at t = 0 its y is 5, the notch above
        // the centre, and halfway round it is -17, the tip below.
        pts.push_back({c.x + x * unit, c.y - y * unit});
    }
    return pts;
}

std::optional<IconPart> parsePart(const Json& part, const Warn& warn) {
    if (!part.is_object()) {
        warn("an icon part must be an object");
        return std::nullopt;
    }
    IconPart out;
    out.cut = jsonGet(part, "cut", false);
    Vec2 centre;
    // False for a missing key as well as for a malformed point, but only the latter warns; on
    // success the point is left in centre.
    auto centred = [&](const char* key) {
        auto it = part.find(key);
        if (it == part.end()) return false;
        if (!readPoint(*it, centre)) {
            warn(std::string("\"") + key + "\" must be [x, y]");
            return false;
        }
        return true;
    };
    if (part.contains("circle") || part.contains("ring") || part.contains("arc")) {
        const char* key = part.contains("circle") ? "circle" : part.contains("ring") ? "ring" : "arc";
        if (!centred(key)) return std::nullopt;
        out.kind = key[0] == 'c' ? K::Circle : key[0] == 'r' ? K::Ring : K::Arc;
        out.points = {centre};
        out.radius = extent(part, "r", 0.1f);
        out.thickness = extent(part, "width", 0.08f);
        out.fromDeg = number(part, "from", 0);
        out.toDeg = number(part, "to", 360);
        return out;
    }
    if (auto it = part.find("line"); it != part.end()) {
        out.kind = K::Segment;
        if (!readPoints(*it, 2, out.points)) {
            warn("\"line\" must be two or more [x, y] points");
            return std::nullopt;
        }
        out.radius = extent(part, "width", 0.1f) / 2;
        return out;
    }
    if (auto it = part.find("polygon"); it != part.end()) {
        out.kind = K::Polygon;
        if (!readPoints(*it, 3, out.points)) {
            warn("\"polygon\" must be three or more [x, y] points");
            return std::nullopt;
        }
        return out;
    }
    if (auto it = part.find("box"); it != part.end()) {
        if (!it->is_array() || it->size() != 4 ||
            !std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); })) {
            warn("\"box\" must be [cx, cy, w, h]");
            return std::nullopt;
        }
        out.kind = K::Box;
        // Clamping comes before the halving below, so a width of 10 becomes 4 and then a half size
        // of 2.
        auto at = [&](int i) { return clampedToRange<float>((*it)[i].get<double>(), -4, 4, "icon box"); };
        out.points = {{at(0), at(1)}};
        out.halfSize = {at(2) / 2, at(3) / 2};
        out.radius = extent(part, "r", 0);
        return out;
    }
    out.kind = K::Polygon;
    if (centred("star")) {
        // Two points already give four corners, enough for polygonDistance, which needs three; the
        // upper limit bounds the edges walked for each distance.
        const int points = clampedToRange<int>(number(part, "points", 5), 2, 32, "icon star points");
        out.points = starCorners(centre, points, extent(part, "r", 0.45f), extent(part, "inner", 0.2f));
        return out;
    }
    if (centred("gear")) {
        const int teeth = clampedToRange<int>(number(part, "teeth", 8), 3, 32, "icon gear teeth");
        out.points = gearCorners(centre, teeth, extent(part, "r", 0.46f), extent(part, "inner", 0.35f));
        return out;
    }
    if (centred("heart")) {
        out.points = heartCorners(centre, extent(part, "r", 0.44f));
        return out;
    }
    warn("unknown icon part " + part.dump());
    return std::nullopt;
}
}  // namespace

std::optional<Icon> parseIcon(const Json& parts, const Warn& warn) {
    if (!parts.is_array()) {
        warn("an icon must be an array of parts");
        return std::nullopt;
    }
    Icon icon;
    for (const Json& part : parts) {
        if (auto parsed = parsePart(part, warn)) icon.push_back(std::move(*parsed));
    }
    if (icon.empty()) {
        warn("the icon has no usable part");
        return std::nullopt;
    }
    return icon;
}

}  // namespace eng
