/*
 * Pins down when one tile hides another and when a tile counts as free. The pairwise test is
 * checked first, for its distance bounds and its layer order, then the graph built from a tile
 * list, which answers by tile index and takes the current board as a separate array.
 */
#include "tilematch/rules/cover.h"

#include <gtest/gtest.h>

#include "tile_fixture.h"

namespace zapi {
namespace {

using testing::tileAt;

TEST(TileCover, AHigherTileCoversWithinBothInclusiveBounds) {
    struct Case {
        float dx, dy;
        bool covers;
    };
    // The second tile is the possible cover. An offset of exactly 62 across and 62.5 up still
    // covers, 62.01 or 62.51 no longer does.
    for (const Case& c :
         {Case{0, 0, true}, Case{62, 62.5f, true}, Case{-62, -62.5f, true}, Case{62.01f, 0, false},
          Case{0, 62.51f, false}, Case{84, 0, false}, Case{42, 48, true}})
        EXPECT_EQ(coversTile(tileAt(0, 0, 0), tileAt(1, c.dx, c.dy)), c.covers) << c.dx << "," << c.dy;
}

TEST(TileCover, OnlyHigherLayersCover) {
    EXPECT_FALSE(coversTile(tileAt(1, 0, 0), tileAt(1, 0, 0)));
    EXPECT_FALSE(coversTile(tileAt(2, 0, 0), tileAt(1, 0, 0)));
    EXPECT_TRUE(coversTile(tileAt(0, 0, 0), tileAt(3, 10, 10)));
}

TEST(TileCover, ATileIsFreeOnceEveryTileCoveringItHasLeftTheBoard) {
    // One bottom tile under two top tiles that each cover half of it.
    const std::vector<BoardTile> tiles{tileAt(0, 0, 0), tileAt(1, -42, 0), tileAt(1, 42, 0)};
    const CoverGraph graph(tiles);
    EXPECT_EQ(graph.coveredBy(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(graph.covering(1), (std::vector<int>{0}));
    std::vector<uint8_t> onBoard{1, 1, 1};
    EXPECT_FALSE(graph.isFree(0, onBoard));
    onBoard[1] = 0;
    EXPECT_FALSE(graph.isFree(0, onBoard));
    onBoard[2] = 0;
    EXPECT_TRUE(graph.isFree(0, onBoard));
    // Tile 1 has itself left the board by now and still counts as free, since no tile lies over
    // it.
    EXPECT_TRUE(graph.isFree(1, onBoard));
}

}  // namespace
}  // namespace zapi
