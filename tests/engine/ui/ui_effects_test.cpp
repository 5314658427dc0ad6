/*
 * Checks the timing and geometry of ShineEffect and Trail through their accessors, without drawing
 * to a renderer. The Effects fixture supplies a world, runtime and canvas, and seconds() advances
 * them in frames of 1/60. Since the effects move on only when the world steps, each expected value
 * follows from the number of frames run so far.
 */
#include <gtest/gtest.h>

#include "engine/ui/shine_effect.h"
#include "engine/ui/trail.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

constexpr float kFrame = 1 / 60.f;

class Effects : public testing::Test {
  protected:
    Effects() : ui(world) { canvas = test::makeCanvas(world, "Canvas"); }
    void seconds(float s) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.5 s gives 30 frames and a
        // product just under a whole number loses none.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) world.step(kFrame);
    }

    World world;
    UiRuntime ui;
    Canvas* canvas = nullptr;
};

TEST_F(Effects, ShineSweepsAcrossThenRestsForTheIntervalAndRepeats) {
    UiImage* image = test::makeImage(canvas->gameObject(), "Badge", {0, 0}, {200, 100});
    auto* shine = image->gameObject().addComponent<ShineEffect>();
    shine->duration = 1;
    shine->interval = 0.5f;
    world.step(kFrame);
    float early = shine->progress();
    seconds(0.5f);
    float middle = shine->progress();
    EXPECT_GE(early, 0);
    EXPECT_NEAR(middle, 0.5f, 0.05f);
    EXPECT_LT(shine->bandCentreAt(0), 0 + 5) << "halfway across the rect";
    EXPECT_GT(shine->bandCentreAt(0), 0 - 5);
    // One cycle is 1 s of sweep and 0.5 s of rest. Frames so far are 1 + 30 + 45 = 76, about 1.27
    // s, inside the rest; 30 more reach about 1.77 s, some 0.27 into the second sweep.
    seconds(0.75f);
    EXPECT_EQ(shine->progress(), -1) << "resting between sweeps";
    seconds(0.5f);
    EXPECT_GE(shine->progress(), 0) << "next sweep";
    EXPECT_LT(shine->progress(), 0.3f);
}

TEST_F(Effects, ShineLeansWithItsAngleAndClearsTheRectAtBothEnds) {
    UiImage* image = test::makeImage(canvas->gameObject(), "Badge", {0, 0}, {200, 100});
    auto* shine = image->gameObject().addComponent<ShineEffect>();
    shine->stop();  // autoPlay already started it when it was enabled
    shine->angle = 30;
    shine->width = 40;
    shine->duration = 1;
    shine->loop = false;
    world.step(kFrame);
    EXPECT_FALSE(shine->isPlaying());
    EXPECT_EQ(shine->progress(), -1);
    shine->play();
    EXPECT_GT(shine->bandCentreAt(50), shine->bandCentreAt(-50)) << "top leans right";
    // At the start the whole band, lean included, is left of the rect.
    EXPECT_LE(shine->bandCentreAt(50) + 20, -100 + 0.01f);
    seconds(1.1f);
    EXPECT_FALSE(shine->isPlaying()) << "one sweep when not looping";
    EXPECT_EQ(shine->progress(), -1);
}

TEST_F(Effects, TrailKeepsRecentPathAndFadesOldPointsOut) {
    GameObject* star = world.createObject("Star", &canvas->gameObject());
    star->transform().setSizeDelta({20, 20});
    auto* trail = star->addComponent<Trail>();
    trail->time = 0.25f;
    // Ten frames span less than the 0.25 s lifetime, so no point has expired yet and each step has
    // left one.
    for (int i = 0; i < 10; ++i) {
        star->transform().setAnchoredPosition({i * 10.f, 0});
        world.step(kFrame);
    }
    EXPECT_EQ(trail->pointCount(), 10u);
    EXPECT_LT(trail->pointPosition(0).x, trail->pointPosition(9).x) << "oldest first";
    EXPECT_GT(trail->pointAge(0), trail->pointAge(9));
    // widthAt and colorAt take a fraction from 0 to 1 along the trail, unlike pointPosition and
    // pointAge, which take an index.
    EXPECT_FLOAT_EQ(trail->widthAt(0), trail->startWidth);
    EXPECT_FLOAT_EQ(trail->widthAt(1), trail->endWidth);
    EXPECT_EQ(trail->colorAt(1), trail->endColor);
    seconds(0.5f);  // resting: everything but the head ages out
    EXPECT_EQ(trail->pointCount(), 1u);
    // Clearing removes the remaining head point as well; with emitting off, the jump to 500 must
    // not add a new one.
    trail->clear();
    trail->emitting = false;
    star->transform().setAnchoredPosition({500, 0});
    world.step(kFrame);
    EXPECT_EQ(trail->pointCount(), 0u);
}

}  // namespace
}  // namespace eng
