/*
 * Paints laid-out glyphs into one RGBA picture. A first pass finds the ink bounds, a second merges
 * the glyphs into a coverage mask, and an outlined style adds a second mask from grown glyphs. The
 * masks are then coloured into straight-alpha pixels, and the picture's offset records where it
 * belongs relative to the box.
 */
#include "engine/gfx/text_raster.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/gfx/font.h"
#include "engine/gfx/glyph_outline.h"

namespace eng {
namespace {
struct Bounds {
    // Starts inside out, so the first glyph sets all four sides and a layout without ink still
    // reports empty.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
}  // namespace

TextPicture rasterizeText(Font& font, const TextLayout& layout, const TextStyle& style) {
    TextPicture picture;
    Bounds b;
    for (const PlacedGlyph& g : layout.glyphs) {
        const GlyphBitmap& bm = font.glyph(g.ch, layout.size, style.bold);
        if (bm.width == 0) continue;
        // Positions are rounded exactly as in the drawing passes below; a different rounding there
        // could put a glyph outside the mask.
        int gx = static_cast<int>(std::lround(g.x)) + bm.offsetX, gy = static_cast<int>(std::lround(g.y));
        b.x0 = std::min(b.x0, gx), b.y0 = std::min(b.y0, gy);
        b.x1 = std::max(b.x1, gx + bm.width), b.y1 = std::max(b.y1, gy + bm.height);
    }
    if (b.empty()) return picture;
    const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
    // Room on every side for the grown glyphs, plus one spare pixel: a width of 1.5 gives 2 + 1 =
    // 3, making the picture 6 pixels wider and taller than the ink.
    const int pad = outlined ? static_cast<int>(std::ceil(style.outlineWidth)) + 1 : 0;
    const int w = b.x1 - b.x0 + 2 * pad, h = b.y1 - b.y0 + 2 * pad;
    std::vector<uint8_t> cover(static_cast<size_t>(w) * h, 0);
    for (const PlacedGlyph& g : layout.glyphs) {
        const GlyphBitmap& bm = font.glyph(g.ch, layout.size, style.bold);
        int gx = static_cast<int>(std::lround(g.x)) + bm.offsetX - b.x0 + pad;
        int gy = static_cast<int>(std::lround(g.y)) - b.y0 + pad;
        for (int y = 0; y < bm.height; ++y) {
            uint8_t* row = &cover[static_cast<size_t>(gy + y) * w + gx];
            const uint8_t* src = &bm.coverage[static_cast<size_t>(y) * bm.width];
            // Taking the maximum keeps overlapping glyph boxes from erasing each other's ink, and
            // coverage cannot pass 255.
            for (int x = 0; x < bm.width; ++x) row[x] = std::max(row[x], src[x]);
        }
    }
    std::vector<uint8_t> outline;
    if (outlined) {
        outline.assign(cover.size(), 0);
        const int reach = outlineReach(style.outlineWidth);  // below pad: a grown glyph stays inside
        for (const PlacedGlyph& g : layout.glyphs) {
            const GlyphBitmap& grown = font.outlineGlyph(g.ch, layout.size, style.bold, style.outlineWidth);
            if (grown.coverage.empty()) continue;
            int gx = static_cast<int>(std::lround(g.x)) + grown.offsetX - b.x0 + pad;
            // The grown bitmap begins `reach` rows above the plain glyph, so it moves up by that
            // much to stay centred on it.
            int gy = static_cast<int>(std::lround(g.y)) - reach - b.y0 + pad;
            for (int y = 0; y < grown.height; ++y) {
                uint8_t* row = &outline[static_cast<size_t>(gy + y) * w + gx];
                const uint8_t* src = &grown.coverage[static_cast<size_t>(y) * grown.width];
                for (int x = 0; x < grown.width; ++x) row[x] = std::max(row[x], src[x]);
            }
        }
    }

    picture.image = Image(w, h);
    picture.offset = {static_cast<float>(b.x0 - pad), static_cast<float>(b.y0 - pad)};
    const Color fill = style.color, line = style.outlineColor;
    auto to8 = [](float v) { return static_cast<uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f); };
    if (!outlined) {
        // One colour: only the alpha varies, so no blending per pixel.
        const uint8_t r = to8(fill.r), g = to8(fill.g), bl = to8(fill.b);
        const uint32_t alpha = to8(fill.a);
        for (size_t i = 0; i < cover.size(); ++i) {
            if (cover[i] == 0) continue;
            uint8_t* p = &picture.image.rgba[i * 4];
            // Adding 127 rounds to nearest: full coverage 255 at alpha 128 gives 32767 / 255 =
            // 128, so solid areas keep the exact alpha.
            p[0] = r, p[1] = g, p[2] = bl, p[3] = static_cast<uint8_t>((cover[i] * alpha + 127) / 255);
        }
        return picture;
    }
    for (size_t i = 0; i < cover.size(); ++i) {
        // The fill lies over the outline, which shows only through what the fill leaves uncovered.
        // With fa 0.5 and oa 1, a is 1 and the colour is an even mix of the two.
        float fa = cover[i] / 255.0f * fill.a;
        float oa = outline[i] / 255.0f * line.a;
        float a = fa + oa * (1 - fa);
        // Also guards the divisions below, which turn the weighted sums back into straight colour.
        if (a <= 0) continue;
        float r = (fill.r * fa + line.r * oa * (1 - fa)) / a;
        float g = (fill.g * fa + line.g * oa * (1 - fa)) / a;
        float bl = (fill.b * fa + line.b * oa * (1 - fa)) / a;
        uint8_t* p = &picture.image.rgba[i * 4];
        p[0] = to8(r), p[1] = to8(g), p[2] = to8(bl), p[3] = to8(a);
    }
    return picture;
}

}  // namespace eng
