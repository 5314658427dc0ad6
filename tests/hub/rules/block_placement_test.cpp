/*
 * Checks where a piece may be put: at one given origin, anywhere on a board, and for a whole tray
 * with or without rotation. The single-origin check is first settled on small boards, then serves
 * as the reference for the searches over random boards. The tray test also loads a small
 * catalogue, so its fixture saves and restores the rules' static state.
 */
#include <gtest/gtest.h>

#include "hub/rules/block_check.h"
#include "tests/hub/rules/block_test_support.h"

using block_test::board;
using block_test::emptyBoard;

namespace {

struct PlacementCase {
    const char* name;
    BlockMatrix matrix;
    BlockCell origin;
    // No value means the piece does not fit. An empty line means that it fits and covers nothing,
    // and the comparison keeps the two apart.
    std::optional<BlockLine> covered;
};

class BlockPlacement : public ::testing::TestWithParam<PlacementCase> {};

// The origin is where the top left corner of the matrix goes, whether that entry is 1 or 0. A bar
// of three at {9, 8} would need column 10, while at {9, 7} it ends on column 9.
TEST_P(BlockPlacement, CoversTheExpectedCellsOrNothing) {
    const PlacementCase& c = GetParam();
    const BlockItem shape(1, 1, c.matrix);
    EXPECT_EQ(Q5_BLOCK_Check::checkBlockCanSetNM(shape, c.origin, emptyBoard(10)), c.covered);
}

// Only cells with a 1 have to be on the board. In "ZeroCellsMayHangOff" the zero column lies at -1
// and the ones land on column 0, giving (0,0) and (1,0).
INSTANTIATE_TEST_SUITE_P(
    EmptyTenByTen, BlockPlacement,
    ::testing::Values(
        PlacementCase{"BarOffTheRightEdge", {{1, 1, 1}}, {9, 8}, std::nullopt},
        PlacementCase{"BarOnTheLastCells", {{1, 1, 1}}, {9, 7}, BlockLine{{9, 7}, {9, 8}, {9, 9}}},
        PlacementCase{"CellOffTheLeftEdge", {{0, 1}, {1, 1}}, {0, -1}, std::nullopt},
        PlacementCase{"ZeroCellsMayHangOff", {{0, 1}, {0, 1}}, {0, -1}, BlockLine{{0, 0}, {1, 0}}},
        PlacementCase{"OffTheBottom", {{1}, {1}}, {9, 0}, std::nullopt},
        PlacementCase{"AboveTheTop", {{1}}, {-1, 0}, std::nullopt},
        PlacementCase{"NoCellsFitsAnywhere", {{0, 0}}, {-5, 20}, BlockLine{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockPlacementBoard, OnlyEmptyCellsTakeAPiece) {
    const BlockItem bar(1, 1, {{1, 1}});
    // 0 and 2 are not filled, but not empty either.
    const BlockStage stage = board({"#.0", "..2", "..."});
    // The three refusals each have one free cell and one taken cell, holding #, 0 and 2 in turn.
    // Only {1, 0} has two empty cells.
    EXPECT_FALSE(Q5_BLOCK_Check::checkBlockCanSetNM(bar, {0, 0}, stage));
    EXPECT_FALSE(Q5_BLOCK_Check::checkBlockCanSetNM(bar, {0, 1}, stage));
    EXPECT_FALSE(Q5_BLOCK_Check::checkBlockCanSetNM(bar, {1, 1}, stage));
    EXPECT_TRUE(Q5_BLOCK_Check::checkBlockCanSetNM(bar, {1, 0}, stage));
}

TEST(BlockPlacementBoard, FitsAnywhereFindsTheOnlyGap) {
    const BlockItem square(1, 1, {{1, 1}, {1, 1}});
    BlockStage stage(10, 10, BlockCode::Block);
    EXPECT_FALSE(Q5_BLOCK_Check::checkBlockCanSet(square, stage));
    // Three of the four cells are open, so a search that missed one cell of the square would
    // already answer yes here.
    stage.at(8, 8) = stage.at(8, 9) = stage.at(9, 8) = BlockCode::Empty;
    EXPECT_FALSE(Q5_BLOCK_Check::checkBlockCanSet(square, stage));
    stage.at(9, 9) = BlockCode::Empty;
    EXPECT_TRUE(Q5_BLOCK_Check::checkBlockCanSet(square, stage));
    EXPECT_EQ(Q5_BLOCK_Check::getCanSetNum(square, stage), (std::vector<BlockCell>{{8, 8}}));
}

TEST(BlockPlacementBoard, OriginsListIsRowMajorAndKeepsTheExtraOriginOfATrailingZeroColumn) {
    const BlockStage stage = emptyBoard(3);
    const BlockItem tight(1, 1, {{1, 1}});
    // The bound allows m up to 3 - 2 + 1 = 2, but there the second 1 would be on column 3, so each
    // row yields only columns 0 and 1.
    EXPECT_EQ(Q5_BLOCK_Check::getCanSetNum(tight, stage),
              (std::vector<BlockCell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // The bound m <= W - w + 1 lets a matrix whose last column is all 0 reach one column further.
    const BlockItem trailing(1, 1, {{1, 0}});
    // At m = 2 the 1 is on the last column and the 0 hangs off, so all three columns work in each
    // of the three rows.
    EXPECT_EQ(Q5_BLOCK_Check::getCanSetNum(trailing, stage).size(), 9u);
    // A leading zero column never reaches column 0: origins are not negative.
    const BlockItem leading(1, 1, {{0, 1}});
    EXPECT_EQ(Q5_BLOCK_Check::getCanSetNum(leading, stage),
              (std::vector<BlockCell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
}

TEST(BlockPlacementBoard, BitboardAgreesWithTheCellWalkOnRandomBoards) {
    const std::vector<BlockMatrix> shapes = {{{1}},
                                             {{1, 1, 1, 1, 1}},
                                             {{1}, {1}, {1}, {1}, {1}},
                                             {{1, 0, 0}, {1, 0, 0}, {1, 1, 1}},
                                             {{0, 1, 1}, {1, 1, 0}},
                                             {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
                                             {{0, 1}, {0, 1}},
                                             {{1, 0}, {0, 0}}};
    eng::Random random(7);
    for (int round = 0; round < 300; ++round) {
        const int side = round % 2 ? 10 : 9;
        BlockStage stage(side, side);
        const float density = random.rangeF(0.2f, 0.9f);
        // About one taken cell in ten holds 2, which is not filled but still blocks a piece. A
        // search that tested for filled cells only would differ from the walk.
        for (int n = 0; n < side; ++n)
            for (int m = 0; m < side; ++m)
                if (random.chance(density)) stage.at(n, m) = random.chance(0.9f) ? BlockCode::Block : 2;
        for (const BlockMatrix& matrix : shapes) {
            const BlockItem shape(1, 1, matrix);
            std::vector<BlockCell> walked;
            // Walks row by row with the same bound as the list, so the order of the origins is
            // compared as well as the set.
            for (int n = 0; n < side; ++n)
                for (int m = 0; m < side; ++m)
                    if (n <= side - shape.height() + 1 && m <= side - shape.width() + 1 &&
                        Q5_BLOCK_Check::checkBlockCanSetNM(shape, {n, m}, stage))
                        walked.push_back({n, m});
            ASSERT_EQ(Q5_BLOCK_Check::getCanSetNum(shape, stage), walked) << "round " << round;
            ASSERT_EQ(Q5_BLOCK_Check::checkBlockCanSet(shape, stage), !walked.empty()) << "round " << round;
        }
    }
}

class BlockAnyFits : public ::testing::Test {
  protected:
    // Built before SetUp runs, so it holds the catalogue from before the one loaded there.
    block_test::RulesState saved;
    void SetUp() override {
        // Ids 2 and 3 are the same bar lying and standing, and share type 6. Ids 1 and 4 look the
        // same when turned and are marked so. If loading fails, the ASSERT keeps the test body
        // from running.
        ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(block_test::catalogueJson({{1, 3, "[[1]]", true},
                                                                             {2, 6, "[[1,1,1]]"},
                                                                             {3, 6, "[[1],[1],[1]]"},
                                                                             {4, 4, "[[1,1],[1,1]]", true}}),
                                                  false));
    }
};

TEST_F(BlockAnyFits, ARotationCountsOnlyWhenAskedFor) {
    // Only a vertical gap of three is left.
    BlockStage stage(10, 10, BlockCode::Block);
    stage.at(2, 5) = stage.at(3, 5) = stage.at(4, 5) = BlockCode::Empty;
    const BlockItem* horizontal = Q5_BLOCK_Check::getBlockById(2);
    const BlockItem* square = Q5_BLOCK_Check::getBlockById(4);
    // The null entry is part of the test: a tray may have an empty slot, and the check has to pass
    // over it.
    const std::vector<const BlockItem*> tray = {horizontal, square, nullptr};
    // The gap is one column wide, so neither the lying bar nor the square fits. With rotation
    // allowed, the standing bar does.
    EXPECT_FALSE(Q5_BLOCK_Check::checkAnyCanSet(tray, stage, false));
    EXPECT_TRUE(Q5_BLOCK_Check::checkAnyCanSet(tray, stage, true));
    // Splits the gap into the single cells (2,5) and (4,5), so a bar fits in neither direction and
    // the earlier yes must have come from the gap.
    stage.at(3, 5) = BlockCode::Block;
    EXPECT_FALSE(Q5_BLOCK_Check::checkAnyCanSet(tray, stage, true));
}

}  // namespace
