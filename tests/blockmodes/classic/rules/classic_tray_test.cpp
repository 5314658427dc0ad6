/*
 * Checks the decisions taken around the classic tray: whether play goes on, when a dealt piece
 * carries a star, and where that star sits after the piece is turned. The verdict is a table of
 * tray states, while the star schedule is driven through a counter that the caller owns and passes
 * to every call. The rotation tests compare star cells with shapes turned by the same quarter
 * turn.
 */
#include "blockmodes/classic/rules/classic_tray.h"

#include <gtest/gtest.h>

namespace {

struct VerdictCase {
    const char* name;
    int trayPieces;
    int fitting;
    bool stagingHeld;
    classic::TrayVerdict verdict;
};

class ClassicTrayVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(ClassicTrayVerdict, GameOverOnlyWhenNothingFitsAndNothingCanPark) {
    const VerdictCase& c = GetParam();
    EXPECT_EQ(classic::judgeTray(c.trayPieces, c.fitting, c.stagingHeld), c.verdict);
}

using classic::TrayVerdict;
INSTANTIATE_TEST_SUITE_P(
    Trays, ClassicTrayVerdict,
    ::testing::Values(VerdictCase{"EmptyTrayDealsAgain", 0, 0, false, TrayVerdict::DealNewTray},
                      VerdictCase{"EmptyTrayWithParkedPieceDealsAgain", 0, 0, true, TrayVerdict::DealNewTray},
                      VerdictCase{"OneUnfitPieceCanStillPark", 1, 0, false, TrayVerdict::Playing},
                      VerdictCase{"OneUnfitPieceAndFullStagingIsOver", 1, 0, true, TrayVerdict::GameOver},
                      VerdictCase{"TwoUnfitPiecesAreOver", 2, 0, false, TrayVerdict::GameOver},
                      VerdictCase{"OneFittingPieceGoesOn", 3, 1, true, TrayVerdict::Playing}),
    [](const auto& info) { return std::string(info.param.name); });

// The counter is changed by the call itself: fourteen refusals bring it to 14, and the fifteenth
// call grants the star and sets it back to 0.
TEST(ClassicStarSchedule, TheFifteenthPieceSinceTheLastStarIsAStarPiece) {
    int since = 0;
    for (int k = 1; k <= 14; ++k)
        EXPECT_FALSE(classic::dealStarPiece(since, 0, 0, ClassicVariant::Normal)) << k;
    EXPECT_TRUE(classic::dealStarPiece(since, 0, 0, ClassicVariant::Normal));
    EXPECT_EQ(since, 0);
}

// A refused piece still counts, so three refusals take the counter from 14 to 17. The star is then
// overdue and comes with the next piece that has fewer than three stars around and a bar that is
// not full, outside the Time variant.
TEST(ClassicStarSchedule, ABlockedStarWaitsForTheNextPieceThatMeetsTheConditions) {
    int since = 14;
    EXPECT_FALSE(classic::dealStarPiece(since, 3, 0, ClassicVariant::Normal));     // three stars around
    EXPECT_FALSE(classic::dealStarPiece(since, 0, 1.0f, ClassicVariant::Normal));  // bar full
    EXPECT_FALSE(classic::dealStarPiece(since, 0, 0, ClassicVariant::Time));
    EXPECT_EQ(since, 17);
    EXPECT_TRUE(classic::dealStarPiece(since, 2, 0.9f, ClassicVariant::Difficult));
}

// A clockwise turn sends [i, j] to [j, rows - 1 - i], with the row count taken before the turn:
// [2, 1] of three rows becomes [1, 0], and that of two rows becomes [0, 0].
TEST(ClassicStarRotation, TwoQuarterTurnsMoveTheStarTwice) {
    // The L of three rows [[1,0],[1,0],[1,1]]: the star on its foot [2, 1].
    const BlockCell once = classic::rotateStarCell({2, 1}, 3);
    EXPECT_EQ(once, (BlockCell{1, 0}));
    // The turned shape has two rows.
    EXPECT_EQ(classic::rotateStarCell(once, 2), (BlockCell{0, 0}));
}

TEST(ClassicStarRotation, TheTurnedStarStaysOnACellOfTheTurnedShape) {
    const BlockItem shape(40, 10, {{1, 0}, {1, 0}, {1, 1}});
    const BlockItem turned(41, 10, rotateClockwise(shape.data()));
    for (const BlockOffset& cell : shape.cells())
        EXPECT_TRUE(classic::shapeHasCell(turned, classic::rotateStarCell({cell.i, cell.j}, shape.height())));
    EXPECT_FALSE(classic::shapeHasCell(shape, {0, 1}));
}

}  // namespace
