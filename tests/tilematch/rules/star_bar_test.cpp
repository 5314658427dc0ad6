#include "tilematch/rules/star_bar.h"

#include <gtest/gtest.h>

namespace zapi {
namespace {

constexpr float kFrame = 1.0f / 60;

// Steps the bar for `seconds` of 60 Hz frames.
void run(StarBar& bar, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) bar.step(kFrame);
}

TEST(StarBar, StarsFollowTheFillInQuarters) {
    struct Case {
        float fill;
        int stars;
    };
    for (const Case& c : {Case{1, 3}, Case{0.75f, 3}, Case{0.7499f, 2}, Case{0.5f, 2}, Case{0.4999f, 1},
                          Case{0.25f, 1}, Case{0.2499f, 0}, Case{0, 0}})
        EXPECT_EQ(starsForFill(c.fill), c.stars) << c.fill;
}

TEST(StarBar, StaysFullWithThreeStarsUntilTheFirstTriple) {
    StarBar bar;
    bar.reset();
    bar.setOpen(true);  // a panel closing before any triple does not start it
    run(bar, 600);
    EXPECT_EQ(bar.fill(), 1);
    EXPECT_EQ(bar.stars(), 3);
    EXPECT_FALSE(bar.draining());
}

TEST(StarBar, TheFirstTripleStartsTheDrainFromFullAndLaterOnesTopUpToAtMostFull) {
    StarBar bar;
    bar.tripleCleared();
    EXPECT_EQ(bar.fill(), 1);  // nothing added by the first
    EXPECT_TRUE(bar.draining());
    run(bar, 5);
    const float drained = bar.fill();
    EXPECT_LT(drained, 1);
    EXPECT_GT(drained, 0.9f);
    bar.tripleCleared();
    EXPECT_FLOAT_EQ(bar.fill(), 1);  // 0.95-ish plus 0.1 is capped, not 1.05
    bar.addRange(-0.5f);
    bar.tripleCleared();
    EXPECT_NEAR(bar.fill(), 0.6f, 1e-5f);
}

TEST(StarBar, AFullBarDrainsInItsTotalTimeAndAPartOneInItsShare) {
    StarBar bar(10);
    bar.tripleCleared();
    run(bar, 9.9f);
    EXPECT_GT(bar.fill(), 0);
    run(bar, 0.2f);
    EXPECT_EQ(bar.fill(), 0);
    EXPECT_FALSE(bar.draining());

    StarBar clock(10);
    EXPECT_FLOAT_EQ(clock.secondsLeft(), 10);
    clock.tripleCleared();
    run(clock, 4);
    EXPECT_NEAR(clock.secondsLeft(), 6, 0.02f);  // the clock counts down evenly though the fill eases

    StarBar half(10);
    half.tripleCleared();
    half.addRange(-0.5f);  // a drain from 0.5 lasts 5 s
    run(half, 4.9f);
    EXPECT_GT(half.fill(), 0);
    run(half, 0.2f);
    EXPECT_EQ(half.fill(), 0);
}

TEST(StarBar, AStoppedBarHoldsItsFillUntilOpenedOrTheNextTriple) {
    StarBar bar;
    bar.tripleCleared();
    run(bar, 3);
    bar.setOpen(false);
    const float held = bar.fill();
    run(bar, 60);
    EXPECT_EQ(bar.fill(), held);
    bar.setOpen(true);
    run(bar, 1);
    EXPECT_LT(bar.fill(), held);

    bar.setOpen(false);
    bar.tripleCleared();  // a triple restarts the drain even while stopped
    EXPECT_TRUE(bar.draining());
}

TEST(StarBar, TheStarCountCatchesUpWithinAFifthOfASecond) {
    StarBar bar;
    bar.tripleCleared();
    bar.setOpen(false);
    bar.addRange(0.74f - 1);
    int change = 0;
    for (int i = 0; i < 13; ++i) change += bar.step(kFrame);  // 0.2 s and one frame
    EXPECT_EQ(change, -1);
    EXPECT_EQ(bar.stars(), 2);
    bar.addRange(0.1f);  // 0.84: the third star comes back
    bar.setOpen(false);
    change = 0;
    for (int i = 0; i < 13; ++i) change += bar.step(kFrame);
    EXPECT_EQ(change, 1);
    EXPECT_EQ(bar.stars(), 3);
}

TEST(StarBar, AfterTheLastTripleTheStarsGoAsTheDrainEasesOut) {
    // From a full bar the fill is (1 - t / 150)^2 after t seconds: the drain is fastest when it (re)starts.
    struct Case {
        float wait;
        int stars;
    };
    for (const Case& c : {Case{15, 3}, Case{30, 2}, Case{60, 1}, Case{100, 0}}) {
        StarBar bar;
        bar.tripleCleared();
        run(bar, c.wait);
        EXPECT_EQ(bar.stars(), c.stars) << c.wait;
    }
}

TEST(StarBar, ALevelOfSteadyTriplesEndsWithTheStarsItsPaceEarned) {
    struct Case {
        float gap;
        int stars;
    };
    for (const Case& c : {Case{3, 3}, Case{20, 0}}) {
        StarBar bar;
        for (int t = 0; t < 40; ++t) {
            bar.tripleCleared();
            run(bar, c.gap);
        }
        EXPECT_EQ(bar.stars(), c.stars) << c.gap;
    }
}

TEST(StarBar, ResetGivesAFullBarAndThreeStarsAtOnce) {
    StarBar bar;
    bar.tripleCleared();
    bar.addRange(-0.9f);
    run(bar, 1);
    ASSERT_EQ(bar.stars(), 0);
    bar.reset();
    EXPECT_EQ(bar.fill(), 1);
    EXPECT_EQ(bar.stars(), 3);
    EXPECT_FALSE(bar.started());
    EXPECT_FALSE(bar.draining());
}

}  // namespace
}  // namespace zapi
