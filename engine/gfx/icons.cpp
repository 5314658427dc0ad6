#include "engine/gfx/icons.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {
namespace {
using K = IconPart::Kind;

IconPart circle(Vec2 c, float r, bool cut = false) {
    return {K::Circle, cut, {c}, r, 0, {}, 0, 360};
}
IconPart ring(Vec2 c, float r, float t, bool cut = false) {
    return {K::Ring, cut, {c}, r, t, {}, 0, 360};
}
IconPart line(std::vector<Vec2> pts, float halfThickness, bool cut = false) {
    return {K::Segment, cut, std::move(pts), halfThickness, 0, {}, 0, 360};
}
IconPart poly(std::vector<Vec2> pts, bool cut = false) {
    return {K::Polygon, cut, std::move(pts), 0, 0, {}, 0, 360};
}
IconPart box(Vec2 c, Vec2 half, float r, bool cut = false) {
    return {K::Box, cut, {c}, r, 0, half, 0, 360};
}
IconPart arc(Vec2 c, float r, float t, float from, float to) {
    return {K::Arc, false, {c}, r, t, {}, from, to};
}

std::vector<Vec2> heartOutline() {
    std::vector<Vec2> pts;
    for (int i = 0; i < 72; ++i) {
        float t = 2 * kPi * i / 72;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({0.5f + x / 36.0f, 0.47f - y / 36.0f});
    }
    return pts;
}

std::vector<Vec2> starOutline(int points, float outer, float inner, Vec2 c) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float a = -kPi / 2 + kPi * i / points;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> gearOutline() {
    std::vector<Vec2> pts;
    const int teeth = 8, steps = 16;
    for (int i = 0; i < teeth * steps; ++i) {
        float a = 2 * kPi * i / (teeth * steps);
        float phase = std::fmod(static_cast<float>(i) / steps, 1.0f);
        // Trapezoid teeth: up-slope, top, down-slope, gap.
        float lift = phase < 0.15f   ? phase / 0.15f
                     : phase < 0.45f ? 1
                     : phase < 0.6f  ? (0.6f - phase) / 0.15f
                                     : 0;
        float r = 0.35f + 0.11f * lift;
        pts.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return pts;
}

Icon speaker() {
    return {
        poly({{0.12f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.12f, 0.62f}})};
}

std::map<std::string, Icon, std::less<>> buildIcons() {
    std::map<std::string, Icon, std::less<>> icons;
    icons["check"] = {line({{0.2f, 0.53f}, {0.42f, 0.74f}, {0.8f, 0.3f}}, 0.075f)};
    icons["cross"] = {line({{0.26f, 0.26f}, {0.74f, 0.74f}}, 0.075f),
                      line({{0.74f, 0.26f}, {0.26f, 0.74f}}, 0.075f)};
    icons["plus"] = {line({{0.5f, 0.2f}, {0.5f, 0.8f}}, 0.08f), line({{0.2f, 0.5f}, {0.8f, 0.5f}}, 0.08f)};
    icons["minus"] = {line({{0.2f, 0.5f}, {0.8f, 0.5f}}, 0.08f)};
    icons["heart"] = {poly(heartOutline())};
    icons["star"] = {poly(starOutline(5, 0.46f, 0.2f, {0.5f, 0.54f}))};
    icons["lock"] = {
        arc({0.5f, 0.42f}, 0.17f, 0.08f, 180, 360),   line({{0.33f, 0.42f}, {0.33f, 0.5f}}, 0.04f),
        line({{0.67f, 0.42f}, {0.67f, 0.5f}}, 0.04f), box({0.5f, 0.66f}, {0.28f, 0.2f}, 0.06f),
        circle({0.5f, 0.62f}, 0.055f, true),          line({{0.5f, 0.62f}, {0.5f, 0.74f}}, 0.025f, true)};
    icons["coin"] = {circle({0.5f, 0.5f}, 0.44f), ring({0.5f, 0.5f}, 0.33f, 0.05f, true),
                     poly(starOutline(5, 0.2f, 0.09f, {0.5f, 0.52f}), true)};
    icons["gear"] = {poly(gearOutline()), circle({0.5f, 0.5f}, 0.14f, true)};
    icons["play"] = {poly({{0.3f, 0.18f}, {0.82f, 0.5f}, {0.3f, 0.82f}})};
    icons["pause"] = {box({0.35f, 0.5f}, {0.09f, 0.3f}, 0.04f), box({0.65f, 0.5f}, {0.09f, 0.3f}, 0.04f)};
    icons["home"] = {poly({{0.5f, 0.12f},
                           {0.92f, 0.5f},
                           {0.8f, 0.5f},
                           {0.8f, 0.86f},
                           {0.6f, 0.86f},
                           {0.6f, 0.64f},
                           {0.4f, 0.64f},
                           {0.4f, 0.86f},
                           {0.2f, 0.86f},
                           {0.2f, 0.5f},
                           {0.08f, 0.5f}})};
    Icon sound = speaker();
    sound.push_back(arc({0.5f, 0.5f}, 0.17f, 0.07f, -50, 50));
    sound.push_back(arc({0.5f, 0.5f}, 0.32f, 0.07f, -50, 50));
    icons["sound"] = sound;
    Icon mute = speaker();
    mute.push_back(line({{0.64f, 0.38f}, {0.88f, 0.62f}}, 0.05f));
    mute.push_back(line({{0.88f, 0.38f}, {0.64f, 0.62f}}, 0.05f));
    icons["sound_off"] = mute;
    icons["music"] = {circle({0.3f, 0.74f}, 0.12f), circle({0.72f, 0.66f}, 0.12f),
                      line({{0.39f, 0.74f}, {0.39f, 0.24f}}, 0.035f),
                      line({{0.81f, 0.66f}, {0.81f, 0.16f}}, 0.035f),
                      poly({{0.355f, 0.2f}, {0.845f, 0.1f}, {0.845f, 0.24f}, {0.355f, 0.34f}})};
    icons["vibrate"] = {
        box({0.5f, 0.5f}, {0.17f, 0.32f}, 0.05f), box({0.5f, 0.47f}, {0.11f, 0.22f}, 0.01f, true),
        line({{0.22f, 0.3f}, {0.13f, 0.4f}, {0.22f, 0.5f}, {0.13f, 0.6f}, {0.22f, 0.7f}}, 0.03f),
        line({{0.78f, 0.3f}, {0.87f, 0.4f}, {0.78f, 0.5f}, {0.87f, 0.6f}, {0.78f, 0.7f}}, 0.03f)};
    icons["arrow"] = {poly({{0.12f, 0.4f},
                            {0.52f, 0.4f},
                            {0.52f, 0.2f},
                            {0.88f, 0.5f},
                            {0.52f, 0.8f},
                            {0.52f, 0.6f},
                            {0.12f, 0.6f}})};
    icons["back"] = {poly({{0.88f, 0.4f},
                           {0.48f, 0.4f},
                           {0.48f, 0.2f},
                           {0.12f, 0.5f},
                           {0.48f, 0.8f},
                           {0.48f, 0.6f},
                           {0.88f, 0.6f}})};
    icons["undo"] = {arc({0.52f, 0.54f}, 0.27f, 0.1f, -200, 90),
                     poly({{0.1f, 0.52f}, {0.4f, 0.52f}, {0.25f, 0.74f}})};
    icons["refresh"] = {arc({0.5f, 0.5f}, 0.3f, 0.1f, -60, 230),
                        poly({{0.62f, 0.1f}, {0.82f, 0.3f}, {0.56f, 0.36f}})};
    icons["close"] = icons["cross"];
    icons["settings"] = icons["gear"];
    return icons;
}

const std::map<std::string, Icon, std::less<>>& allIcons() {
    static const auto icons = buildIcons();
    return icons;
}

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

const Icon* findIcon(std::string_view name) {
    const auto& icons = allIcons();
    auto it = icons.find(name);
    return it == icons.end() ? nullptr : &it->second;
}

std::vector<std::string> iconNames() {
    std::vector<std::string> names;
    for (const auto& [name, icon] : allIcons()) names.push_back(name);
    return names;
}

float iconDistance(const Icon& icon, Vec2 p) {
    float d = 1e9f;
    for (const IconPart& part : icon) {
        float pd = partDistance(part, p);
        d = part.cut ? std::max(d, -pd) : std::min(d, pd);
    }
    return d;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float denom = ba.dot(ba);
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
    float d = (p - v[0]).dot(p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float denom = e.dot(e);
        Vec2 b = w - e * (denom > 0 ? std::clamp(w.dot(e) / denom, 0.0f, 1.0f) : 0);
        d = std::min(d, b.dot(b));
        // Even-odd crossing test decides inside/outside for any simple polygon, either winding.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

}  // namespace eng
