#include <gtest/gtest.h>

#include "engine/core/owned_call.h"
#include "tween_fixture.h"

namespace {

using tween_test::kStep;

struct Owner : eng::Component {
    int* calls = nullptr;
    void note() { ++*calls; }
};

class OwnedTweenCallbacks : public tween_test::TweenFixture {};

// A tween on one object whose callbacks belong to another object's component: once that component is
// destroyed, the tween keeps moving its own target but calls none of them.
TEST_F(OwnedTweenCallbacks, CallbacksOfADestroyedComponentAreSkipped) {
    int calls = 0;
    auto* owner = make("owner")->addComponent<Owner>();
    owner->calls = &calls;
    auto mover = makeHandle("mover");
    auto call = [owner] { owner->note(); };
    eng::tweenMoveX(mover, 100, 1)
        .onUpdate(eng::bindTo(*owner, call))
        .onComplete(eng::bindTo(*owner, call))
        .onKill(eng::bindTo(*owner, call));
    auto sequence = eng::sequence();
    sequence.appendInterval(0.5f);
    sequence.appendCallback(eng::bindTo(*owner, call));
    advance(kStep * 2);
    int before = calls;
    EXPECT_GT(before, 0);
    world.destroyImmediate(&owner->gameObject());
    advance(1);
    EXPECT_EQ(calls, before);
    EXPECT_FLOAT_EQ(mover->transform().localPosition().x, 100);
}

}  // namespace
