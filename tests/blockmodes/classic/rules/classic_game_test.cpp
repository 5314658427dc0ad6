/*
 * Plays whole moves on ClassicGame: a piece goes from a slot onto the stage, full lines are
 * cleared and scored, stars are counted, and the tray is judged, dealt, saved and restored. Shapes
 * come from Q5_BLOCK_Check, which the fixture fills from the mode's config before each test. Slots
 * 0 to 2 are the tray, the staging slot holds a parked piece and the single slot the cube. Tests
 * that fill the stage or slots by hand call refreshFits before they ask for a verdict.
 */
#include "blockmodes/classic/rules/classic_game.h"

#include <gtest/gtest.h>

#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

class ClassicGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here skips the test body, which would otherwise run without its shapes.
        ASSERT_TRUE(Q5_BLOCK_Check::initBlockItem(
            block_test::resourceText("Q5_BNormal/config/blockItem.json"), false));
        // This flag is static and the variant switch changes it, so it is set here rather than
        // assumed.
        Q5_BLOCK_Check::scoreCheck = true;
        eng::random().seed(7);
    }
    static const BlockItem* shape(int id) { return Q5_BLOCK_Check::getBlockById(id); }
    // The star's cell is counted from the shape's own top left corner, not from the board's.
    static classic::TrayPiece piece(int id, std::optional<BlockCell> star = std::nullopt) {
        return {shape(id), id, star, true};
    }
    block_test::RulesState rules_;
};

TEST_F(ClassicGameTest, APlacementScoresTenACellAndTheLineBonus) {
    classic::ClassicGame game;
    game.stage() = board({"#######...", "..........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", ".........."});
    game.slot(1) = piece(12);  // bar of three
    const auto outcome = game.place(1, {0, 7}, false);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->covered, (BlockLine{{0, 7}, {0, 8}, {0, 9}}));
    EXPECT_EQ(outcome->clear.lineCount(), 1);
    EXPECT_EQ(outcome->points, 30 + 100);
    EXPECT_EQ(game.score(), 130);
    EXPECT_EQ(game.clearCombo(), 1);
    EXPECT_FALSE(game.slot(1));
    EXPECT_EQ(Q5_BLOCK_Check::getStageEmptyNum(game.stage()), 100);
    // A placement that clears a line does not advance the bomb count.
    EXPECT_EQ(game.bombSchedule().placeTimes, 0);
}

TEST_F(ClassicGameTest, APieceThatDoesNotFitStaysInItsSeat) {
    classic::ClassicGame game;
    game.stage().at(0, 1) = BlockCode::Block;
    game.slot(0) = piece(12);
    // The bar would cover [0, 0] to [0, 2], and [0, 1] is taken.
    EXPECT_FALSE(game.place(0, {0, 0}, false));
    EXPECT_FALSE(game.place(0, {0, 8}, false));  // off the right edge
    EXPECT_TRUE(game.slot(0));
    EXPECT_EQ(game.score(), 0);
}

TEST_F(ClassicGameTest, TheStarLandsWhereThePieceCarriesIt) {
    classic::ClassicGame game;
    game.slot(0) = piece(19, BlockCell{1, 1});  // two-row corner, star on its foot
    // Set by hand, because this piece did not come through dealTray, which counts the stars it
    // deals.
    game.setStarsAround(1);
    const auto outcome = game.place(0, {4, 4}, false);
    ASSERT_TRUE(outcome);
    // The placement cell [4, 4] plus the star's offset [1, 1].
    EXPECT_EQ(outcome->starCell, (BlockCell{5, 5}));
    EXPECT_EQ(game.stage().at(5, 5), BlockCode::Star);
    EXPECT_EQ(game.stage().at(4, 4), BlockCode::Block);
    EXPECT_EQ(game.clearCombo(), 0);
}

TEST_F(ClassicGameTest, ClearingAStarLowersTheStarsAround) {
    classic::ClassicGame game;
    game.stage() = board({"####*###..", "..........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", ".........."});
    game.setStarsAround(2);
    // Row 0 lacks only columns 8 and 9; this piece fills them and the row goes with its star, so 2
    // becomes 1.
    game.slot(0) = piece(6);
    ASSERT_TRUE(game.place(0, {0, 8}, false));
    EXPECT_EQ(game.starsAround(), 1);
}

TEST_F(ClassicGameTest, ParkingAndTheGameOverVerdict) {
    classic::ClassicGame game;
    game.stage() = BlockStage(10, 10, BlockCode::Block);
    game.stage().at(0, 0) = BlockCode::Empty;
    game.slot(0) = piece(12);
    game.refreshFits();
    EXPECT_EQ(game.verdict(), classic::TrayVerdict::Playing);  // it can still park
    ASSERT_TRUE(game.park(0));
    // The parked bar was the last tray piece, so a new tray is due although the staging slot is
    // full.
    EXPECT_EQ(game.verdict(), classic::TrayVerdict::DealNewTray);
    // The bar is still parked, so this piece has neither room on the stage nor a free staging
    // slot.
    game.slot(2) = piece(14);
    game.refreshFits();
    EXPECT_EQ(game.verdict(), classic::TrayVerdict::GameOver);
    game.slot(1) = piece(1);
    game.refreshFits();
    EXPECT_EQ(game.verdict(), classic::TrayVerdict::Playing);
    EXPECT_FALSE(game.park(2));  // the staging slot is taken
}

TEST_F(ClassicGameTest, TheSingleCubeIsPlayedLikeAPieceButKeepsNoStuckTrayAlive) {
    classic::ClassicGame game;
    game.stage() = BlockStage(10, 10, BlockCode::Block);
    game.stage().at(0, 0) = BlockCode::Empty;
    game.slot(0) = piece(12);
    game.slot(1) = piece(14);
    game.slot(classic::kSingleSlot) = piece(1);
    game.refreshFits();
    EXPECT_TRUE(game.slot(classic::kSingleSlot)->fits);
    // Two stuck pieces end the game even with the staging slot free, unlike a lone one, and the
    // cube that fits does not change that.
    EXPECT_EQ(game.verdict(), classic::TrayVerdict::GameOver);
    const auto outcome = game.place(classic::kSingleSlot, {0, 0}, false);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->clear.lineCount(), 20);  // the cube completes the whole board
    EXPECT_FALSE(game.slot(classic::kSingleSlot));
    EXPECT_EQ(game.trayPieces(), 2);
}

TEST_F(ClassicGameTest, DealsThreeFittingPiecesAndAStarPieceOnSchedule) {
    classic::ClassicGame game;
    int stars = 0;
    // Five trays of three make 15 pieces, just enough to reach the one star.
    for (int tray = 0; tray < 5; ++tray) {
        EXPECT_EQ(game.dealTray(0), 3);
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(game.slot(k));
            EXPECT_TRUE(game.slot(k)->fits);
            if (game.slot(k)->star) {
                ++stars;
                EXPECT_TRUE(classic::shapeHasCell(*game.slot(k)->shape, *game.slot(k)->star));
                // Counted from 1: the last seat of the last tray gives 4 * 3 + 2 + 1 = 15.
                EXPECT_EQ(tray * 3 + k + 1, 15);  // the fifteenth piece
            }
        }
    }
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(game.starsAround(), 1);
}

TEST_F(ClassicGameTest, TheTutorialDealsItsOneShape) {
    classic::ClassicGame game;
    // With the tutorial flag just the given shape is dealt, into seat 0; a null shape deals
    // nothing.
    EXPECT_EQ(game.dealTray(0, shape(14), true), 1);
    EXPECT_EQ(game.slot(0)->shape->id, 14);
    EXPECT_FALSE(game.slot(1));
    EXPECT_EQ(game.dealTray(0, nullptr, true), 0);
}

TEST_F(ClassicGameTest, SaveAndRestoreGiveTheSameGame) {
    classic::ClassicGame game(ClassicVariant::Bomb);
    game.stage().at(3, 3) = BlockCode::Block;
    game.stage().at(5, 1) = BlockCode::Bomb;
    game.stage().at(8, 8) = BlockCode::Bomb;
    game.setScore(480);
    game.slot(1) = piece(7, BlockCell{0, 0});
    game.slot(classic::kStagingSlot) = piece(12);
    // The steps follow the bombs in reading order: 6 for [5, 1], saved as 6 + 4 = 10, and 2 for
    // [8, 8], saved as 6.
    const classic::GameArchive saved = game.archive(true, 0, {6, 2});
    EXPECT_EQ(saved.stage.at(5, 1), 10);
    EXPECT_EQ(saved.stage.at(8, 8), 6);
    // The tray is saved from the left: the piece of seat 1 comes back in seat 0.
    EXPECT_EQ(saved.basket.size(), 1u);

    // The archive is rebuilt from its JSON, and the callback turns shape ids back into shapes.
    const auto parsed = classic::GameArchive::parse(saved.toJson(), ClassicVariant::Bomb,
                                                    [](int id) { return Q5_BLOCK_Check::getBlockById(id); });
    ASSERT_TRUE(parsed);
    classic::ClassicGame back(ClassicVariant::Bomb);
    EXPECT_EQ(back.restore(*parsed), (std::vector<int>{6, 2}));
    // The stage holds bare bomb codes again; the steps come back through restore's result.
    EXPECT_EQ(back.stage(), game.stage());
    EXPECT_EQ(back.score(), 480);
    ASSERT_TRUE(back.slot(0));
    EXPECT_EQ(back.slot(0)->shape->id, 7);
    EXPECT_EQ(back.slot(0)->star, (BlockCell{0, 0}));
    EXPECT_EQ(back.slot(classic::kStagingSlot)->shape->id, 12);
    // The first game never set this count; here it comes from the star on the restored piece.
    EXPECT_EQ(back.starsAround(), 1);
}

}  // namespace
