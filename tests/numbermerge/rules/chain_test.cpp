/*
 * Follows a board through group detection, merging and rising, and then checks the warning and
 * game-over rules. Boards are written as text rows and turned back into text for comparison. One
 * pass lists groups of equal neighbours and merges them, pieces below gaps then rise, and the
 * chain repeats until a pass merges nothing. Detection and rise are tested alone first, then the
 * whole chain with its score, coins and last merged cell.
 */
#include "numbermerge/rules/chain.h"

#include <gtest/gtest.h>

#include "tests/numbermerge/rules/board_rows.h"

namespace {

using merge::CellPos;
const merge::BoardGeometry kGeometry;

// Trailing empty rows are dropped so that expected boards stay short, while an empty row above an
// occupied one is kept. The result lists all five columns, unlike the input text, where cells left
// out at the end of a row count as empty.
std::vector<std::string> rowsOf(const merge::Board& board) {
    std::vector<std::string> rows;
    for (int r = 0; r < merge::kJudgeRows; ++r) {
        std::string line;
        for (int c = 0; c < merge::kCols; ++c) {
            const merge::Cell& cell = board.at(r, c);
            if (c) line += ' ';
            line += cell.occupied() ? std::to_string(cell.value) + (cell.coin ? "c" : "") : ".";
        }
        rows.push_back(line);
    }
    while (!rows.empty() && rows.back() == ". . . . .") rows.pop_back();
    return rows;
}

TEST(DetectionTest, ARowOfFourListsThreeAndLeavesTheFourthForALaterPass) {
    const merge::Board board = boardFromRows({"2 2 2 2 ."});
    const merge::DetectionPass pass = merge::detectGroups(board, std::nullopt);
    ASSERT_EQ(pass.groups.size(), 1u) << "the fourth is alone in this pass";
    EXPECT_EQ(pass.groups[0], (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 2}}));
}

TEST(DetectionTest, ASquareIsOneGroupOfFourAndAPlusIsAGroupOfFiveThatMergesNothing) {
    EXPECT_EQ(merge::detectGroups(boardFromRows({"4 4", "4 4"}), std::nullopt).groups.front().size(), 4u);
    merge::Board plus = boardFromRows({". 2 .", "2 2 2", ". 2 ."});
    EXPECT_EQ(merge::detectGroups(plus, std::nullopt).groups.front().size(), 5u);
    const merge::Board before = plus;
    // A group of five is detected but has no merge, so the chain stops after its first pass with
    // the board untouched.
    const merge::ChainOutcome outcome = merge::resolveChain(plus, CellPos{1, 1}, CellPos{1, 1}, kGeometry);
    EXPECT_EQ(outcome.merges, 0);
    EXPECT_EQ(outcome.passes, 1);
    EXPECT_EQ(plus, before);
}

TEST(DetectionTest, OnlyACellReachedByAProbeReportsTheLandedPiece) {
    const merge::Board board = boardFromRows({"2 .", "2 ."});
    EXPECT_TRUE(merge::detectGroups(board, CellPos{1, 0}).pieceClean);   // reached from the top cell
    EXPECT_FALSE(merge::detectGroups(board, CellPos{0, 0}).pieceClean);  // starts the group itself
    EXPECT_FALSE(merge::detectGroups(boardFromRows({"2 .", "4 ."}), CellPos{1, 0}).pieceClean);
}

TEST(RiseTest, PiecesBelowGapsRiseInScanOrder) {
    // In column 0 the 2 and the 8 each rise one row. In column 1 the 4 stays on top, the 2 moves
    // from row 2 to 1 and the 16 from row 4 to 2. That makes four rises.
    merge::Board board = boardFromRows({". 4", "2 .", "8 2", ". .", ". 16"});
    const auto rises = merge::planRise(board);
    ASSERT_EQ(rises.size(), 4u);
    EXPECT_EQ(rises[0].fromRow, 1);  // the upper piece of column 0 moves first
    merge::applyRise(board, rises);
    EXPECT_EQ(rowsOf(board), (std::vector<std::string>{"2 4 . . .", "8 2 . . .", ". 16 . . ."}));
}

TEST(RiseTest, TheOverflowRowDoesNotRise) {
    merge::Board board;
    // The cells above this piece are empty, so a rise would be planned if the overflow row took
    // part.
    board.at(merge::kOverflowRow, 0).value = 8;
    EXPECT_TRUE(merge::planRise(board).empty());
}

struct ChainCase {
    const char* what;
    std::vector<std::string> rows;
    CellPos landed;
    std::vector<std::string> after;
    int merges;
    int score;
};

TEST(ChainTest, ChainsRunUntilAPassMergesNothing) {
    // The score adds up the merged values. In the row of four, three 2s make 8 in column 1, the 8
    // below rises into column 0, and the two make 16: 8 + 16 = 24, with the fourth 2 left over.
    // The folding column makes 4, 8, 16 and 32, which is 60.
    const ChainCase cases[] = {
        {"a pair", {"2 . . . .", "2 . . . ."}, {1, 0}, {"4 . . . ."}, 1, 4},
        {"a pair, then the result with its neighbour",
         {"4 2 . . .", ". 2 . . ."},
         {1, 1},
         {". 8 . . ."},
         2,
         12},
        {"a row of four merges as three, then the rest",
         {"2 2 2 2 .", "8 . . . ."},
         {0, 3},
         {". 16 . 2 ."},
         2,
         24},
        {"a column that folds up pass by pass",
         {"16 . . . .", "8 . . . .", "4 . . . .", "2 . . . .", "2 . . . ."},
         {4, 0},
         {"32 . . . ."},
         4,
         60},
    };
    for (const ChainCase& c : cases) {
        merge::Board board = boardFromRows(c.rows);
        const merge::ChainOutcome outcome = merge::resolveChain(board, c.landed, c.landed, kGeometry);
        EXPECT_EQ(rowsOf(board), c.after) << c.what;
        EXPECT_EQ(outcome.merges, c.merges) << c.what;
        EXPECT_EQ(outcome.totals.score, c.score) << c.what;
    }
}

TEST(ChainTest, TheOverflowPieceJoinsTheEqualValueAbove) {
    // The landed 16 sits in row 7 under a 16 in row 6. Their 32 then has more 32s above and to its
    // right, so the test asks for at least one merge instead of an exact count.
    merge::Board board = boardFromRows({"2 4 8 16 32", "4 8 16 32 64", "2 4 8 16 32", "4 8 16 32 64",
                                        "2 4 8 16 32", "4 8 16 32 64", "2 4 8 16 32", ". . . 16 ."});
    const merge::ChainOutcome outcome = merge::resolveChain(board, CellPos{7, 3}, CellPos{7, 3}, kGeometry);
    EXPECT_GE(outcome.merges, 1);
    EXPECT_FALSE(board.at(merge::kOverflowRow, 3).occupied());
    EXPECT_TRUE(outcome.pieceClean);
}

TEST(ChainTest, CoinsOfMoversPayAndAPairTargetPaysItsOwn) {
    merge::Board pair = boardFromRows({"2c", "2c"});
    merge::ChainOutcome outcome = merge::resolveChain(pair, CellPos{1, 0}, CellPos{1, 0}, kGeometry);
    EXPECT_EQ(outcome.totals.coinPieces, 2);
    EXPECT_FALSE(pair.at(0, 0).coin);

    // Three in a row merge into the middle. Coins on the two outer cells would be paid, but the
    // middle one stays on the merged tile and is not counted. In a pair, the target's coin is paid
    // as well.
    merge::Board row = boardFromRows({"2 2c 2"});
    outcome = merge::resolveChain(row, CellPos{0, 2}, CellPos{0, 2}, kGeometry);
    EXPECT_EQ(outcome.totals.coinPieces, 0);  // the middle is the target and keeps its coin
    EXPECT_TRUE(row.at(0, 1).coin);
}

TEST(ChainTest, TheLastMergeIsWhatTheChainEndsWithInTheCellItsPieceRoseTo) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CellPos landed;
        int lastValue;
        CellPos lastCell;
        std::vector<std::string> after;
    };
    // The reported cell is where the merged tile rests after rising, not where it was made. In the
    // L, the 1024 is made at row 1, column 1, and rises to row 0 because the 256 above it has
    // moved away. Without a merge the value is 0 and the cell is {-1, -1}.
    const Case cases[] = {
        {"a pair, then the square beside it",
         {"512 512 . . .", "1024 . . . ."},
         {0, 1},
         2048,
         {0, 1},
         {". 2048 . . ."}},
        {"an L of three whose corner rises into the emptied top cell",
         {"2 256 . . .", "256 256 . . ."},
         {1, 1},
         1024,
         {0, 1},
         {"2 1024 . . ."}},
        {"the same with a piece left below the emptied cell",
         {"4 256 . . .", "256 256 . . .", "8 . . . ."},
         {1, 1},
         1024,
         {0, 1},
         {"4 1024 . . .", "8 . . . ."}},
        {"nothing merges", {"2 4 . . ."}, {0, 1}, 0, {-1, -1}, {"2 4 . . ."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        merge::Board board = boardFromRows(c.rows);
        const merge::ChainOutcome outcome = merge::resolveChain(board, c.landed, c.landed, kGeometry);
        EXPECT_EQ(rowsOf(board), c.after);
        EXPECT_EQ(outcome.lastValue, c.lastValue);
        EXPECT_EQ(outcome.lastCell, c.lastCell);
        if (c.lastValue > 0) {
            EXPECT_EQ(board.at(outcome.lastCell).value, c.lastValue) << "the rewarded tile";
        }
    }
}

TEST(LossTest, TheWarningStartsAtFiveEmptyCells) {
    merge::Board board;
    int filled = 0;
    for (int r = 0; r < merge::kRows; ++r)
        for (int c = 0; c < merge::kCols; ++c) board.at(r, c).value = 2 << ((r * merge::kCols + c) % 10);
    // Each round starts from the full board and clears cells from the top left, so the count runs
    // from 0 to 7 and crosses the limit: 5 empty cells still warn, 6 do not.
    for (int blanks = 0; blanks <= 7; ++blanks) {
        merge::Board b = board;
        for (int i = 0; i < blanks; ++i) b.at(i / merge::kCols, i % merge::kCols) = merge::Cell{};
        EXPECT_EQ(b.blankCount(), blanks);
        EXPECT_EQ(merge::lossWarning(b), blanks <= 5) << blanks << " empty";
        ++filled;
    }
}

TEST(LossTest, GameOverExactlyWhenFullAndNoBottomValueMatchesTheCard) {
    merge::Board full = boardFromRows({"2 4 8 16 32", "4 8 16 32 64", "2 4 8 16 32", "4 8 16 32 64",
                                       "2 4 8 16 32", "4 8 16 32 64", "2 4 8 16 32"});
    // A full board is lost only if the card in hand matches nothing in the bottom row, here 2 4 8
    // 16 32. A 64 higher up does not help, since the shot cannot reach it. One empty cell is
    // enough to keep the game going, whatever the card.
    EXPECT_TRUE(merge::isGameOver(full, 128));
    EXPECT_TRUE(merge::isGameOver(full, 64));  // row 6 holds no 64
    for (int card : {2, 4, 8, 16, 32}) EXPECT_FALSE(merge::isGameOver(full, card)) << card;
    full.at(0, 0) = merge::Cell{};
    EXPECT_FALSE(merge::isGameOver(full, 128));
}

}  // namespace
