// The frame clear, or a clear inside a clip, is left out under an opaque picture that covers it; every
// other frame must look exactly as if the clear had been painted first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

// Draws small scenes over a red frame clear and compares chosen pixels with the colours they would
// have if the clear had been painted. A counter, clearsLeftOut, tells whether the renderer really
// skipped a clear, which the pixels alone cannot show. The scenes sit in one table, and each runs
// both with direct drawing and with commands recorded until present(). Where the picture leaves a
// pixel bare or lets the background through, the probes are placed to catch a missing clear.
constexpr int kW = 64;
constexpr int kH = 48;
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// A pixel of the shown frame and its expected colour, compared with test::near, which by default
// allows a difference of 2 per channel.
struct Probe {
    int x, y;
    Rgba8 expected;
};

struct ClearCase {
    const char* name;
    std::function<void(Renderer&)> draw;  // after beginFrame(red)
    std::vector<Probe> probes;
    bool clearLeftOut = false;  // the picture hides the clear, so it is never painted
};

// The cases use the returned handle as a temporary, so it is gone once the draw statement ends,
// before present() plays a recorded frame.
TextureRef picture(Renderer& r, int w, int h, Rgba8 c) {
    return r.createTexture(test::solidImage(w, h, c));
}

DrawParams at(PixelRect dest) {
    DrawParams p;
    p.dest = dest;
    return p;
}

// Built on the first call, so the table is ready when allParams() asks for its size during test
// registration. Entries that leave out the last field expect no clear to be skipped.
const std::vector<ClearCase>& cases() {
    static const std::vector<ClearCase> all = {
        {"OpaqueFullScreenPicture",
         [](Renderer& r) {
             r.draw(*picture(r, kW, kH, kGreen), PixelRect{0, 0, kW, kH});
         },
         {{0, 0, kGreen}, {kW - 1, kH - 1, kGreen}},
         true},
        {"OpaquePictureAHairPastTheCorner",
         [](Renderer& r) {
             // Laid out through floats, a full-screen background lands at x 0.00003, y 0.00006.
             r.draw(*picture(r, kW, kH, kGreen), PixelRect{3.05e-5f, 6.1e-5f, kW, kH});
         },
         {{0, 0, kGreen}, {kW - 1, kH - 1, kGreen}},
         true},
        {"OpaquePictureScaledPastTheEdges",
         [](Renderer& r) {
             // Stretched to 72 by 56 from (-4, -4), the picture reaches x 68 and y 52, past the 64
             // by 48 frame on all sides.
             r.draw(*picture(r, 8, 8, kGreen), PixelRect{-4, -4, kW + 8, kH + 8});
         },
         {{0, 0, kGreen}, {kW - 1, kH - 1, kGreen}},
         true},
        {"OpaquePictureOnePixelShort",
         [](Renderer& r) {
             // Moved one pixel right, the picture leaves column 0 bare, and red has to show there.
             r.draw(*picture(r, kW, kH, kGreen), PixelRect{1, 0, kW, kH});
         },
         {{0, 10, kRed}, {1, 10, kGreen}}},
        {"TranslucentPicture",
         [](Renderer& r) {
             // Alpha 128 of 255 keeps about half of the red: 255 * 127 / 255 = 127 red and 128
             // green.
             r.draw(*picture(r, kW, kH, {0, 255, 0, 128}), PixelRect{0, 0, kW, kH});
         },
         {{5, 5, {127, 128, 0, 255}}}},
        {"OpaquePictureTintedHalfTransparent",
         [](Renderer& r) {
             // The texture is opaque but the tint halves its alpha, so the result matches the
             // translucent picture: opacity depends on both.
             r.draw(*picture(r, kW, kH, kGreen), PixelRect{0, 0, kW, kH}, Color{1, 1, 1, 0.5f});
         },
         {{5, 5, {127, 128, 0, 255}}}},
        {"OpaquePictureAdded",
         [](Renderer& r) {
             DrawParams p = at({0, 0, kW, kH});
             // Adding needs the colour underneath even with opaque pixels: red 255 + 0, green 0 +
             // 100.
             p.blend = BlendMode::Additive;
             r.draw(*picture(r, kW, kH, {0, 100, 0, 255}), p);
         },
         {{5, 5, {255, 100, 0, 255}}}},
        {"OpaquePictureRotated",
         [](Renderer& r) {
             DrawParams p = at({0, 0, kW, kH});
             // The turned picture still covers the middle but no longer reaches the corner of the
             // frame.
             p.rotationDeg = 20;
             r.draw(*picture(r, kW, kH, kGreen), p);
         },
         {{0, 0, kRed}, {kW / 2, kH / 2, kGreen}}},
        {"OpaquePictureInsideAClip",
         [](Renderer& r) {
             // The picture's box covers the frame, but the clip lets only x 0 to 31 through, so
             // red must show at x 54.
             r.pushClip({0, 0, kW / 2, kH});
             r.draw(*picture(r, kW, kH, kGreen), PixelRect{0, 0, kW, kH});
             r.popClip();
         },
         {{10, 10, kGreen}, {kW - 10, 10, kRed}}},
        // A clear inside a clip (a repainted patch starts so) waits the same way, for that rectangle.
        {"ClearInAClipUnderAnOpaquePicture",
         [](Renderer& r) {
             // The clip holds pixels 8 to 23 both ways and the picture 0 to 31, so the blue clear
             // is hidden completely. The red frame clear still shows outside the clip, so just one
             // clear per frame is left out.
             r.pushClip({8, 8, 16, 16});
             r.clear(Color{0, 0, 1, 1});
             r.draw(*picture(r, 32, 32, kGreen), PixelRect{0, 0, 32, 32});
             r.popClip();
         },
         {{8, 8, kGreen}, {23, 23, kGreen}, {4, 4, kRed}, {40, 40, kRed}},
         true},
        {"ClearInAClipUnderAPictureOnePixelShort",
         [](Renderer& r) {
             r.pushClip({8, 8, 16, 16});
             r.clear(Color{0, 0, 1, 1});
             // Starting at x 9, the picture leaves column 8 of the clip bare, where blue must
             // show.
             r.draw(*picture(r, 32, 32, kGreen), PixelRect{9, 0, 32, 32});
             r.popClip();
         },
         {{8, 10, kBlue}, {9, 10, kGreen}, {4, 4, kRed}}},
        {"ClearInAClipThenTheClipClosedUnderATranslucentPicture",
         [](Renderer& r) {
             r.pushClip({8, 8, 16, 16});
             r.clear(Color{0, 0, 1, 1});
             // The clip is closed before anything is drawn over the blue clear, which must still
             // stay within its own rectangle: the half-green picture blends with blue at (10, 10)
             // and with red at (40, 40).
             r.popClip();
             r.draw(*picture(r, kW, kH, {0, 255, 0, 128}), PixelRect{0, 0, kW, kH});
         },
         {{10, 10, {0, 128, 127, 255}}, {40, 40, {127, 128, 0, 255}}}},
        {"FillOnly",
         [](Renderer& r) {
             // A plain fill also needs the clear beneath it, as the red at (20, 20) shows.
             r.fillRect({0, 0, 8, 8}, Color{0, 0, 1, 1});
         },
         {{2, 2, kBlue}, {20, 20, kRed}}},
        {"TrianglesOnly",
         [](Renderer& r) {
             // The slanted side runs where x + y is 32, so (4, 4) is inside and (50, 40) shows the
             // clear.
             std::vector<Vertex> corners{
                 {{0, 0}, Color{0, 0, 1, 1}}, {{32, 0}, Color{0, 0, 1, 1}}, {{0, 32}, Color{0, 0, 1, 1}}};
             r.drawTriangles(corners, std::vector<int>{0, 1, 2});
         },
         {{4, 4, kBlue}, {50, 40, kRed}}},
        {"NothingDrawn", [](Renderer&) {}, {{5, 5, kRed}}},
        {"PictureThenClear",
         [](Renderer& r) {
             r.draw(*picture(r, kW, kH, kGreen), PixelRect{0, 0, kW, kH});
             // The red clear was already hidden by the picture and counts as left out; this blue
             // one comes last and must be painted over the picture.
             r.clear(Color{0, 0, 1, 1});
         },
         {{5, 5, kBlue}},
         true},
        {"SmallPictureAfterASecondClear",
         [](Renderer& r) {
             // Blue replaces red before anything is drawn. The small picture leaves most of it
             // visible, and the count must stay at 0.
             r.clear(Color{0, 0, 1, 1});
             r.draw(*picture(r, 8, 8, kGreen), PixelRect{0, 0, 8, 8});
         },
         {{2, 2, kGreen}, {20, 20, kBlue}}},
    };
    return all;
}

struct Param {
    size_t index;
    bool recording;  // window-style frames: commands kept and played at present()
};

class FrameClear : public ::testing::TestWithParam<Param> {};

TEST_P(FrameClear, FrameLooksAsIfTheClearWasPaintedFirst) {
    const ClearCase& c = cases()[GetParam().index];
    RendererConfig config;
    config.frameWidth = kW;
    config.frameHeight = kH;
    config.skipUnchangedFrames = GetParam().recording;
    auto renderer = Renderer::create(config);
    ASSERT_TRUE(renderer);
    // Twice: the second frame starts over a frame that was fully painted.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame(Color{1, 0, 0, 1});
        c.draw(*renderer);
        renderer->present();
        // Read after present(), because a recorded frame has no pixels until its commands are
        // played there.
        Image shown = renderer->readPixels();
        for (const Probe& probe : c.probes)
            EXPECT_TRUE(test::near(shown.at(probe.x, probe.y), probe.expected))
                << c.name << " frame " << frame << " at " << probe.x << "," << probe.y << ": "
                << shown.at(probe.x, probe.y);
    }
    // The count runs over the renderer's life, so one skipped clear in each of the two frames
    // gives 2.
    EXPECT_EQ(renderer->clearsLeftOut(), c.clearLeftOut ? 2 : 0) << c.name;
}

std::vector<Param> allParams() {
    std::vector<Param> out;
    // Both modes of a case stand next to each other, and the index refers back to the shared
    // table.
    for (size_t i = 0; i < cases().size(); ++i) out.push_back({i, false}), out.push_back({i, true});
    return out;
}

// The suffix keeps the names unique, as each case appears twice: FillOnly_Direct and
// FillOnly_Recorded.
INSTANTIATE_TEST_SUITE_P(Draws, FrameClear, ::testing::ValuesIn(allParams()), [](const auto& info) {
    return std::string(cases()[info.param.index].name) + (info.param.recording ? "_Recorded" : "_Direct");
});

}  // namespace
}  // namespace eng
