// A turned picture kept as a plain copy paints exactly what turning it at each draw paints: for a table of
// turns, placements between pixels, tints and clips, over a varied frame. The keeper turns a draw only once
// it is seen again in a later frame, and forgets one not drawn for a few frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/gfx/software_blit.h"
#include "engine/gfx/turned_bakes.h"

namespace {

using eng::gfx_detail::blitOver;
using eng::gfx_detail::blitRotatedOver;
using eng::gfx_detail::BlitTint;
using eng::gfx_detail::ClipBox;
using eng::gfx_detail::DestBox;
using eng::gfx_detail::SoftwareCopy;
using eng::gfx_detail::TurnedBakes;
using eng::gfx_detail::turnedCopy;

constexpr int kW = 96, kH = 80;

// Clear, half-seen and opaque pixels in bands and a diagonal, so every kind of run turns.
std::shared_ptr<const SoftwareCopy> picture(int w, int h) {
    eng::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
            px[0] = static_cast<uint8_t>(x * 11);
            px[1] = static_cast<uint8_t>(y * 13);
            px[2] = static_cast<uint8_t>(x * y);
            px[3] = (x + y) % 9 == 0 ? 0 : y < h / 3 ? 255 : static_cast<uint8_t>(40 + 7 * x);
        }
    return SoftwareCopy::from(image);
}

std::vector<uint32_t> frame() {
    std::vector<uint32_t> pixels(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u);
    return pixels;
}

struct TurnCase {
    const char* name;
    float degrees;
    DestBox dest;
    ClipBox source;
    float pivotX, pivotY;
};

struct Tinted {
    const char* name;
    BlitTint tint;
};

class TurnedCopyMatches : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedCopyMatches, BlittingTheCopyPaintsWhatTurningPaints) {
    const TurnCase& c = GetParam();
    const auto copy = picture(23, 17);
    const ClipBox whole{0, 0, kW, kH};
    const eng::gfx_detail::TurnedCopy turned =
        turnedCopy(*copy, c.source, c.dest, c.pivotX, c.pivotY, c.degrees, whole);
    ASSERT_TRUE(turned.copy) << c.name;
    const Tinted tints[] = {{"plain", {}}, {"faded", {255, 255, 255, 97}}, {"coloured", {200, 90, 255, 255}}};
    // The whole frame, and patches that cut through the turned picture.
    const ClipBox clips[] = {whole, {30, 25, 52, 41}, {0, 0, 41, 80}, {44, 37, 45, 38}};
    for (const Tinted& t : tints) {
        std::vector<uint32_t> expected = frame();
        blitRotatedOver(*copy, c.source, c.dest, c.pivotX, c.pivotY, c.degrees, expected.data(), kW * 4,
                        whole, t.tint);
        for (const ClipBox& clip : clips) {
            std::vector<uint32_t> before = frame(), got = before;
            blitOver(*turned.copy, turned.x, turned.y, got.data(), kW * 4, clip, t.tint);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const size_t i = static_cast<size_t>(y) * kW + x;
                    const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                    ASSERT_EQ(got[i], inside ? expected[i] : before[i])
                        << c.name << " " << t.name << " clip " << clip.x0 << "," << clip.y0 << " at " << x
                        << "," << y;
                }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedCopyMatches,
    ::testing::Values(TurnCase{"slight tilt", 7.5f, {30, 24, 23, 17}, {0, 0, 23, 17}, 0.5f, 0.5f},
                      TurnCase{"between pixels", -12, {30.375f, 24.625f, 23, 17}, {0, 0, 23, 17}, 0.5f, 0.5f},
                      TurnCase{"stretched", 33, {20, 18, 40.5f, 29.25f}, {0, 0, 23, 17}, 0.5f, 0.5f},
                      TurnCase{"quarter about a corner", 90, {40, 20, 23, 17}, {0, 0, 23, 17}, 0, 0},
                      TurnCase{"part of the picture", 181.3f, {35, 30, 16, 12}, {4, 3, 20, 15}, 0.3f, 0.7f},
                      TurnCase{"past the frame edge", 20, {-8, 60, 46, 34}, {0, 0, 23, 17}, 0.5f, 0.5f}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(TurnedCopy, NothingInsideTheClipGivesNoCopy) {
    const auto copy = picture(23, 17);
    EXPECT_FALSE(turnedCopy(*copy, {0, 0, 23, 17}, {200, 200, 23, 17}, 0.5f, 0.5f, 10, {0, 0, kW, kH}).copy);
}

TEST(TurnedBakes, ADrawIsTurnedOnceSeenInALaterFrameAndForgottenWhenNotDrawn) {
    const auto copy = picture(23, 17);
    const ClipBox area{0, 0, kW, kH}, source{0, 0, 23, 17};
    const DestBox dest{30, 24, 23, 17};
    TurnedBakes bakes;
    auto find = [&](float degrees, uint64_t serial = 7) {
        return bakes.find(serial, *copy, source, dest, 0.5f, 0.5f, degrees, area);
    };
    EXPECT_EQ(find(10), nullptr) << "the first sight is only noted";
    EXPECT_EQ(find(10), nullptr) << "twice in one frame (two patches) is still the first frame";
    bakes.endFrame();
    const eng::gfx_detail::TurnedCopy* turned = find(10);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(find(10), turned);
    // A turning picture never repeats; another picture with the same numbers is another draw.
    bakes.endFrame();
    EXPECT_EQ(find(11), nullptr);
    EXPECT_EQ(find(10, 8), nullptr);
    for (int frame = 0; frame <= TurnedBakes::kKeepFrames; ++frame) bakes.endFrame();
    EXPECT_EQ(bakes.size(), 0u);
    EXPECT_EQ(find(10), nullptr) << "forgotten: noted anew";
}

TEST(TurnedBakes, APictureTooLargeToKeepIsTurnedAtEachDraw) {
    const auto copy = picture(23, 17);
    TurnedBakes bakes;
    const DestBox huge{0, 0, 600, 600};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(bakes.find(1, *copy, {0, 0, 23, 17}, huge, 0.5f, 0.5f, 30, {0, 0, 720, 1280}), nullptr);
        bakes.endFrame();
    }
}

}  // namespace
