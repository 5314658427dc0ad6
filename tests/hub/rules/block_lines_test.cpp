#include <gtest/gtest.h>

#include "hub/rules/block_check.h"
#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

class BlockLines : public ::testing::Test {
  protected:
    block_test::RulesState saved;
};

BlockStage nineGridWithTopLeftBoxAndRowZero() {
    return board({"#########", "###......", "###......", ".........", ".........", ".........", ".........",
                  ".........", "........."});
}

TEST_F(BlockLines, NineGridListsTheBoxBeforeTheRowAndSharesCells) {
    Q5_BLOCK_Check::isSudoku = true;
    const ::BlockLines lines = Q5_BLOCK_Check::getCanClearList(nineGridWithTopLeftBoxAndRowZero());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (BlockLine{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(lines[1].size(), 9u);
    EXPECT_EQ(lines[1].front(), (BlockCell{0, 0}));
    EXPECT_EQ(lines[1].back(), (BlockCell{0, 8}));
}

TEST_F(BlockLines, ClassicBoardIgnoresBoxes) {
    Q5_BLOCK_Check::isSudoku = false;
    BlockStage stage(10, 10);
    for (int n = 3; n < 6; ++n)
        for (int m = 3; m < 6; ++m) stage.at(n, m) = BlockCode::Block;
    EXPECT_TRUE(Q5_BLOCK_Check::getCanClearList(stage).empty());
}

TEST_F(BlockLines, OrderIsBoxesThenRowsThenColumns) {
    Q5_BLOCK_Check::isSudoku = true;
    // Box 8 (bottom right), rows 4 and 8, columns 0 and 7.
    BlockStage stage(9, 9);
    for (int k = 0; k < 9; ++k) {
        stage.at(4, k) = stage.at(8, k) = BlockCode::Block;
        stage.at(k, 0) = stage.at(k, 7) = BlockCode::Star;
    }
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
    BlockStage stage = board({GetParam().row, "..........", "..........", "..........", "..........",
                              "..........", "..........", "..........", "..........", ".........."});
    EXPECT_EQ(Q5_BLOCK_Check::getCanClearList(stage).size(), GetParam().full ? 1u : 0u);
}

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
    const BlockStage before = stage;
    const BlockItem square(1, 1, {{1, 1}, {1, 1}});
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
    EXPECT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(bar, {0, 8}, stage).size(), 1u);
    EXPECT_EQ(Q5_BLOCK_Check::checkClearNumAfterSet(bar, {-4, 40}, stage).size(), 1u);
    EXPECT_EQ(stage, before);
}

TEST_F(BlockLines, EmptyCellsAreOnlyMinusOne) {
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(board({".#0", "2..", "J*B"})), 3);
}

}  // namespace
