/*
 * Checks how cells with the same code are read back as jewels. Boards are built cell by cell,
 * jewelsOn groups the cells into pieces, getPoByConfig gives a drawing position, JewelBoard tracks
 * the ice that codes such as 22 carry, and queryMainBlock leads from a covered cell back to the
 * piece's top-left cell.
 */
#include "blockmodes/jewel/rules/jewel_board.h"

#include <gtest/gtest.h>

#include "tests/blockmodes/jewel/rules/jewel_fixture.h"

namespace {

using jewel_test::boardWith;

TEST(JewelBoard, ATwoByTwoJewelIsDrawnOnceAtTheCentreOfItsSquare) {
    const BlockStage stage = boardWith({{{3, 4}, 12}, {{3, 5}, 12}, {{4, 4}, 12}, {{4, 5}, 12}});
    const auto jewels = jewel::jewelsOn(stage);
    ASSERT_EQ(jewels.size(), 1u);
    EXPECT_EQ(jewels[0], (jewel::JewelPiece{{3, 4}, 2, 12}));
    // Cells are 82.5 wide and y falls as rows go down. A 2x2 piece at row 3, column 4 is centred
    // one whole cell past its corner, so x = 5 * 82.5 = 412.5 and y = -4 * 82.5 = -330, while a
    // plain cell's centre is only half a cell in.
    const eng::Vec2 at = jewel::getPoByConfig(3, 4, 12);
    EXPECT_FLOAT_EQ(at.x, 412.5f);
    EXPECT_FLOAT_EQ(at.y, -330.0f);
    // A placement asks for the plain cell centre.
    const eng::Vec2 cell = jewel::getPoByConfig(3, 4, BlockCode::Empty);
    EXPECT_FLOAT_EQ(cell.x, 371.25f);
    EXPECT_FLOAT_EQ(cell.y, -288.75f);
}

TEST(JewelBoard, OneByOneJewelsSideBySideAreTwoJewels) {
    EXPECT_EQ(jewel::jewelsOn(boardWith({{{0, 0}, 11}, {{0, 1}, 11}})).size(), 2u);
}

TEST(JewelBoard, EveryCellOfAnIcedJewelCarriesIce) {
    const jewel::JewelBoard board(
        boardWith({{{6, 6}, 22}, {{6, 7}, 22}, {{7, 6}, 22}, {{7, 7}, 22}, {{0, 0}, 11}}));
    EXPECT_EQ(board.iceCount(), 4);
    EXPECT_TRUE(board.iced(7, 7));
    EXPECT_FALSE(board.iced(0, 0));
    EXPECT_EQ(jewel::jewelsOn(board.stage()).size(), 2u);
}

TEST(JewelBoard, AnyCellOfAJewelFindsItsTopLeft) {
    const BlockStage stage = boardWith({{{2, 2}, 13},
                                        {{2, 3}, 13},
                                        {{2, 4}, 13},
                                        {{3, 2}, 13},
                                        {{3, 3}, 13},
                                        {{3, 4}, 13},
                                        {{4, 2}, 13},
                                        {{4, 3}, 13},
                                        {{4, 4}, 13}});
    for (int n = 2; n <= 4; ++n)
        for (int m = 2; m <= 4; ++m) EXPECT_EQ(jewel::queryMainBlock(stage, n, m, 13), (BlockCell{2, 2}));
}

}  // namespace
