/*
 * Drives the scheduler by hand: a test lists entries, calls step with a chosen time, and checks
 * which actions ran and what is still listed. The list is static and shared by the whole process,
 * so the fixture empties it before and after each test. Together the cases pin down firing frames,
 * carried-over time, tags and the order after a removal.
 */
#include "tilematch/economy/scheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TileScheduler : public ::testing::Test {
  protected:
    void SetUp() override { ZaPi_SchedulerMgr::schedules.clear(); }
    void TearDown() override { ZaPi_SchedulerMgr::schedules.clear(); }
    // Frames (1-based) in which the entry fired.
    std::vector<int> firing(float interval, int count, int frames, float dt) {
        std::vector<int> fired;
        // The action captures frame and fired by reference, so it records the loop's current
        // value. An entry still listed after the return refers to locals that are gone, so the
        // list must be cleared before the next step.
        int frame = 0;
        ZaPi_SchedulerMgr::schedule(
            interval, [&](ZaPi_Scheduler&) { fired.push_back(frame); }, count);
        for (frame = 1; frame <= frames; ++frame) ZaPi_SchedulerMgr::step(dt);
        return fired;
    }
};

TEST_F(TileScheduler, EntriesFireAtTheirIntervalsAtMostOnceAFrame) {
    struct Case {
        const char* name;
        float interval;
        int count;
        int frames;
        float dt;
        std::vector<int> fired;
        size_t left;  // entries still listed afterwards
    };
    const Case cases[] = {
        {"every second without end", 1, -1, 3, 1, {1, 2, 3}, 1},
        // A count of 0 fires once, passes to -1 and from then on repeats without end.
        {"a count of zero", 1, 0, 3, 1, {1, 2, 3}, 1},
        // Three intervals in one frame: one firing a frame, the rest carried over.
        {"three intervals in one frame", 1, 5, 1, 3, {1}, 1},
    };
    for (const Case& c : cases) {
        ZaPi_SchedulerMgr::schedules.clear();
        std::vector<int> fired = firing(c.interval, c.count, c.frames, c.dt);
        EXPECT_EQ(fired, c.fired) << c.name;
        EXPECT_EQ(ZaPi_SchedulerMgr::schedules.size(), c.left) << c.name;
    }
}

TEST_F(TileScheduler, AnEntryOnceAfterHalfASecondFiresOnTheThirtiethOrThirtyFirstFrameAndIsGone) {
    std::vector<int> fired = firing(0.5f, 1, 90, 1 / 60.f);
    ASSERT_EQ(fired.size(), 1u);
    // Thirty float steps of 1/60 may add up to just under or just over 0.5, so either frame is
    // right.
    EXPECT_TRUE(fired[0] == 30 || fired[0] == 31) << fired[0];
    EXPECT_TRUE(ZaPi_SchedulerMgr::schedules.empty());
}

TEST_F(TileScheduler, TimeCarriedOverFiresInTheFollowingFrames) {
    int fired = 0;
    ZaPi_SchedulerMgr::schedule(
        1, [&](ZaPi_Scheduler&) { ++fired; }, 5);
    // Three seconds are owed: this step fires once and keeps two, the next two steps of 0 s fire
    // once each, and the fourth finds nothing left. Three firings take the count from 5 to 2.
    ZaPi_SchedulerMgr::step(3);
    EXPECT_EQ(fired, 1);
    ZaPi_SchedulerMgr::step(0);
    ZaPi_SchedulerMgr::step(0);
    EXPECT_EQ(fired, 3);
    ZaPi_SchedulerMgr::step(0);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(ZaPi_SchedulerMgr::schedules.front()->count, 2);
}

TEST_F(TileScheduler, RemovalByTagStopsAnEntryAndTheLastTakesARemovedPlace) {
    const int a = ZaPi_SchedulerMgr::schedule(1, {}, -1);
    const int b = ZaPi_SchedulerMgr::schedule(1, {}, -1);
    const int c = ZaPi_SchedulerMgr::schedule(1, {}, -1);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    auto removed = ZaPi_SchedulerMgr::removeByTag(a);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->tag, a);
    ASSERT_EQ(ZaPi_SchedulerMgr::schedules.size(), 2u);
    // The list was a, b, c; c fills the gap at the front, so places change on removal while tags
    // do not.
    EXPECT_EQ(ZaPi_SchedulerMgr::schedules[0]->tag, c);
    EXPECT_EQ(ZaPi_SchedulerMgr::schedules[1]->tag, b);
    EXPECT_FALSE(ZaPi_SchedulerMgr::removeByTag(a));
    EXPECT_FALSE(ZaPi_SchedulerMgr::remove(-1));
    // Two entries remain at places 0 and 1, so 2 is the first place past the end.
    EXPECT_FALSE(ZaPi_SchedulerMgr::remove(2));
    EXPECT_FALSE(ZaPi_SchedulerMgr::getSchedulerByTag(a));
    // Tags keep rising: a removed tag is not given again.
    EXPECT_GT(ZaPi_SchedulerMgr::schedule(1, {}, 1), c);
}

TEST_F(TileScheduler, AnActionThatRemovesItselfDoesNotSkipTheEntryMovedIntoItsPlace) {
    std::vector<char> order;
    // Declared ahead of the call because the action reads the tag through a reference, and the tag
    // is known only once schedule has returned.
    int self = 0;
    self = ZaPi_SchedulerMgr::schedule(
        1,
        [&](ZaPi_Scheduler&) {
            order.push_back('a');
            ZaPi_SchedulerMgr::removeByTag(self);
        },
        -1);
    ZaPi_SchedulerMgr::schedule(
        1, [&](ZaPi_Scheduler&) { order.push_back('b'); }, -1);
    ZaPi_SchedulerMgr::schedule(
        1, [&](ZaPi_Scheduler&) { order.push_back('c'); }, -1);
    ZaPi_SchedulerMgr::step(1);
    // Removing a moves c into place 0. That place must be visited again in the same step, or c
    // would miss its turn; b at place 1 follows.
    EXPECT_EQ(order, (std::vector<char>{'a', 'c', 'b'}));
    EXPECT_EQ(ZaPi_SchedulerMgr::schedules.size(), 2u);
}

}  // namespace
