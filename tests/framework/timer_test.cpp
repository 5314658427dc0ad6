/*
 * Checks when timers fire, stop and get their ids, by stepping a world frame by frame. Once and
 * Forever are static and queue a timer; a VoskarSDKTimer component in the world then advances the
 * timers, one pass a frame. A new timer first takes part in the pass after its creation. Timers
 * belong to the class and not to a world, so they must be reset between tests.
 */
#include "framework/timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework_fixture.h"

namespace {

class TimerTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Without a component in the world no pass runs, and the queued timers would wait for
        // ever.
        world.createObject("overlay")->addComponent<VoskarSDKTimer>();
    }
    // Steps `frames` frames of dt and returns the 1-based frames in which the timer fired.
    std::vector<int> firingFrames(float dt, int frames, std::vector<int>& fired) {
        // The counter is a member because the recorder reads it while step is running. It ends at
        // frames + 1.
        for (frame_ = 1; frame_ <= frames; ++frame_) world.step(dt);
        return fired;
    }
    // The handler keeps a reference to the list and to the fixture, so both have to outlive the
    // steps in which it may fire.
    VoskarSDKTimer::TimerHandler recorder(std::vector<int>& fired) {
        return [this, &fired] { fired.push_back(frame_); };
    }
    int frame_ = 0;
};

// time is the delay before the first firing and repeatRate the gap between later ones. repeat is
// the number of firings, where 0 sets no limit; frames is how long the test runs.
struct FiringCase {
    const char* name;
    float dt, time, repeatRate;
    int repeat, frames;
    std::vector<int> expected;
};

class TimerFiringTest : public TimerTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(TimerFiringTest, FiresInTheExpectedPasses) {
    const auto& c = GetParam();
    std::vector<int> fired;
    VoskarSDKTimer::Forever(recorder(fired), c.time, c.repeatRate, c.repeat);
    EXPECT_EQ(firingFrames(c.dt, c.frames, fired), c.expected);
}

// Without the carried overshoot the second firing of the first case would be due at 2.2 s and come
// in frame 8, not 7. The 0.25 s frames are exact in binary, so those sums meet the due times
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerFiringTest,
    ::testing::Values(
        // The overshoot of the first firing (0.2 s at 1.2 s) counts towards the second, due at 2.1 s.
        FiringCase{"overshoot_carries_over", 0.3f, 1, 1, -1, 8, {4, 7}},
        FiringCase{"zero_delay_fires_in_first_pass", 0.3f, 0, 0, 1, 3, {1}},
        FiringCase{"counted_repeat_stops", 0.25f, 1, 1, 3, 20, {4, 8, 12}},
        // A long frame covering several intervals fires once, then catches up one firing a frame.
        FiringCase{"at_most_once_a_pass", 0.3f, 0.1f, 0.1f, 0, 3, {1, 2, 3}},
        FiringCase{"repeat_zero_runs_without_end", 0.25f, 0.5f, 0.5f, 0, 8, {2, 4, 6, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, OnceIsForeverWithOneFiring) {
    std::vector<int> fired;
    // Due after 0.5 s, it fires in frame 2, at 0.6 s. A finished timer also has to leave the
    // active list.
    VoskarSDKTimer::Once(0.5f, recorder(fired), nullptr);
    EXPECT_EQ(firingFrames(0.3f, 6, fired), std::vector<int>({2}));
    EXPECT_EQ(VoskarSDKTimer::ActiveCount(), 0u);
}

// Holds only if the id counter starts afresh for each test.
TEST_F(TimerTest, IdsCountUpFromOne) {
    EXPECT_EQ(VoskarSDKTimer::Once(
                  1, [] {}, nullptr),
              1);
    EXPECT_EQ(VoskarSDKTimer::Forever([] {}, 1, 1), 2);
}

TEST_F(TimerTest, OwnerSwitchedOffStopsTheTimerForGood) {
    auto* owner = world.createObject("owner");
    std::vector<int> fired;
    VoskarSDKTimer::Forever(recorder(fired), 0.01f, 0.5f, 0, owner);
    // The recorder notes frame_, so it is set by hand wherever firingFrames is not used.
    frame_ = 1;
    world.step(0.3f);  // fires after 0.01 s
    owner->setActive(false);
    frame_ = 2;
    world.step(0.3f);
    // The pass in frame 2 saw the owner switched off and dropped the timer, so switching it on
    // again brings nothing back.
    owner->setActive(true);
    for (frame_ = 3; frame_ < 10; ++frame_) world.step(0.3f);
    EXPECT_EQ(fired, std::vector<int>({1}));
    EXPECT_EQ(VoskarSDKTimer::ActiveCount(), 0u);
}

TEST_F(TimerTest, OwnerDestroyedStopsTheTimer) {
    auto* owner = world.createObject("owner");
    int calls = 0;
    VoskarSDKTimer::Forever([&] { ++calls; }, 0, 0.1f, 0, owner);
    world.step(0.1f);
    world.destroy(owner);
    stepFrames(5, 0.1f);
    EXPECT_EQ(calls, 2);  // the destroy lands at the end of the frame, after that frame's pass
}

// The owner's own active flag decides, not whether it is active in the hierarchy.
TEST_F(TimerTest, InactiveParentDoesNotStopAnOwnedTimer) {
    auto* parent = world.createObject("parent");
    auto* owner = world.createObject("owner", parent);
    int calls = 0;
    VoskarSDKTimer::Forever([&] { ++calls; }, 0, 0.1f, 0, owner);
    parent->setActive(false);
    stepFrames(3, 0.1f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerTest, OwnerAlreadyDestroyedAtCreationCountsAsNoOwner) {
    auto* owner = world.createObject("owner");
    // Holds the object in memory after the world has let it go, so its raw pointer can still be
    // passed as the owner below.
    std::shared_ptr<eng::GameObject> keepAlive = owner->handle().weak().lock();
    world.destroy(owner);
    world.step(1 / 60.f);
    ASSERT_TRUE(keepAlive->isDestroyed());
    int calls = 0;
    // A destroyed owner at creation is ignored and the timer runs; it is not treated as a reason
    // to drop the timer.
    VoskarSDKTimer::Once(
        0, [&] { ++calls; }, keepAlive.get());
    world.step(1 / 60.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, CallbackRemovingItsOwnTimerDoesNotFireAgain) {
    int calls = 0;
    // Captured by reference and filled when Forever returns. That is early enough, as the callback
    // first runs in a later pass.
    int id = 0;
    id = VoskarSDKTimer::Forever(
        [&] {
            ++calls;
            VoskarSDKTimer::removeTimer(id);
        },
        0, 0.1f);
    stepFrames(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, RemovalInsideAPassStopsLaterAndEarlierTimers) {
    int earlierCalls = 0, laterCalls = 0;
    int earlier = VoskarSDKTimer::Forever([&] { ++earlierCalls; }, 0, 0.1f);
    // Still 0 when the remover is created; the lambda reads it during the pass, after the real id
    // was assigned below.
    int later = 0;
    VoskarSDKTimer::Forever(
        [&] {
            VoskarSDKTimer::removeTimer(later);
            VoskarSDKTimer::removeTimer(earlier);
        },
        0, 0.1f, 1);
    later = VoskarSDKTimer::Forever([&] { ++laterCalls; }, 0, 0.1f);
    stepFrames(4, 0.1f);
    EXPECT_EQ(earlierCalls, 1);  // it fired before the remover ran in the same pass, never again
    EXPECT_EQ(laterCalls, 0);    // the pass had not reached it yet
}

// Both timers are removed while still pending, so removal has to search the queue as well as the
// active timers. The sum of both counts shows that neither list keeps a leftover.
TEST_F(TimerTest, CancelInTheFrameOfCreationMeansItNeverFires) {
    int calls = 0;
    int once = VoskarSDKTimer::Once(
        0, [&] { ++calls; }, nullptr);
    int forever = VoskarSDKTimer::Forever([&] { ++calls; }, 0, 0.1f);
    VoskarSDKTimer::removeTimer(once);
    VoskarSDKTimer::removeTimer(forever);
    stepFrames(5, 0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(VoskarSDKTimer::ActiveCount() + VoskarSDKTimer::PendingCount(), 0u);
}

TEST_F(TimerTest, RemovingAFinishedOrUnknownIdIsIgnored) {
    int calls = 0;
    // Three firings at 1, 2 and 3 s end within the 4 s stepped, so the id is already finished when
    // it is removed. The later Once adds the fourth call and takes the next id; finished ids are
    // not reused.
    int id = VoskarSDKTimer::Forever([&] { ++calls; }, 1, 1, 3);
    stepFrames(40, 0.1f);
    VoskarSDKTimer::removeTimer(id);
    VoskarSDKTimer::removeTimer(9999);
    int next = VoskarSDKTimer::Once(
        0, [&] { ++calls; }, nullptr);
    stepFrames(1, 0.1f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(next, id + 1);
}

// The outer timer fires in frame 1 and the inner one, despite its zero delay, in frame 2. A
// callback that keeps making zero-delay timers therefore cannot hold up a single pass.
TEST_F(TimerTest, TimerMadeInsideACallbackStartsInTheNextPass) {
    std::vector<int> fired;
    VoskarSDKTimer::Once(
        0, [&] { VoskarSDKTimer::Once(0, recorder(fired), nullptr); }, nullptr);
    EXPECT_EQ(firingFrames(0.1f, 3, fired), std::vector<int>({2}));
}

TEST_F(TimerTest, StandsStillWhileTheTimeScaleIsZero) {
    int calls = 0;
    VoskarSDKTimer::Once(
        0.5f, [&] { ++calls; }, nullptr);
    world.setTimeScale(0);
    // Six seconds of steps at scale 0 add nothing to the timer, so afterwards it still needs its
    // full 0.5 s, five steps of 0.1 s.
    stepFrames(60, 0.1f);
    EXPECT_EQ(calls, 0);
    world.setTimeScale(1);
    stepFrames(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, TimersWaitForTheComponentAndASecondComponentStaysIdle) {
    int calls = 0;
    VoskarSDKTimer::Forever([&] { ++calls; }, 0, 0.1f);
    // The fixture already added one component. If this one ran passes too, time would advance
    // twice a frame and the timer would fire more than three times.
    world.createObject("stray")->addComponent<VoskarSDKTimer>();
    stepFrames(3, 0.1f);
    EXPECT_EQ(calls, 3);  // one pass a frame, not two
}

TEST(TimerWithoutComponent, PendingTimersWaitUntilTheFirstPass) {
    // This test has no fixture, so it clears the static timers itself, before and after.
    VoskarSDKTimer::Reset();
    eng::World world;
    int calls = 0;
    VoskarSDKTimer::Once(
        0, [&] { ++calls; }, nullptr);
    world.step(0.1f);
    EXPECT_EQ(calls, 0);
    world.createObject("overlay")->addComponent<VoskarSDKTimer>();
    world.step(0.1f);
    EXPECT_EQ(calls, 1);
    VoskarSDKTimer::Reset();
}

}  // namespace
