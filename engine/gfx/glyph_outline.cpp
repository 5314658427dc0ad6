/*
 * Spreads each covered pixel of a glyph through a list of weighted offsets, worked out once per
 * call from the radius, into a bitmap enlarged by the same reach that bounds the offsets.
 */
#include "engine/gfx/glyph_outline.h"

#include <algorithm>
#include <cmath>

namespace eng {

int outlineReach(float radius) {
    return static_cast<int>(std::ceil(radius));
}

GlyphBitmap growGlyph(const GlyphBitmap& glyph, float radius) {
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    const int reach = outlineReach(radius);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // The added half pixel gives the pen a soft rim: at radius 1.5 an offset one pixel
            // away weighs 1, a diagonal one about 0.59, and one two pixels away 0, so it is
            // dropped.
            float weight =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
    GlyphBitmap out;
    if (glyph.width <= 0 || glyph.height <= 0) return out;  // blank: nothing to grow
    out.width = glyph.width + 2 * reach;
    out.height = glyph.height + 2 * reach;
    out.offsetX = glyph.offsetX - reach;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    // Spread from the covered pixels only: most of a glyph's box is empty, so this beats gathering.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            uint8_t c = glyph.coverage[static_cast<size_t>(y) * glyph.width + x];
            if (c == 0) continue;
            for (const Tap& t : taps) {
                uint8_t v = t.weight >= 1 ? c : static_cast<uint8_t>(c * t.weight);
                uint8_t& o =
                    out.coverage[static_cast<size_t>(y + reach + t.dy) * out.width + x + reach + t.dx];
                // Keeping the larger value instead of a sum makes the result independent of the
                // order in which pixels and taps are visited.
                if (v > o) o = v;
            }
        }
    return out;
}

}  // namespace eng
