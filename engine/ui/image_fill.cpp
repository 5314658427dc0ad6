/*
 * Works out which part of an image's unit square a fill leaves visible, as a rect or by angle
 * around the centre.
 */
#include "engine/ui/image_fill.h"

#include <cmath>

namespace eng {

Rect linearFillRect(const FillSpec& fill) {
    float amount = clamp01(fill.amount);
    bool fromFar = fill.origin == 1;
    if (fill.method == FillMethod::Vertical) return {0, fromFar ? 1 - amount : 0, 1, amount};
    return {fromFar ? 1 - amount : 0, 0, amount, 1};
}

bool fillContains(const FillSpec& fill, Vec2 uv) {
    float amount = clamp01(fill.amount);
    if (amount <= 0) return false;
    if (fill.method != FillMethod::Radial360) return linearFillRect(fill).contains(uv);
    if (amount >= 1) return true;
    // Origin direction in degrees, counter-clockwise from +u.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    // The double modulo keeps the index in 0 to 3 for negative origins too.
    float start = kStart[((fill.origin % 4) + 4) % 4];
    float angle = std::atan2(uv.y - 0.5f, uv.x - 0.5f) * kRad2Deg;
    float sweep = fill.clockwise ? start - angle : angle - start;
    // From the bottom clockwise, the left edge gives -90 - 180 = -270, wrapped to 90, so it shows
    // from amount 0.25.
    sweep = std::fmod(sweep, 360.0f);
    if (sweep < 0) sweep += 360;
    return sweep <= amount * 360;
}

}  // namespace eng
