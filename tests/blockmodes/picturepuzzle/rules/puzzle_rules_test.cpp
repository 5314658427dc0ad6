/*
 * Checks the picture puzzle's rules as plain function calls with fixed inputs: board geometry,
 * fitting a piece on the stage grid, basket order, and what hints, clears and skips cost or pay.
 * Most tests walk a table of cases and print the inputs of the one that fails. The fit tests share
 * one small stage, and the payment tests build a fresh purse per case, so no case depends on an
 * earlier one.
 */
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"

#include <gtest/gtest.h>

#include "tests/support/purse.h"

namespace puzzle {
namespace {

TEST(PuzzleGeometry, CellSizeFollowsTheLargerSideUpToTheCap) {
    struct Case {
        int rows, cols;
        float w;
    };
    // The expected widths fit the larger side into 810 units, capped at 100: 810 / 8 is 101.25 and
    // gives 100, 810 / 9 gives 90, and 12 cells give 67.5 whichever side they are on.
    for (const Case& c : {Case{5, 5, 100}, Case{8, 8, 100}, Case{9, 9, 90}, Case{10, 10, 81},
                          Case{6, 12, 67.5f}, Case{12, 6, 67.5f}}) {
        EXPECT_FLOAT_EQ(woodWidth(c.rows, c.cols), c.w) << c.rows << "x" << c.cols;
    }
}

TEST(PuzzleGeometry, AnchorCellTruncatesAndToleratesHalfACellAboveAndLeft) {
    const float w = 100;
    struct Case {
        eng::Vec2 p;
        std::optional<Cell> cell;
    };
    // Rows grow as y falls, so (250, -150) is row 1, column 2. Truncation toward zero keeps
    // slightly negative positions in the first row or column, while 51 units out gives no cell. No
    // grid size is passed in, so the far edges are not checked here.
    const Case cases[] = {
        {{50, -50}, Cell{0, 0}},    {{250, -150}, Cell{1, 2}}, {{-49, 49}, Cell{0, 0}},
        {{-51, -50}, std::nullopt}, {{50, 51}, std::nullopt},  {{199.9f, -0.1f}, Cell{0, 1}},
        {{200, -300}, Cell{3, 2}},  {{950, -950}, Cell{9, 9}},
    };
    for (const Case& c : cases) {
        const auto got = anchorCell(c.p, w);
        // Must end the test on a mismatch, because a cell found where none is expected would
        // dereference an empty optional below.
        ASSERT_EQ(got.has_value(), c.cell.has_value()) << c.p.x << "," << c.p.y;
        if (got) {
            EXPECT_EQ(*got, *c.cell) << c.p.x << "," << c.p.y;
        }
    }
}

TEST(PuzzleGeometry, DrawnSizesSnapToWholePixelsHalfToEven) {
    struct Case {
        float units, pixelsPerUnit, pixels;
    };
    const Case cases[] = {
        {81, 0.85f, 69},     // 68.85
        {85, 0.85f, 72},     // 72.25
        {72.5f, 1, 72},      // a tie goes to the even count
        {73.5f, 1, 74},      // likewise
        {67.5f, 0.85f, 57},  // 57.375
        {100, 0.85f, 85},    // already whole
        {0.2f, 1, 1},        // never below one pixel
    };
    // The result is still in units; only multiplied by the scale does it become a whole pixel
    // count, hence the tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(pixelSnap(c.units, c.pixelsPerUnit) * c.pixelsPerUnit, c.pixels, 1e-3) << c.units;
    EXPECT_FLOAT_EQ(pixelSnap(50, 0), 50);  // no frame to snap to
}

TEST(PuzzleGeometry, PieceMatrixIsCentredAndSlotsFollowWidths) {
    // The anchor is the centre of the top left cell: three columns of 100 put the outer centres at
    // -100 and 100, two rows at 50 and -50.
    EXPECT_FLOAT_EQ(pieceAnchor(2, 3, 100).x, -100);
    EXPECT_FLOAT_EQ(pieceAnchor(2, 3, 100).y, 50);
    EXPECT_FLOAT_EQ(pieceCellPosition(1, 2, 2, 3, 100).x, 100);
    EXPECT_FLOAT_EQ(pieceCellPosition(1, 2, 2, 3, 100).y, -50);
    const auto slots = basketSlots({kPieceRect, kPieceRect, kPieceRect});
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FLOAT_EQ(slots[0], 100);
    EXPECT_NEAR(slots[2], 100 + 2 * (kPieceRect * 0.37f + 100), 1e-3);
    // The grid is centred on (60, 60) whatever its size.
    const eng::Vec2 o = stageOrigin(6, 12, woodWidth(6, 12));
    // The origin is the grid's top left corner, so half the width is added to x but half the
    // height is subtracted from y.
    EXPECT_FLOAT_EQ(o.x + 67.5f * 12 / 2, 60);
    EXPECT_FLOAT_EQ(o.y - 67.5f * 6 / 2, 60);
}

// 0 absent, 1 fixed, 2+ open.
const Grid kStage = {
    {2, 3, 4, 0},
    {5, 1, 6, 7},
    {8, 9, 10, 11},
};

TEST(PuzzleFit, PieceFitsOnlyOnOpenCellsInsideTheGrid) {
    const Grid bar = {{20, 21}};
    struct Case {
        Cell origin;
        bool fits;
    };
    // The bar covers two cells, so an origin on an open cell can still fail: from (0, 2) its
    // second half lands on the absent (0, 3), from (1, 0) on the fixed (1, 1).
    for (const Case& c :
         {Case{{0, 0}, true}, Case{{0, 2}, false} /* absent */, Case{{1, 0}, false} /* fixed */,
          Case{{2, 2}, true}, Case{{2, 3}, false} /* outside */, Case{{3, 0}, false}}) {
        EXPECT_EQ(fitCells(kStage, c.origin, bar).has_value(), c.fits) << c.origin.row << "," << c.origin.col;
    }
    const Grid corner = {{0, 20}, {21, 22}};
    // The piece's empty corner lies over the fixed cell (1, 1) and does not matter. The covered
    // cells come back row by row.
    const auto cells = fitCells(kStage, {1, 1}, corner);
    ASSERT_TRUE(cells);
    EXPECT_EQ(*cells, (std::vector<Cell>{{1, 2}, {2, 1}, {2, 2}}));
}

TEST(PuzzleFit, HomeIsWhereTheFirstNumberedCellBelongs) {
    EXPECT_EQ(homeOf(kStage, {{6, 7}, {10, 11}}), (Cell{1, 2}));
    // The 9 sits in the piece's second column and belongs at (2, 1), so the origin is one column
    // left of it.
    EXPECT_EQ(homeOf(kStage, {{0, 9}, {0, 0}}), (Cell{2, 0}));  // the first numbered cell decides
    EXPECT_EQ(homeOf(kStage, {{9, 10}}), (Cell{2, 1}));
    EXPECT_FALSE(homeOf(kStage, {{1, 1}}));  // only unnumbered cells
    EXPECT_FALSE(homeOf(kStage, {{99}}));    // names no stage cell
}

TEST(PuzzleFit, FittingDropDisplacesEveryPlacedPieceItCovers) {
    // Placed: a bar on row 0 and a bar on row 2; the new piece covers (0, 1) and (1, 2).
    const Grid newPiece = {{3, 4}, {0, 6}};
    // Covers (0, 1), (0, 2) and (1, 2); the 0 in the piece leaves (1, 1) out.
    const auto covered = fitCells(kStage, {0, 1}, newPiece);
    ASSERT_TRUE(covered);
    EXPECT_TRUE(coversAny({{2, 3}}, {0, 0}, *covered));
    EXPECT_FALSE(coversAny({{9, 10, 11}}, {2, 1}, *covered));
    EXPECT_TRUE(coversAny({{6, 7}}, {1, 2}, *covered));
    // Cells of value 1 in a piece matrix never count as held.
    EXPECT_FALSE(coversAny({{1, 0}}, {0, 1}, *covered));
}

TEST(PuzzleBasket, OrderTruncatesTheDifference) {
    // A difference of half a unit truncates to 0, so the two rank as equal in either order; -1.5
    // truncates to -1 and still orders them.
    EXPECT_EQ(basketCompare(100.4f, 100.9f), 0);
    EXPECT_EQ(basketCompare(100.9f, 100.4f), 0);
    EXPECT_EQ(basketCompare(99.0f, 100.5f), -1);
    EXPECT_EQ(basketCompare(300, 100), 1);
}

TEST(PuzzleEconomy, HintUsesOwnHintBeforeCoinsAndIsFreeInTheTutorial) {
    struct Case {
        bool tutorial;
        int own, coins, price;
        HintPay pay;
        int coinsAfter;
    };
    // A price of zero still reports Coins but takes nothing, and a negative price is refused so
    // that it cannot add coins.
    for (const Case& c :
         {Case{true, 0, 0, kHintPrice, HintPay::Free, 0}, Case{false, 2, 0, kHintPrice, HintPay::Owned, 0},
          Case{false, 1, 500, kHintPrice, HintPay::Owned, 500},
          Case{false, 0, 50, kHintPrice, HintPay::Coins, 0},
          Case{false, 0, 49, kHintPrice, HintPay::Refused, 49}, Case{false, 0, 30, 0, HintPay::Coins, 30},
          Case{false, 0, 80, -50, HintPay::Refused, 80}}) {
        kit::test::Purse purse{c.coins};
        EXPECT_EQ(hintPayment(c.tutorial, c.own, purse.wallet(), c.price), c.pay) << c.own << " " << c.coins;
        EXPECT_EQ(purse.balance, c.coinsAfter) << c.own << " " << c.coins << " for " << c.price;
    }
}

TEST(PuzzleEconomy, FirstClearPaysFiftyAndTheVideoDoublesIt) {
    const ClearRecord first = recordClear(0, 1);
    EXPECT_TRUE(first.firstClear);
    EXPECT_EQ(first.award, 50);
    EXPECT_EQ(first.highest, 1);
    EXPECT_EQ(videoAward(first.award), 100);
    // Level 3 lies below the stored 7, so it earns nothing, the record stays, and doubling the
    // award still gives 0.
    const ClearRecord replay = recordClear(7, 3);
    EXPECT_FALSE(replay.firstClear);
    EXPECT_EQ(replay.award, 0);
    EXPECT_EQ(replay.highest, 7);
    EXPECT_EQ(videoAward(replay.award), 0);
}

TEST(PuzzleEconomy, SkipNeedsThePriceAndRecordsTheLevel) {
    struct Case {
        const char* what;
        int coins, price, storedHighest, level;
        bool done;
        int coinsAfter, highest, nextLevel;
    };
    for (const Case& c : {
             Case{"exactly the price", 400, kSkipPrice, 0, 1, true, 0, 1, 2},
             Case{"one coin short", 399, kSkipPrice, 0, 1, false, 399, 0, 1},
             Case{"a replayed level keeps the record", 1000, kSkipPrice, 9, 4, true, 600, 9, 5},
             Case{"free", 0, 0, 2, 3, true, 0, 3, 4},
             Case{"a damaged negative price", 100, -400, 0, 1, false, 100, 0, 1},
         }) {
        kit::test::Purse purse{c.coins};
        // The next level follows the level skipped, not the record: skipping 4 with 9 stored leads
        // to 5. A refused skip leaves the coins, the record and the level as they were.
        const SkipResult skip = skipLevel(purse.wallet(), c.storedHighest, c.level, c.price);
        EXPECT_EQ(skip.done, c.done) << c.what;
        EXPECT_EQ(purse.balance, c.coinsAfter) << c.what;
        EXPECT_EQ(skip.highest, c.highest) << c.what;
        EXPECT_EQ(skip.nextLevel, c.nextLevel) << c.what;
    }
    // Holds from equality upward, not only once the first number exceeds the second.
    EXPECT_TRUE(showsSkip(5, 5));
    EXPECT_TRUE(showsSkip(6, 5));
    EXPECT_FALSE(showsSkip(4, 5));
}

}  // namespace
}  // namespace puzzle
