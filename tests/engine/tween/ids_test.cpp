/*
 * Checks the calls that act on groups of tweens, picked by string id, integer id, target object or
 * component. The tests compare the returned counts and then advance the clock to see which values
 * still move. Membership matters as much as the action: finished tweens and children of a sequence
 * must not be reached.
 */
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

struct Widget : eng::Component {
    float value = 1;
    float alpha() const { return value; }
    void setAlpha(float a) { value = a; }
};

class TweenIds : public tween_test::TweenFixture {
  protected:
    float a = 0, b = 0, c = 0;
    // Runs linearly from the float's current value to 1 in one second, so from 0 it reads 0.5 at
    // half time. The tween keeps a reference to the float, which is why the fixture owns the
    // floats.
    eng::Tween on(float& value) {
        return eng::tweenTo([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .setEase(eng::Ease::Linear);
    }
};

TEST_F(TweenIds, KillByStringOrIntegerIdReachesOnlyThoseTweens) {
    on(a).setId("fly");
    on(b).setId("fly");
    on(c).setId(1234);
    advance(0.5f);
    EXPECT_EQ(eng::killTweens("fly"), 2);
    EXPECT_EQ(eng::killTweens("fly"), 0);
    EXPECT_EQ(eng::killTweens(99), 0);
    advance(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 1);
    // The id is free for reuse, as c's tween has finished and no longer counts. Passing true below
    // moves a from 0.5 straight to its end value.
    on(a).setId(1234);
    EXPECT_EQ(eng::killTweens(1234, true), 1);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(TweenIds, PausePlayAndRestartById) {
    on(a).setId("hint");
    on(b);
    advance(0.25f);
    EXPECT_EQ(eng::pauseTweens("hint"), 1);
    advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    eng::playTweens("hint");
    advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    eng::restartTweens("hint");
    // The restart writes the start value at once, before any further step.
    EXPECT_FLOAT_EQ(a, 0);
    advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_TRUE(eng::isTweening("hint"));
    eng::completeTweens("hint");
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FALSE(eng::isTweening("hint"));
}

TEST_F(TweenIds, KillByObjectReachesTweensOfTheObjectAndOfItsComponents) {
    auto* object = make("panel");
    auto* widget = object->addComponent<Widget>();
    auto* bystander = make("other");
    eng::tweenScale(object->handle(), 2.0f, 1);
    eng::tweenFade(widget->handleAs<Widget>(), 0, 1);
    // A tween built from a getter and setter has no target of its own; setTarget makes it the
    // third one that the kill below reaches.
    on(a).setTarget(widget->handleAs<Widget>());
    auto untouched = eng::tweenScale(bystander->handle(), 2.0f, 1);
    advance(0.25f);
    EXPECT_EQ(eng::killTweensOf(*object, true), 3);
    EXPECT_EQ(object->transform().localScale(), eng::Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(widget->value, 0);
    EXPECT_TRUE(untouched.isPlaying());
}

TEST_F(TweenIds, KillByComponentLeavesTheObjectsOwnTweens) {
    auto* object = make("panel");
    auto* widget = object->addComponent<Widget>();
    auto scale = eng::tweenScale(object->handle(), 2.0f, 1);
    auto fade = eng::tweenFade(widget->handleAs<Widget>(), 0, 1);
    EXPECT_EQ(eng::killTweensOf(*widget), 1);
    EXPECT_FALSE(fade.isActive());
    EXPECT_TRUE(scale.isActive());
}

TEST_F(TweenIds, IdOperationsSeeTheSequenceNotItsChildren) {
    auto seq = eng::sequence();
    seq.append(on(a).setId("child")).setId("parent");
    advance(0.25f);
    // Once appended, a child is no longer found by its own id; only the sequence answers.
    EXPECT_EQ(eng::killTweens("child"), 0);
    advance(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(eng::killTweens("parent"), 1);
}

TEST_F(TweenIds, KillingInsideACallbackStopsTweensLaterInTheSameFrame) {
    auto* object = make();
    // Both tweens end in the same one-second step, and this callback kills the second before it
    // can complete.
    on(a).setId("first").onComplete([] { eng::killTweens("second"); });
    eng::tweenLocalMoveX(object->handle(), 10, 1).setId("second").onComplete(logs("second completed"));
    world.step(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(eng::TweenManager::current().activeCount(), 0);
}

}  // namespace
