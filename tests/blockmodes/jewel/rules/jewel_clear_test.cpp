/*
 * Plays full-line clears on small jewel boards and checks what survives them. A test lays out
 * jewels, fills the rest of a row, then lets clearFullLines change the board and return a plan of
 * lines, steps and payments. Ice has to break before the jewel under it can be freed, so the ice
 * tests clear the same board repeatedly. The last tests cover the magnet, which makes loose blocks
 * fall, and its cool-down.
 */
#include "blockmodes/jewel/rules/jewel_clear.h"

#include <gtest/gtest.h>

#include "blockmodes/jewel/rules/jewel_game.h"
#include "tests/blockmodes/jewel/rules/jewel_fixture.h"

namespace {

using jewel_test::boardWith;
using jewel_test::fillRow;

class JewelClear : public ::testing::Test {
  protected:
    void SetUp() override { jewel_test::loadJewelCatalogue(); }

    // Fills `row` around what it holds and clears; returns the jewels freed.
    int clearRow(jewel::JewelBoard& board, int row) {
        // fillRow writes only to empty cells, so a jewel in the row keeps its code while the row
        // becomes full around it. The board is changed in place, which lets consecutive calls show
        // first the ice going and then the jewel.
        fillRow(board.stage(), row);
        return clearFullLines(board, 0).jewelsFreed();
    }
};

TEST_F(JewelClear, AnIcedOneByOneJewelNeedsTwoClears) {
    jewel::JewelBoard board(boardWith({{{4, 4}, 21}}));
    EXPECT_EQ(clearRow(board, 4), 0);
    EXPECT_EQ(board.stage().at(4, 4), 21) << "the jewel stays with its code";
    EXPECT_FALSE(board.iced(4, 4));
    EXPECT_EQ(board.stage().at(4, 0), BlockCode::Empty) << "the blocks of the row go";
    EXPECT_EQ(clearRow(board, 4), 1);
    EXPECT_EQ(board.stage().at(4, 4), BlockCode::Empty);
}

TEST_F(JewelClear, AnIcedTwoByTwoJewelNeedsThreeClears) {
    jewel::JewelBoard board(boardWith({{{3, 4}, 22}, {{3, 5}, 22}, {{4, 4}, 22}, {{4, 5}, 22}}));
    // Row 3 crosses only the two upper cells, so 4 ice becomes 2; row 4 then takes the lower two.
    // That second clear frees nothing, even though it leaves the jewel bare.
    EXPECT_EQ(clearRow(board, 3), 0);
    EXPECT_EQ(board.iceCount(), 2);
    EXPECT_EQ(clearRow(board, 4), 0);
    EXPECT_EQ(board.iceCount(), 0);
    // The last ice broke in that clear, so only a third clear, through any of its cells, frees it.
    jewel::JewelClearPlan third = [&] {
        fillRow(board.stage(), 4);
        return clearFullLines(board, 0);
    }();
    ASSERT_EQ(third.jewelsFreed(), 1);
    const auto freed = std::find_if(third.steps.begin(), third.steps.end(), [](const jewel::CellStep& s) {
        return s.kind == jewel::CellStepKind::Jewel;
    });
    // The step names the top-left cell in row 3 although the full line was row 4; the size tells
    // how far the piece reaches from there.
    EXPECT_EQ(freed->cell, (BlockCell{3, 4}));
    EXPECT_EQ(freed->size, 2);
    for (int n = 3; n <= 4; ++n)
        for (int m = 4; m <= 5; ++m) EXPECT_EQ(board.stage().at(n, m), BlockCode::Empty);
}

TEST_F(JewelClear, AFreeThreeByThreeJewelGoesWholeOnOneRow) {
    BlockStage stage(9, 9);
    for (int n = 0; n < 3; ++n)
        for (int m = 3; m < 6; ++m) stage.at(n, m) = 13;
    // Code 13 carries no ice, so a single clear of row 2, which touches just the bottom third,
    // also empties the jewel's cells in rows 0 and 1.
    jewel::JewelBoard board(stage);
    EXPECT_EQ(clearRow(board, 2), 1);
    for (int n = 0; n < 3; ++n)
        for (int m = 3; m < 6; ++m) EXPECT_EQ(board.stage().at(n, m), BlockCode::Empty);
}

TEST_F(JewelClear, AStarWhereThreeLinesCrossIsReleasedOnce) {
    BlockStage stage(9, 9);
    jewel_test::fillRow(stage, 0);
    for (int n = 0; n < 9; ++n) stage.at(n, 0) = BlockCode::Block;
    for (int n = 0; n < 3; ++n)
        for (int m = 0; m < 3; ++m) stage.at(n, m) = BlockCode::Block;
    // Row 0, column 0 and the top-left 3x3 box are now full, three lines that share this cell. The
    // star is written last because the loops above would overwrite it.
    stage.at(0, 0) = BlockCode::Star;
    jewel::JewelBoard board(stage);
    const jewel::JewelClearPlan plan = clearFullLines(board, 0);
    EXPECT_EQ(plan.lineCount(), 3);
    EXPECT_EQ(plan.starsReleased(), 1);
    EXPECT_EQ(plan.bonus, 200);
    EXPECT_EQ(plan.sound, "combo_3");
}

TEST_F(JewelClear, ARowHoldingAHoleNeverClears) {
    BlockStage stage(9, 9);
    fillRow(stage, 5);
    // The hole replaces a filled cell, so row 5 has no empty cell and still must not count as a
    // line.
    stage.at(5, 8) = jewel::kHoleCode;
    jewel::JewelBoard board(stage);
    EXPECT_EQ(clearFullLines(board, 0).lineCount(), 0);
}

TEST_F(JewelClear, TheMagnetLetsBlocksFallAndKeepsJewelsIceAndHolesInPlace) {
    // Column 0: a block above a 2x2 iced jewel that has a gap under it, a block under the jewel, a hole.
    BlockStage stage = boardWith({{{0, 0}, 1},
                                  {{2, 0}, 22},
                                  {{2, 1}, 22},
                                  {{3, 0}, 22},
                                  {{3, 1}, 22},
                                  {{5, 0}, 1},
                                  {{7, 0}, jewel::kHoleCode}});
    jewel::JewelGame game;
    game.start(stage);
    // The block in row 0 falls to row 1, above the jewel at row 2, and the one in row 5 falls to
    // row 6, above the hole at row 7. The jewel stays in rows 2 and 3 although row 4 below it is
    // empty.
    const classic::GravityPass pass = game.magnetPass();
    ASSERT_TRUE(pass.anyFell());
    const BlockStage& after = game.stage();
    EXPECT_EQ(after.at(1, 0), BlockCode::Block) << "stops on the jewel";
    EXPECT_EQ(after.at(6, 0), BlockCode::Block) << "stops on the hole";
    EXPECT_EQ(after.at(2, 0), 22);
    EXPECT_EQ(after.at(3, 1), 22);
    EXPECT_EQ(after.at(7, 0), jewel::kHoleCode);
    EXPECT_EQ(game.board().iceCount(), 4);
    EXPECT_EQ(jewel::jewelsOn(after).size(), 1u);
}

struct MagnetCase {
    long long now;
    long long last;
    bool ready;
};

class JewelMagnetCoolDown : public ::testing::TestWithParam<MagnetCase> {};

TEST_P(JewelMagnetCoolDown, ReadyAfterEightSecondsOrWhenTheClockWentBack) {
    EXPECT_EQ(jewel::magnetReady(GetParam().now, GetParam().last), GetParam().ready);
}

// The wait must exceed 8: 1008 - 1000 = 8 is refused and 9 is accepted. A last use later than now,
// such as 1000 against 900, counts as ready, so a clock set back does not lock the magnet.
INSTANTIATE_TEST_SUITE_P(Clock, JewelMagnetCoolDown,
                         ::testing::Values(MagnetCase{1000, 0, true}, MagnetCase{1008, 1000, false},
                                           MagnetCase{1009, 1000, true}, MagnetCase{1003, 1000, false},
                                           MagnetCase{900, 1000, true}));

}  // namespace
