// A frame whose screen area is smaller than the frame (a window of another shape): the game draws in area
// pixels, nothing it draws leaves the area, and the bars keep the house background.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/renderer.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
// The bars run from this colour in the frame's top row to kBarBottom in its last, so the tests
// check exact bar colours in rows 0 and 47 alone.
constexpr Rgba8 kBarTop{0x2B, 0x2F, 0x77, 255};
constexpr Rgba8 kBarBottom{0x14, 0x18, 0x52, 255};

// A 64 x 48 frame showing a 24 x 48 area at x 20 (pillar bars), with or without the recorded frames.
class ScreenAreaFrame : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        RendererConfig config;
        config.frameWidth = 64;
        config.frameHeight = 48;
        config.skipUnchangedFrames = GetParam();
        renderer = Renderer::create(config);
        ASSERT_TRUE(renderer);
        // The area covers frame columns 20 to 43. It is set before beginFrame so that the clear
        // already keeps to it.
        renderer->setFrameLayout(64, 48, {20, 0, 24, 48});
        renderer->beginFrame(Color{0, 0, 1});
    }
    // Ends the frame before reading it, so a test looks at the finished picture under either
    // setting. Call it once, after the last draw.
    Image shown() {
        renderer->present();
        return renderer->readPixels();
    }
    std::unique_ptr<Renderer> renderer;
};

TEST_P(ScreenAreaFrame, ReportsTheAreaAndMapsPointsIntoIt) {
    EXPECT_EQ(renderer->screenArea(), (PixelRect{20, 0, 24, 48}));
    EXPECT_EQ(renderer->windowToScreenArea({25, 10}), (Vec2{5, 10}));
    // 5 - 20 = -15: the point is not clamped, so callers can tell a touch in a bar from one at the
    // area's edge.
    EXPECT_EQ(renderer->windowToScreenArea({5, 10}), (Vec2{-15, 10})) << "a point in a bar lies outside";
}

TEST_P(ScreenAreaFrame, TheClearFillsTheAreaAndTheBarsKeepTheHouseGradient) {
    Image image = shown();
    // Columns 20 and 43 are the first and last of the area, 19 and 44 the bar pixels right beside
    // them.
    EXPECT_EQ(image.at(20, 0), kBlue);
    EXPECT_EQ(image.at(43, 47), kBlue);
    EXPECT_EQ(image.at(0, 0), kBarTop);
    EXPECT_EQ(image.at(63, 0), kBarTop);
    EXPECT_EQ(image.at(19, 47), kBarBottom);
    EXPECT_EQ(image.at(44, 47), kBarBottom);
}

TEST_P(ScreenAreaFrame, DrawsArePlacedInAreaPixelsAndCutAtItsEdges) {
    auto opaque = renderer->createTexture(test::solidImage(8, 8, kRed));
    auto translucent = renderer->createTexture(test::solidImage(8, 8, {0, 255, 0, 128}));
    // Area x -4 to 3 is frame x 16 to 23, of which 20 to 23 remain; 24 is already the blue clear.
    renderer->draw(*opaque, PixelRect{-4, 0, 8, 8});     // half over the left bar: direct copy
    // Lands on frame columns 40 to 51 and is cut after 43. The check compares two bar pixels of
    // the same row, where the gradient has one colour, so its value needn't be worked out.
    renderer->draw(*opaque, PixelRect{20, 10, 12, 12});  // scaled, half over the right bar
    renderer->fillRect({0, 30, 40, 4}, Color{0, 1, 0});
    renderer->draw(*translucent, PixelRect{0, 40, 8, 8});
    std::vector<Vertex> triangle{
        {{0, 20}, Color{0, 1, 0}}, {{6, 20}, Color{0, 1, 0}}, {{0, 26}, Color{0, 1, 0}}};
    std::vector<int> indices{0, 1, 2};
    renderer->drawTriangles(triangle, indices);
    Image image = shown();
    EXPECT_EQ(image.at(20, 0), kRed);
    EXPECT_EQ(image.at(23, 7), kRed);
    EXPECT_EQ(image.at(24, 0), kBlue);
    EXPECT_EQ(image.at(19, 0), kBarTop) << "the part over the bar is cut";
    EXPECT_EQ(image.at(42, 12), kRed);
    EXPECT_EQ(image.at(44, 12), image.at(63, 12)) << "a scaled draw stays in the area too";
    EXPECT_EQ(image.at(20, 31), kGreen);
    EXPECT_EQ(image.at(43, 31), kGreen);
    EXPECT_NE(image.at(50, 31), kGreen);
    // Green at alpha 128 over the blue clear gives about (0, 128, 127).
    EXPECT_TRUE(test::near(image.at(22, 44), {0, 128, 127, 255})) << image.at(22, 44);
    EXPECT_EQ(image.at(21, 21), kGreen) << "triangles are placed in the area";
}

TEST_P(ScreenAreaFrame, ClipsAreInAreaPixelsAndNeverReachTheBars) {
    // Area x -10 to 3 would be frame x 10 to 23. The part before column 20 is bar, so the fill may
    // show in columns 20 to 23 alone.
    renderer->pushClip({-10, 0, 14, 48});
    renderer->fillRect({-10, 0, 60, 48}, Color{1, 0, 0});
    renderer->popClip();
    Image image = shown();
    EXPECT_EQ(image.at(20, 5), kRed);
    EXPECT_EQ(image.at(23, 5), kRed);
    EXPECT_EQ(image.at(24, 5), kBlue);
    EXPECT_NE(image.at(10, 5), kRed);
}

// The picture hides the whole clear, but the bars beside it still have to be painted.
TEST_P(ScreenAreaFrame, AFullAreaOpaquePictureStillLeavesTheBars) {
    auto picture = renderer->createTexture(test::solidImage(24, 48, kGreen));
    renderer->draw(*picture, PixelRect{0, 0, 24, 48});
    Image image = shown();
    EXPECT_EQ(image.at(20, 0), kGreen);
    EXPECT_EQ(image.at(43, 47), kGreen);
    EXPECT_EQ(image.at(19, 0), kBarTop);
    EXPECT_EQ(image.at(44, 47), kBarBottom);
}

// Runs each test with skipUnchangedFrames off and on; both settings must give the same pixels.
INSTANTIATE_TEST_SUITE_P(RecordedOrNot, ScreenAreaFrame, ::testing::Bool());

TEST(ScreenAreaLayout, AnAreaOutsideTheFrameIsClampedIntoIt) {
    auto renderer = test::headlessRenderer(64, 48);
    ASSERT_TRUE(renderer);
    renderer->setFrameLayout(64, 48, {50, -10, 40, 100});
    // Columns 50 to 89 end at the frame's 64, leaving a width of 14; rows -10 to 89 become 0 to
    // 47.
    EXPECT_EQ(renderer->screenArea(), (PixelRect{50, 0, 14, 48}));
    test::LogRecorder log;
    // The renderer was created 64 pixels wide, so asking for 128 is logged and the frame keeps its
    // width.
    renderer->setFrameLayout(128, 48, {0, 0, 128, 48});
    EXPECT_EQ(renderer->frameWidth(), 64) << "a frame never grows past the pixels it was made with";
    EXPECT_TRUE(log.mentions("shown at most"));
}

}  // namespace
}  // namespace eng
