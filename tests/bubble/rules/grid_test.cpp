// The grid model: geometry, position -> cell with both clamps, rings and disks, floods and support.
#include "bubble/rules/grid.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace bubble {
namespace {

using testing::BoardGame;
using G = Q5_07_MoTaVe_BoardGeometry;

TEST(BubbleGrid, GeometryFollowsTheBoardWidth) {
    EXPECT_NEAR(G::dia, 61.818f, 1e-3);
    EXPECT_NEAR(G::ballWidth, 71.818f, 1e-3);
    EXPECT_NEAR(G::ballOccupyX, 64.818f, 1e-3);
    EXPECT_NEAR(G::ballOccupyY, 56.133f, 1e-3);
    EXPECT_NEAR(G::nearLeftUpBallPos.x, -324.091f, 1e-3);
    EXPECT_NEAR(G::nearLeftUpBallPos.y, -30.909f, 1e-3);
    EXPECT_FLOAT_EQ(G::curSendSidePosX(true), 358);
    EXPECT_FLOAT_EQ(G::curSendSidePosX(false), 357);
}

TEST(BubbleGrid, RowsAlternateFullAndOffsetAndNumberCellsInOrder) {
    BoardGame g({"1", "1", "1", "1"});
    const auto& grid = g.rules.gridManager;
    ASSERT_EQ(grid.lineCount(), 5);  // four data rows and the empty row below
    EXPECT_EQ(grid.lineWidth(0), 11);
    EXPECT_EQ(grid.lineWidth(1), 10);
    EXPECT_EQ(grid.lineWidth(4), 11);
    EXPECT_EQ(grid.gridInfo[1][0].curInd, 11);
    EXPECT_EQ(grid.gridInfo[4][10].curInd, 52);
    EXPECT_NEAR(grid.gridInfo[1][0].posX - grid.gridInfo[0][0].posX, G::ballOccupyX / 2, 1e-3);
    for (int index : {0, 10, 11, 20, 21, 42, 52}) EXPECT_EQ(grid.getGridInfoByIndex(index).curInd, index);
}

struct PosCase {
    float x, y;
    bool canOut;
    int line, lie;
    bool outOfGrid;
};

class PositionToCell : public ::testing::TestWithParam<PosCase> {};

TEST_P(PositionToCell, RoundsAndClamps) {
    BoardGame g({"1 1 1", "1 1", "1", ". 1"});  // 4 data rows + the empty row: 5 rows
    const auto& grid = g.rules.gridManager;
    const auto& p = GetParam();
    float x0 = grid.gridInfo[0][0].posX, y0 = grid.gridInfo[0][0].posY;
    auto cell = grid.getGridInfoByPos({x0 + p.x * G::ballOccupyX, y0 - p.y * G::ballOccupyY}, p.canOut);
    EXPECT_EQ(cell.line, p.line);
    EXPECT_EQ(cell.lie, p.lie);
    EXPECT_EQ(cell.isOutOfGrid(), p.outOfGrid);
}

// x in pitches from the first cell of row 0 (offset rows start half a pitch right), y in rows below row 0.
INSTANTIATE_TEST_SUITE_P(
    BubbleGrid, PositionToCell,
    ::testing::Values(
        PosCase{0, 0, false, 0, 0, false}, PosCase{2.4f, 0.3f, false, 0, 2, false},
        PosCase{2.5f, 0, false, 0, 2, false},  // a half goes to the even column
        PosCase{3.5f, 0, false, 0, 4, false},
        PosCase{1, 0.5f, false, 0, 1, false},  // a half row goes to the even row
        PosCase{1, 1.5f, false, 2, 1, false}, PosCase{1.5f, 1, false, 1, 1, false},
        PosCase{0, -3, false, 0, 0, false},   // above the top row: row 0
        PosCase{-2, 0, false, 0, 0, false},   // left of the board: column 0
        PosCase{14, 0, false, 0, 10, false},  // right of a full row: its last cell
        PosCase{14, 1, false, 1, 9, false},   // an offset row ends one cell earlier
        PosCase{3, 8, false, 4, 3, false},    // below the layout: the last row
        PosCase{3, 8, true, 8, 3, true},      // ... or off the grid when allowed out
        // The column is read against the raw row's kind (odd: half a pitch in) before the clamp.
        PosCase{3, 9, false, 4, 2, false}, PosCase{-2, 0, true, 0, -2, true},
        PosCase{14, 0, true, 0, 14, true}));

TEST(BubbleGrid, RingOneListsNeighboursInRingOrder) {
    // Row 2 (full) cell 3: right, left, lower-left, upper-left, lower-right, upper-right.
    BoardGame g({"1 1 1 1 1 1", "2 3 4 5 6 1", "1 6 5 1 2 3", "4 5 2 3 1 6", "1 1 1 1 1 1"});
    auto rings = g.rules.gridManager.findBallInSideByIndex(g.cell(2, 3), 1);
    ASSERT_EQ(rings.size(), 1u);
    std::vector<std::string> ids;
    for (const auto& b : rings[1])
        ids.push_back(b->actuallyId + "@" + std::to_string(b->gridInfo.line) + "," +
                      std::to_string(b->gridInfo.lie));
    EXPECT_EQ(ids, (std::vector<std::string>{"2@2,4", "5@2,2", "2@3,2", "4@1,2", "3@3,3", "5@1,3"}));
}

TEST(BubbleGrid, RingOneAtTheTopAndLeftEdgesLacksTheMissingSides) {
    BoardGame g({"1 1 1", "1 1 1", "1 1 1", "1 1 1"});
    const auto& grid = g.rules.gridManager;
    EXPECT_EQ(grid.findBallInSideByIndex(g.cell(0, 1), 1)[1].size(), 4u);  // row 0: same row and below
    EXPECT_EQ(grid.findBallInSideByIndex(g.cell(2, 0), 1)[1].size(), 3u);  // left edge of a full row
}

TEST(BubbleGrid, RadiusTwoDiskWalksEighteenPositions) {
    BoardGame g({"1", "1", "1", "1", "1", "1", "1"});
    auto probes = g.rules.gridManager.findBallInSideByIndexToShowRange(g.cell(3, 5), 2);
    EXPECT_EQ(probes.size(), 18u);
    // Key 1 holds the six neighbours and the four cells two apart in the rows next to it.
    int row2 = 0, row4 = 0;
    for (int i = 0; i < 10; ++i) {
        row2 += probes[static_cast<size_t>(i)].line == 2;
        row4 += probes[static_cast<size_t>(i)].line == 4;
    }
    EXPECT_EQ(row2, 4);
    EXPECT_EQ(row4, 4);
    // A corner cell's disk reaches off the board, and those probes are kept without balls.
    auto corner = g.rules.gridManager.findBallInSideByIndexToShowRange(0, 2);
    EXPECT_EQ(corner.size(), 18u);
    EXPECT_TRUE(
        std::any_of(corner.begin(), corner.end(), [](const auto& p) { return p.line < 0 && !p.hasBall; }));
}

TEST(BubbleGrid, FloodPassesThroughMixesButNotOnToTheirOtherColour) {
    // 3 - 3&5 - 3 continues; from the mix the 5 balls are not reached.
    BoardGame g({"3 3&5 3 3 5 5", "5 5 . . . 5"});
    const auto& grid = g.rules.gridManager;
    auto start = grid.ballAt(0, 0);
    auto group = grid.findBallSamveInSideByIndex("3", {start}, {start}, {g.cell(0, 0)});
    std::vector<std::string> ids;
    for (const auto& b : group) ids.push_back(b->actuallyId);
    EXPECT_EQ(ids, (std::vector<std::string>{"3", "3&5", "3", "3"}));
}

TEST(BubbleGrid, ShotIntoTheLastRowAppendsAnEmptyRow) {
    BoardGame g({"1", "1", "1", "1"});
    auto& grid = g.rules.gridManager;
    ASSERT_EQ(grid.lineCount(), 5);
    grid.shootBallInGrid(grid.gridInfo[4][2].curInd);
    ASSERT_EQ(grid.lineCount(), 6);
    EXPECT_EQ(grid.lineWidth(5), 10);
    EXPECT_FALSE(grid.gridInfo[5][0].isNearLeft);
    EXPECT_EQ(grid.gridInfo[5][0].curInd, grid.gridInfo[4][10].curInd + 1);
    EXPECT_NEAR(grid.gridInfo[5][0].posY, grid.gridInfo[4][0].posY - G::ballOccupyY, 1e-3);
}

}  // namespace
}  // namespace bubble
