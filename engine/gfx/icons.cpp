/*
 * Measures signed distances to icons. iconDistance folds the parts in list order, taking each
 * one's distance from partDistance, which relies on the shared box, polygon and segment functions.
 * A distance of 1e9 stands for "nothing there", so the first joined part replaces it.
 */
#include "engine/gfx/icons.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
using K = IconPart::Kind;

float partDistance(const IconPart& part, Vec2 p) {
    switch (part.kind) {
        case K::Circle:
            return Vec2::distance(p, part.points[0]) - part.radius;
        case K::Ring:
            return std::fabs(Vec2::distance(p, part.points[0]) - part.radius) - part.thickness / 2;
        case K::Box:
            return boxDistance(p - part.points[0], part.halfSize, part.radius);
        case K::Polygon:
            return polygonDistance(part.points, p);
        case K::Segment: {
            float best = 1e9f;
            for (size_t i = 0; i + 1 < part.points.size(); ++i)
                best = std::min(best, segmentDistance(p, part.points[i], part.points[i + 1]));
            return best - part.radius;
        }
        case K::Arc: {
            Vec2 d = p - part.points[0];
            float angle = std::atan2(d.y, d.x) * kRad2Deg;
            float span = part.toDeg - part.fromDeg;
            // Degrees clockwise from the start of the sweep; adding 720 keeps fmod's operand
            // positive for ordinary angles. With from 90 and to 180, a point at -90 gives 540 and
            // so 180, past the span of 90, and is measured to the caps.
            float rel = std::fmod(angle - part.fromDeg + 720.0f, 360.0f);
            if (rel <= span) return std::fabs(d.length() - part.radius) - part.thickness / 2;
            // Outside the sweep: round caps at both ends.
            auto end = [&](float deg) {
                float a = deg * kDeg2Rad;
                return part.points[0] + Vec2{std::cos(a), std::sin(a)} * part.radius;
            };
            return std::min(Vec2::distance(p, end(part.fromDeg)), Vec2::distance(p, end(part.toDeg))) -
                   part.thickness / 2;
        }
    }
    return 1e9f;
}
}  // namespace

float iconDistance(const Icon& icon, Vec2 p) {
    float d = 1e9f;
    for (const IconPart& part : icon) {
        float pd = partDistance(part, p);
        // Joining takes the nearer shape; cutting keeps only what lies outside the part. At the
        // centre of a 0.4 circle with a 0.2 circle cut out, max(-0.4, 0.2) is 0.2, so outside. A
        // later part can fill the hole again.
        d = part.cut ? std::max(d, -pd) : std::min(d, pd);
    }
    return d;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float denom = ba.dot(ba);
    // A segment of zero length would divide by zero; it is measured as the point a.
    float h = denom > 0 ? std::clamp(pa.dot(ba) / denom, 0.0f, 1.0f) : 0;
    return (pa - ba * h).length();
}

float boxDistance(Vec2 p, Vec2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    Vec2 q{std::fabs(p.x) - halfSize.x + radius, std::fabs(p.y) - halfSize.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float polygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    if (v.size() < 3) return 1e9f;
    // Squared distances are compared throughout, leaving a single square root for the end.
    float d = (p - v[0]).dot(p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float denom = e.dot(e);
        Vec2 b = w - e * (denom > 0 ? std::clamp(w.dot(e) / denom, 0.0f, 1.0f) : 0);
        d = std::min(d, b.dot(b));
        // Even-odd crossing test decides inside/outside for any simple polygon, either winding.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // The half-open comparison on y keeps a corner level with p from being counted twice where
        // the outline passes through that height, and a horizontal edge never flips the sign.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace eng
