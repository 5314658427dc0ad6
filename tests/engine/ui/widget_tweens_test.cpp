/*
 * Runs the tween shortcuts on real UiImage and CanvasGroup components and reads the members back
 * after a fixed number of world steps. installTweens comes before the first tween of a world, and
 * world.step moves the tweens on.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace {

// The tween shortcuts must reach the real widgets, which keep colour, alpha and fill as plain members.
TEST(WidgetTweensTest, ColourFadeAndFillReachRealWidgets) {
    eng::World world;
    eng::installTweens(world);
    auto* object = world.createObject("img");
    auto* image = object->addComponent<eng::UiImage>();
    image->fill.amount = 0;
    auto* group = object->addComponent<eng::CanvasGroup>();
    // With linear easing the value at half the time is half the way, which the checks below rely
    // on.
    eng::tweenColor(image->handleAs<eng::UiImage>(), eng::Color(1, 0, 0, 1), 0.5f).setEase(eng::Ease::Linear);
    eng::tweenFillAmount(image->handleAs<eng::UiImage>(), 1, 0.5f).setEase(eng::Ease::Linear);
    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0, 0.5f).setEase(eng::Ease::Linear);
    // 15 steps of 1/60 s are 0.25 s, half of the 0.5 s duration.
    for (int i = 0; i < 15; ++i) world.step(1 / 60.f);
    EXPECT_NEAR(image->color.g, 0.5f, 0.02f);
    EXPECT_NEAR(image->fill.amount, 0.5f, 0.02f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    // 45 steps in all, 0.75 s, run past the end: the values must stop exactly at their targets.
    for (int i = 0; i < 30; ++i) world.step(1 / 60.f);
    EXPECT_FLOAT_EQ(image->color.g, 0);
    EXPECT_FLOAT_EQ(image->fill.amount, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST(WidgetTweensTest, FadingAnImageChangesOnlyItsAlpha) {
    eng::World world;
    eng::installTweens(world);
    auto* image = world.createObject("img")->addComponent<eng::UiImage>();
    image->color = eng::Color(0.2f, 0.4f, 0.6f, 1);
    eng::tweenFade(image->handleAs<eng::UiImage>(), 0, 0.2f);
    for (int i = 0; i < 20; ++i) world.step(1 / 60.f);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(image->color.b, 0.6f);
}

}  // namespace
