// A recorded frame that differs from the one on screen in a few draws is painted again only where it
// differs, in one patch or several apart; the frame must then look exactly as if it had been painted whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gfx/renderer.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

// Large enough that changes in opposite corners are worth two patches.
constexpr int kW = 320;
// The scenes use literal positions that fit 320 by 240, such as sprites at x 290 or y 210. A
// smaller frame would push some of the changes out of view.
constexpr int kH = 240;

// Textures made by one renderer; the test makes a separate set for each renderer it paints with.
struct Pictures {
    TextureRef opaque, translucent, large;
};

// One frame of a small scene; `step` moves or changes the parts a case animates.
using Scene = std::function<void(Renderer&, const Pictures&, int step)>;

// Steps run from 0 to 3, and the patch count is read after the last one, so it is the difference
// between steps 2 and 3 that has to produce the patches.
struct RegionCase {
    std::string name;
    Scene scene;
    int patches = 1;  // the last frame is painted again in at least this many patches (0: maybe whole)
};

// Red changes with the column and green with the row, so a picture painted again one pixel off
// shows up in the comparison. At width 12, neighbouring columns are about 21 apart in red. Alpha
// is the same all over.
Image gradient(int w, int h, uint8_t alpha) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.set(x, y,
                      {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h), 90, alpha});
    return image;
}

// Most cases draw the two small pictures at their own size, 12 by 12 and 10 by 14, while the 40 by
// 30 one is mostly stretched, so both plain and scaled copies get painted in part.
Pictures makePictures(Renderer& r) {
    return {r.createTexture(gradient(12, 12, 255)), r.createTexture(gradient(10, 14, 140)),
            r.createTexture(gradient(40, 30, 255))};
}

// The still parts every case draws under and over its moving part: a scaled picture and a translucent one.
void backdrop(Renderer& r, const Pictures& p) {
    // Scaled to a fractional size at a fractional place: a patch cutting through it must pick the
    // same source pixels as a whole paint would. The fill after it is translucent, so painting it
    // again without first restoring what lies beneath would darken or tint it twice.
    r.draw(*p.large, PixelRect{5.5f, 7.25f, 61.5f, 47.3f});
    r.fillRect({50, 40, 30, 20}, Color{0.2f, 0.6f, 0.3f, 0.7f});
}

// Lies over the scene, so a patch that touches it has to paint it again on top of whatever moved
// below, in the original order.
void frontdrop(Renderer& r, const Pictures& p) {
    r.draw(*p.translucent, PixelRect{20, 20, 10, 14});
}

// Where a draw has moved away and nothing else covers the spot, this colour has to come back.
constexpr Color kClearColor{0.1f, 0.1f, 0.3f};

void paintFrame(Renderer& r, const Pictures& p, const Scene& scene, int step) {
    r.beginFrame(kClearColor);
    backdrop(r, p);
    scene(r, p, step);
    frontdrop(r, p);
    r.present();
}

// What the window shows: its surface, as the last present left it.
Image windowPixels() {
    // Takes the live window with the lowest id. SDL hands out ids upwards from 1, and the test
    // creates the recorded renderer first, so that renderer's window is the one found.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 256 && !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_Surface* out = window ? SDL_GetWindowSurface(window) : nullptr;
    // Without a window or a surface the image is empty, which fails the size check in
    // expectSamePixels instead of passing unnoticed.
    if (!out) return {};
    Image image(out->w, out->h);
    // The surface has its own pixel format and may pad its rows, hence its own pitch on the source
    // side; the target is tightly packed, four bytes a pixel in RGBA order.
    SDL_ConvertPixels(out->w, out->h, out->format->format, out->pixels, out->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.rgba.data(), out->w * 4);
    return image;
}

// Sizes come first because the loop uses the bounds of a to index b. A failed ASSERT leaves only
// this helper, not the calling test, so a mismatch in the window does not keep the frame from
// being compared too. It stops at the first differing pixel.
void expectSamePixels(const Image& a, const Image& b, const char* what) {
    ASSERT_EQ(a.width, b.width) << what;
    ASSERT_EQ(a.height, b.height) << what;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            ASSERT_EQ(a.at(x, y), b.at(x, y)) << what << " at " << x << "," << y;
}

// Headless, and in a window (SDL's dummy video driver), where the patches are also what is copied out.
class ChangedRegion : public ::testing::TestWithParam<std::tuple<RegionCase, bool>> {};

TEST_P(ChangedRegion, RepaintingWhatChangedLooksLikeAWholePaint) {
    const auto& [region, inWindow] = GetParam();
    // Set before the renderers are created, since SDL reads the variable when its video part
    // starts. The last argument replaces a value that is already there.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RendererConfig recordedConfig;
    recordedConfig.frameWidth = kW;
    recordedConfig.frameHeight = kH;
    recordedConfig.headless = !inWindow;
    // The window is as large as the frame, so its pixels can be compared one to one.
    recordedConfig.windowWidth = kW;
    recordedConfig.windowHeight = kH;
    // This switch separates the two renderers: on, a frame is compared with the one before; off,
    // it is painted whole, which the patch count of 0 further down confirms.
    recordedConfig.skipUnchangedFrames = true;
    auto recorded = Renderer::create(recordedConfig);
    RendererConfig wholeConfig;
    wholeConfig.frameWidth = kW;
    wholeConfig.frameHeight = kH;
    wholeConfig.skipUnchangedFrames = false;
    auto whole = Renderer::create(wholeConfig);
    ASSERT_TRUE(recorded && whole);
    ASSERT_EQ(recorded->frameWidth(), kW);
    ASSERT_EQ(recorded->frameHeight(), kH);
    Pictures onRecorded = makePictures(*recorded), onWhole = makePictures(*whole);
    // All four frames go through the recorded renderer, so patches pile up on one another and
    // anything left wrong at step 1 or 2 would still show at step 3. The other renderer paints
    // only the last step, with no history.
    for (int step = 0; step < 4; ++step) paintFrame(*recorded, onRecorded, region.scene, step);
    paintFrame(*whole, onWhole, region.scene, 3);
    // A case with 0 makes no claim about the count; its pixels are compared all the same.
    if (region.patches > 0) {
        EXPECT_GE(recorded->patchesLastShown(), region.patches);
    }
    EXPECT_EQ(whole->patchesLastShown(), 0);
    const Image expected = whole->readPixels();
    if (inWindow) expectSamePixels(windowPixels(), expected, "the window");
    expectSamePixels(recorded->readPixels(), expected, "the frame");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedRegion,
    ::testing::Combine(::
                           testing::
                               Values(
                                   RegionCase{
                                       "a_sprite_moving_over_a_scaled_picture",
                                       [](Renderer& r, const Pictures& p, int step) {
                                           // The place left and the place entered both need
                                           // painting: the last step goes from 24..36 to 31..43,
                                           // and the spot left behind overlaps the front picture
                                           // at 20..30.
                                           r.draw(*p.opaque, PixelRect{10.0f + 7 * step, 12.5f, 12, 12});
                                       }},
                                   RegionCase{"a_pulsing_scaled_sprite",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // Grows about the fixed centre (40, 30) from 12 to
                                                  // 15.9, so all its edges move by fractions of a
                                                  // pixel at each step.
                                                  float s = 12 + 1.3f * step;
                                                  r.draw(*p.opaque, PixelRect{40 - s / 2, 30 - s / 2, s, s});
                                              }},
                                   RegionCase{"a_fading_translucent_sprite",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // Only the tint changes, its alpha falling from 1 to
                                                  // 0.4. Painted over the old copy the sprite would
                                                  // come out too strong, so what lies under it has to
                                                  // be restored first.
                                                  r.draw(*p.translucent, PixelRect{33, 25, 10, 14},
                                                         Color{1, 1, 1, 1 - 0.2f * step});
                                              }},
                                   RegionCase{"a_turning_sprite",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // The destination stays the same while the angle
                                                  // goes 0, 20, 40, 60. The turned corners reach
                                                  // outside that rectangle, so the area to paint must
                                                  // allow for the rotation.
                                                  DrawParams params;
                                                  params.dest = {44, 10, 12, 12};
                                                  params.rotationDeg = 20.0f * step;
                                                  r.draw(*p.opaque, params);
                                              }},
                                   RegionCase{
                                       "a_moving_triangle_and_a_changing_fill",
                                       [](Renderer& r, const Pictures&, int step) {
                                           // The triangle shifts by 3 a step while the fill stays
                                           // in place and changes only its red.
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
                                                  // The draw itself is identical in every frame; only
                                                  // the clip widens, from 50 to 60 at the last step.
                                                  // The newly uncovered columns are found only if the
                                                  // clip counts as part of the draw.
                                                  r.pushClip({0, 0, 30.0f + 10 * step, 80});
                                                  r.draw(*p.large, PixelRect{0, 40, 96, 30});
                                                  r.popClip();
                                              }},
                                   RegionCase{"a_draw_that_comes_and_goes",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // Present at steps 1 and 3, so the run covers both
                                                  // its removal, at step 2, and its return in the
                                                  // frame that is compared.
                                                  if (step % 2 == 1)
                                                      r.draw(*p.opaque, PixelRect{70, 50, 12, 12});
                                              }},
                                   RegionCase{"two_sprites_moving_in_opposite_corners",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // One moves near the left edge and the other near
                                                  // the right, far enough apart that a single patch
                                                  // around both would cover mostly unchanged pixels.
                                                  r.draw(*p.opaque, PixelRect{10.0f + 5 * step, 60, 12, 12});
                                                  r.draw(*p.translucent,
                                                         PixelRect{290, 200.0f - 4.5f * step, 10, 14});
                                              },
                                              2},
                                   RegionCase{
                                       "overlapping_sprites_moving_across_each_other",
                                       [](Renderer& r, const Pictures& p, int step) {
                                           // The first two pass through each other: at step 2 they
                                           // cover 212..224 and 218..228, at step 3 218..230 and
                                           // 212..222. The translucent one must stay on top
                                           // throughout. The third, far to the left, brings the
                                           // second patch.
                                           r.draw(*p.opaque, PixelRect{200.0f + 6 * step, 150, 12, 12});
                                           r.draw(*p.translucent, PixelRect{230.0f - 6 * step, 152, 10, 14});
                                           r.draw(*p.opaque, PixelRect{20, 200.0f - 3 * step, 12, 12});
                                       },
                                       2},
                                   RegionCase{"many_scattered_changes_beyond_the_patch_cap",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  for (int i = 0; i < 20; ++i) {
                                                      // The remainders scatter the sprites but keep them
                                                      // inside the frame: y is at most 224, and 224 + 12 =
                                                      // 236. The extra shift cycles through 0, 1, 2, so
                                                      // every sprite moves at every step.
                                                      float x = static_cast<float>((i * 73) % 300),
                                                            y = static_cast<float>((i * 151) % 225);
                                                      r.draw(*p.opaque,
                                                             PixelRect{x + static_cast<float>((step + i) % 3),
                                                                       y, 12, 12});
                                                  }
                                              },
                                              0},
                                   RegionCase{"a_scaled_picture_moving_inside_a_clip_and_a_change_far_off",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // The picture runs past the clip's right edge at
                                                  // 260: at the last step it spans 218.5 to 280, so
                                                  // only the part inside the clip can change on
                                                  // screen. The fill far below changes its colour in
                                                  // place and calls for a patch of its own.
                                                  r.pushClip({200, 20, 60, 50});
                                                  r.draw(*p.large, PixelRect{190.0f + 9.5f * step, 30.25f,
                                                                             61.5f, 47.3f});
                                                  r.popClip();
                                                  r.fillRect({20, 210, 10, 10},
                                                             Color{0.2f * step, 0.1f, 0.8f, 0.6f});
                                              },
                                              2},
                                   RegionCase{
                                       "a_removed_draw_while_others_move",
                                       [](Renderer& r, const Pictures& p, int step) {
                                           // At step 3 the second draw is gone, so the draws after
                                           // it move up one place in the list. They still have to
                                           // be matched with their earlier selves, while the spot
                                           // at (160, 100) returns to the clear colour.
                                           r.draw(*p.opaque, PixelRect{150.0f + step, 20, 12, 12});
                                           if (step < 3) r.draw(*p.translucent, PixelRect{160, 100, 10, 14});
                                           r.fillRect({140, 190, 20, 20}, Color{0.9f, 0.3f, 0.1f * step, 1});
                                           r.draw(*p.opaque, PixelRect{280, 210.0f - step, 12, 12});
                                       },
                                       2},
                                   RegionCase{"an_added_clip_with_a_picture_in_it",
                                              [](Renderer& r, const Pictures& p, int step) {
                                                  // The clip and its picture appear only in the last
                                                  // frame, ahead of a sprite that was already there.
                                                  // The clip cuts the picture to 100..130 by 100..125.
                                                  if (step == 3) {
                                                      r.pushClip({100, 100, 30, 30});
                                                      r.draw(*p.large, PixelRect{90, 95, 40, 30});
                                                      r.popClip();
                                                  }
                                                  r.draw(*p.opaque, PixelRect{290, 10.0f + step, 12, 12});
                                              },
                                              2},
                                   RegionCase{
                                       "a_picture_that_becomes_a_fill",
                                       [](Renderer& r, const Pictures& p, int step) {
                                           // The same rectangle holds another kind of draw at step
                                           // 3. The fill is translucent, so the clear colour must
                                           // replace the old sprite beneath it first.
                                           if (step < 3)
                                               r.draw(*p.opaque, PixelRect{120, 60, 12, 12});
                                           else
                                               r.fillRect({120, 60, 12, 12}, Color{0.5f, 0.5f, 0.1f, 0.8f});
                                       }},
                                   RegionCase{
                                       "a_draw_moving_to_the_top_of_the_list",
                                       [](Renderer& r, const Pictures& p, int step) {
                                           // A tile leaving its layer for the flight layer above everything.
                                           if (step < 3) r.draw(*p.translucent, PixelRect{30, 30, 10, 14});
                                           // These six stay put, but the translucent picture goes
                                           // from under them to over them. At (30, 30) it was
                                           // partly hidden by the first two; at (36, 31) it covers
                                           // part of the second, so the change in order has to
                                           // show.
                                           for (int i = 0; i < 6; ++i)
                                               r.draw(*p.opaque, PixelRect{20.0f + 14 * i, 26, 12, 12});
                                           if (step == 3) r.draw(*p.translucent, PixelRect{36, 31, 10, 14});
                                       },
                                       0}),
                       ::testing::Bool()),
    [](const auto& info) {
        // The suffix keeps the two runs of a case apart, as GoogleTest requires test names to be
        // unique.
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "_in_a_window" : "_headless");
    });

TEST(ChangedRegionCount, AnUnchangedFrameIsStillSkippedWhole) {
    RendererConfig config;
    config.frameWidth = kW;
    config.frameHeight = kH;
    config.skipUnchangedFrames = true;
    auto renderer = Renderer::create(config);
    ASSERT_TRUE(renderer);
    Pictures pictures = makePictures(*renderer);
    // Three identical frames: the first has nothing to be compared with and is shown, the other
    // two match it and are skipped, hence 1 and 2.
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
