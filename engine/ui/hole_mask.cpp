#include "engine/ui/hole_mask.h"

#include <cmath>

#include "engine/gfx/renderer.h"

namespace eng {

void HoleMask::setHoleAround(const GameObject& target, float padding) {
    Vec2 corners[4];
    target.transform().worldCorners(corners);
    Affine toLocal = transform().worldToLocal();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& corner : corners) {
        Vec2 p = toLocal.apply(corner);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    holeCenter = {(x0 + x1) / 2, (y0 + y1) / 2};
    holeSize = {x1 - x0 + 2 * padding, y1 - y0 + 2 * padding};
    if (shape == HoleShape::Circle) holeSize.x = holeSize.y = std::max(holeSize.x, holeSize.y);
}

void HoleMask::setCircle(Vec2 center, float radius) {
    shape = HoleShape::Circle;
    holeCenter = center;
    holeSize = {2 * radius, 2 * radius};
}

bool HoleMask::insideHole(Vec2 local) const {
    Vec2 d = local - holeCenter;
    if (shape == HoleShape::Circle) return d.length() <= holeSize.x / 2;
    return std::fabs(d.x) <= holeSize.x / 2 && std::fabs(d.y) <= holeSize.y / 2;
}

bool HoleMask::raycastHit(Vec2 screenPoint, const Affine& worldToScreen) const {
    Vec2 local;
    if (!screenToLocal(screenPoint, worldToScreen, local)) return false;
    return transform().rect().contains(local) && !insideHole(local);
}

namespace {

// The dim around a hole of half sizes (hx, hy) (a circle when `circle`, hx the radius) centred at (cx, cy),
// drawn row by row over `area`: each row leaves out the hole's span and shades `bands` steps of the soft edge
// from clear to `dim`.
void drawRows(Renderer& renderer, PixelRect area, float cx, float cy, float hx, float hy, float soft,
              bool circle, Color dim) {
    const int bands = soft > 0.5f ? 6 : 0;
    const float outerY = hy + soft;
    float top = std::max(area.y, std::floor(cy - outerY)),
          bottom = std::min(area.bottom(), std::ceil(cy + outerY));
    if (top > area.y) renderer.fillRect({area.x, area.y, area.w, top - area.y}, dim);
    if (bottom < area.bottom()) renderer.fillRect({area.x, bottom, area.w, area.bottom() - bottom}, dim);
    // Half the span left open on a row at distance `dy` from the centre, for a hole grown by `grow`.
    auto halfAt = [&](float dy, float grow) {
        if (circle) {
            float r = hx + grow;
            return dy * dy < r * r ? std::sqrt(r * r - dy * dy) : -1.0f;
        }
        return std::fabs(dy) <= hy + grow ? hx + grow : -1.0f;
    };
    for (float y = top; y < bottom; y += 1) {
        float dy = y + 0.5f - cy;
        float outer = halfAt(dy, soft);
        if (outer < 0) {
            renderer.fillRect({area.x, y, area.w, 1}, dim);
            continue;
        }
        float left = std::max(area.x, cx - outer), right = std::min(area.right(), cx + outer);
        if (left > area.x) renderer.fillRect({area.x, y, left - area.x, 1}, dim);
        if (right < area.right()) renderer.fillRect({right, y, area.right() - right, 1}, dim);
        // The soft edge: rings from the outer edge inwards, each a step clearer.
        float prev = outer;
        for (int k = bands - 1; k >= 0; --k) {
            float half = halfAt(dy, soft * static_cast<float>(k) / static_cast<float>(bands));
            float inner = std::max(half, 0.0f);
            if (prev > inner) {
                Color c = dim;
                c.a = dim.a * (static_cast<float>(k) + 0.5f) / static_cast<float>(bands);
                float l0 = std::max(area.x, cx - prev), l1 = std::min(area.right(), cx - inner);
                float r0 = std::max(area.x, cx + inner), r1 = std::min(area.right(), cx + prev);
                if (l1 > l0) renderer.fillRect({l0, y, l1 - l0, 1}, c);
                if (r1 > r0) renderer.fillRect({r0, y, r1 - r0, 1}, c);
            }
            prev = inner;
            if (half < 0) break;
        }
    }
}

}  // namespace

void HoleMask::draw(DrawContext& context) {
    Color dim = drawColor(context.alpha);
    if (dim.a <= 0) return;
    Renderer& renderer = context.renderer;
    PixelRect area =
        toFrame(screenBounds(context.worldToScreen, transform(), transform().rect()), context.targetHeight);
    Rect holeLocal{holeCenter.x - holeSize.x / 2, holeCenter.y - holeSize.y / 2, holeSize.x, holeSize.y};
    PixelRect hole =
        toFrame(screenBounds(context.worldToScreen, transform(), holeLocal), context.targetHeight);
    if (hole.w <= 0 || hole.h <= 0) {
        renderer.fillRect(area, dim);
        return;
    }
    // The soft edge in pixels: local units scaled as the hole is.
    float soft = holeSize.x > 0 ? feather * hole.w / holeSize.x : 0;
    float cx = hole.x + hole.w / 2, cy = hole.y + hole.h / 2;
    bool circle = shape == HoleShape::Circle;
    if (!circle && soft < 0.5f) {
        // A hard rect: bands above and below the hole, then the rows beside it.
        hole = hole.intersect(area);
        if (hole.w <= 0 || hole.h <= 0) {
            renderer.fillRect(area, dim);
            return;
        }
        renderer.fillRect({area.x, area.y, area.w, hole.y - area.y}, dim);
        renderer.fillRect({area.x, hole.bottom(), area.w, area.bottom() - hole.bottom()}, dim);
        renderer.fillRect({area.x, hole.y, hole.x - area.x, hole.h}, dim);
        renderer.fillRect({hole.right(), hole.y, area.right() - hole.right(), hole.h}, dim);
        return;
    }
    drawRows(renderer, area, cx, cy, hole.w / 2, circle ? hole.w / 2 : hole.h / 2, std::max(0.0f, soft),
             circle, dim);
}

}  // namespace eng
