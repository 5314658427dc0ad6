/*
 * Checks which lines a board reports as complete, both as it stands and with a piece previewed on
 * it. Small drawn boards settle the order of the lines, which codes count as filled, and that a
 * preview leaves the board unchanged. Random boards are then compared with linesByCellWalk, a slow
 * and plain second reading of the same rules. The rules read the static flag isSudoku, so a test
 * sets it before asking for lines.
 */
#include <gtest/gtest.h>

#include "hub/rules/block_check.h"
#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

// Inside its tests the plain name BlockLines means this fixture, so the list type of the same name
// has to be written ::BlockLines there.
class BlockLines : public ::testing::Test {
  protected:
    // A new fixture object is made for each test, so the rules' static state is copied before the
    // body runs and put back afterwards, even when an ASSERT ends the body early.
    block_test::RulesState saved;
};

// Row 0 and the top left box overlap in (0,0) to (0,2), so 9 + 6 = 15 filled cells make two
// complete lines of nine.
BlockStage nineGridWithTopLeftBoxAndRowZero() {
    return board({"#########", "###......", "###......", ".........", ".........", ".........", ".........",
                  ".........", "........."});
}

TEST_F(BlockLines, NineGridListsTheBoxBeforeTheRowAndSharesCells) {
    Q5_BLOCK_Check::isSudoku = true;
    const ::BlockLines lines = Q5_BLOCK_Check::getCanClearList(nineGridWithTopLeftBoxAndRowZero());
    // ASSERT, not EXPECT: with fewer lines the indexing below would read past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (BlockLine{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(lines[1].size(), 9u);
    EXPECT_EQ(lines[1].front(), (BlockCell{0, 0}));
    EXPECT_EQ(lines[1].back(), (BlockCell{0, 8}));
}

TEST_F(BlockLines, ClassicBoardIgnoresBoxes) {
    Q5_BLOCK_Check::isSudoku = false;
    BlockStage stage(10, 10);
    // Rows and columns 3 to 5 are exactly the middle box of a nine-grid, so only the flag keeps it
    // out of the list.
    for (int n = 3; n < 6; ++n)
        for (int m = 3; m < 6; ++m) stage.at(n, m) = BlockCode::Block;
    EXPECT_TRUE(Q5_BLOCK_Check::getCanClearList(stage).empty());
}

TEST_F(BlockLines, OrderIsBoxesThenRowsThenColumns) {
    Q5_BLOCK_Check::isSudoku = true;
    // Box 8 (bottom right), rows 4 and 8, columns 0 and 7.
    BlockStage stage(9, 9);
    // Rows and columns cross, so some Blocks are overwritten by Stars: (4,0) is set to Block at k
    // = 0 and to Star at k = 4. Both codes are filled, so the rows stay complete.
    for (int k = 0; k < 9; ++k) {
        stage.at(4, k) = stage.at(8, k) = BlockCode::Block;
        stage.at(k, 0) = stage.at(k, 7) = BlockCode::Star;
    }
    // Column 7 and row 8 pass through this box. Turning their Stars into Blocks here leaves both
    // lines full.
    for (int n = 6; n < 9; ++n)
        for (int m = 6; m < 9; ++m) stage.at(n, m) = BlockCode::Block;
    const ::BlockLines lines = Q5_BLOCK_Check::getCanClearList(stage);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].front(), (BlockCell{6, 6}));  // box
    EXPECT_EQ(lines[1].front(), (BlockCell{4, 0}));  // row 4
    EXPECT_EQ(lines[2].front(), (BlockCell{8, 0}));  // row 8
    EXPECT_EQ(lines[3], (BlockLine{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}));
    EXPECT_EQ(lines[4].front(), (BlockCell{0, 7}));  // column 7
}

struct RowCase {
    const char* name;
    const char* row;
    bool full;
};

class BlockRowFilled : public ::testing::TestWithParam<RowCase> {};

TEST_P(BlockRowFilled, FilledTestDecidesTheRow) {
    Q5_BLOCK_Check::isSudoku = false;
    // The tested row is the top one and the other nine are empty, so no column can be full and the
    // answer is one line or none.
    BlockStage stage = board({GetParam().row, "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", ".........."});
    EXPECT_EQ(Q5_BLOCK_Check::getCanClearList(stage).size(), GetParam().full ? 1u : 0u);
}

// One cell that is not filled is enough to break a row: "ATwo" has nine blocks and a single 2, and
// gives 0 lines. Code 12, drawn as J, counts as filled.
INSTANTIATE_TEST_SUITE_P(Codes, BlockRowFilled,
                         ::testing::Values(RowCase{"Blocks", "##########", true},
                                           RowCase{"StarsBombsJewel", "#*B#J#####", true},
                                           RowCase{"AnEmptyCell", "#########.", false},
                                           RowCase{"ATwo", "####2#####", false},
                                           RowCase{"AZero", "0#########", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockLines, PreviewCountsTheDroppedCellsAndLeavesTheBoardAlone) {
    Q5_BLOCK_Check::isSudoku = false;
    BlockStage stage = board({"########..", "########..", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", ".........."});
    // Kept from before the first preview, so the last check would notice a drop that was written
    // in and not taken back.
    const BlockStage before = stage;
    const BlockItem square(1, 1, {{1, 1}, {1, 1}});
    // The square at {0, 8} fills columns 8 and 9 of rows 0 and 1 and completes both. At {1, 8} it
    // covers rows 1 and 2, so only row 1 is completed.
    EXPECT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(square, {0, 8}, stage).size(), 2u);
    EXPECT_EQ(Q5_BLOCK_Check::countClearAfterSet(square, {0, 8}, stage), 2);
    EXPECT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(square, {1, 8}, stage).size(), 1u);
    EXPECT_EQ(Q5_BLOCK_Check::countClearAfterSet(square, {5, 5}, stage), 0);
    EXPECT_EQ(stage, before);
}

TEST_F(BlockLines, PreviewOfABadOriginNeitherCrashesNorChangesTheBoard) {
    Q5_BLOCK_Check::isSudoku = false;
    BlockStage stage = board({"#########*", "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", ".........."});
    const BlockStage before = stage;
    const BlockItem bar(1, 1, {{1, 1, 1}});
    // Row 0 is already full, and a preview also reports lines that were complete before the drop.
    // The bar covers columns 8 to 10, of which 10 is off the board; with {-4, 40} no cell lands at
    // all, and the row is still counted.
    EXPECT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(bar, {0, 8}, stage).size(), 1u);
    EXPECT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(bar, {-4, 40}, stage).size(), 1u);
    EXPECT_EQ(stage, before);
}

TEST_F(BlockLines, EmptyCellsAreOnlyMinusOne) {
    // One '.' in the first row and two in the second make 3; the codes 0 and 2 are not counted as
    // empty.
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(board({".#0", "2..", "J*B"})), 3);
}

// The lines read cell by cell off a copy of the board with the drop written in: boxes (nine-grid only),
// rows from the top, columns from the left.
::BlockLines linesByCellWalk(BlockStage stage, const BlockItem& shape, BlockCell origin, bool boxes) {
    // The board is a by-value copy, so writing to it does not touch the caller's. Cells off the
    // board are skipped and the others overwrite whatever is there, so an origin where the piece
    // does not fit still has a defined result.
    for (const BlockOffset& cell : shape.cells()) {
        const int n = origin.n + cell.i, m = origin.m + cell.j;
        if (n >= 0 && n < stage.rows() && m >= 0 && m < stage.cols()) stage.at(n, m) = BlockCode::Block;
    }
    ::BlockLines lines;
    // Reads the board after the drop and appends in the order of the calls, so the order of the
    // three loops below is the order of the result.
    auto keepIfFull = [&](const BlockLine& line) {
        for (const BlockCell& c : line)
            if (!blockCodeFilled(stage.at(c.n, c.m))) return;
        lines.push_back(line);
    };
    // Boxes need at least nine rows and nine columns. On a 10x10 board they cover only the top
    // left 9x9 part; on 8x10 there are none, even with the flag on.
    if (boxes && stage.rows() >= 9 && stage.cols() >= 9) {
        for (int box = 0; box < 9; ++box) {
            BlockLine line;
            // box gives the corner and k the step inside it: box 5, k 7 is row 3 + 2 = 5 and
            // column 6 + 1 = 7.
            for (int k = 0; k < 9; ++k) line.push_back({box / 3 * 3 + k / 3, box % 3 * 3 + k % 3});
            keepIfFull(line);
        }
    }
    for (int n = 0; n < stage.rows(); ++n) {
        BlockLine line;
        for (int m = 0; m < stage.cols(); ++m) line.push_back({n, m});
        keepIfFull(line);
    }
    for (int m = 0; m < stage.cols(); ++m) {
        BlockLine line;
        for (int n = 0; n < stage.rows(); ++n) line.push_back({n, m});
        keepIfFull(line);
    }
    return lines;
}

struct LineWalkCase {
    const char* name;
    int rows, cols;
    bool nineGrid;
};

class BlockLinesAgainstCellWalk : public ::testing::TestWithParam<LineWalkCase> {
  protected:
    block_test::RulesState saved;
};

TEST_P(BlockLinesAgainstCellWalk, DropsOnRandomBoardsCompleteTheSameLinesInTheSameOrder) {
    const LineWalkCase& c = GetParam();
    Q5_BLOCK_Check::isSudoku = c.nineGrid;
    const std::vector<BlockMatrix> shapes = {{{1}},
                                             {{1, 1, 1, 1, 1}},
                                             {{1}, {1}, {1}, {1}},
                                             {{1, 1}, {1, 1}},
                                             {{0, 1, 1}, {1, 1, 0}},
                                             {{1, 0, 0}, {1, 1, 1}},
                                             {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    // Mostly filled boards so lines complete often; the odd codes are neither filled nor empty.
    const int codes[] = {BlockCode::Empty,
                         BlockCode::Block,
                         BlockCode::Block,
                         BlockCode::Block,
                         BlockCode::Block,
                         BlockCode::Star,
                         BlockCode::Bomb,
                         12,
                         0,
                         2};
    // The seed depends on size and flag, so a failing round can be repeated and the boards differ
    // between cases: 10x10 gives 320 without boxes and 327 with them.
    eng::Random random(static_cast<uint64_t>(c.rows * 31 + c.cols + (c.nineGrid ? 7 : 0)));
    for (int round = 0; round < 400; ++round) {
        BlockStage stage(c.rows, c.cols);
        // This is the chance of a gap on top of the one Empty among the ten codes, so a round with
        // gaps near 0 still has some holes.
        const float gaps = random.rangeF(0.0f, 0.25f);
        for (int n = 0; n < c.rows; ++n)
            for (int m = 0; m < c.cols; ++m)
                stage.at(n, m) = random.chance(gaps)
                                     ? BlockCode::Empty
                                     : codes[random.range(0, static_cast<int>(std::size(codes)))];
        const BlockItem shape(1, 1, shapes[static_cast<size_t>(round) % shapes.size()]);
        // Origins start two cells outside the top and left edges and reach the far ones, so some
        // pieces hang over an edge or miss the board.
        const BlockCell origin{random.range(-2, c.rows + 1), random.range(-2, c.cols + 1)};
        const ::BlockLines expected = linesByCellWalk(stage, shape, origin, c.nineGrid);
        ASSERT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(shape, origin, stage), expected)
            << "round " << round << " origin " << origin.n << "," << origin.m;
        ASSERT_EQ(Q5_BLOCK_Check::countClearAfterSet(shape, origin, stage), static_cast<int>(expected.size()))
            << "round " << round;
        // The default BlockItem stands for no drop, so the walk reads the board as it is.
        ASSERT_EQ(Q5_BLOCK_Check::getCanClearList(stage),
                  linesByCellWalk(stage, BlockItem(), {0, 0}, c.nineGrid))
            << "round " << round;
    }
}

// The 7x4 board would show rows and columns being mixed up, which a square board can hide.
INSTANTIATE_TEST_SUITE_P(Boards, BlockLinesAgainstCellWalk,
                         ::testing::Values(LineWalkCase{"Classic10x10", 10, 10, false},
                                           LineWalkCase{"NineGrid9x9", 9, 9, true},
                                           LineWalkCase{"NineGrid10x10", 10, 10, true},
                                           LineWalkCase{"Plain9x9", 9, 9, false},
                                           LineWalkCase{"Narrow7x4", 7, 4, false},
                                           LineWalkCase{"NineGridTooSmallForBoxes8x10", 8, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
