// The software path's blend against the exact formula, for every alpha, with and without a fade, on rows
// of lengths that exercise both the four-pixel steps and the pixels left over.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/software_blit.h"

namespace {

using eng::gfx_detail::ClipBox;
using eng::gfx_detail::SoftwareCopy;

// x * a / 255, rounded half up.
uint32_t scaled(uint32_t x, uint32_t a) {
    return (2 * x * a + 255) / 510;
}

uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

// One straight-alpha pixel over an opaque frame pixel, the picture faded by `fade`.
uint32_t expected(const uint8_t rgba[4], uint32_t frame, uint32_t fade) {
    uint32_t a = rgba[3];
    uint32_t pre[3] = {scaled(rgba[0], a), scaled(rgba[1], a), scaled(rgba[2], a)};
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
    for (int width : {1, 3, 4, 7, 8, 13, 256}) {
        for (uint32_t fade : {255u, 254u, 128u, 1u, 0u}) {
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
            eng::gfx_detail::blitOver(*copy, 0, 0, frame.data(), width * 4, ClipBox{0, 0, width, 256}, fade);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < width; ++x) {
                    size_t i = static_cast<size_t>(y) * width + x;
                    uint32_t want = image.rgba[i * 4 + 3] == 0
                                        ? before[i]
                                        : expected(&image.rgba[i * 4], before[i], fade);
                    ASSERT_EQ(frame[i], want) << "width " << width << " fade " << fade << " at " << x << ","
                                              << y << " alpha " << int(image.rgba[i * 4 + 3]);
                }
        }
    }
}

}  // namespace
