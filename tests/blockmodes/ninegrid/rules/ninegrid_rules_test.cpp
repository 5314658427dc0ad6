// The nine-grid game on the real nine-grid catalogue: which lines a placement clears and in what order, what
// they pay and which stars they send, the finished game's award and best, and the saved-game record.
#include "blockmodes/ninegrid/rules/ninegrid_rules.h"

#include <gtest/gtest.h>

#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

class NineGridRules : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ninegrid::loadCatalogue(block_test::resourceText("Q5_BSudoku/config/blockItem.json")));
        eng::random().seed(5);
    }
    static classic::TrayPiece piece(int id, std::optional<BlockCell> star = std::nullopt) {
        return {Q5_BLOCK_Check::getBlockById(id), id, star, true};
    }
    static BlockLine boxCells(int top, int left) {
        BlockLine cells;
        for (int r = top; r < top + 3; ++r)
            for (int c = left; c < left + 3; ++c) cells.push_back({r, c});
        return cells;
    }
    static BlockLine rowCells(int row) {
        BlockLine cells;
        for (int c = 0; c < 9; ++c) cells.push_back({row, c});
        return cells;
    }
    block_test::RulesState rules_;
};

TEST_F(NineGridRules, ANewGameIsAnEmptyNineByNineBoard) {
    auto game = ninegrid::newGame();
    EXPECT_EQ(game.stage().rows(), 9);
    EXPECT_EQ(game.stage().cols(), 9);
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(game.stage()), 81);
    game.stage().at(4, 4) = BlockCode::Block;
    game.clearBoard();
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(game.stage()), 81);
}

// A bar of three that completes the top-left box and row 2 at once: the box comes first, then the row; two
// lines pay 150, and the second line's fifth cell (the row's column 4) sends a star.
TEST_F(NineGridRules, ABoxIsListedBeforeTheRowItCompletesWith) {
    auto game = ninegrid::newGame();
    game.stage() = board({"###......", "###......", "...######", ".........", ".........", ".........",
                          ".........", ".........", "........."});
    game.slot(0) = piece(10);  // bar of three across
    const auto outcome = game.place(0, {2, 0}, false);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->clear.lineCount(), 2);
    EXPECT_EQ(outcome->clear.lines[0], boxCells(0, 0));
    EXPECT_EQ(outcome->clear.lines[1], rowCells(2));
    EXPECT_EQ(outcome->clear.bonus, 150);
    EXPECT_EQ(outcome->points, 30 + 150);
    EXPECT_EQ(outcome->clear.bonusStars, (std::vector<BlockCell>{{2, 4}}));
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(game.stage()), 81);
}

// Rows 0 to 2 full but for a 3x3 hole at their right: the square fills three boxes and three rows at once,
// six lines, boxes left to right before the rows; bonus 350, every line after the first sends its centre.
TEST_F(NineGridRules, CompletingTheTopThreeRowsClearsSixLinesBoxesFirst) {
    auto game = ninegrid::newGame();
    game.stage() = board({"######...", "######...", "######...", ".........", ".........", ".........",
                          ".........", ".........", "........."});
    game.slot(1) = piece(31);  // 3x3 square
    const auto outcome = game.place(1, {0, 6}, false);
    ASSERT_TRUE(outcome);
    const auto& lines = outcome->clear.lines;
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], boxCells(0, 0));
    EXPECT_EQ(lines[1], boxCells(0, 3));
    EXPECT_EQ(lines[2], boxCells(0, 6));
    EXPECT_EQ(lines[3], rowCells(0));
    EXPECT_EQ(lines[4], rowCells(1));
    EXPECT_EQ(lines[5], rowCells(2));
    EXPECT_EQ(outcome->clear.bonus, 350);
    EXPECT_EQ(outcome->points, 90 + 350);
    EXPECT_EQ(outcome->clear.sound, "combo_6");
    EXPECT_EQ(outcome->clear.bonusStars, (std::vector<BlockCell>{{1, 4}, {1, 7}, {0, 4}, {1, 4}, {2, 4}}));
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(game.stage()), 81);
}

// A star where a row, a column and a box all complete is released once for each of the three lines.
TEST_F(NineGridRules, AStarOnThreeCompletedLinesIsReleasedThreeTimes) {
    auto game = ninegrid::newGame();
    game.stage() = board({"###......", "###......", "##.######", "..#......", "..#......", "..#......",
                          "..#......", "..#......", "..#......"});
    game.setStarsAround(1);
    game.slot(0) = piece(1, BlockCell{0, 0});  // a single cell carrying the star
    const auto outcome = game.place(0, {2, 2}, false);
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->clear.lineCount(), 3);
    EXPECT_EQ(outcome->clear.lines[0], boxCells(0, 0));
    EXPECT_EQ(outcome->clear.lines[1], rowCells(2));
    EXPECT_EQ(outcome->clear.releasedStars, (std::vector<BlockCell>{{2, 2}, {2, 2}, {2, 2}}));
    EXPECT_EQ(outcome->clear.bonus, 200);
    EXPECT_EQ(game.starsAround(), 0);  // never below none
}

// A 3x3 square across four boxes that completes them with its three rows and three columns: ten lines,
// the top bonus, and the banner of the largest skin.
TEST_F(NineGridRules, TenLinesAtOncePayTheTopBonusAndShowTheLargestBanner) {
    auto game = ninegrid::newGame();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const bool square = r >= 1 && r <= 3 && c >= 1 && c <= 3;
            const bool lines = (r >= 1 && r <= 3) || (c >= 1 && c <= 3) || (r < 6 && c < 6);
            if (lines && !square) game.stage().at(r, c) = BlockCode::Block;
        }
    game.slot(0) = piece(31);
    const auto outcome = game.place(0, {1, 1}, false);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->clear.lineCount(), 10);
    EXPECT_EQ(outcome->clear.bonus, 550);
    EXPECT_EQ(classic::comboSkin(outcome->clear.lineCount()), "lj9");
}

TEST_F(NineGridRules, TheAwardIsAHalfOfOneCoinPerHundredRoundedToEven) {
    struct Case {
        int score;
        int coins;
    };
    for (const Case c : {Case{0, 0}, {100, 0}, {300, 2}, {500, 2}, {700, 4}, {900, 4}, {1010, 5}}) {
        EXPECT_EQ(ninegrid::gameOverAward(c.score), c.coins) << c.score;
    }
}

TEST_F(NineGridRules, OnlyAScoreAboveTheStoredBestIsANewBest) {
    EXPECT_FALSE(ninegrid::isNewBest(500, 500));
    EXPECT_TRUE(ninegrid::isNewBest(510, 500));
    EXPECT_FALSE(ninegrid::isNewBest(0, 0));
    EXPECT_TRUE(ninegrid::isNewBest(10, 0));
}

TEST_F(NineGridRules, TheSavedGameComesBackExactlyAndABoardOfAnotherSizeIsDropped) {
    auto game = ninegrid::newGame();
    game.stage().at(8, 8) = BlockCode::Star;
    game.stage().at(0, 3) = BlockCode::Block;
    game.setScore(240);
    game.slot(0) = piece(31);
    game.slot(2) = piece(19, BlockCell{1, 1});
    game.slot(classic::kStagingSlot) = piece(10);
    const std::string text = game.archive(true, 0, {}).toJson();
    const auto back = ninegrid::parseArchive(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stage.at(8, 8), BlockCode::Star);
    EXPECT_EQ(back->stage.rows(), 9);
    EXPECT_EQ(back->score, 240);
    EXPECT_TRUE(back->bestIsShow);
    ASSERT_EQ(back->basket.size(), 2u);
    EXPECT_EQ(back->basket[1].star, (BlockCell{1, 1}));
    ASSERT_TRUE(back->staging);
    EXPECT_EQ(back->staging->shapeId, 10);

    block_test::LogCapture log;
    const auto classicBoard = classic::ClassicGame().archive(false, 0, {}).toJson();
    EXPECT_FALSE(ninegrid::parseArchive(classicBoard));
    EXPECT_TRUE(log.contains("not 9 rows"));
    auto bomb = game;
    bomb.stage().at(3, 3) = BlockCode::Bomb;
    EXPECT_FALSE(ninegrid::parseArchive(bomb.archive(false, 0, {}).toJson()));
    EXPECT_FALSE(ninegrid::parseArchive("{\"stage\": 3"));
}

}  // namespace
