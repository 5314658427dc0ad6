/*
 * Checks how a stored claim count and a claimed-today flag become the day's step in a run of
 * seven, and which count results from claiming.
 */
#include "framework/kit/rules/sign_in_cycle.h"

#include <gtest/gtest.h>

namespace {

struct DayCase {
    const char* what;
    int storedCount;
    bool claimedToday;
    int claimed, todayStep, countAfter;
    bool open, restarts;
};

class SignInCycle : public ::testing::TestWithParam<DayCase> {};

TEST_P(SignInCycle, TodaysStepFollowsTheStoredRun) {
    const DayCase& c = GetParam();
    const kit::SignInDay day = kit::signInDayOf(c.storedCount, c.claimedToday);
    EXPECT_EQ(day.claimed, c.claimed) << c.what;
    EXPECT_EQ(day.todayOpen, c.open) << c.what;
    EXPECT_EQ(day.todayStep, c.todayStep) << c.what;
    EXPECT_EQ(day.runRestarts, c.restarts) << c.what;
    // On a day already claimed the count stays put, so 3 remains 3 rather than becoming 4.
    EXPECT_EQ(kit::countAfterClaim(day), c.countAfter) << c.what;
}

// A stored 7 means two things: claimed today it still shows all seven, otherwise the run restarts
// at step 1 and the count after claiming is 1. A stored 12 is treated like 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInCycle,
    ::testing::Values(DayCase{"first day ever", 0, false, 0, 1, 1, true, false},
                      DayCase{"third day, not yet claimed", 2, false, 2, 3, 3, true, false},
                      DayCase{"third day, claimed", 3, true, 3, 3, 3, false, false},
                      DayCase{"seventh claim taken today: all seven shown", 7, true, 7, 7, 7, false, false},
                      DayCase{"the date after a finished run starts again", 7, false, 0, 1, 1, true, true},
                      DayCase{"a count past the run is clamped", 12, false, 0, 1, 1, true, true},
                      DayCase{"a negative count reads as none", -3, false, 0, 1, 1, true, false}));

}  // namespace
