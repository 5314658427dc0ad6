/*
 * Checks the board's rules on small positions: fall times, colour groups, gravity, clearing chains
 * and whole turns. Boards are drawn as text rows from top to bottom, so the last string is row 0;
 * rowsOf gives the same form back, with capitals for single cells and small letters for cells of a
 * bar. Slots are written {x, y}. The gravity tests drop or settle the board directly, the chain
 * tests add clearing through runChains, and the turn tests place a piece and pass the slots that
 * place returned to resolveTurn.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "colourblock/rules/turn.h"

namespace colourblock::test {
namespace {

TEST(ColourBlockFallTime, FactorDependsOnTheDistance) {
    const Tuning t;
    // The time is not a steady climb: the table fits 0.3 s a row up to two rows, 0.2 s for three
    // and four, and 0.1 s from five on. So five rows (0.5 s) take less time than four (0.8 s).
    const std::pair<int, float> table[] = {{0, 0.0f}, {1, 0.3f}, {2, 0.6f}, {3, 0.6f},
                                           {4, 0.8f}, {5, 0.5f}, {10, 1.0f}};
    for (auto [rows, seconds] : table) EXPECT_NEAR(fallTime(t, rows), seconds, 1e-5f) << rows << " rows";
}

struct GroupCase {
    const char* name;
    std::vector<std::string> rows;
    Slot start;
    size_t size;
};

TEST(ColourBlockGroups, ConnectedSameColourCellsOnly) {
    // The start cell counts itself, which is why a lone cell gives 1 while an empty slot gives 0.
    const GroupCase cases[] = {
        {"pair", {"BB...."}, {0, 0}, 2},
        {"corner", {"B.....", "BB...."}, {1, 0}, 3},
        {"other colour stops it", {"BY....", "BBY..."}, {0, 0}, 3},
        {"diagonal does not join", {".B....", "B....."}, {0, 0}, 1},
        {"empty slot has no group", {"B....."}, {3, 0}, 0},
    };
    for (const auto& c : cases) {
        Board board = boardFrom(c.rows);
        EXPECT_EQ(board.groupAt(c.start.x, c.start.y).size(), c.size) << c.name;
    }
}

// The view clears a group's cells one after another in the order the search finds them: the start cell's
// left, right, upper and lower neighbours, the start cell, then outwards from each listed cell in turn.
TEST(ColourBlockGroups, CellsComeInSearchOrder) {
    // In the ring, start (1, 0) has no blue cell above it and the board's edge below, so its list
    // opens with left, right and itself. The two sides then climb in turn, and (1, 2) comes last,
    // reached from (0, 2) and listed once although (2, 2) touches it too.
    const struct {
        const char* name;
        std::vector<std::string> rows;
        Slot start;
        std::vector<Slot> order;
    } cases[] = {
        {"ring",
         {"BBB...", "B.B...", "BBB..."},
         {1, 0},
         {{0, 0}, {2, 0}, {1, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}, {1, 2}}},
        {"cross with a tail",
         {".B....", "BBBB..", ".B.B.."},
         {1, 1},
         {{0, 1}, {2, 1}, {1, 2}, {1, 0}, {1, 1}, {3, 1}, {3, 0}}},
    };
    for (const auto& c : cases) {
        Board board = boardFrom(c.rows);
        EXPECT_EQ(board.groupAt(c.start.x, c.start.y), c.order) << c.name;
    }
}

struct SettleCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

TEST(ColourBlockGravity, SingleCellsFallOntoWhatIsBelow) {
    const SettleCase cases[] = {
        {"falls to the floor", {"BR....", "......", "......"}, {"......", "......", "BR...."}},
        {"lands on a cell", {"B.....", "......", "Y....."}, {"......", "B.....", "Y....."}},
        {"stack falls together", {"B.....", "Y.....", "......"}, {"......", "B.....", "Y....."}},
    };
    for (const auto& c : cases) {
        Board board = boardFrom(c.before);
        settle(board);
        EXPECT_EQ(rowsOf(board, 3), c.after) << c.name;
    }
}

TEST(ColourBlockGravity, BarFallsWholeUntilOneCellRests) {
    Board board = boardFrom({"......", "......", ".B...."});
    // The bar covers columns 0 and 1 of row 2. It falls one row, 0.3 s, until its right cell meets
    // the blue one; the left cell then hangs over a free slot, and the second drop reports that
    // nothing moved.
    ASSERT_GE(addRowBar(board, 0, 2, "GR"), 0);
    EXPECT_TRUE(board.DropColorWithArray());
    EXPECT_NEAR(board.dropTime(), 0.3f, 1e-5f);
    EXPECT_EQ(rowsOf(board, 3), (std::vector<std::string>{"......", "gr....", ".B...."}));
    EXPECT_FALSE(board.DropColorWithArray());
}

// Broken bars are forgotten when a bar is added; the bars left must still move as wholes.
TEST(ColourBlockGravity, BarsStayWholeAfterABrokenBarIsForgotten) {
    Board board;
    ASSERT_GE(addRowBar(board, 0, 0, "YR"), 0);
    ASSERT_GE(addRowBar(board, 3, 2, "GB"), 0);
    ASSERT_TRUE(board.CleaerColor(0, 0));  // breaks the first bar
    // Adding this bar drops the broken one from the list, which can shift the places of later
    // bars. Cells that still pointed at the old places would fall apart in settle; here "bg" must
    // stay level, held up by the green cell in column 3 alone.
    ASSERT_GE(addRowBar(board, 2, 4, "BG"), 0);
    EXPECT_EQ(board.bars().size(), 2u);
    settle(board);
    EXPECT_EQ(rowsOf(board, 3), (std::vector<std::string>{"......", "..bg..", ".R.gb."}));
}

TEST(ColourBlockChains, ScanStartsOnlyAtSingleCells) {
    Board barsOnly;
    ASSERT_GE(addRowBar(barsOnly, 0, 0, "BBB"), 0);
    TurnReport report;
    runChains(barsOnly, report);
    EXPECT_EQ(report.lianJiNum, 0);
    EXPECT_EQ(rowsOf(barsOnly, 1), std::vector<std::string>{"bbb..."});

    // A single cell reaches into the bar: the group clears, the bar breaks and its rest is a single cell.
    Board mixed = boardFrom({"B.....", "......"});
    // The single blue cell at (0, 1) and the bar's two blue ones make a group of three, worth 6
    // points, or 2 a cell. The yellow cell left over turns from small to capital letter in the
    // drawing.
    ASSERT_GE(addRowBar(mixed, 0, 0, "BBY"), 0);
    runChains(mixed, report);
    EXPECT_EQ(report.lianJiNum, 1);
    EXPECT_EQ(report.points, 6);
    EXPECT_EQ(rowsOf(mixed, 2), (std::vector<std::string>{"......", "..Y..."}));
}

TEST(ColourBlockChains, CellsThatFallIntoAGroupClearNext) {
    // The yellow pair at (1, 1) joins the two yellow cells of column 0, so four clear. The green
    // cell above them then falls to (0, 0) beside two more, and three clear: 8 + 6 = 14 points.
    // That uses up all seven cells, so the bar from the rise has no old cell to match.
    Board board = boardFrom({"G.....", "Y.....", "YGG..."});
    Piece pair = pieceShape(1);
    for (auto& c : pair.selectArray) c.color = ItemColor::Yellow;
    std::vector<Slot> placed = board.place(pair, 1, 1);
    ASSERT_EQ(placed.size(), 2u);
    eng::Random random(3);
    TurnReport report = resolveTurn(board, placed, random);
    EXPECT_EQ(report.groupSizes, (std::vector<int>{4, 3}));
    EXPECT_EQ(report.lianJiNum, 2);
    EXPECT_EQ(report.points, 14);
    EXPECT_TRUE(report.rose);
    EXPECT_FALSE(report.gameOver);
}

TEST(ColourBlockTurn, SecondPlacedCellCanStartTheGroup) {
    Board board = boardFrom({"...RR."});
    Piece pair = pieceShape(1);
    // The first placed cell has no blue neighbour, so the clear has to be found from the second
    // one, red at (2, 0), next to the reds in columns 3 and 4.
    pair.at(0, 0).color = ItemColor::Blue;
    pair.at(1, 0).color = ItemColor::Red;
    std::vector<Slot> placed = board.place(pair, 1, 0);
    eng::Random random(5);
    TurnReport report = resolveTurn(board, placed, random);
    ASSERT_FALSE(report.groupSizes.empty());
    EXPECT_EQ(report.groupSizes.front(), 3);
    // The blue cell of the broken piece is a single cell now, above or beside the new bar.
    bool blueSingle = false;
    // The rise lifts the blue cell to row 1, and it drops back to row 0 if the new bar leaves
    // column 1 free. Both rows are searched because the seed decides which happens.
    for (int y = 0; y < 2; ++y)
        blueSingle |= board.at(1, y).type == ColorItemType::Normal && board.at(1, y).color == ItemColor::Blue;
    EXPECT_TRUE(blueSingle);
}

TEST(ColourBlockTurn, TwoPlacedCellsNeedThirdToClear) {
    Board board = boardFrom({"....R."});
    Piece pair = pieceShape(1);
    for (auto& c : pair.selectArray) c.color = ItemColor::Green;
    eng::Random random(1);
    TurnReport report = resolveTurn(board, board.place(pair, 0, 0), random);
    EXPECT_EQ(report.lianJiNum, 0);
    EXPECT_EQ(report.points, 0);
}

}  // namespace
}  // namespace colourblock::test
