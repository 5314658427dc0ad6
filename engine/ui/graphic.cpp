/*
 * Maps screen points into a graphic's local space for hit tests and combines the colours it is
 * drawn with.
 */
#include "engine/ui/graphic.h"

namespace eng {

bool Graphic::screenToLocal(Vec2 screenPoint, const Affine& worldToScreen, Vec2& local) const {
    Affine full = worldToScreen * transform().localToWorld();
    // A zero scale on either axis makes this determinant 0; local is then left unwritten.
    if (std::fabs(full.a * full.d - full.b * full.c) < 1e-12f) return false;
    local = full.inverse().apply(screenPoint);
    return true;
}

bool Graphic::raycastHit(Vec2 screenPoint, const Affine& worldToScreen) const {
    Vec2 local;
    return screenToLocal(screenPoint, worldToScreen, local) && transform().rect().contains(local);
}

Color Graphic::drawColor(float inheritedAlpha) const {
    Color c = color * stateTint_ * materialLook().tint;
    c.a *= inheritedAlpha;
    return c;
}

}  // namespace eng
