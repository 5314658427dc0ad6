/*
 * Checks the ready-made tweens for position, anchored position, scale, rotation and paths. Most
 * tests start a tween with a linear ease on an object, advance half the duration and then the
 * rest, and compare both points with values worked out by hand. Objects under a moved or rotated
 * parent tell world targets from local ones. The blend tests run several tweens on one property at
 * once, and the last test covers a target that goes away.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tween_fixture.h"

namespace {

using eng::Ease;
using eng::ObjectHandle;
using eng::Tween;
using eng::Vec3;
using tween_test::expectVec;

class TransformTweens : public tween_test::TweenFixture {
  protected:
    // A child at local (10, 20) under a parent at (100, 0): world (110, 20).
    eng::GameObject* child() {
        auto* parent = make("parent");
        parent->transform().setLocalPosition({100, 0, 0});
        auto* c = world.createObject("child", parent);
        c->transform().setLocalPosition({10, 20, 0});
        return c;
    }
};

struct MoveCase {
    const char* name;
    // Returns the tween so that the test loop can set the same linear ease on each case.
    std::function<Tween(const ObjectHandle&)> start;
    // Expected values are local, even where the tween is given a world target.
    Vec3 localAtHalf, localAtEnd;
};

TEST_F(TransformTweens, MovesReachTheirLocalOrWorldTargets) {
    // World targets lose the parent's offset of 100 in x: (200, 50) ends at local (100, 50), and
    // halfway from (10, 20) that is (55, 35).
    const MoveCase cases[] = {
        {"move",
         [](auto& h) {
             return eng::tweenMove(h, {200, 50, 0}, 1);
         },
         {55, 35, 0},
         {100, 50, 0}},
        {"moveX", [](auto& h) { return eng::tweenMoveX(h, 200, 1); }, {55, 20, 0}, {100, 20, 0}},
        {"moveY", [](auto& h) { return eng::tweenMoveY(h, 50, 1); }, {10, 35, 0}, {10, 50, 0}},
        {"localMove",
         [](auto& h) {
             return eng::tweenLocalMove(h, {0, 0, 4}, 1);
         },
         {5, 10, 2},
         {0, 0, 4}},
        {"localMoveX", [](auto& h) { return eng::tweenLocalMoveX(h, 0, 1); }, {5, 20, 0}, {0, 20, 0}},
        {"localMoveY", [](auto& h) { return eng::tweenLocalMoveY(h, 0, 1); }, {10, 10, 0}, {10, 0, 0}},
        {"moveBy",
         [](auto& h) {
             // The parent is neither rotated nor scaled, so a world offset equals the local one:
             // half of (6, -4) added to (10, 20) is (13, 18).
             return eng::tweenMoveBy(h, {6, -4, 0}, 1);
         },
         {13, 18, 0},
         {16, 16, 0}},
        {"localMoveBy",
         [](auto& h) {
             return eng::tweenLocalMoveBy(h, {-10, 0, 0}, 1);
         },
         {5, 20, 0},
         {0, 20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh parent and child per case, so no case starts from where the one before ended.
        auto* object = child();
        c.start(object->handle()).setEase(Ease::Linear);
        advance(0.5f);
        expectVec(object->transform().localPosition(), c.localAtHalf);
        advance(0.5f);
        expectVec(object->transform().localPosition(), c.localAtEnd);
    }
}

TEST_F(TransformTweens, AnchoredPositionMovesARectObjectOnOneAxis) {
    auto* panel = make("panel");
    // The x of 40 differs from zero so that a tween writing both axes would be noticed.
    panel->transform().setAnchoredPosition({40, 0});
    eng::tweenAnchorPosY(panel->handle(), 300, 1).setEase(Ease::Linear);
    advance(0.5f);
    EXPECT_FLOAT_EQ(panel->transform().anchoredPosition().y, 150);
    advance(0.5f);
    EXPECT_EQ(panel->transform().anchoredPosition(), eng::Vec2(40, 300));
}

TEST_F(TransformTweens, ScalesUniformByVectorAndRelative) {
    // Each case starts from scale 1, so halfway to 3 is 2, halfway to 0 is 0.5, and adding (1, 1,
    // 0) ends at (2, 2, 1).
    const MoveCase cases[] = {
        {"uniform", [](auto& h) { return eng::tweenScale(h, 3.0f, 1); }, {2, 2, 2}, {3, 3, 3}},
        {"vector",
         [](auto& h) {
             return eng::tweenScale(h, Vec3{2, 0, 1}, 1);
         },
         {1.5f, 0.5f, 1},
         {2, 0, 1}},
        {"x only", [](auto& h) { return eng::tweenScaleX(h, 0, 1); }, {0.5f, 1, 1}, {0, 1, 1}},
        {"by",
         [](auto& h) {
             return eng::tweenScaleBy(h, {1, 1, 0}, 1);
         },
         {1.5f, 1.5f, 1},
         {2, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = make();
        c.start(object->handle()).setEase(Ease::Linear);
        advance(0.5f);
        expectVec(object->transform().localScale(), c.localAtHalf);
        advance(0.5f);
        expectVec(object->transform().localScale(), c.localAtEnd);
    }
}

TEST_F(TransformTweens, RotationBeyond360CountsWholeTurns) {
    auto* object = make();
    // The angle is taken as given instead of being reduced to the nearest turn, and the stored
    // rotation isn't wrapped either: it reads 720 at the end.
    eng::tweenLocalRotate(object->handle(), 720, 1, eng::RotateMode::Beyond360).setEase(Ease::Linear);
    advance(0.5f);
    EXPECT_FLOAT_EQ(object->transform().localRotation(), 360);
    advance(0.5f);
    EXPECT_FLOAT_EQ(object->transform().localRotation(), 720);
}

TEST_F(TransformTweens, ShortestRotationTurnsTheShortWayAndLandsOnTheAngleAsked) {
    auto* object = make();
    object->transform().setLocalRotation(350);
    // From 350 to 10 the short way is 20 degrees forward, not 340 back.
    eng::tweenLocalRotate(object->handle(), 10, 1).setEase(Ease::Linear);
    advance(0.5f);
    // Halfway is 360, the same direction as 0; the remainder accepts either way of storing it.
    EXPECT_NEAR(std::remainder(object->transform().localRotation(), 360.0f), 0, 1e-3f);
    advance(0.5f);
    // The end must read 10 as asked, not the 370 that adding 20 to 350 would give.
    EXPECT_FLOAT_EQ(object->transform().localRotation(), 10);
}

TEST_F(TransformTweens, AddedRotationAndWorldRotationUnderARotatedParent) {
    auto* spinner = make();
    spinner->transform().setLocalRotation(30);
    eng::tweenRotateBy(spinner->handle(), 720, 1);

    auto* parent = make("parent");
    parent->transform().setLocalRotation(90);
    auto* needle = world.createObject("needle", parent);
    eng::tweenRotate(needle->handle(), 180, 1, eng::RotateMode::Beyond360);
    advance(1);
    // Added rotation keeps the start and the full turns: 30 + 720.
    EXPECT_FLOAT_EQ(spinner->transform().localRotation(), 750);
    EXPECT_FLOAT_EQ(needle->transform().rotation(), 180);
    // World 180 under a parent turned by 90 leaves a local 90.
    EXPECT_FLOAT_EQ(needle->transform().localRotation(), 90);
}

TEST_F(TransformTweens, BlendMovesOnTheSameObjectAddUp) {
    auto* object = make();
    auto h = object->handle();
    // Blend moves add their own share to the position, so they can overlap where two ordinary
    // moves would overwrite each other.
    eng::tweenBlendLocalMoveBy(h, {10, 0, 0}, 1).setEase(Ease::Linear);
    eng::tweenBlendLocalMoveBy(h, {-4, 6, 0}, 0.5f).setEase(Ease::Linear);
    advance(0.25f);
    // A quarter of the first move gives 2.5 in x; half of the second gives -2 in x and 3 in y.
    expectVec(object->transform().localPosition(), {2.5f - 2, 3, 0});
    advance(0.75f);
    expectVec(object->transform().localPosition(), {6, 6, 0});
}

TEST_F(TransformTweens, ABlendShakeRidesOnABlendSlide) {
    auto* object = make();
    auto h = object->handle();
    eng::tweenBlendLocalMoveBy(h, {0, 100, 0}, 1).setEase(Ease::Linear);
    // The shake of a board while it slides: each half goes down 5 then back.
    auto shake = eng::sequence();
    // The two halves cancel out, so once the shake is over only the slide's 100 remains.
    shake.append(eng::tweenBlendLocalMoveBy(h, {0, -5, 0}, 0.25f).setEase(Ease::Linear))
        .append(eng::tweenBlendLocalMoveBy(h, {0, 5, 0}, 0.25f).setEase(Ease::Linear));
    advance(0.25f);
    EXPECT_NEAR(object->transform().localPosition().y, 25 - 5, 1e-3f);
    advance(0.75f);
    EXPECT_NEAR(object->transform().localPosition().y, 100, 1e-3f);
}

TEST_F(TransformTweens, LinearPathRunsAtConstantSpeedThroughItsPoints) {
    auto* object = make();
    // The path begins at the object's current position, here the origin, so there are two legs of
    // 100. A quarter of the time covers a quarter of the 200 units.
    eng::tweenLocalPath(object->handle(), {{100, 0, 0}, {100, 100, 0}}, 1).setEase(Ease::Linear);
    advance(0.25f);
    expectVec(object->transform().localPosition(), {50, 0, 0});
    advance(0.25f);
    expectVec(object->transform().localPosition(), {100, 0, 0});
    advance(0.5f);
    expectVec(object->transform().localPosition(), {100, 100, 0});
}

TEST_F(TransformTweens, CatmullRomPathCurvesThroughEveryPointAndEndsOnTheLast) {
    auto* object = make();
    object->transform().setLocalPosition({0, 0, 0});
    eng::tweenLocalPath(object->handle(), {{50, -100, 0}, {100, 0, 0}}, 1, eng::PathType::CatmullRom)
        .setEase(Ease::Linear);
    float nearestToMiddle = 1e9f, lowest = 0;
    // 64 steps of 1/64 add up to exactly one second in binary, so the last step lands on the end
    // of the path.
    for (int i = 0; i < 64; ++i) {
        world.step(1 / 64.f);
        Vec3 p = object->transform().localPosition();
        nearestToMiddle = std::min(nearestToMiddle, Vec3::distance(p, {50, -100, 0}));
        lowest = std::min(lowest, p.y);
    }
    // The two legs are at least 223 units long together, so samples lie about 3.5 or more apart
    // and may straddle the middle point; the limit allows for that gap.
    EXPECT_LT(nearestToMiddle, 3.0f);
    EXPECT_GE(lowest, -101.0f);  // a curve, not a wild overshoot
    expectVec(object->transform().localPosition(), {100, 0, 0});
}

TEST_F(TransformTweens, AWorldPathUnderAMovedParentEndsAtTheWorldPoint) {
    auto* parent = make("parent");
    parent->transform().setLocalPosition({100, 100, 0});
    auto* object = world.createObject("child", parent);
    eng::tweenPath(object->handle(), {{0, 0, 0}, {100, 0, 0}}, 0.5f);
    advance(0.5f);
    expectVec(object->transform().position(), {100, 0, 0});
    // World (100, 0) minus the parent's (100, 100).
    expectVec(object->transform().localPosition(), {0, -100, 0});
}

TEST_F(TransformTweens, ADestroyedTargetEndsItsTweenWithoutCompletion) {
    auto* object = make();
    bool completed = false, killed = false;
    auto tween =
        eng::tweenLocalMoveX(object->handle(), 100, 1).onComplete([&] { completed = true; }).onKill([&] {
            killed = true;
        });
    advance(0.25f);
    world.destroy(object);
    // The tween needs steps after the destruction to notice that its target is gone.
    advance(2 * tween_test::kStep);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween.isActive());
    // The operation is done although onComplete never ran, so code waiting on the tween isn't left
    // hanging.
    EXPECT_TRUE(tween.asyncOp().isDone());
    EXPECT_EQ(eng::TweenManager::current().activeCount(), 0);
}

}  // namespace
