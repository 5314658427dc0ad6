#include <gtest/gtest.h>

#include "engine/sys/screen.h"

namespace {

using eng::Screen;
using eng::ScreenArea;

struct FitCase {
    int frameWidth, frameHeight;
    ScreenArea expected;
};

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, ShowsTheReferenceScreenWholeAndCentred) {
    const FitCase& c = GetParam();
    ScreenArea area = Screen::fitInFrame(c.frameWidth, c.frameHeight);
    EXPECT_EQ(area, c.expected) << area.x << "," << area.y << " " << area.width << "x" << area.height;
    // Whatever the frame, the area lies inside it and holds the 9:16 reference whole.
    EXPECT_GE(area.x, 0);
    EXPECT_GE(area.y, 0);
    EXPECT_LE(area.x + area.width, c.frameWidth);
    EXPECT_LE(area.y + area.height, c.frameHeight);
    EXPECT_LE(area.width * 1280, area.height * 720 + 1280);
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenFit,
                         ::testing::Values(
                             // Phone shapes from the reference to the tallest fill the frame.
                             FitCase{720, 1280, {0, 0, 720, 1280}}, FitCase{540, 960, {0, 0, 540, 960}},
                             FitCase{1080, 1920, {0, 0, 1080, 1920}}, FitCase{720, 1560, {0, 0, 720, 1560}},
                             FitCase{1080, 2340, {0, 0, 1080, 2340}},
                             // Wider frames: the reference shape at full height, bars left and right.
                             FitCase{1280, 720, {437, 0, 405, 720}}, FitCase{1200, 1600, {150, 0, 900, 1600}},
                             FitCase{1920, 1080, {656, 0, 608, 1080}}, FitCase{721, 1280, {0, 0, 720, 1280}},
                             // Taller than the tallest phone: full width, bars above and below.
                             FitCase{400, 1600, {0, 366, 400, 867}}, FitCase{720, 1561, {0, 0, 720, 1560}},
                             // Degenerate frames still give an area inside them.
                             FitCase{1, 1000, {0, 499, 1, 2}}, FitCase{1000, 1, {499, 0, 1, 1}}));

TEST(ScreenFitRejects, EmptyFramesGiveAnEmptyArea) {
    EXPECT_EQ(Screen::fitInFrame(0, 720), ScreenArea{});
    EXPECT_EQ(Screen::fitInFrame(1280, -5), ScreenArea{});
}

}  // namespace
