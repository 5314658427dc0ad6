// The software path's blend against the exact formula, for every alpha, with and without a fade and a colour
// tint, on rows of lengths that exercise the eight- and four-pixel steps and the pixels left over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/software_blit.h"

namespace {

using eng::gfx_detail::BlitTint;
using eng::gfx_detail::ClipBox;
using eng::gfx_detail::SoftwareCopy;

// x * a / 255, rounded half up.
uint32_t scaled(uint32_t x, uint32_t a) {
    return (2 * x * a + 255) / 510;
}

uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// One straight-alpha pixel over an opaque frame pixel: premultiplied, each colour channel times the tint
// rounded down (SDL's colour modulation), then faded.
uint32_t expected(const uint8_t rgba[4], uint32_t frame, const BlitTint& tint) {
    const uint32_t a = rgba[3], fade = tint.fade;
    const uint32_t mul[3] = {tint.r, tint.g, tint.b};
    uint32_t pre[3];
    for (int c = 0; c < 3; ++c) pre[c] = scaled(rgba[c], a) * mul[c] / 255;
    uint32_t fadedAlpha = scaled(a, fade);
    uint32_t out = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        int shift = 16 - 8 * c;
        uint32_t value = scaled(pre[c], fade) + scaled(channel(frame, shift), 255 - fadedAlpha);
        out |= value << shift;
    }
    return out;
}

TEST(SoftwareBlend, EveryAlphaOverVariedFramesMatchesTheExactFormula) {
    const BlitTint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 254}, {255, 255, 255, 128},
                              {255, 255, 255, 1},   {255, 255, 255, 0},   {191, 199, 255, 255},
                              {0, 128, 254, 255},   {140, 148, 232, 128}, {1, 0, 255, 1}};
    for (int width : {1, 3, 4, 7, 8, 13, 256}) {
        for (const BlitTint& tint : tints) {
            eng::Image image;
            image.width = width;
            image.height = 256;
            image.rgba.resize(static_cast<size_t>(width) * 256 * 4);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < width; ++x) {
                    uint8_t* px = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
                    px[0] = static_cast<uint8_t>(x * 37 + y);
                    px[1] = static_cast<uint8_t>(255 - y);
                    px[2] = static_cast<uint8_t>(x * 11);
                    px[3] = static_cast<uint8_t>((y + x * 53) & 0xFF);  // every alpha in each column
                }
            auto copy = SoftwareCopy::from(image);
            ASSERT_TRUE(copy);
            std::vector<uint32_t> frame(static_cast<size_t>(width) * 256);
            for (size_t i = 0; i < frame.size(); ++i)
                frame[i] = 0xFF000000u | static_cast<uint32_t>((i * 2654435761u) & 0x00FFFFFFu);
            const std::vector<uint32_t> before = frame;
            eng::gfx_detail::blitOver(*copy, 0, 0, frame.data(), width * 4, ClipBox{0, 0, width, 256}, tint);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < width; ++x) {
                    size_t i = static_cast<size_t>(y) * width + x;
                    uint32_t want = image.rgba[i * 4 + 3] == 0
                                        ? before[i]
                                        : expected(&image.rgba[i * 4], before[i], tint);
                    ASSERT_EQ(frame[i], want) << "width " << width << " tint " << tint.r << "," << tint.g
                                              << "," << tint.b << " fade " << tint.fade << " at " << x << ","
                                              << y << " alpha " << int(image.rgba[i * 4 + 3]);
                }
        }
    }
}

}  // namespace
