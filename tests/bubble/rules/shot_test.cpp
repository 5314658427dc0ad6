// Shots settled on small boards: clears and their scores, drops, covers, special balls, the end of a level.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace bubble {
namespace {

using testing::BoardGame;
using testing::countSteps;

// Fires shots at small drawn boards and checks the report, the board and the rules' counters
// afterwards. Row 0 is the top; odd rows are shifted by half a ball, so cell (1,i) touches (0,i)
// and (0,i+1). shootInto lands a ball in the named cell, with an optional id for the ball, and
// returns a ShotReport whose steps the tests filter by kind. Shots within a test build on each
// other: cleared cells, worn covers and spent shots carry over.
std::vector<int> clearScores(const ShotReport& r) {
    std::vector<int> scores;
    for (const auto& s : r.steps)
        if (s.kind == StepKind::Clear) scores.push_back(s.score);
    return scores;
}

TEST(BubbleShot, ThreeOfAColourClearWithRisingScores) {
    BoardGame g({"1 1 2 2 2 2", ". 2 2 2 2"});
    auto r = g.shootInto(1, 0, "1");  // row 1 cell 0 touches (0,0) and (0,1)
    EXPECT_EQ(r.curOperateType, "eli");
    EXPECT_EQ(r.cleared, 3);
    // The shot counts as one of the three. The first ball scores 10 and each further one 5 more,
    // 45 in all.
    EXPECT_EQ(clearScores(r), (std::vector<int>{10, 15, 20}));
    EXPECT_EQ(r.comboNum, 1);
    EXPECT_FALSE(g.has(0, 0));
    EXPECT_FALSE(g.has(0, 1));
}

TEST(BubbleShot, ATwoBallGroupKeepsTheShotOnTheBoard) {
    BoardGame g({"1 2 2 2 2 2", "2 2 2 2 2 2", "12"});
    // Starts from a combo above 0, so that the 0 below shows a reset and not the starting value.
    g.rules.comboNum = 3;
    auto r = g.shootInto(1, 6, "1");  // touches nothing of colour 1
    EXPECT_TRUE(r.isShouldSaveSelf);
    EXPECT_EQ(r.comboNum, 0);
    EXPECT_TRUE(g.has(1, 6));
    EXPECT_EQ(r.droppointSound, "kongji");
    auto beside = g.shootInto(3, 0, "3");  // under the metal ball
    EXPECT_EQ(beside.droppointSound, "shitou");
}

TEST(BubbleShot, BallsHangingFromAClearedGroupDrop) {
    // The 3s hang from the 1s only; clearing the 1s leaves them unsupported.
    BoardGame g({"1 1 . 2", "3 . . 2", "3 . . 2"});
    auto r = g.shootInto(1, 1, "1");
    EXPECT_EQ(r.cleared, 3);
    EXPECT_EQ(r.dropped, 2);
    EXPECT_EQ(countSteps(r, StepKind::Drop), 2);
    // The clear gives 45 and the two dropped balls 100 each: 245.
    EXPECT_EQ(r.score, 10 + 15 + 20 + 2 * 100);
    EXPECT_FALSE(g.has(2, 0));
    // The 2s hang from (0,3), which the shot did not touch.
    EXPECT_TRUE(g.has(2, 3));
}

TEST(BubbleShot, IceInANormalGroupIsNeitherClearedNorWornDown) {
    BoardGame g({"1 1&55 2 2 2", ". 2 2 2"});
    auto hit = g.shootInto(1, 0, "1");  // group: the shot, (0,0) and the iced (0,1)
    // The iced ball counts toward the three a group needs, but only the other two are cleared.
    EXPECT_EQ(hit.cleared, 2);
    EXPECT_TRUE(g.has(0, 1));
    EXPECT_EQ(g.rules.gridManager.ballAt(0, 1)->eliStartueInd, 0);
    EXPECT_EQ(countSteps(hit, StepKind::CoverStep), 0);
    auto bomb = g.shootInto(1, 0, "902");  // a prop hit wears the ice down
    (void)bomb;
    // The ball is dereferenced on the next line, so the test must stop if it is gone.
    ASSERT_TRUE(g.has(0, 1));
    EXPECT_EQ(g.rules.gridManager.ballAt(0, 1)->eliStartueInd, 1);
}

TEST(BubbleShot, DoubleChainTakesTwoHitsBeforeItClears) {
    BoardGame g({"2&52"});
    // Keeps hold of the ball itself, so its cover state can be followed from round to round.
    auto chained = g.rules.gridManager.ballAt(0, 0);
    for (int hit = 1; hit <= 3; ++hit) {
        auto pair = g.shootInto(0, 1, "2");  // beside it: a group of two stays
        EXPECT_TRUE(pair.isShouldSaveSelf);
        auto r = g.shootInto(1, 0, "2");  // touches both: a group of three
        // Rounds 1 and 2 clear the two plain 2s and move the cover on to 1, then 2. That empties
        // both landing cells for the next round. In round 3 the chained ball goes too, and with no
        // colour ball left the game is won.
        if (hit < 3) {
            EXPECT_TRUE(g.has(0, 0)) << hit;
            EXPECT_EQ(chained->eliStartueInd, hit);
            EXPECT_EQ(countSteps(r, StepKind::CoverStep), 1);
        } else {
            EXPECT_FALSE(g.has(0, 0));
            EXPECT_EQ(r.gameEndType, 1);
        }
    }
}

TEST(BubbleShot, VortexSwallowsAPlainShotButNotAProp) {
    BoardGame v({"14 2 2 2", ". 2 2", "2 2 2"});
    int before = v.balls();
    auto r = v.shootInto(1, 0, "1");
    EXPECT_EQ(r.curOperateType, "vortex");
    EXPECT_EQ(v.balls(), before);
    EXPECT_EQ(countSteps(r, StepKind::Swallow), 1);
    // The swallowed shot never took the cell, so the bomb can land in the same place beside the
    // vortex.
    auto bomb = v.shootInto(1, 0, "902");
    EXPECT_EQ(bomb.curOperateType, "bomb");
}

TEST(BubbleShot, BombInRowZeroReachesTwoRowsAndSparesJewels) {
    BoardGame g({"1 1 . 1 1 1 1 1 1 1 1", "13 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1",
                 "1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1"});
    auto r = g.shootInto(0, 2, "902");
    EXPECT_EQ(r.curOperateType, "bomb");
    // (1,0) is two cells from the bomb, by way of (1,1), and so within its reach; it stays because
    // it is a jewel.
    EXPECT_TRUE(g.has(1, 0));  // the jewel stays
    EXPECT_FALSE(g.has(0, 1));
    EXPECT_FALSE(g.has(2, 2));
    EXPECT_TRUE(g.has(3, 2));
    for (const auto& s : r.steps) {
        if (s.kind != StepKind::Clear) continue;
        // Balls hit by a bomb score a flat 20 each, without the rise of a colour group.
        EXPECT_EQ(s.score, 20);
        EXPECT_EQ(s.effectType, 0);
        EXPECT_LE(s.ball->gridInfo.line, 2);
    }
    EXPECT_EQ(countSteps(r, StepKind::PropSelf), 1);
}

TEST(BubbleShot, FlashInRowZeroTakesOnlyRowZero) {
    BoardGame g({"1 2 3 . 5 6 1 2 3 4 5", "1 2 3 4 5 6 1 2 3 4"});
    auto r = g.shootInto(0, 3, "904");
    EXPECT_EQ(r.curOperateType, "flashZD");
    // Row 0 has eleven cells and one was the gap the flash landed in, so ten balls are cleared;
    // the flash itself is not counted. Their mixed colours show that colour plays no part.
    EXPECT_EQ(r.cleared, 10);
    for (const auto& s : r.steps) {
        if (s.kind == StepKind::Clear) {
            EXPECT_EQ(s.ball->gridInfo.line, 0);
        }
    }
    EXPECT_EQ(r.dropped, 10);  // row 1 hung from row 0
}

TEST(BubbleShot, UniversalClearsEveryNeighbourGroupWhateverItsSize) {
    // Left neighbour a lone 2, right neighbour a group of 3s; the 4s further right are not reached.
    BoardGame g({"5 2 . 3 3 4", "5 5 5 5 5"});
    auto r = g.shootInto(0, 2, "901");
    EXPECT_EQ(r.curOperateType, "unver");
    EXPECT_FALSE(g.has(0, 1));
    EXPECT_FALSE(g.has(0, 3));
    EXPECT_FALSE(g.has(0, 4));
    EXPECT_TRUE(g.has(0, 5));
}

TEST(BubbleShot, MucusKeepsABallOutOfTheLandingMatchButNotOutOfTheGroup) {
    BoardGame alone({"1&53 . 2 2", ". 2 2"});
    auto lone = alone.shootInto(1, 0, "1");  // the only matching neighbour is insulated
    EXPECT_TRUE(lone.isShouldSaveSelf);
    BoardGame g({"1&53 1 2 2", ". 2 2"});
    auto r = g.shootInto(1, 0, "1");  // (0,1) matches; the flood takes the mucus ball along
    // The group is the shot, (0,1) and (0,0), enough to clear. The first two go, while the mucus
    // ball only loses a step of its cover and stays.
    EXPECT_EQ(r.cleared, 2);
    EXPECT_TRUE(g.has(0, 0));
    EXPECT_EQ(g.rules.gridManager.ballAt(0, 0)->eliStartueInd, 1);
}

TEST(BubbleShot, SnipeOfTheShotsColourCatchesIt) {
    BoardGame g({"2 2 2 2 2 15&1 2 2 2 2 2", "2 2 2 2 2 2 2 2 2 2"});
    int shotsBefore = g.rules.residueBallNum;
    auto r = g.shootInto(2, 5, "1");
    // (2,5) does not touch the snipe at (0,5); a full row lies between them. The shot is caught
    // all the same and never takes the cell, but it is spent and the tray is refilled to two.
    EXPECT_EQ(r.curOperateType, "snipe");
    EXPECT_EQ(r.curSnipeBall, g.rules.gridManager.ballAt(0, 5));
    EXPECT_FALSE(g.has(2, 5));
    EXPECT_EQ(g.rules.residueBallNum, shotsBefore - 1);
    EXPECT_EQ(g.rules.queue.shootBallDataInfo.size(), 2u);
    auto other = g.shootInto(2, 5, "3");
    EXPECT_NE(other.curOperateType, "snipe");
}

TEST(BubbleShot, FireStraightUpBurnsItsColumnFromRowZero) {
    BoardGame g({"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 3 3 3 3 3 3"});
    g.load("903");
    float x = g.rules.gridManager.gridInfo[2][5].posX;
    // The path is given point by point, straight up at the x of cell (2,5), because the fire acts
    // along its flight.
    auto r = g.rules.shootBall({{x, -700}, {x, 0}}, 0);
    EXPECT_EQ(r.curOperateType, "fire");
    EXPECT_GT(r.cleared, 0);
    for (const auto& s : r.steps) {
        if (s.kind == StepKind::FireHit) {
            EXPECT_LE(std::fabs(s.ball->gridInfo.posX - x), 64.82f);
        }
    }
    // Rows 0 and 2 have the same offset, so (0,5) lies exactly above (2,5) on the path.
    EXPECT_FALSE(g.has(0, 5));
    EXPECT_FALSE(g.has(2, 5));
}

TEST(BubbleShot, ClearingTheLastColourBallWinsAndDropsTheRest) {
    BoardGame g({"1 1 12 13 . 12"});
    auto r = g.shootInto(1, 0, "1");
    EXPECT_EQ(r.gameEndType, 1);
    EXPECT_EQ(g.balls(), 0);
    // The two 12s and the 13 are not colour balls, so they do not hold up the win; they drop even
    // though row 0 normally holds its balls.
    EXPECT_EQ(countSteps(r, StepKind::Drop), 3);
    // 3 * (75 + 25) = 300.
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::residualBonus(3), 3 * (25 * 3 + 25));
}

TEST(BubbleShot, RunningOutOfShotsWithColoursLeftLoses) {
    BoardGame g({"1 2 3 4 5 6"}, 2);
    g.shootInto(1, 8, "6");
    EXPECT_EQ(g.rules.gameEndType, 0);
    auto last = g.shootInto(1, 9, "5");
    EXPECT_EQ(last.gameEndType, 2);
    EXPECT_TRUE(g.rules.queue.empty());
    // The tray was empty; the revival sets the game running again with five shots and deals two
    // new balls.
    g.rules.resurgence(5);
    EXPECT_EQ(g.rules.gameEndType, 0);
    EXPECT_EQ(g.rules.residueBallNum, 5);
    EXPECT_EQ(g.rules.queue.shootBallDataInfo.size(), 2u);
}

TEST(BubbleShot, GlassSpreadsOneBallAfterAShotThatClearsNothing) {
    BoardGame g({"1&54 2 3 4 5 6 1 2 3 4 5"});
    auto glass = g.rules.gridManager.ballAt(0, 0);
    // The list starts with the one glass ball of the board and must grow with each spread.
    ASSERT_EQ(g.rules.gridOperateManager.extendAllList[0].size(), 1u);
    auto r = g.shootInto(1, 8, "6");  // far away; clears nothing
    EXPECT_TRUE(r.extended);
    ASSERT_EQ(countSteps(r, StepKind::Spread), 1);
    auto spread = std::find_if(r.steps.begin(), r.steps.end(),
                               [](const auto& s) { return s.kind == StepKind::Spread; });
    // In a Spread step, other is the glass ball it came from and ball is the one newly covered.
    EXPECT_EQ(spread->other, glass);
    EXPECT_EQ(spread->ball->curInfo.curcoverInfo.type, CoverType::glass);
    EXPECT_EQ(g.rules.gridOperateManager.extendAllList[0].size(), 2u);
    auto clearing = g.shootInto(1, 9, "1");  // beside nothing of its colour either: spreads again
    // Two glass balls stand by now, yet a shot still spreads one ball, not one for each.
    EXPECT_EQ(countSteps(clearing, StepKind::Spread), 1);
}

TEST(BubbleShot, KnockBackWeakensTowardTheRimOfFiveRings) {
    BoardGame g({"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 3 3 3 3 3 3"});
    const auto& centre = g.cellAt(2, 5);
    auto knocks = g.rules.addForceInSideBall(centre.curInd, centre.pos());
    // Along the shot's row: the distance to the nearest side of the five-pitch hexagon, in whole pitches.
    const float strengthAt[6] = {0, 3.5f, 3.5f, 2, 1, 0.3f};
    int checked = 0;
    for (const auto& k : knocks) {
        if (k.ball->gridInfo.line != 2) continue;
        // The row has eleven cells and the centre is at 5, so the distance is at most 5 and stays
        // inside the table.
        int away = std::abs(k.ball->gridInfo.lie - 5);
        EXPECT_FLOAT_EQ(k.strength, strengthAt[away]) << away;
        ++checked;
    }
    // Five balls on either side; the centre gets no knock. Without this count an empty list would
    // pass the loop.
    EXPECT_EQ(checked, 10);
    for (const auto& k : knocks) EXPECT_LE(k.delay, 0.04f + 1e-6f);
}

TEST(BubbleShot, FewBallsOfferOpensOnceAtTenShotsOrFewer) {
    BoardGame g({"1 2 3 4 5 6"}, 11);
    EXPECT_FALSE(g.rules.shouldOfferFewBalls(false));
    // Brings the shots from 11 down to 10, where the offer opens.
    g.shootInto(1, 8, "6");
    EXPECT_TRUE(g.rules.shouldOfferFewBalls(false));
    // There are still 10 shots left, so the argument alone turns the offer down.
    EXPECT_FALSE(g.rules.shouldOfferFewBalls(true));
}

TEST(BubbleShot, StarsCountThresholdsStrictlyBelowTheScore) {
    std::vector<int> rec = {100, 200, 300};
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::starsFor(100, rec), 0);
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::starsFor(101, rec), 1);
    // 300 beats 100 and 200 but only equals the third threshold, so it gives two stars.
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::starsFor(300, rec), 2);
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::starsFor(301, rec), 3);
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::addPropScore(0), 20);
    EXPECT_EQ(Q5_07_MoTaVe_GameRules::addPropScore(4), 110);
}

TEST(BubbleShot, GiftsGoOnEvenLevelsAboveFiveInTheMiddleRow) {
    auto level = testing::levelOf({"1 1 1", "2 2 2", "3 3 3", "4 4 4"});  // middle row (4 - 1) / 2 = 1
    // 2 and 4 are even but too low; 5, 7 and 2161 are odd. An index of -1 means no gift.
    for (int lv : {2, 4, 5, 7, 2161}) {
        eng::Random random(1);
        Q5_07_MoTaVe_GameRules rules(random);
        rules.gameStart(level, lv);
        EXPECT_EQ(rules.giftCellIndex, -1) << lv;
    }
    for (int lv : {6, 8, 2162}) {
        eng::Random random(1);
        Q5_07_MoTaVe_GameRules rules(random);
        rules.gameStart(level, lv);
        // The stored index and the flag on the ball must point to the same place.
        auto cell = rules.gridManager.getGridInfoByIndex(rules.giftCellIndex);
        EXPECT_EQ(cell.line, 1) << lv;
        EXPECT_TRUE(rules.gridManager.ballAt(cell.line, cell.lie)->hasGift) << lv;
    }
}

TEST(BubbleShot, ShownLevelsMapOntoDataLevels) {
    EXPECT_EQ(dataLevelOf(1), 1);
    EXPECT_EQ(dataLevelOf(2160), 2160);
    // Past 2160 the levels repeat 51 to 2160, a cycle of 2110: 2161 gives 51, 4270 gives 4270 -
    // 2110 = 2160, and 4271 starts again at 51.
    EXPECT_EQ(dataLevelOf(2161), 51);
    EXPECT_EQ(dataLevelOf(4270), 2160);
    EXPECT_EQ(dataLevelOf(4271), 51);
    // A file holds a hundred levels: 1 to 100 are in file 1, and 2160 falls among 2101 to 2200 in
    // file 22.
    EXPECT_EQ(levelFileOf(100), 1);
    EXPECT_EQ(levelFileOf(101), 2);
    EXPECT_EQ(levelFileOf(2160), 22);
}

}  // namespace
}  // namespace bubble
