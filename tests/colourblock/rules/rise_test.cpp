/*
 * Checks how the board rises, when a turn ends the game and where a dropped piece lands. A rise
 * has two steps, MoveOneRow and then CreateOneWholeRow, which puts a new bar into the emptied row
 * 0. The game-over tests run full turns through resolveTurn on tall stacks that cannot clear, over
 * several seeds because the new bar's place is drawn. The landing test asks landingRow without
 * placing anything.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "colourblock/rules/turn.h"

namespace colourblock::test {
namespace {

TEST(ColourBlockRise, EverythingMovesUpAndANewBarFillsPartOfRowZero) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Board board = boardFrom({"BY...."});
        eng::Random random(seed);
        board.MoveOneRow();
        board.CreateOneWholeRow(random);
        // Nothing settles the board here, so the old row stays in row 1 even where the new bar
        // leaves a gap below it.
        EXPECT_EQ(rowsOf(board, 2).front(), "BY....") << seed;
        std::vector<int> joints;
        for (int x = 0; x < xColumn; ++x) {
            const Cell& c = board.at(x, 0);
            if (c.empty()) continue;
            EXPECT_EQ(c.type, ColorItemType::BorderNormal);
            EXPECT_LT(static_cast<int>(c.color), kPlayColours);
            if (!joints.empty()) {
                // Once a bar cell has been seen, x is at least 1, so the slot to the left exists.
                // A gap between two cells would show up here as an empty slot.
                EXPECT_FALSE(board.at(x - 1, 0).empty()) << "bar cells are contiguous";
            }
            joints.push_back(c.spriteIndex);
        }
        ASSERT_GE(joints.size(), 2u) << seed;
        ASSERT_LE(joints.size(), 3u) << seed;
        // The joints run left end, middle, right end, so the length decides the whole list.
        std::vector<int> expected = joints.size() == 2 ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3};
        EXPECT_EQ(joints, expected) << seed;
    }
}

TEST(ColourBlockRise, StartRowsAreTwoSettledRows) {
    eng::Random random(11);
    Board board;
    board.CreateInit(random);
    EXPECT_TRUE(board.rowHasColour(0));
    EXPECT_FALSE(board.rowHasColour(2));
}

// Columns 0 to 4 filled up to `top` in a checker of two colours; column 5 stays free for the piece. Groups
// need more cells than the board holds, so only the heights decide. After the rise the columns that the new
// bar does not hold up fall back.
Board stackUpTo(int top) {
    Tuning noClears;
    // The board has 6 * 11 = 66 slots, so a group would need 67 cells.
    noClears.MatchNum = xColumn * yRow + 1;
    Board board(noClears);
    for (int x = 0; x < xColumn - 1; ++x)
        for (int y = 0; y <= top; ++y)
            board.setSingle(x, y, (x + y) % 2 ? ItemColor::Blue : ItemColor::Yellow);
    return board;
}

Piece greenPair(int mode) {
    Piece pair = pieceShape(mode);
    for (auto& cell : pair.selectArray) cell.color = ItemColor::Green;
    return pair;
}

TEST(ColourBlockGameOver, TopRowEndsTheGameBeforeOrAfterTheRise) {
    struct Case {
        const char* name;
        int stackTop;
        int placeColumn;
        int placeRow;
        bool rose;
    } cases[] = {
        {"piece on the stack reaches row 10: no rise", 8, 0, 9, false},
        {"rise pushes row 9 into row 10", 9, xColumn - 1, 0, true},
    };
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            Board board = stackUpTo(c.stackTop);
            std::vector<Slot> placed = board.place(greenPair(2), c.placeColumn, c.placeRow);
            ASSERT_FALSE(placed.empty()) << c.name;
            eng::Random random(seed);
            TurnReport report = resolveTurn(board, placed, random);
            EXPECT_TRUE(report.gameOver) << c.name;
            EXPECT_EQ(report.rose, c.rose) << c.name;
            EXPECT_TRUE(report.row9Danger) << c.name;
        }
    }
}

TEST(ColourBlockGameOver, LowStackPlaysOnWithDangerMarks) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        // After the rise the stacks end at row 8 above the new bar and fall back to row 7
        // elsewhere, so none of them reaches row 9.
        Board board = stackUpTo(7);
        eng::Random random(seed);
        TurnReport report = resolveTurn(board, board.place(greenPair(2), xColumn - 1, 0), random);
        EXPECT_FALSE(report.gameOver);
        EXPECT_FALSE(report.row9Danger);
        ASSERT_FALSE(report.dangerColumns.empty()) << seed;
        for (int x : report.dangerColumns)
            EXPECT_FALSE(board.at(x, 0).empty()) << "column " << x << " is held up";
    }
}

TEST(ColourBlockLanding, PieceSlidesDownToTheLastRowItFits) {
    Board board = boardFrom({"......", "B.....", "BB...."});
    Piece square = pieceShape(5);
    // Column 0 is filled up to row 1, so the square stops at row 2 even though column 1 has one
    // more free slot. At column 5 its box would need a column 6.
    EXPECT_EQ(board.landingRow(square, 0, 8), std::optional<int>(2));
    EXPECT_EQ(board.landingRow(square, 2, 8), std::optional<int>(0));
    EXPECT_EQ(board.landingRow(square, 5, 8), std::nullopt) << "box off the board";
    // A hole may lie over a filled slot: mode 6 has holes at its lower left and upper right.
    Board low = boardFrom({"B....."});
    EXPECT_EQ(low.landingRow(pieceShape(6), 0, 8), std::optional<int>(0));
}

}  // namespace
}  // namespace colourblock::test
