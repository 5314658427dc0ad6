/*
 * Checks the arithmetic that closes a jewel level: whether the jewels collected win it, what that
 * pays, and which levels are unlocked and played next, along with the share of the target
 * collected. Both functions are driven by tables of plain numbers and need no board.
 */
#include "blockmodes/jewel/rules/jewel_result.h"

#include <gtest/gtest.h>

namespace {

struct ResultCase {
    const char* name;
    int collected, total, curLevel, storedUnlock;
    bool won;
    int award, unlock, next;
};

class JewelLevelResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(JewelLevelResult, DecidesAwardUnlockAndNextLevel) {
    const ResultCase& c = GetParam();
    const jewel::LevelResult result =
        jewel::decideLevelResult(c.collected, c.total, c.curLevel, c.storedUnlock);
    EXPECT_EQ(result.won, c.won);
    EXPECT_EQ(result.award, c.award);
    EXPECT_EQ(result.unlockLevel, c.unlock);
    EXPECT_EQ(result.nextLevel, c.next);
}

// Winning level 13 with 12 stored pays 50 and raises the unlock level to 13. Winning level 5 pays
// nothing and leaves 12 in place, as the unlock level is not lowered, yet play moves on to 6. A
// loss keeps the same level next.
INSTANTIATE_TEST_SUITE_P(
    Levels, JewelLevelResult,
    ::testing::Values(ResultCase{"FirstWinPaysFiftyAndUnlocksTheNext", 3, 3, 13, 12, true, 50, 13, 14},
                      ResultCase{"WinningAgainPaysNothingButMovesOn", 4, 4, 5, 12, true, 0, 12, 6},
                      ResultCase{"LossReplaysTheLevel", 2, 3, 13, 12, false, 0, 12, 13},
                      ResultCase{"MoreThanNeededStillWins", 5, 3, 1, 0, true, 50, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct RateCase {
    int collected, total;
    float rate;
};

class JewelChallengeRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(JewelChallengeRate, IsTheShareCollected) {
    EXPECT_FLOAT_EQ(jewel::challengeRate(GetParam().collected, GetParam().total), GetParam().rate);
}

// The share is collected over total, 3 / 4 = 0.75, held at 1 when more was collected than needed,
// as with 6 of 4.
INSTANTIATE_TEST_SUITE_P(Bars, JewelChallengeRate,
                         ::testing::Values(RateCase{3, 4, 0.75f}, RateCase{4, 4, 1.0f}, RateCase{0, 5, 0.0f},
                                           // Nothing to collect reads as complete, not as a division by 0.
                                           RateCase{0, 0, 1.0f}, RateCase{6, 4, 1.0f}));

}  // namespace
