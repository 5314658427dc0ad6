// The software path's blend against the exact formula, for every alpha, with and without a fade and a colour
// tint, on rows of lengths that exercise the eight- and four-pixel steps and the pixels left over, and on
// wholly opaque rows, which the copy keeps without premultiplying.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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
    constexpr int kRows = 272;
    const BlitTint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 254}, {255, 255, 255, 128},
                              {255, 255, 255, 1},   {255, 255, 255, 0},   {191, 199, 255, 255},
                              {0, 128, 254, 255},   {140, 148, 232, 128}, {1, 0, 255, 1}};
    for (int width : {1, 3, 4, 7, 8, 13, 256}) {
        for (const BlitTint& tint : tints) {
            eng::Image image;
            image.width = width;
            image.height = kRows;
            image.rgba.resize(static_cast<size_t>(width) * kRows * 4);
            for (int y = 0; y < kRows; ++y)
                for (int x = 0; x < width; ++x) {
                    uint8_t* px = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
                    px[0] = static_cast<uint8_t>(x * 37 + y);
                    px[1] = static_cast<uint8_t>(255 - y);
                    px[2] = static_cast<uint8_t>(x * 11);
                    // Every alpha in each column, then rows with no transparency at all.
                    px[3] = y < 256 ? static_cast<uint8_t>((y + x * 53) & 0xFF) : 255;
                }
            auto copy = SoftwareCopy::from(image);
            ASSERT_TRUE(copy);
            std::vector<uint32_t> frame(static_cast<size_t>(width) * kRows);
            for (size_t i = 0; i < frame.size(); ++i)
                frame[i] = 0xFF000000u | static_cast<uint32_t>((i * 2654435761u) & 0x00FFFFFFu);
            const std::vector<uint32_t> before = frame;
            eng::gfx_detail::blitOver(*copy, 0, 0, frame.data(), width * 4, ClipBox{0, 0, width, kRows},
                                      tint);
            for (int y = 0; y < kRows; ++y)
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

// The copy's runs are the longest spans of one kind (opaque or see-through; clear pixels belong to none),
// a see-through span of at most three pixels that touches an opaque one riding on it as its rim (on the
// span after it when it can, else on the one before), and its pixels premultiplied, for rows of spans of
// every kind and length, wherever they fall against the four-pixel steps.
TEST(SoftwareCopy, RunsAreTheLongestSpansOfOneKindAndPixelsArePremultiplied) {
    constexpr int kWidth = 61, kRows = 200;
    eng::Image image;
    image.width = kWidth;
    image.height = kRows;
    image.rgba.resize(static_cast<size_t>(kWidth) * kRows * 4);
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kWidth;) {
            const uint32_t kind = next() % 3, length = 1 + next() % 9;
            for (uint32_t k = 0; k < length && x < kWidth; ++k, ++x) {
                uint8_t* px = &image.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
                px[0] = static_cast<uint8_t>(next()), px[1] = static_cast<uint8_t>(next());
                px[2] = static_cast<uint8_t>(next());
                px[3] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(1 + next() % 254);
            }
        }
    }
    auto copy = SoftwareCopy::from(image);
    ASSERT_TRUE(copy);
    for (int y = 0; y < kRows; ++y) {
        std::vector<SoftwareCopy::Run> want;
        int previous = -1;
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* px = &image.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
            const int kind = px[3] == 0 ? 0 : px[3] == 255 ? 1 : 2;
            if (kind != 0 && kind == previous)
                want.back().end = static_cast<uint16_t>(x + 1);
            else if (kind != 0)
                want.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(x + 1), kind == 1});
            previous = kind;
            const uint32_t pixel = copy->pixels[static_cast<size_t>(y) * kWidth + x];
            ASSERT_EQ(pixel >> 24, px[3]) << x << "," << y;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(channel(pixel, 16 - 8 * c), scaled(px[c], px[3]))
                    << x << "," << y << " channel " << c;
        }
        std::vector<SoftwareCopy::Run> spans;
        spans.swap(want);
        for (size_t i = 0; i < spans.size(); ++i) {
            SoftwareCopy::Run span = spans[i];
            const int length = span.end - span.begin;
            SoftwareCopy::Run* next = i + 1 < spans.size() ? &spans[i + 1] : nullptr;
            SoftwareCopy::Run* before = want.empty() ? nullptr : &want.back();
            if (!span.opaque && length <= 3 && next && next->opaque && next->begin == span.end) {
                next->before = static_cast<uint8_t>(length);
            } else if (!span.opaque && length <= 3 && before && before->opaque && before->end == span.begin &&
                       before->after == 0) {
                before->after = static_cast<uint8_t>(length);
            } else {
                want.push_back(span);
            }
        }
        const uint32_t first = copy->rowStart[static_cast<size_t>(y)];
        ASSERT_EQ(copy->rowStart[static_cast<size_t>(y) + 1] - first, want.size()) << "row " << y;
        for (size_t i = 0; i < want.size(); ++i) {
            const SoftwareCopy::Run& got = copy->runs[first + i];
            EXPECT_EQ(got.begin, want[i].begin) << "row " << y << " run " << i;
            EXPECT_EQ(got.end, want[i].end) << "row " << y << " run " << i;
            EXPECT_EQ(got.opaque, want[i].opaque) << "row " << y << " run " << i;
            EXPECT_EQ(got.before, want[i].before) << "row " << y << " run " << i;
            EXPECT_EQ(got.after, want[i].after) << "row " << y << " run " << i;
        }
    }
}

TEST(SoftwareBlend, ARowOpaqueButForOnePixelIsBlendedWhereverThatPixelIs) {
    // The opaque-row check takes four pixels a step and the rest one by one: the translucent pixel is put
    // in each column in turn, of the steps and of the rest.
    constexpr int kWidth = 13;
    eng::Image image;
    image.width = kWidth;
    image.height = kWidth;
    image.rgba.assign(static_cast<size_t>(kWidth) * kWidth * 4, 200);
    for (int y = 0; y < kWidth; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.rgba[(static_cast<size_t>(y) * kWidth + x) * 4 + 3] = x == y ? 100 : 255;
    auto copy = SoftwareCopy::from(image);
    ASSERT_TRUE(copy);
    std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kWidth, 0xFF102030u);
    const BlitTint plain{255, 255, 255, 255};
    eng::gfx_detail::blitOver(*copy, 0, 0, frame.data(), kWidth * 4, ClipBox{0, 0, kWidth, kWidth}, plain);
    for (int y = 0; y < kWidth; ++y)
        for (int x = 0; x < kWidth; ++x) {
            size_t i = static_cast<size_t>(y) * kWidth + x;
            ASSERT_EQ(frame[i], expected(&image.rgba[i * 4], 0xFF102030u, plain)) << x << "," << y;
        }
}

TEST(SoftwareBlend, StretchesOfOneColourLandAsThePictureAtAnyClipAndTint) {
    // Long stretches of one colour are kept apart from the pixels around them: stretches just under, at
    // and over the length that counts, at a row's start and end, between translucent pixels, and whole
    // rows of one colour, cut by clips through their middles and drawn plain, faded and coloured.
    constexpr int kWidth = 160, kRows = 6, kFrameWidth = 180;
    eng::Image image(kWidth, kRows);
    auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        image.set(x, y, {r, g, b, a});
    };
    for (int x = 0; x < kWidth; ++x) {
        const auto v = static_cast<uint8_t>(x * 13);
        put(x, 0, 40, 90, 200, 255);                                                 // one colour throughout
        put(x, 1, x < 31 || (x >= 40 && x < 72) || x >= 110 ? 10 : v, 20, 30, 255);  // 31, 32, 50
        put(x, 2, 70, x % 50 == 0 ? v : 5, 60, x % 50 == 7 ? 100 : 255);             // translucent between
        put(x, 3, x < 33 ? 0 : 99, x < 33 ? 0 : 98, 97, x < 33 ? 0 : 255);           // clear, then one colour
        put(x, 4, v, static_cast<uint8_t>(x * 7), 3, 255);                           // no stretch at all
        put(x, 5, 1, 2, 3, x >= 64 && x < 96 ? 255 : static_cast<uint8_t>(x));       // one stretch in partial
    }
    auto copy = SoftwareCopy::from(image);
    ASSERT_TRUE(copy);
    const BlitTint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {191, 30, 255, 255}};
    const ClipBox clips[] = {{0, 0, kFrameWidth, kRows}, {25, 1, 57, 5}, {48, 0, 150, kRows}};
    for (const BlitTint& tint : tints)
        for (const ClipBox& clip : clips) {
            std::vector<uint32_t> frame(static_cast<size_t>(kFrameWidth) * kRows);
            for (size_t i = 0; i < frame.size(); ++i)
                frame[i] = 0xFF000000u | static_cast<uint32_t>((i * 2654435761u) & 0x00FFFFFFu);
            const std::vector<uint32_t> before = frame;
            eng::gfx_detail::blitOver(*copy, 7, 0, frame.data(), kFrameWidth * 4, clip, tint);
            for (int y = 0; y < kRows; ++y)
                for (int x = 0; x < kFrameWidth; ++x) {
                    const size_t i = static_cast<size_t>(y) * kFrameWidth + x;
                    const int sx = x - 7;
                    const bool inside =
                        x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1 && sx >= 0 && sx < kWidth;
                    const uint8_t* px =
                        inside ? &image.rgba[(static_cast<size_t>(y) * kWidth + sx) * 4] : nullptr;
                    const uint32_t want = !px || px[3] == 0 ? before[i] : expected(px, before[i], tint);
                    ASSERT_EQ(frame[i], want) << "fade " << tint.fade << " clip " << clip.x0 << ".."
                                              << clip.x1 << " at " << x << "," << y;
                }
        }
}

TEST(SoftwareBlend, RepeatedRowsLandAsThePictureWhereverTheClipStarts) {
    // Rows equal to the row above are read from the first of their stretch: stretches of opaque and of
    // translucent rows, a row that differs in one pixel between them, and clips that start and end
    // inside a stretch.
    constexpr int kWidth = 40, kRows = 12;
    const int pattern[kRows] = {0, 0, 0, 1, 1, 2, 1, 1, 1, 3, 3, 0};  // 3: row 1 but for one pixel
    eng::Image image(kWidth, kRows);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int kind = pattern[y];
            const auto v = static_cast<uint8_t>(x * 6 + kind * 50);
            const uint8_t alpha = kind == 0 ? 255 : static_cast<uint8_t>(kind == 3 && x == 17 ? 9 : x * 6);
            image.set(x, y, {v, static_cast<uint8_t>(200 - x), static_cast<uint8_t>(kind * 70), alpha});
        }
    auto copy = SoftwareCopy::from(image);
    ASSERT_TRUE(copy);
    const BlitTint plain{255, 255, 255, 255};
    for (const ClipBox& clip :
         {ClipBox{0, 0, kWidth, kRows}, ClipBox{0, 2, kWidth, 8}, ClipBox{5, 7, 30, 11}}) {
        std::vector<uint32_t> frame(static_cast<size_t>(kWidth) * kRows);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = 0xFF000000u | static_cast<uint32_t>((i * 2654435761u) & 0x00FFFFFFu);
        const std::vector<uint32_t> before = frame;
        eng::gfx_detail::blitOver(*copy, 0, 0, frame.data(), kWidth * 4, clip, plain);
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                const uint32_t want = !inside || image.rgba[i * 4 + 3] == 0
                                          ? before[i]
                                          : expected(&image.rgba[i * 4], before[i], plain);
                ASSERT_EQ(frame[i], want) << "clip from row " << clip.y0 << " at " << x << "," << y;
            }
    }
}

// A 4 x 2 picture whose pixels are numbered 1..8 (in the blue channel, opaque), stretched onto `dest` in an
// 8 x 4 frame of zeros: the number each frame pixel ends with, row by row.
std::vector<uint32_t> stretched(eng::gfx_detail::DestBox dest, ClipBox clip = {0, 0, 8, 4},
                                ClipBox source = {0, 0, 4, 2}) {
    eng::Image image;
    image.width = 4;
    image.height = 2;
    image.rgba.assign(4 * 2 * 4, 0);
    for (int i = 0; i < 8; ++i) {
        image.rgba[i * 4 + 2] = static_cast<uint8_t>(i + 1);
        image.rgba[i * 4 + 3] = 255;
    }
    auto copy = SoftwareCopy::from(image);
    std::vector<uint32_t> frame(8 * 4, 0xFF000000u);
    eng::gfx_detail::blitScaledOver(*copy, source, dest, frame.data(), 8 * 4, clip);
    for (uint32_t& p : frame) p &= 0xFFu;
    return frame;
}

struct StretchCase {
    const char* name;
    eng::gfx_detail::DestBox dest;
    ClipBox clip;
    ClipBox source;
    std::vector<uint32_t> expected;
};

class SoftwareStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(SoftwareStretch, EachPixelTakesTheSourcePixelUnderItsCentre) {
    const StretchCase& c = GetParam();
    EXPECT_EQ(stretched(c.dest, c.clip, c.source), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareStretch,
    ::testing::Values(
        StretchCase{"doubled", {0, 0, 8, 4}, {0, 0, 8, 4}, {0, 0, 4, 2}, {1, 1, 2, 2, 3, 3, 4, 4, 1, 1, 2,
                                                                          2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7,
                                                                          8, 8, 5, 5, 6, 6, 7, 7, 8, 8}},
        StretchCase{
            "halved_at_a_fractional_corner",
            {0.4f, 0.4f, 2, 1},
            {0, 0, 8, 4},
            {0, 0, 4, 2},
            {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // The same doubled picture cut by a clip: the pixels left are those of the whole draw.
        StretchCase{
            "doubled_and_clipped", {0, 0, 8, 4}, {3, 1, 6, 3}, {0, 0, 4, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                              2, 3, 3, 0, 0, 0, 0, 0, 6, 7, 7,
                                                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        StretchCase{
            "a_part_of_the_picture", {0, 0, 4, 2}, {0, 0, 8, 4}, {2, 0, 4, 2}, {3, 3, 4, 4, 0, 0, 0, 0,
                                                                                7, 7, 8, 8, 0, 0, 0, 0,
                                                                                0, 0, 0, 0, 0, 0, 0, 0,
                                                                                0, 0, 0, 0, 0, 0, 0, 0}},
        StretchCase{
            "past_the_frame_edge", {-4, 2, 8, 4}, {0, 0, 8, 4}, {0, 0, 4, 2}, {0, 0, 0, 0, 0, 0, 0, 0,
                                                                               0, 0, 0, 0, 0, 0, 0, 0,
                                                                               3, 3, 4, 4, 0, 0, 0, 0,
                                                                               3, 3, 4, 4, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbered 4 x 2 picture drawn 1:1 at (2, 1) in the 8 x 4 frame, turned about its centre (4, 2).
std::vector<uint32_t> turned(float degrees, ClipBox clip = {0, 0, 8, 4}) {
    eng::Image image;
    image.width = 4;
    image.height = 2;
    image.rgba.assign(4 * 2 * 4, 0);
    for (int i = 0; i < 8; ++i) {
        image.rgba[i * 4 + 2] = static_cast<uint8_t>(i + 1);
        image.rgba[i * 4 + 3] = 255;
    }
    auto copy = SoftwareCopy::from(image);
    std::vector<uint32_t> frame(8 * 4, 0xFF000000u);
    eng::gfx_detail::blitRotatedOver(*copy, {0, 0, 4, 2}, {2, 1, 4, 2}, 0.5f, 0.5f, degrees, frame.data(),
                                     8 * 4, clip);
    for (uint32_t& p : frame) p &= 0xFFu;
    return frame;
}

struct TurnCase {
    const char* name;
    float degrees;
    ClipBox clip;
    std::vector<uint32_t> expected;
};

class SoftwareTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SoftwareTurn, EachPixelTakesTheSourcePixelUnderItsCentreTurnedBack) {
    const TurnCase& c = GetParam();
    EXPECT_EQ(turned(c.degrees, c.clip), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareTurn,
    ::testing::Values(
        TurnCase{"none", 0, {0, 0, 8, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0,
                                           0, 0, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Clockwise on the screen: the top row ends on the right, read downwards.
        TurnCase{"quarter", 90, {0, 0, 8, 4}, {0, 0, 0, 5, 1, 0, 0, 0, 0, 0, 0, 6, 2, 0, 0, 0,
                                               0, 0, 0, 7, 3, 0, 0, 0, 0, 0, 0, 8, 4, 0, 0, 0}},
        TurnCase{"half", 180, {0, 0, 8, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 7, 6, 5, 0, 0,
                                             0, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        TurnCase{"three quarters", 270, {0, 0, 8, 4}, {0, 0, 0, 4, 8, 0, 0, 0, 0, 0, 0, 3, 7, 0, 0, 0,
                                                       0, 0, 0, 2, 6, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0}},
        // The clip cuts what is drawn, never which source pixel a frame pixel takes.
        TurnCase{"quarter clipped", 90, {4, 1, 8, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0,
                                                       0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
