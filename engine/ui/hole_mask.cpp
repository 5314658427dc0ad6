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

void HoleMask::draw(DrawContext& context) {
    Color dim = drawColor(context.alpha);
    if (dim.a <= 0) return;
    Renderer& renderer = context.renderer;
    PixelRect area =
        toFrame(screenBounds(context.worldToScreen, transform(), transform().rect()), context.targetHeight);
    Rect holeLocal{holeCenter.x - holeSize.x / 2, holeCenter.y - holeSize.y / 2, holeSize.x, holeSize.y};
    PixelRect hole =
        toFrame(screenBounds(context.worldToScreen, transform(), holeLocal), context.targetHeight);
    hole = hole.intersect(area);
    if (hole.w <= 0 || hole.h <= 0) {
        renderer.fillRect(area, dim);
        return;
    }
    // Bands above and below the hole, then the rows beside it.
    renderer.fillRect({area.x, area.y, area.w, hole.y - area.y}, dim);
    renderer.fillRect({area.x, hole.bottom(), area.w, area.bottom() - hole.bottom()}, dim);
    if (shape == HoleShape::Rect) {
        renderer.fillRect({area.x, hole.y, hole.x - area.x, hole.h}, dim);
        renderer.fillRect({hole.right(), hole.y, area.right() - hole.right(), hole.h}, dim);
        return;
    }
    float cx = hole.x + hole.w / 2, cy = hole.y + hole.h / 2, radius = hole.w / 2;
    for (float y = std::floor(hole.y); y < hole.bottom(); y += 1) {
        float dy = y + 0.5f - cy;
        float half = dy * dy < radius * radius ? std::sqrt(radius * radius - dy * dy) : 0;
        renderer.fillRect({area.x, y, cx - half - area.x, 1}, dim);
        renderer.fillRect({cx + half, y, area.right() - cx - half, 1}, dim);
    }
}

}  // namespace eng
