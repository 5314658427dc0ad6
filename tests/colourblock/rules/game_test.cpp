/*
 * Checks the game around the board: what is stored when it ends, how a restart draws, and how the
 * pieces on offer are used up. Each test drives a Game directly, with a seeded random source where
 * pieces or rows are drawn.
 */
#include "colourblock/rules/game.h"

#include <gtest/gtest.h>

namespace colourblock {
namespace {

TEST(ColourBlockGame, GameOverStoresZeroAndKeepsTheBest) {
    Game game;
    game.currentScore = 120;
    game.topScore = 80;
    // The final score 120 beats the old best of 80, so it becomes the stored best while the
    // running score is stored as 0.
    StoredScores stored = game.gameOver();
    EXPECT_EQ(stored.CurrentScore, 0);
    EXPECT_EQ(stored.TopScore, 120);
    EXPECT_TRUE(game.select.empty());
}

TEST(ColourBlockGame, RestartDrawsForScoreZero) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random random(seed);
        Game game;
        game.currentScore = 900;  // a high final score would give four-cell, two-coloured pieces
        game.restart(random);
        EXPECT_EQ(game.currentScore, 0);
        ASSERT_EQ(game.select.size(), 3u);
        for (const auto& piece : game.select) {
            EXPECT_LE(piece.mode, 2) << seed;
            // Modes 1 and 2 have two cells and no holes, so comparing the first two entries covers
            // the whole piece.
            EXPECT_EQ(piece.selectArray[0].color, piece.selectArray[1].color) << seed;
        }
        EXPECT_TRUE(game.board.rowHasColour(0));
    }
}

TEST(ColourBlockGame, PlayingUsesAPieceAndRefillsWhenEmpty) {
    eng::Random random(12);
    Game game;
    game.start(random);
    EXPECT_FALSE(game.play(7, 0, 9, random)) << "no such piece";
    for (int turn = 0; turn < 3; ++turn) {
        const Piece& piece = game.select.front();
        std::optional<int> row;
        int x = 0;
        // The search starts with the piece's box touching the top row. The loop adds one to x even
        // after a row is found, so the column that fits is x - 1.
        for (; x < xColumn && !row; ++x) row = game.board.landingRow(piece, x, yRow - piece.h);
        ASSERT_TRUE(row);
        ASSERT_TRUE(game.play(0, x - 1, *row, random));
    }
    EXPECT_EQ(game.select.size(), 3u) << "the emptied select area refills";
}

}  // namespace
}  // namespace colourblock
