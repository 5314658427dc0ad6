/*
 * Lays sprites out in a grid over an opaque checker, baking each one, centring it in its cell and
 * blending it in. Fixed-scale sprites too big for a cell are baked at native size and
 * area-averaged down; the others are baked directly at their fitted size. Names of pictures with
 * no visible ink are collected alongside the image, and captions are drawn only when a font is
 * given.
 */
#include "engine/gfx/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_raster.h"

namespace eng {
namespace {
constexpr int kCaption = 22;
constexpr int kGap = 8;

// Source-over with straight alpha, clipped to dst, so callers may place a picture partly outside.
// The result is written with alpha 255, which is right only because the sheet is filled opaque
// first.
void blendOver(Image& dst, const Image& src, int left, int top) {
    for (int y = 0; y < src.height; ++y) {
        int dy = top + y;
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            int dx = left + x;
            if (dx < 0 || dx >= dst.width) continue;
            Rgba8 s = src.at(x, y);
            if (s.a == 0) continue;
            Rgba8 d = dst.at(dx, dy);
            float a = s.a / 255.0f;
            auto mix = [a](uint8_t over, uint8_t under) {
                return static_cast<uint8_t>(std::lround(over * a + under * (1 - a)));
            };
            dst.set(dx, dy, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255});
        }
    }
}

// Area average, for fixed-scale sprites: their corners and borders are pixel lengths, so they are baked at
// their own size and shrunk afterwards to look as they do on screen.
Image shrink(const Image& src, int width, int height) {
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        // Integer bounds make neighbouring blocks meet without gaps: 10 rows into 4 gives 0-2,
        // 2-5, 5-7, 7-10. The max keeps at least one source row in a block.
        int y0 = y * src.height / height, y1 = std::max(y0 + 1, (y + 1) * src.height / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * src.width / width, x1 = std::max(x0 + 1, (x + 1) * src.width / width);
            float sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    Rgba8 c = src.at(sx, sy);
                    float a = c.a / 255.0f;
                    // Colour is weighted by alpha so clear pixels don't darken edges: one opaque
                    // red and one clear pixel average to full red at alpha 128.
                    sum[0] += c.r * a, sum[1] += c.g * a, sum[2] += c.b * a, sum[3] += a;
                }
            float n = static_cast<float>((y1 - y0) * (x1 - x0));
            // A fully clear block has no colour to recover, and dividing by its zero alpha sum
            // must be avoided.
            if (sum[3] <= 0) continue;
            auto channel = [&](float v) {
                return static_cast<uint8_t>(std::lround(std::min(255.0f, v / sum[3])));
            };
            out.set(x, y,
                    {channel(sum[0]), channel(sum[1]), channel(sum[2]),
                     static_cast<uint8_t>(std::lround(255 * sum[3] / n))});
        }
    }
    return out;
}

bool hasInk(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] > 8) return true;
    return false;
}
}  // namespace

ContactSheet renderContactSheet(const std::vector<const SpriteDesc*>& sprites, int cell, Font* font,
                                int columns) {
    ContactSheet out;
    cell = std::max(cell, 8);
    columns = std::max(columns, 1);
    int count = static_cast<int>(sprites.size());
    // Rounds up: 23 sprites in 10 columns take 3 rows. An empty list still gets one row of
    // checker.
    int rows = std::max(1, (count + columns - 1) / columns);
    int pitchX = cell + kGap, pitchY = cell + kCaption + kGap;
    out.image = Image(columns * pitchX + kGap, rows * pitchY + kGap);
    for (int y = 0; y < out.image.height; ++y)
        for (int x = 0; x < out.image.width; ++x) {
            uint8_t tone = ((x / 8 + y / 8) % 2) ? 0x2A : 0x22;
            out.image.set(x, y, {tone, tone, static_cast<uint8_t>(tone + 0x18), 255});
        }
    TextStyle caption;
    caption.size = 13;
    caption.wrap = false;
    caption.color = Color{0.85f, 0.87f, 0.95f, 1};
    for (int i = 0; i < count; ++i) {
        const SpriteDesc& sprite = *sprites[i];
        // A 200 x 50 sprite in a 100 pixel cell gets fit 0.5 and becomes 100 x 25. The inner max
        // prevents division by zero.
        float fit = std::min(
            {1.0f, cell / std::max(1.0f, sprite.nativeSize.x), cell / std::max(1.0f, sprite.nativeSize.y)});
        int w = std::max(1, static_cast<int>(std::lround(sprite.nativeSize.x * fit)));
        int h = std::max(1, static_cast<int>(std::lround(sprite.nativeSize.y * fit)));
        Image picture;
        if (sprite.fixedScale && fit < 1) {
            picture = shrink(bakeSprite(sprite, static_cast<int>(sprite.nativeSize.x),
                                        static_cast<int>(sprite.nativeSize.y), font),
                             w, h);
        } else {
            picture = bakeSprite(sprite, w, h, font);
        }
        // Must be tested before blending, since the checker makes every sheet pixel opaque.
        if (!hasInk(picture)) out.empty.push_back(sprite.name);
        int left = kGap + (i % columns) * pitchX, top = kGap + (i / columns) * pitchY;
        blendOver(out.image, picture, left + (cell - w) / 2, top + (cell - h) / 2);
        if (!font) continue;
        TextLayout layout = layoutText(*font, sprite.name, caption, {});
        TextPicture text = rasterizeText(*font, layout, caption);
        // A name wider than the cell starts at its left edge and runs on to the right.
        int textLeft = left + std::max(0, (cell - text.image.width) / 2);
        blendOver(out.image, text.image, textLeft, top + cell + 2);
    }
    return out;
}

}  // namespace eng
