// A recorded frame that differs from the one on screen in a few draws is painted again only where it
// differs; the frame must then look exactly as if it had been painted whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/renderer.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

constexpr int kW = 96;
constexpr int kH = 80;

struct Pictures {
    TextureRef opaque, translucent, large;
};

// One frame of a small scene; `step` moves or changes the parts a case animates.
using Scene = std::function<void(Renderer&, const Pictures&, int step)>;

struct RegionCase {
    std::string name;
    Scene scene;
};

Image gradient(int w, int h, uint8_t alpha) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.set(x, y, {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h), 90, alpha});
    return image;
}

Pictures makePictures(Renderer& r) {
    return {r.createTexture(gradient(12, 12, 255)), r.createTexture(gradient(10, 14, 140)),
            r.createTexture(gradient(40, 30, 255))};
}

// The still parts every case draws under and over its moving part: a scaled picture and a translucent one.
void backdrop(Renderer& r, const Pictures& p) {
    r.draw(*p.large, PixelRect{5.5f, 7.25f, 61.5f, 47.3f});
    r.fillRect({50, 40, 30, 20}, Color{0.2f, 0.6f, 0.3f, 0.7f});
}

void frontdrop(Renderer& r, const Pictures& p) {
    r.draw(*p.translucent, PixelRect{20, 20, 10, 14});
}

class ChangedRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ChangedRegion, RepaintingWhatChangedLooksLikeAWholePaint) {
    RendererConfig recordedConfig;
    recordedConfig.frameWidth = kW;
    recordedConfig.frameHeight = kH;
    recordedConfig.skipUnchangedFrames = true;
    auto recorded = Renderer::create(recordedConfig);
    recordedConfig.skipUnchangedFrames = false;
    auto whole = Renderer::create(recordedConfig);
    ASSERT_TRUE(recorded && whole);
    Pictures onRecorded = makePictures(*recorded), onWhole = makePictures(*whole);
    const Scene& scene = GetParam().scene;
    for (int step = 0; step < 4; ++step) {
        recorded->beginFrame(Color{0.1f, 0.1f, 0.3f});
        backdrop(*recorded, onRecorded);
        scene(*recorded, onRecorded, step);
        frontdrop(*recorded, onRecorded);
        recorded->present();
    }
    whole->beginFrame(Color{0.1f, 0.1f, 0.3f});
    backdrop(*whole, onWhole);
    scene(*whole, onWhole, 3);
    frontdrop(*whole, onWhole);
    whole->present();
    Image a = recorded->readPixels(), b = whole->readPixels();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedRegion,
    ::testing::Values(
        RegionCase{"a_sprite_moving_over_a_scaled_picture",
                   [](Renderer& r, const Pictures& p, int step) {
                       r.draw(*p.opaque, PixelRect{10.0f + 7 * step, 12.5f, 12, 12});
                   }},
        RegionCase{"a_pulsing_scaled_sprite",
                   [](Renderer& r, const Pictures& p, int step) {
                       float s = 12 + 1.3f * step;
                       r.draw(*p.opaque, PixelRect{40 - s / 2, 30 - s / 2, s, s});
                   }},
        RegionCase{"a_fading_translucent_sprite",
                   [](Renderer& r, const Pictures& p, int step) {
                       r.draw(*p.translucent, PixelRect{33, 25, 10, 14}, Color{1, 1, 1, 1 - 0.2f * step});
                   }},
        RegionCase{"a_turning_sprite",
                   [](Renderer& r, const Pictures& p, int step) {
                       DrawParams params;
                       params.dest = {44, 10, 12, 12};
                       params.rotationDeg = 20.0f * step;
                       r.draw(*p.opaque, params);
                   }},
        RegionCase{"a_moving_triangle_and_a_changing_fill",
                   [](Renderer& r, const Pictures&, int step) {
                       float x = 60 + 3.0f * step;
                       std::vector<Vertex> mesh{{{x, 5}, Color{1, 1, 0, 1}},
                                                {{x + 12, 9}, Color{1, 0, 1, 0.6f}},
                                                {{x, 22}, Color{0, 1, 1, 1}}};
                       std::vector<int> indices{0, 1, 2};
                       r.drawTriangles(mesh, indices);
                       r.fillRect({70, 60, 8, 8}, Color{0.1f * step, 0.5f, 0.5f, 1});
                   }},
        RegionCase{"a_clip_that_changes",
                   [](Renderer& r, const Pictures& p, int step) {
                       r.pushClip({0, 0, 30.0f + 10 * step, 80});
                       r.draw(*p.large, PixelRect{0, 40, 96, 30});
                       r.popClip();
                   }},
        RegionCase{"a_draw_that_comes_and_goes",
                   [](Renderer& r, const Pictures& p, int step) {
                       if (step % 2 == 1) r.draw(*p.opaque, PixelRect{70, 50, 12, 12});
                   }}),
    [](const auto& info) { return info.param.name; });

TEST(ChangedRegionCount, AnUnchangedFrameIsStillSkippedWhole) {
    RendererConfig config;
    config.frameWidth = kW;
    config.frameHeight = kH;
    config.skipUnchangedFrames = true;
    auto renderer = Renderer::create(config);
    ASSERT_TRUE(renderer);
    Pictures pictures = makePictures(*renderer);
    for (int i = 0; i < 3; ++i) {
        renderer->beginFrame(Color::black());
        backdrop(*renderer, pictures);
        renderer->present();
    }
    EXPECT_EQ(renderer->framesShown(), 1);
    EXPECT_EQ(renderer->framesSkipped(), 2);
}

}  // namespace
}  // namespace eng
