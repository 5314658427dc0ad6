/*
 * Converts local rectangles into screen and frame pixels. placeRect() gives an unrotated rectangle
 * plus an angle and a flip for drawing, screenBounds() gives the box around the four transformed
 * corners, and toFrame() turns y over.
 */
#include "engine/ui/draw_context.h"

#include <algorithm>

namespace eng {

ScreenQuad placeRect(const Affine& worldToScreen, float targetHeight, const Transform& t, Rect r) {
    Affine full = worldToScreen * t.localToWorld();
    ScreenQuad quad;
    if (full.a * full.d - full.b * full.c < 0) {
        // Mirrored on one axis: draw the mirror image of an unmirrored placement.
        full = full * Affine{-1, 0, 0, 1, 0, 0};
        // The rect is mirrored together with the matrix, so it keeps its place on screen: x from
        // 10 to 30 becomes -30 to -10.
        r = {-r.x - r.w, r.y, r.w, r.h};
        quad.flip = Flip::Horizontal;
    }
    Vec2 centre = full.apply(r.center());
    float w = r.w * full.scaleX(), h = r.h * full.scaleY();
    quad.dest = {centre.x - w / 2, targetHeight - centre.y - h / 2, w, h};
    // Turning y over reverses the sense of rotation, hence the minus sign.
    quad.rotationDeg = -full.rotationDeg();
    if (std::fabs(quad.rotationDeg) < 1e-3f) quad.rotationDeg = 0;
    return quad;
}

Rect screenBounds(const Affine& worldToScreen, const Transform& t, Rect r) {
    Affine full = worldToScreen * t.localToWorld();
    Vec2 corners[4] = {full.apply({r.x, r.y}), full.apply({r.x, r.y + r.h}),
                       full.apply({r.x + r.w, r.y + r.h}), full.apply({r.x + r.w, r.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect toFrame(const Rect& screen, float targetHeight) {
    // The top edge becomes y: y 100 and height 50 in a target 1280 high give 1280 - 100 - 50 =
    // 1130.
    return {screen.x, targetHeight - screen.y - screen.h, screen.w, screen.h};
}

}  // namespace eng
