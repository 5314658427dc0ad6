/*
 * Checks that sequences lay tweens, pauses, callbacks and other sequences on one timeline and play
 * them as a unit. Each test builds a sequence through chained calls, advances the fixture's clock
 * and compares the object's transform or the logged events with values worked out from the
 * timeline. Durations are mostly binary fractions, so exact times on a boundary can be hit.
 * Building has to finish before the first step, since a started sequence refuses new children.
 */
#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using tween_test::kStep;

class Sequences : public tween_test::TweenFixture {
  protected:
    eng::GameObject* object = make();
    // Initialised from the member above, so the declaration order matters.
    eng::ObjectHandle h = object->handle();
    float x() const { return object->transform().localPosition().x; }
    float y() const { return object->transform().localPosition().y; }
    float scale() const { return object->transform().localScale().x; }
    float angle() const { return object->transform().localRotation(); }
};

TEST_F(Sequences, AppendJoinAndInsertPlaceChildrenOnOneTimeline) {
    auto seq = eng::sequence();
    // Timeline: move x 0 to 1, scale joined over the same second, move y 1 to 1.5, rotation
    // inserted from 0.25 to 0.75. The insert ends before the others, so it doesn't lengthen the
    // sequence.
    seq.append(eng::tweenLocalMoveX(h, 100, 1).setEase(Ease::Linear))
        .join(eng::tweenScale(h, 2.0f, 1).setEase(Ease::Linear))
        .append(eng::tweenLocalMoveY(h, 50, 0.5f).setEase(Ease::Linear))
        .insert(0.25f, eng::tweenLocalRotate(h, 90, 0.5f).setEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(x(), 50);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    // The rotation has run 0.25 of its 0.5 seconds, half of 90 degrees.
    EXPECT_FLOAT_EQ(angle(), 45);
    EXPECT_FLOAT_EQ(y(), 0);
    advance(0.75f);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_FLOAT_EQ(angle(), 90);
    EXPECT_FLOAT_EQ(y(), 25);
}

TEST_F(Sequences, AChildStartsFromWhereThePreviousChildLeftIt) {
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 100, 0.5f))
        .append(eng::tweenLocalMoveX(h, 40, 0.5f).setEase(Ease::Linear));
    advance(0.75f);
    // The second child reads its start when its turn comes: halfway from 100 to 40 is 70. A start
    // captured while building would be 0 and give 20.
    EXPECT_FLOAT_EQ(x(), 70);
}

TEST_F(Sequences, IntervalsAndCallbacksFireAtTheirTimes) {
    auto seq = eng::sequence();
    // Prepending shifts what is already there: the move goes to 0.5 to 1.5 and the later callback
    // to 2. The callback inserted at 0.25 comes after that shift and stays at 0.25, and the last
    // prepend takes no time.
    seq.append(eng::tweenLocalMoveX(h, 100, 1).setEase(Ease::Linear).onStart(logs("move starts")))
        .appendInterval(0.5f)
        .appendCallback(logs("after the pause"))
        .prependInterval(0.5f)
        .insertCallback(0.25f, logs("early"))
        .prependCallback(logs("first"))
        .onComplete(logs("complete"));
    EXPECT_FLOAT_EQ(seq.duration(), 2);
    advance(0.375f);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "early"}));
    advance(0.625f);
    EXPECT_FLOAT_EQ(x(), 50);
    // The clock is now at 1.875, just short of the callback at 2; the third event is the start of
    // the move.
    advance(0.875f);
    EXPECT_EQ(events.size(), 3u);  // the pause is not over yet
    advance(kStep);
    EXPECT_EQ(events,
              (std::vector<std::string>{"first", "early", "move starts", "after the pause", "complete"}));
}

TEST_F(Sequences, TheSequenceEaseShapesTheWholeTimeline) {
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 100, 0.5f).setEase(Ease::Linear))
        .append(eng::tweenLocalMoveX(h, 200, 0.5f).setEase(Ease::Linear))
        .setEase(Ease::InQuad);
    advance(0.5f);
    EXPECT_FLOAT_EQ(x(), 50);  // timeline at 0.25 s of 1
    // Progress 0.75 eases to 0.5625, which is 0.0625 into the second child: an eighth of the way
    // from 100 to 200.
    advance(0.25f);
    EXPECT_FLOAT_EQ(x(), 112.5f);  // timeline at 0.5625 s
}

TEST_F(Sequences, RestartLoopsBeginEachPassFromTheFirstChildsStartValue) {
    // Wait, grow, shrink back, repeated: during the wait of every later pass the scale is the first child's
    // start, not the second child's.
    auto seq = eng::sequence();
    seq.appendInterval(0.25f)
        .append(eng::tweenScale(h, 2.0f, 0.5f).setEase(Ease::Linear))
        .append(eng::tweenScale(h, 1.0f, 0.5f).setEase(Ease::Linear))
        .setLoops(-1);
    // A pass lasts 1.25 s, so this is 0.125 s into the second pass, still in its wait.
    advance(1.375f);
    EXPECT_FLOAT_EQ(scale(), 1);
    // Now 0.375 s into the pass, a quarter of the way through growing from 1 to 2.
    advance(0.25f);
    EXPECT_FLOAT_EQ(scale(), 1.25f);
    // Exactly two passes later, so the same point of the pass must give the same scale.
    advance(2.5f);
    EXPECT_FLOAT_EQ(scale(), 1.25f);
}

TEST_F(Sequences, EveryPassRestoresTheCapturedStartsOfJoinedChildren) {
    // Scale up while fading, pause, repeat: each pass starts again from scale 0.9.
    object->transform().setLocalScale({0.9f, 0.9f, 0.9f});
    float alpha = 1;
    auto seq = eng::sequence();
    seq.append(eng::tweenScale(h, 1.2f, 0.75f).setEase(Ease::Linear))
        .join(eng::tweenTo([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.75f)
                  .setEase(Ease::Linear))
        .appendInterval(0.5f)
        .setLoops(-1);
    // Exactly the end of the first pass: the values must already be the starts of the next one,
    // not the ends of this one.
    advance(1.25f);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    EXPECT_FLOAT_EQ(alpha, 1);
    // Half of the 0.75 s scale and fade: midway from 0.9 to 1.2, and from 1 to 0.
    advance(0.375f);
    EXPECT_NEAR(scale(), 1.05f, 1e-5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
}

TEST_F(Sequences, CallbacksRunEveryPassOfALoopingSequence) {
    int atStart = 0, atEnd = 0;
    auto seq = eng::sequence();
    seq.appendCallback([&] { ++atStart; })
        .append(eng::tweenLocalMoveX(h, 10, 0.5f))
        .appendCallback([&] { ++atEnd; })
        .setLoops(3);
    advance(1.5f);
    // The end of the third pass must not fire the start callback a fourth time.
    EXPECT_EQ(atStart, 3);
    EXPECT_EQ(atEnd, 3);
}

TEST_F(Sequences, YoyoSequencePlaysBackwards) {
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 100, 0.5f).setEase(Ease::Linear))
        .append(eng::tweenLocalMoveY(h, 100, 0.5f).setEase(Ease::Linear))
        .setLoops(2, LoopType::Yoyo);
    // One pass lasts 1 s, so 1.25 s is 0.25 s into the way back, at 0.75 on the timeline.
    advance(1.25f);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_FLOAT_EQ(y(), 50);
    // The timeline is back at 0.25, so y has returned to its start and x is halfway.
    advance(0.5f);
    EXPECT_FLOAT_EQ(x(), 50);
    EXPECT_FLOAT_EQ(y(), 0);
    advance(0.25f);
    EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(Sequences, AnEmptyEndlessSequenceCompletesInsteadOfHanging) {
    int completions = 0;
    auto seq = eng::sequence();
    // With no length, an endless loop would never use up any time; the sequence has to complete
    // after one pass.
    seq.setLoops(-1).onComplete([&] { ++completions; });
    world.step(kStep);
    world.step(kStep);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(seq.isActive());
    seq.restart();  // a later restart of the finished sequence does nothing
    world.step(kStep);
    EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, ASequenceOfOnlyCallbacksRunsThemOnceAndEnds) {
    auto seq = eng::sequence();
    // The callbacks all sit at time 0, so here too the endless loop count must come down to a
    // single pass.
    seq.appendCallback(logs("one")).appendCallback(logs("two")).setLoops(-1).onComplete(logs("done"));
    world.step(0);
    world.step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"one", "two", "done"}));
}

TEST_F(Sequences, NestedSequencesPlayInsideTheirParent) {
    auto inner = eng::sequence();
    inner.append(eng::tweenLocalMoveX(h, 10, 0.25f).setEase(Ease::Linear))
        .append(eng::tweenLocalMoveX(h, 20, 0.25f).setEase(Ease::Linear));
    auto outer = eng::sequence();
    // The inner sequence fills 0.25 to 0.75 of the outer one. At 0.625 its second move is half
    // done, from 10 to 20.
    outer.appendInterval(0.25f).append(inner).append(eng::tweenLocalMoveY(h, 8, 0.25f).setEase(Ease::Linear));
    EXPECT_FLOAT_EQ(outer.duration(), 1);
    advance(0.625f);
    EXPECT_FLOAT_EQ(x(), 15);
    advance(0.375f);
    EXPECT_FLOAT_EQ(x(), 20);
    EXPECT_FLOAT_EQ(y(), 8);
}

TEST_F(Sequences, ChildCallbacksFireInsideTheSequence) {
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 1, 0.25f).onComplete(logs("child done")))
        .append(eng::tweenLocalMoveX(h, 2, 0.25f))
        .onComplete(logs("sequence done"));
    advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"child done", "sequence done"}));
}

TEST_F(Sequences, BuildingAfterTheStartAndReusingTweensAreRefusedWithAWarning) {
    tween_test::WarningCapture warnings;
    auto running = eng::tweenLocalMoveY(h, 5, 1);
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 10, 0.5f));
    // This step starts both the lone tween and the sequence; from here on neither can be built
    // into anything.
    world.step(kStep);
    seq.append(eng::tweenScale(h, 3.0f, 0.5f));  // the sequence has started
    auto other = eng::sequence();
    other.append(running);  // the tween has started
    // Accepting this would make the sequence its own child.
    other.append(other);    // itself
    EXPECT_EQ(warnings.lines.size(), 3u);
    EXPECT_FLOAT_EQ(seq.duration(), 0.5f);
    // A refused tween isn't taken over or stopped; it goes on playing by itself.
    EXPECT_TRUE(running.isPlaying());
}

TEST_F(Sequences, ASequenceDiesWithTheTargetOfItsFirstChild) {
    auto seq = eng::sequence();
    // The interval has no target, so the sequence takes its life from the move, its first child
    // that has one.
    seq.appendInterval(0.25f).append(eng::tweenLocalMoveX(h, 10, 1)).onComplete(logs("complete"));
    advance(0.5f);
    world.destroy(object);
    advance(1);
    EXPECT_FALSE(seq.isActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(Sequences, KillByIdMidwayLeavesValuesAndSkipsCompletion) {
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 100, 1).setEase(Ease::Linear))
        .appendCallback(logs("end callback"))
        .setId("panelTween")
        .onComplete(logs("complete"))
        .onKill(logs("killed"));
    advance(0.5f);
    // Without the completion flag the value stays where it was, and of the callbacks only onKill
    // runs.
    EXPECT_EQ(eng::killTweens("panelTween"), 1);
    advance(1);
    EXPECT_FLOAT_EQ(x(), 50);
    EXPECT_EQ(events, (std::vector<std::string>{"killed"}));
}

TEST_F(Sequences, KillWithCompletionRunsToTheEndFirst) {
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(h, 100, 1))
        .append(eng::tweenScale(h, 0.0f, 1))
        .appendCallback(logs("end callback"))
        .setId("panelTween")
        .onComplete(logs("complete"))
        .onKill(logs("killed"));
    advance(0.5f);
    // The rest of the timeline is played out first: x reaches 100, the untouched second child
    // still brings the scale to 0, and the kill callback comes last.
    eng::killTweens("panelTween", true);
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"end callback", "complete", "killed"}));
}

}  // namespace
