/*
 * Checks three board rules: how far each filled cell drops in its column, how many non-empty
 * neighbours a cell has, and where a bomb may land. Boards are drawn as strings of one-character
 * codes or filled cell by cell. The bomb tests build on the neighbour count and also need a loaded
 * catalogue and a seeded random source, which their fixture sets up first.
 */
#include <gtest/gtest.h>

#include <set>

#include "hub/rules/block_check.h"
#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

struct FallCase {
    const char* name;
    std::vector<std::string_view> column;  // top to bottom, one code a row
    std::vector<int> fall;
};

class BlockFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(BlockFall, FilledCellsFallByTheOpenCellsBelowThem) {
    // Each code becomes its own 1x1 board, whose only row is stacked into a one-column stage.
    std::vector<std::vector<int>> rows;
    for (std::string_view code : GetParam().column) rows.push_back(board({code}).toRows()[0]);
    const BlockStage fall = Q5_BLOCK_Check::getMoveObj(BlockStage::fromRows(rows));
    std::vector<int> got;
    for (int n = 0; n < fall.rows(); ++n) got.push_back(fall.at(n, 0));
    EXPECT_EQ(got, GetParam().fall);
}

// In the first case the top block has two open cells below it and falls 2, the lower one falls 1.
// Codes 2 and 0 count as open here, so B and J fall by the same amounts.
INSTANTIATE_TEST_SUITE_P(Columns, BlockFall,
                         ::testing::Values(FallCase{"BlockGapBlockGap", {"#", ".", "#", "."}, {2, 0, 1, 0}},
                                           FallCase{"PackedStays", {".", ".", "#", "*"}, {0, 0, 0, 0}},
                                           FallCase{
                                               "OtherCodesAreNotSolid", {"B", "2", "J", "0"}, {2, 0, 1, 0}},
                                           FallCase{"EmptyColumn", {".", ".", "."}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockNeighbours, CountsOnlyOnBoardCellsThatAreNotEmpty) {
    const BlockStage stage = board({"#.2", "...", "..#"});
    EXPECT_EQ(Q5_BLOCK_Check::checkCubeRoundNum(0, 1, stage), 2);  // block left, 2 right
    EXPECT_EQ(Q5_BLOCK_Check::checkCubeRoundNum(1, 1, stage), 0);
    EXPECT_EQ(Q5_BLOCK_Check::checkCubeRoundNum(2, 1, stage), 1);
    // The cell's own block is not counted, and a position off the board gives 0.
    EXPECT_EQ(Q5_BLOCK_Check::checkCubeRoundNum(0, 0, stage), 0);
    EXPECT_EQ(Q5_BLOCK_Check::checkCubeRoundNum(5, 5, stage), 0);
}

class BlockBomb : public ::testing::Test {
  protected:
    block_test::RulesState saved;
    void SetUp() override {
        ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(block_test::catalogueJson({{1, 3, "[[1]]", true}}), false));
        eng::random().seed(11);
    }
};

TEST_F(BlockBomb, LandsNextToABlockWhereItCompletesNoLine) {
    // Row 0 lacks only [0,9]; the only other spots touching a block are around [5,5].
    BlockStage stage(10, 10);
    for (int m = 0; m < 9; ++m) stage.at(0, m) = BlockCode::Block;
    stage.at(5, 5) = BlockCode::Block;
    std::set<std::pair<int, int>> seen;
    // [0,9] touches the block at [0,8] but would complete row 0, so it must not come up. 200 draws
    // leave ample room to see the 13 allowed spots, and the fixed seed makes the outcome
    // repeatable.
    for (int draw = 0; draw < 200; ++draw) {
        const auto spot = Q5_BLOCK_Check::getBombPlaceNM(stage);
        ASSERT_TRUE(spot);
        ASSERT_EQ(stage.at(spot->n, spot->m), BlockCode::Empty);
        ASSERT_GT(Q5_BLOCK_Check::checkCubeRoundNum(spot->n, spot->m, stage), 0);
        ASSERT_NE(*spot, (BlockCell{0, 9}));
        seen.insert({spot->n, spot->m});
    }
    // Row 1 under the blocks and the four cells round [5,5] all come up.
    EXPECT_EQ(seen.size(), 9u + 4u);
}

TEST_F(BlockBomb, NothingWhenEverySpotWouldCompleteALine) {
    BlockStage stage(10, 10, BlockCode::Block);
    // Filling the one gap would complete row 3 and column 4; on the empty board further down no
    // cell has a neighbour.
    stage.at(3, 4) = BlockCode::Empty;
    EXPECT_FALSE(Q5_BLOCK_Check::getBombPlaceNM(stage));
    EXPECT_FALSE(Q5_BLOCK_Check::getBombPlaceNM(BlockStage(10, 10)));
}

TEST_F(BlockBomb, NoCatalogueMeansNoBombAndALogLine) {
    Q5_BLOCK_Check::typeBlockList.clear();
    block_test::LogCapture log;
    EXPECT_FALSE(Q5_BLOCK_Check::getBombPlaceNM(board({"#.", ".."})));
    EXPECT_TRUE(log.contains("no bomb"));
}

}  // namespace
