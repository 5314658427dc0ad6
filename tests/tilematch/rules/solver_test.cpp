#include "tilematch/rules/solver.h"

#include <gtest/gtest.h>

#include "tile_fixture.h"

namespace zapi {
namespace {

using testing::tileAt;

// A column of tiles stacked straight on top of each other: only the top one is ever free.
std::vector<BoardTile> column(int height) {
    std::vector<BoardTile> tiles;
    for (int k = 0; k < height; ++k) tiles.push_back(tileAt(k, 0, 0));
    return tiles;
}

TEST(TileSolver, AWinningLineReplaysOnTheRealBar) {
    const CoverGraph graph(column(6));
    const std::vector<int> faces{0, 1, 0, 1, 0, 1};
    const auto result = solveDeal(graph, faces);
    ASSERT_TRUE(result.won);
    EXPECT_EQ(result.moves, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(replayWins(graph, faces, result.moves));
    EXPECT_EQ(leastBarPressure(graph, faces), 4);  // X Y X Y before the first triple
}

TEST(TileSolver, ADealThatFillsTheBarIsLost) {
    // Seven different kinds lie above their partners in one column: the seventh tap completes nothing.
    const CoverGraph graph(column(21));
    std::vector<int> faces;
    for (int round = 0; round < 3; ++round)
        for (int kind = 0; kind < 7; ++kind) faces.push_back(kind);
    const auto result = solveDeal(graph, faces);
    EXPECT_FALSE(result.won);
    EXPECT_FALSE(result.exhausted);
}

TEST(TileSolver, ReplaysRefuseCoveredTilesRepeatsAndUnfinishedBoards) {
    const CoverGraph graph(column(3));
    const std::vector<int> faces{0, 0, 0};
    EXPECT_TRUE(replayWins(graph, faces, {2, 1, 0}));
    EXPECT_FALSE(replayWins(graph, faces, {0, 1, 2}));  // the bottom tile is covered
    EXPECT_FALSE(replayWins(graph, faces, {2, 2, 1}));
    EXPECT_FALSE(replayWins(graph, faces, {2, 1}));
    EXPECT_FALSE(replayWins(graph, faces, {2, 1, 7}));
}

TEST(TileSolver, TheSearchGivesUpAtItsNodeLimit) {
    std::vector<BoardTile> tiles;
    for (int i = 0; i < 30; ++i) tiles.push_back(tileAt(0, 100.f * i, 0));
    std::vector<int> faces;
    for (int i = 0; i < 30; ++i) faces.push_back(i % 10);
    const auto result = solveDeal(CoverGraph(tiles), faces, {6, 1});
    EXPECT_FALSE(result.won);
    EXPECT_TRUE(result.exhausted);
}

}  // namespace
}  // namespace zapi
