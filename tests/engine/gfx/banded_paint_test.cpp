// A frame painted band by band looks exactly like one painted in a single pass: every kind of draw is put
// across the edges between bands (scaled, turned, tinted, translucent, meshes, fills, clips with a clear
// inside), under a picture that hides the frame clear and without one, with the screen area at the frame's
// corner and letterboxed into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

constexpr int kW = 700;
constexpr int kH = 420;

struct BandCase {
    std::string name;
    bool background;     // an opaque picture over the whole area, so the frame clear is left out
    bool letterboxed;    // the screen area inset in the frame, so bands start below the bar
    bool flippedSprite;  // a draw only SDL's copy makes: the frame is painted in one pass
};

struct Pictures {
    TextureRef background, rows, translucent, opaque;
};

// Rows of one colour each (a gradient as a background has), varied pixels at their ends.
Image rowsOfOneColour(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 3 || x >= w - 3;
            image.set(x, y,
                      {static_cast<uint8_t>(edge ? x * 40 : 30 + y), static_cast<uint8_t>(200 - y),
                       static_cast<uint8_t>(edge ? 250 : 90), 255});
        }
    return image;
}

Image varied(int w, int h, bool translucent) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.set(x, y,
                      {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h),
                       static_cast<uint8_t>((x * 7 + y * 3) & 0xFF),
                       static_cast<uint8_t>(translucent ? (x * 31 + y * 17) & 0xFF : 255)});
    return image;
}

Pictures makePictures(Renderer& r) {
    return {r.createTexture(rowsOfOneColour(kW, kH)), r.createTexture(rowsOfOneColour(90, 70)),
            r.createTexture(varied(37, 29, true)), r.createTexture(varied(24, 24, false))};
}

// Everything straddles the first or second band edge (`edge` rows down the screen area).
void paint(Renderer& r, const Pictures& p, const BandCase& c, float edge) {
    r.beginFrame(Color{0.1f, 0.15f, 0.3f});
    if (c.background) r.draw(*p.background, PixelRect{0, 0, kW, kH});
    r.draw(*p.rows, PixelRect{12, edge - 33, 90, 70});
    r.draw(*p.rows, PixelRect{130, edge - 20.5f, 90, 70}, Color{0.8f, 0.4f, 1, 0.7f});
    r.draw(*p.translucent, PixelRect{240.25f, edge - 17.6f, 55.5f, 43.3f});
    r.draw(*p.opaque, PixelRect{310.5f, 2 * edge - 9.25f, 31, 19});
    DrawParams turned;
    turned.dest = {360, edge - 15, 40, 30};
    turned.rotationDeg = 33;
    turned.tint = Color{1, 1, 1, 0.8f};
    r.draw(*p.translucent, turned);
    std::vector<Vertex> mesh{{{420, edge - 40}, Color{1, 1, 0, 1}},
                             {{470, 2 * edge + 5}, Color{1, 0, 1, 0.6f}},
                             {{400, 2 * edge - 2}, Color{0, 1, 1, 0.9f}}};
    std::vector<int> indices{0, 1, 2};
    r.drawTriangles(mesh, indices);
    r.fillRect({480.5f, edge - 6.7f, 40, 13.4f}, Color{0.9f, 0.3f, 0.2f, 0.55f});
    r.fillRect({530, 2 * edge - 3, 20, 6}, Color{0.2f, 0.9f, 0.2f, 1});
    r.pushClip({560.3f, edge - 12.6f, 60, 25.2f});
    r.clear(Color{0.6f, 0.6f, 0.1f});
    r.pushClip({570, edge - 30, 30, 2 * edge});
    r.draw(*p.translucent, PixelRect{555, edge - 20, 74, 58});
    r.popClip();
    r.popClip();
    if (c.flippedSprite) {
        DrawParams flipped;
        flipped.dest = {630, edge - 12, 37, 29};
        flipped.flip = Flip::Horizontal;
        r.draw(*p.translucent, flipped);
    }
    r.present();
}

class BandedPaint : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandedPaint, LooksLikeAPaintInOnePass) {
    const BandCase& c = GetParam();
    auto make = [&](bool bands) {
        RendererConfig config;
        config.frameWidth = c.letterboxed ? kW + 40 : kW;
        config.frameHeight = c.letterboxed ? kH + 77 : kH;
        config.paintInBands = bands;
        auto renderer = Renderer::create(config);
        if (renderer && c.letterboxed) renderer->setFrameLayout(kW + 40, kH + 77, {20, 41, kW, kH});
        return renderer;
    };
    auto banded = make(true), single = make(false);
    ASSERT_TRUE(banded && single);
    const float edge = static_cast<float>(banded->bandRows());
    ASSERT_LT(2 * edge + 40, kH) << "the scene needs two band edges inside the area";
    const Pictures onBanded = makePictures(*banded), onSingle = makePictures(*single);
    paint(*banded, onBanded, c, edge);
    paint(*single, onSingle, c, edge);
    if (c.flippedSprite) {
        EXPECT_EQ(banded->bandsLastPainted(), 1);
    } else {
        EXPECT_GE(banded->bandsLastPainted(), 4);
    }
    EXPECT_EQ(banded->clearsLeftOut(), single->clearsLeftOut());
    const Image a = banded->readPixels(), b = single->readPixels();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Frames, BandedPaint,
                         ::testing::Values(BandCase{"over_the_frame_clear", false, false, false},
                                           BandCase{"under_a_full_background", true, false, false},
                                           BandCase{"letterboxed", false, true, false},
                                           BandCase{"letterboxed_under_a_full_background", true, true, false},
                                           BandCase{"with_a_flipped_sprite", true, false, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace eng
