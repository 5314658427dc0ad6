/*
 * Drives tweens through a world stepped by hand and checks the values they write, the callbacks
 * they fire and the state their handles report. Most tests follow one path: create a tween on a
 * probe, chain its options, advance whole frames, then compare. Probe tweens are linear, so an
 * expected value is start plus the elapsed share of the distance. Setters and callbacks point at
 * locals of the test, so the world must not be stepped once those are gone. The last tests cover
 * repeatability, waiting from routines and empty handles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/routine.h"
#include "tween_fixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using tween_test::kStep;

// A float the tests tween through getter and setter, with every written value kept.
struct Probe {
    float value = 0;
    std::vector<float> written;
    // The getter and setter capture this, so a probe must stay alive and must not be moved while
    // its tween can still run. The getter supplies the start value, which lets a test change value
    // before the tween begins.
    eng::Tween to(float end, float duration) {
        return eng::tweenTo([this] { return value; },
                            [this](float v) {
                                value = v;
                                written.push_back(v);
                            },
                            end, duration)
            .setEase(Ease::Linear);
    }
};

class TweenPlayback : public tween_test::TweenFixture {};

TEST_F(TweenPlayback, ValueTypesInterpolateThroughGetterAndSetter) {
    int count = 0;
    eng::Vec2 v2;
    eng::Vec3 v3;
    eng::Color color = eng::Color::black();
    eng::tweenTo([&] { return count; }, [&](int v) { count = v; }, 10, 1).setEase(Ease::Linear);
    eng::tweenTo([&] { return v2; }, [&](eng::Vec2 v) { v2 = v; }, eng::Vec2{4, -4}, 1).setEase(Ease::Linear);
    eng::tweenTo([&] { return v3; }, [&](eng::Vec3 v) { v3 = v; }, eng::Vec3{0, 0, 8}, 1)
        .setEase(Ease::Linear);
    eng::tweenTo([&] { return color; }, [&](eng::Color c) { color = c; }, eng::Color(1, 0.5f, 0, 0), 1)
        .setEase(Ease::Linear);
    // A quarter of the way: the integer gets 10 * 0.25 = 2.5, and the colour's alpha falls from 1
    // towards 0, giving 0.75.
    advance(0.25f);
    EXPECT_EQ(count, 3);  // 2.5 rounds away from zero
    EXPECT_EQ(v2, eng::Vec2(1, -1));
    EXPECT_EQ(v3, eng::Vec3(0, 0, 2));
    EXPECT_EQ(color, eng::Color(0.25f, 0.125f, 0, 0.75f));
    advance(0.75f);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(color, eng::Color(1, 0.5f, 0, 0));
}

TEST_F(TweenPlayback, ValueTweenHandsEachStepToItsCallback) {
    std::vector<int> shown;
    eng::tweenValue(100.0f, 150.0f, 0.5f, [&](float v) {
        // The cast truncates, so the four steps 112.5, 125, 137.5 and 150 are kept as 112, 125,
        // 137 and 150.
        shown.push_back(static_cast<int>(v));
    }).setEase(Ease::Linear);
    advance(0.5f);
    EXPECT_EQ(shown, (std::vector<int>{112, 125, 137, 150}));
}

TEST_F(TweenPlayback, StartValueIsReadWhenTheDelayEndsNotAtCreation) {
    Probe probe;
    bool started = false;
    probe.to(10, 1).setDelay(0.5f).onStart([&] { started = true; });
    advance(0.25f);
    probe.value = 6;  // someone else moves it during the delay
    // Now at 0.375 s, still inside the 0.5 s delay, so neither a write nor onStart may have
    // happened.
    advance(0.125f);
    EXPECT_TRUE(probe.written.empty());
    EXPECT_FALSE(started);
    // The total is 1 s: 0.5 s of delay and 0.5 s of playing, so the value is 6 + (10 - 6) * 0.5 =
    // 8.
    advance(0.625f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(probe.value, 8);  // halfway from 6, not from 0
}

TEST_F(TweenPlayback, RestartLoopsRunFromTheStartEachPass) {
    Probe probe;
    int passes = 0, completions = 0;
    probe.to(10, 1).setLoops(3).onStepComplete([&] { ++passes; }).onComplete([&] { ++completions; });
    // One pass is over and the second is a quarter through, so the value has gone back to 0 and up
    // to 2.5.
    advance(1.25f);
    EXPECT_FLOAT_EQ(probe.value, 2.5f);
    EXPECT_EQ(passes, 1);
    advance(1.75f);
    EXPECT_FLOAT_EQ(probe.value, 10);
    // The last pass counts as a step too: three step callbacks, but a single completion.
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayback, YoyoLoopsRunBackAndEndOnTheStartAfterAnEvenCount) {
    Probe probe;
    probe.to(10, 1).setLoops(2, LoopType::Yoyo);
    // The second pass runs from 10 down to 0, and a quarter of it leaves 7.5.
    advance(1.25f);
    EXPECT_FLOAT_EQ(probe.value, 7.5f);
    advance(0.75f);
    EXPECT_FLOAT_EQ(probe.value, 0);
}

TEST_F(TweenPlayback, IncrementalLoopsCarryOnFromEachEnd) {
    auto* object = make();
    // No ease is set because just the end is compared, where easing no longer matters: three
    // passes of 10 add up to 30.
    eng::tweenLocalMoveBy(object->handle(), {10, 0, 0}, 1).setLoops(3, LoopType::Incremental);
    advance(3);
    EXPECT_FLOAT_EQ(object->transform().localPosition().x, 30);
}

TEST_F(TweenPlayback, EndlessYoyoNeverCompletes) {
    Probe probe;
    bool completed = false;
    auto tween = probe.to(50, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete([&] { completed = true; });
    // 10.25 s is 20.5 passes of 0.5 s. Stopping in mid-pass gives 25 whichever way that pass runs.
    advance(10.25f);
    EXPECT_FLOAT_EQ(probe.value, 25);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(tween.isPlaying());
}

TEST_F(TweenPlayback, UnscaledTweensPlayWhileTheGameIsPaused) {
    Probe scaled, unscaled;
    scaled.to(1, 1);
    unscaled.to(1, 1).setUnscaledTime();
    // At scale 0 the frames still run, but scaled time stands still while unscaled time gains 0.5
    // s.
    world.setTimeScale(0);
    advance(0.5f);
    EXPECT_FLOAT_EQ(scaled.value, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST_F(TweenPlayback, PauseHoldsAndPlayResumes) {
    Probe probe;
    auto tween = probe.to(10, 1);
    advance(0.25f);
    tween.pause();
    advance(1);
    EXPECT_FLOAT_EQ(probe.value, 2.5f);
    EXPECT_TRUE(tween.isPaused());
    tween.play();
    advance(0.25f);
    EXPECT_FLOAT_EQ(probe.value, 5);
}

TEST_F(TweenPlayback, CompleteJumpsToTheEndAndCallsBackOnce) {
    Probe probe;
    int completions = 0;
    auto tween = probe.to(10, 1).setDelay(5).onComplete([&] { ++completions; });
    // Called while the 5 s delay is still pending, so complete() has to skip the delay as well.
    // The value and the callback are checked before any frame is stepped.
    tween.complete();
    EXPECT_FLOAT_EQ(probe.value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isActive());
    advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenPlayback, KillStopsWhereItIsWithoutCompletion) {
    Probe probe;
    bool completed = false;
    int kills = 0;
    auto tween = probe.to(10, 1).onComplete([&] { completed = true; }).onKill([&] { ++kills; });
    advance(0.5f);
    tween.kill();
    advance(1);
    EXPECT_FLOAT_EQ(probe.value, 5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(kills, 1);
    // A killed tween reports its operation as done, so whoever waits on it is released although
    // onComplete never ran.
    EXPECT_TRUE(tween.asyncOp().isDone());
}

TEST_F(TweenPlayback, AKeptTweenRestartsFromItsStartValue) {
    Probe probe;
    int completions = 0;
    auto kept = probe.to(10, 1).setAutoKill(false).onComplete([&] { ++completions; });
    advance(1);
    EXPECT_TRUE(kept.isComplete());
    EXPECT_TRUE(kept.isActive());
    kept.restart();
    // restart() puts the start value back at once, before the next frame.
    EXPECT_FLOAT_EQ(probe.value, 0);
    advance(1);
    EXPECT_FLOAT_EQ(probe.value, 10);
    EXPECT_EQ(completions, 2);

    Probe other;
    auto autoKilled = other.to(10, 0.5f);
    advance(0.5f);
    autoKilled.restart();  // gone: nothing happens
    EXPECT_FALSE(autoKilled.isActive());
    EXPECT_FLOAT_EQ(other.value, 10);
}

TEST_F(TweenPlayback, ZeroLengthTweenCompletesAtTheNextUpdateNotAtCreation) {
    Probe probe;
    bool completed = false;
    probe.to(7, 0).onComplete([&] { completed = true; });
    EXPECT_FLOAT_EQ(probe.value, 0);
    EXPECT_FALSE(completed);
    // A step of zero seconds still counts as an update, and that is enough to finish a tween of
    // zero length.
    world.step(0);
    EXPECT_FLOAT_EQ(probe.value, 7);
    EXPECT_TRUE(completed);
}

TEST_F(TweenPlayback, NegativeDurationIsTreatedAsZeroWithAWarning) {
    // Installed before the tween is made, so the warning is caught whether it is logged at
    // creation or at the first update.
    tween_test::WarningCapture warnings;
    Probe probe;
    probe.to(3, -1);
    world.step(kStep);
    EXPECT_FLOAT_EQ(probe.value, 3);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("duration"), std::string::npos);
}

TEST_F(TweenPlayback, TweensEndingInTheSameFrameCallBackInTheOrderTheyWereStarted) {
    Probe a, b, c, d;
    a.to(1, 0.75f).onComplete(logs("a"));
    b.to(1, 0.25f).onComplete(logs("b"));
    c.to(1, 0.5f).setDelay(0.25f).onComplete(logs("c"));
    d.to(1, 0).onComplete(logs("d"));
    // One long frame passes all four ends: a at 0.75 s, b at 0.25 s, c at 0.25 + 0.5 = 0.75 s and
    // d at once. The callbacks follow creation order, not end time.
    world.step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TweenPlayback, ATweenMadeInACallbackStartsOnTheNextUpdate) {
    Probe first, second;
    first.to(1, 0.25f).onComplete([&] { second.to(1, 0.25f); });
    advance(0.25f);
    // The second tween was created during the frame that just ran, and must not have been updated
    // in it.
    EXPECT_TRUE(second.written.empty());
    advance(0.25f);
    EXPECT_FLOAT_EQ(second.value, 1);
}

// The same script twice under the fixed clock gives the same values bit for bit.
std::vector<float> fixedClockRun() {
    // A fresh world for each call, so no object or tween carries over from the first run to the
    // second.
    eng::World world;
    eng::installTweens(world);
    auto* object = world.createObject("o");
    auto h = object->handle();
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMove(h, {120, 40, 0}, 0.4f).setEase(Ease::OutBack))
        .join(eng::tweenScale(h, 1.5f, 0.3f).setEase(Ease::InOutElastic))
        .append(eng::tweenLocalPath(h, {{0, 0, 0}, {60, 90, 0}}, 0.7f, eng::PathType::CatmullRom))
        .setLoops(3, LoopType::Yoyo)
        .setEase(Ease::InOutSine);
    eng::tweenLocalRotate(h, 900, 1.1f, eng::RotateMode::Beyond360).setEase(Ease::OutBounce);
    std::vector<float> trace;
    // 240 frames of 1/60 s cover 4 s, and each adds four floats, so a trace holds 960 values.
    for (int frame = 0; frame < 240; ++frame) {
        world.step(1 / 60.f);
        auto p = object->transform().localPosition();
        trace.insert(trace.end(),
                     {p.x, p.y, object->transform().localScale().x, object->transform().localRotation()});
    }
    return trace;
}

TEST(TweenDeterminism, TheSameScriptUnderTheFixedClockGivesIdenticalValues) {
    auto first = fixedClockRun();
    auto second = fixedClockRun();
    ASSERT_EQ(first.size(), second.size());
    // ASSERT_EQ compares floats exactly, without the few units of rounding slack that
    // EXPECT_FLOAT_EQ allows.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
}

struct Awaiter : eng::Component {
    std::vector<std::string> log;
    // Both parameters are taken by value: the coroutine keeps its own copies, while a reference to
    // the temporary string from the call would dangle after the first suspension.
    eng::Routine waitOn(eng::Tween tween, std::string name) {
        co_await eng::waitFor(tween);
        log.push_back(name);
    }
};

TEST_F(TweenPlayback, RoutinesAwaitATweenUntilItCompletesOrIsKilled) {
    auto* awaiter = make()->addComponent<Awaiter>();
    Probe slow, doomed;
    auto slowTween = slow.to(1, 0.5f);
    auto doomedTween = doomed.to(1, 5);
    awaiter->startRoutine(awaiter->waitOn(slowTween, "slow"));
    awaiter->startRoutine(awaiter->waitOn(doomedTween, "doomed"));
    advance(0.25f);
    EXPECT_TRUE(awaiter->log.empty());
    advance(0.25f);
    EXPECT_EQ(awaiter->log, (std::vector<std::string>{"slow"}));
    // The kill happens between frames; the waiting routine is expected to have resumed after one
    // more step, not at once.
    doomedTween.kill();
    advance(kStep);
    EXPECT_EQ(awaiter->log, (std::vector<std::string>{"slow", "doomed"}));
}

TEST_F(TweenPlayback, AnEmptyHandleIgnoresEveryCallAndIsNothingToWaitFor) {
    eng::Tween none;
    // The setters must chain on an empty handle too. FAIL() in the callback catches complete() or
    // kill(true) firing it.
    none.setDelay(1).setLoops(3).onComplete([] { FAIL(); });
    none.pause();
    none.restart();
    none.complete();
    none.kill(true);
    EXPECT_FALSE(none.isActive());
    EXPECT_TRUE(none.asyncOp().isDone());
}

}  // namespace
