/*
 * Pins the classic scoring arithmetic with tables of inputs and expected results. Parameterised
 * suites feed one row at a time to a short test body for the line bonus and sound, the rounding
 * and the coin award; a plain test covers the clock refill. The award rows expect the same
 * half-to-even rule as the rounding rows.
 */
#include "blockmodes/classic/rules/classic_scoring.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    int lines;
    int bonus;
    const char* sound;
};

class ClassicLineReward : public ::testing::TestWithParam<LineCase> {};

TEST_P(ClassicLineReward, BonusAndSoundFollowTheLineCount) {
    const LineCase& c = GetParam();
    EXPECT_EQ(classic::lineBonus(c.lines), c.bonus);
    EXPECT_EQ(classic::clearSoundName(c.lines), c.sound);
}

// From one line up the bonus is 50 * (lines + 1), so 3 lines give 200 and 10 give 550. Twelve
// lines still pay 550, yet the sound name follows the real count.
INSTANTIATE_TEST_SUITE_P(Counts, ClassicLineReward,
                         ::testing::Values(LineCase{0, 0, ""}, LineCase{1, 100, "1"}, LineCase{2, 150, "1"},
                                           LineCase{3, 200, "combo_3"}, LineCase{6, 350, "combo_6"},
                                           LineCase{10, 550, "combo_10"}, LineCase{12, 550, "combo_12"}));

struct RoundCase {
    float value;
    int rounded;
};

class ClassicRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(ClassicRounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(classic::roundHalfEven(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, ClassicRounding,
                         ::testing::Values(RoundCase{0.4f, 0}, RoundCase{0.5f, 0}, RoundCase{1.5f, 2},
                                           RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{4.5f, 4},
                                           RoundCase{4.51f, 5}, RoundCase{37.5f, 38}, RoundCase{36.5f, 36},
                                           RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2}));

struct AwardCase {
    int score;
    int coins;
};

class ClassicAward : public ::testing::TestWithParam<AwardCase> {};

TEST_P(ClassicAward, ScoreOverTwoHundredRoundedHalfToEven) {
    EXPECT_EQ(classic::gameOverAward(GetParam().score), GetParam().coins);
}

// 100 / 200 = 0.5 goes to 0 but 101 / 200 = 0.505 goes to 1; 500 gives 2.5 and 700 gives 3.5,
// which land on the even 2 and 4.
INSTANTIATE_TEST_SUITE_P(Scores, ClassicAward,
                         ::testing::Values(AwardCase{0, 0}, AwardCase{100, 0}, AwardCase{101, 1},
                                           AwardCase{300, 2}, AwardCase{500, 2}, AwardCase{700, 4},
                                           AwardCase{2470, 12}));

// A line is worth five seconds: 20 + 2 * 5 = 30, while 58 + 15 = 73 is cut to 60.
TEST(ClassicClock, ClearedLinesAddTimeUpToTheFullMinute) {
    EXPECT_FLOAT_EQ(classic::clockAfterClear(20, 2), 30);
    EXPECT_FLOAT_EQ(classic::clockAfterClear(58, 3), 60);
}

}  // namespace
