/*
 * Checks the tween helpers for widgets by running them on small fake components. Each test adds a
 * fake to a new object, passes its typed handle to a helper, steps the world and reads back the
 * field the setter stored.
 */
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

using eng::Color;
using eng::Ease;

// Stand-ins with the accessors the UI widgets offer; they store whatever they are given, unclamped,
// so the tests see what the tweens write.
struct FakeImage : eng::Component {
    Color tint = Color::white();
    float fill = 0;
    Color color() const { return tint; }
    void setColor(Color c) { tint = c; }
    float fillAmount() const { return fill; }
    void setFillAmount(float f) { fill = f; }
};
struct FakeGroup : eng::Component {
    float value = 1;
    // Keeps the smallest alpha ever written, so a negative value between two checks is noticed as
    // well.
    float lowest = 1;
    float alpha() const { return value; }
    void setAlpha(float a) {
        value = a;
        lowest = std::min(lowest, a);
    }
};
struct FakeScroll : eng::Component {
    eng::Vec2 position{0.3f, 0};
    eng::Vec2 normalizedPosition() const { return position; }
    void setNormalizedPosition(eng::Vec2 p) { position = p; }
};

class UiTweens : public tween_test::TweenFixture {};

TEST_F(UiTweens, ColourTweenBlendsEveryChannel) {
    auto* image = make()->addComponent<FakeImage>();
    // Starts from white, so halfway red and green are at 0.5, blue stays at 1 and alpha is 0.75.
    eng::tweenColor(image->handleAs<FakeImage>(), Color(0, 0, 1, 0.5f), 1).setEase(Ease::Linear);
    advance(0.5f);
    EXPECT_EQ(image->tint, Color(0.5f, 0.5f, 1, 0.75f));
}

TEST_F(UiTweens, FadingAnImageChangesOnlyItsAlpha) {
    auto* image = make()->addComponent<FakeImage>();
    image->tint = Color(0.2f, 0.4f, 0.6f, 1);
    eng::tweenFade(image->handleAs<FakeImage>(), 0, 1).setEase(Ease::Linear);
    advance(0.25f);
    EXPECT_EQ(image->tint, Color(0.2f, 0.4f, 0.6f, 0.75f));
}

TEST_F(UiTweens, GroupFadeBelowZeroIsWrittenClampedAndGoneHalfway) {
    auto* group = make()->addComponent<FakeGroup>();
    // The way from 1 to -1 crosses 0 after 0.25 s, half the duration. From then on the raw value
    // is negative and has to be written as 0.
    eng::tweenFade(group->handleAs<FakeGroup>(), -1, 0.5f).setEase(Ease::Linear);
    advance(0.125f);
    EXPECT_FLOAT_EQ(group->value, 0.5f);
    advance(0.125f);
    EXPECT_FLOAT_EQ(group->value, 0);
    advance(0.25f);
    EXPECT_FLOAT_EQ(group->value, 0);
    EXPECT_GE(group->lowest, 0);
}

TEST_F(UiTweens, FillAmountStaysWithinZeroAndOne) {
    auto* image = make()->addComponent<FakeImage>();
    // The target lies above 1 and OutBack overshoots even that, so both the path and the end need
    // clamping. The highest value after each of the eight steps is kept to check the path.
    eng::tweenFillAmount(image->handleAs<FakeImage>(), 1.5f, 1).setEase(Ease::OutBack);
    float highest = 0;
    for (int i = 0; i < 8; ++i) {
        world.step(tween_test::kStep);
        highest = std::max(highest, image->fill);
    }
    EXPECT_FLOAT_EQ(image->fill, 1);
    EXPECT_LE(highest, 1);
}

TEST_F(UiTweens, ScrollJumpsToTheTopInZeroSecondsKeepingTheOtherAxis) {
    auto* scroll = make()->addComponent<FakeScroll>();
    eng::tweenScrollVertical(scroll->handleAs<FakeScroll>(), 1, 0).setEase(Ease::InOutSine);
    world.step(0);
    EXPECT_EQ(scroll->position, eng::Vec2(0.3f, 1));
}

TEST_F(UiTweens, ADestroyedWidgetEndsItsTween) {
    auto* object = make();
    auto* group = object->addComponent<FakeGroup>();
    bool completed = false;
    auto tween = eng::tweenFade(group->handleAs<FakeGroup>(), 0, 1).onComplete([&] { completed = true; });
    advance(0.25f);
    // Destroys the component and not its object, so the tween must end with its own target, and
    // without reporting completion.
    world.destroy(group);
    advance(1);
    EXPECT_FALSE(tween.isActive());
    EXPECT_FALSE(completed);
}

}  // namespace
