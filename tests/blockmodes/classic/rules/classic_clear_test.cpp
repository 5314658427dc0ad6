/*
 * Checks what a classic clear yields: the lines that go, the stars released or added as a bonus,
 * the score bonus, the sound and the popup cell. planClear describes the clear and applyClear
 * carries it out on the stage, so most tests read the plan of one shared crossing board and vary
 * the variant, the combo count or the tutorial flag. Two smaller rules follow: when a star may fly
 * and which combo skin shows.
 */
#include "blockmodes/classic/rules/classic_clear.h"

#include <gtest/gtest.h>

#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

// Row 2 and column 3 full, crossing on a star at [2, 3]; another star at [7, 3].
BlockStage crossingBoard() {
    // 19 cells are filled, as the row and the column share [2, 3]; the other 81 are empty.
    return board({"...#......", "...#......", "###*######", "...#......", "...#......", "...#......",
                  "...#......", "...*......", "...#......", "...#......"});
}

TEST(ClassicClearPlan, AStarWhereARowAndAColumnCrossIsReleasedTwice) {
    const classic::ClearPlan plan = classic::planClear(crossingBoard(), ClassicVariant::Normal, 0, false);
    ASSERT_EQ(plan.lineCount(), 2);
    // Stars are collected line by line: row 2 gives [2, 3], then column 3 gives [2, 3] again and
    // [7, 3].
    EXPECT_EQ(plan.releasedStars, (std::vector<BlockCell>{{2, 3}, {2, 3}, {7, 3}}));
    // The second line (the column) sends one more star from its fifth cell.
    EXPECT_EQ(plan.bonusStars, (std::vector<BlockCell>{{4, 3}}));
    // Two lines earn 150 together, not twice the 100 that a single line earns.
    EXPECT_EQ(plan.bonus, 150);
    EXPECT_EQ(plan.sound, "1");
    // Middle line (index 1, the column), middle cell (index 5).
    EXPECT_EQ(plan.popupCell, (BlockCell{5, 3}));
}

TEST(ClassicClearPlan, ACombinedClearSendsTheComboStarFromTheBoardMiddle) {
    // Same board with a count of 1 instead of 0: the star from [4, 3] stays and [5, 5] is added.
    const classic::ClearPlan plan = classic::planClear(crossingBoard(), ClassicVariant::Normal, 1, false);
    EXPECT_EQ(plan.bonusStars, (std::vector<BlockCell>{{4, 3}, {5, 5}}));
}

TEST(ClassicClearPlan, TheTimeVariantSendsNoBonusStarsButStillCountsReleasedOnes) {
    const classic::ClearPlan plan = classic::planClear(crossingBoard(), ClassicVariant::Time, 3, false);
    EXPECT_TRUE(plan.bonusStars.empty());
    EXPECT_EQ(plan.releasedStars.size(), 3u);
}

TEST(ClassicClearPlan, TheTutorialReleasesNoStars) {
    const classic::ClearPlan plan = classic::planClear(crossingBoard(), ClassicVariant::Normal, 0, true);
    EXPECT_TRUE(plan.releasedStars.empty());
}

TEST(ClassicClearPlan, NoFullLineNoPlan) {
    BlockStage stage = crossingBoard();
    // [2, 0] opens the row and [0, 3] the column; the count of 4 must not bring a star by itself.
    stage.at(2, 0) = BlockCode::Empty;
    stage.at(0, 3) = BlockCode::Empty;
    const classic::ClearPlan plan = classic::planClear(stage, ClassicVariant::Normal, 4, false);
    EXPECT_EQ(plan.lineCount(), 0);
    EXPECT_EQ(plan.bonus, 0);
    EXPECT_TRUE(plan.bonusStars.empty());
    EXPECT_FALSE(plan.popupCell);
}

TEST(ClassicClearPlan, ApplyingEmptiesEveryCellOfTheLinesOnly) {
    BlockStage stage = crossingBoard();
    // This block lies on neither line and must survive, which leaves 99 of the 100 cells empty.
    stage.at(0, 0) = BlockCode::Block;
    classic::applyClear(stage, classic::planClear(stage, ClassicVariant::Normal, 0, false));
    EXPECT_EQ(stage.at(2, 3), BlockCode::Empty);
    EXPECT_EQ(stage.at(7, 3), BlockCode::Empty);
    EXPECT_EQ(stage.at(0, 0), BlockCode::Block);
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(stage), 99);
}

struct FlyCase {
    // Filled share of the bar: a star still flies at 0.99 but not at 1.0.
    float rate;
    bool tutorial;
    ClassicVariant variant;
    bool flies;
};

class ClassicStarFlight : public ::testing::TestWithParam<FlyCase> {};

TEST_P(ClassicStarFlight, StarsFlyOnlyWhileTheBarHasRoom) {
    const FlyCase& c = GetParam();
    EXPECT_EQ(classic::starMayFly(c.rate, c.tutorial, c.variant), c.flies);
}

// The last two cases leave room in the bar, so the tutorial or the time variant alone forbids the
// flight.
INSTANTIATE_TEST_SUITE_P(Cases, ClassicStarFlight,
                         ::testing::Values(FlyCase{0.5f, false, ClassicVariant::Normal, true},
                                           FlyCase{0.99f, false, ClassicVariant::Bomb, true},
                                           FlyCase{1.0f, false, ClassicVariant::Normal, false},
                                           FlyCase{0.5f, true, ClassicVariant::Normal, false},
                                           FlyCase{0.5f, false, ClassicVariant::Time, false}));

TEST(ClassicComboBanner, SkinsFromThreeLinesAndTheLargestBeyondNine) {
    EXPECT_EQ(classic::comboSkin(2), "");
    EXPECT_EQ(classic::comboSkin(3), "lj3");
    EXPECT_EQ(classic::comboSkin(9), "lj9");
    EXPECT_EQ(classic::comboSkin(12), "lj9");
}

}  // namespace
