/*
 * Records where the object has been as dated points, oldest first, and draws them as strips or
 * sprite stamps. lateUpdate drops expired points and adds or refreshes the newest one; draw turns
 * the age of each point into a width and a tint.
 */
#include "engine/ui/trail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/sprite_source.h"

namespace eng {

double Trail::now() const {
    return world().time().time;
}

float Trail::pointAge(size_t i) const {
    return static_cast<float>(now() - points_[i].born);
}

void Trail::lateUpdate() {
    double t = now();
    // A time of zero or less counts as a millisecond, here and in draw, which divides by it.
    float life = std::max(time, 1e-3f);
    std::erase_if(points_, [&](const Point& p) { return t - p.born > life; });
    // Comes after the expiry step, so a trail that has stopped emitting still fades out.
    if (!emitting) return;
    Vec2 at = transform().position().xy();
    if (points_.empty() || Vec2::distance(points_.back().position, at) >= minVertexDistance)
        points_.push_back({at, t});
    else
        points_.back().born = t;  // resting head stays fresh; the older points fade away behind it
}

void Trail::drawStrip(DrawContext& context, const TextureRef& texture, Vec2 from, Vec2 to, float widthPixels,
                      Color tint) {
    Vec2 a = context.worldToScreen.apply(from), b = context.worldToScreen.apply(to);
    float length = Vec2::distance(a, b);
    if (length < 0.5f || widthPixels <= 0) return;
    Vec2 mid = (a + b) * 0.5f;
    DrawParams params;
    // Overlap by half a width so joints between strips do not open up at bends.
    float w = length + widthPixels * 0.5f;
    // A length of 10 and a width of 4 give a strip 12 long, reaching 1 pixel past each end.
    params.dest = toFrame({mid.x - w / 2, mid.y - widthPixels / 2, w, widthPixels}, context.targetHeight);
    // Negated because the angle is measured with y up, while the frame's y runs down.
    params.rotationDeg = -std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg;
    params.tint = tint;
    params.blend = materialLook().blend;
    context.renderer.draw(*texture, params);
}

void Trail::draw(DrawContext& context) {
    if (points_.empty()) return;
    float life = std::max(time, 1e-3f);
    float pixelsPerUnit = context.worldToScreen.scaleX();
    Vec2 head = transform().position().xy();
    Color base = color * stateTint();
    auto tintAt = [&](float fraction) {
        Color c = colorAt(fraction) * base;
        c.a = std::min(c.a, 1.0f) * context.alpha;  // colours from templates may carry alpha above 1
        return c;
    };
    if (!sprite.empty()) {
        // One stamp is made at the start width and stretched to the width of each point, so a
        // narrowing trail needs a single texture.
        int size = std::max(1, static_cast<int>(std::lround(startWidth * context.restScale)));
        TextureRef stamp = context.sprites.texture(sprite, size, size);
        if (!stamp) return;
        for (size_t i = 0; i < points_.size(); ++i) {
            float fraction = pointAge(i) / life;
            float w = widthAt(fraction) * pixelsPerUnit;
            Vec2 at = context.worldToScreen.apply(points_[i].position);
            DrawParams params;
            params.dest = toFrame({at.x - w / 2, at.y - w / 2, w, w}, context.targetHeight);
            params.tint = tintAt(fraction);
            if (params.tint.a > 0 && w > 0) context.renderer.draw(*stamp, params);
        }
        return;
    }
    TextureRef white = context.sprites.white();
    if (!white) return;
    for (size_t i = 0; i < points_.size(); ++i) {
        // The newest point is joined to the object's present position, so the ribbon reaches it
        // even when it has moved less than minVertexDistance since.
        Vec2 to = i + 1 < points_.size() ? points_[i + 1].position : head;
        float fraction = pointAge(i) / life;
        Color tint = tintAt(fraction);
        if (tint.a > 0)
            drawStrip(context, white, points_[i].position, to, widthAt(fraction) * pixelsPerUnit, tint);
    }
}

}  // namespace eng
