// The shooter queue: fixed colours first, then the weighted draw; swap, advance and recolouring.
#include "bubble/rules/queue.h"

#include <gtest/gtest.h>

#include <map>

#include "board_fixture.h"

namespace bubble {
namespace {

using testing::BoardGame;

// Checks which ball the shooter deals next and how the tray changes. Tests that need a board play
// through BoardGame and read the tray here, front first: index 0 is the ball to fire, index 1 the
// one waiting. The draw tests need no board: they hand baseRuleIncludeBall a list of balls and a
// seeded random source, then read nextBallID. Fixed seeds make every run deal alike.
std::vector<std::string> trayIds(const BoardGame& g) {
    std::vector<std::string> ids;
    for (const auto& b : g.rules.queue.shootBallDataInfo) ids.push_back(b->actuallyId);
    return ids;
}

TEST(BubbleQueue, FixedColoursComeFirstAndAnUnknownOneIsReplacedFromTheBoard) {
    // The tray takes the first two entries, and each shot brings in the next one. 3 and 5 are
    // dealt as given although the board starts with 1s alone; 7 lies outside the six colours, so
    // it is replaced.
    BoardGame g({"1 1 1 1 1 1 1 1 1 1 1"}, 30, {3, 3, 7, 5});
    EXPECT_EQ(trayIds(g), (std::vector<std::string>{"3", "3"}));
    g.shootInto(1, 9);  // fires a 3; the new waiting ball takes the entry 7: a colour of the board
    EXPECT_EQ(trayIds(g), (std::vector<std::string>{"3", "1"}));
    g.shootInto(1, 8);
    EXPECT_EQ(trayIds(g)[1], "5");
}

TEST(BubbleQueue, OnlyColourLeftIsDrawnEvenWhenItRepeats) {
    eng::Random random(3);
    Q5_07_MoTaVe_shooterQueue queue;
    auto ball = makeBall("2", 10, 10);
    ball->gridInfo.line = 0;
    for (int i = 0; i < 20; ++i) {
        queue.baseRuleIncludeBall({ball}, 0, 5, random);
        EXPECT_EQ(queue.nextBallID, "2");
    }
}

TEST(BubbleQueue, WithNothingOnScreenAllSixColoursComeEvenly) {
    eng::Random random(5);
    Q5_07_MoTaVe_shooterQueue queue;
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        queue.baseRuleIncludeBall({}, 0, 5, random);
        ++seen[*queue.nextBallID];
    }
    // A colour that was never drawn has no entry in the map, so the loop below would miss it
    // without this count.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [colour, n] : seen) EXPECT_NEAR(n, 1000, 150) << colour;
}

TEST(BubbleQueue, AMixAddsOneEntryForEachOfItsColours) {
    eng::Random random(9);
    Q5_07_MoTaVe_shooterQueue queue;
    auto mix = makeBall("1&4", 10, 10);
    mix->gridInfo.line = 1;
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) {
        queue.baseRuleIncludeBall({mix}, 0, 5, random);
        ++seen[*queue.nextBallID];
    }
    // The size is checked before the reads below, because operator[] adds a zero entry for an
    // absent key.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["1"], 0);
    EXPECT_GT(seen["4"], 0);
}

TEST(BubbleQueue, TheSameSeedDealsTheSameColours) {
    auto deal = [] {
        BoardGame g({"1 2 3 4 5 6 1 2 3 4 5", "6 5 4 3 2 1 6 5 4 3"});
        std::vector<std::string> ids;
        for (int i = 0; i < 8; ++i) {
            // The front is read before the shot, so the list holds the colours fired. Later draws
            // depend on the board, so equal lists need equal clears too.
            ids.push_back(g.rules.queue.front()->actuallyId);
            g.shootInto(2, i);
        }
        return ids;
    };
    EXPECT_EQ(deal(), deal());
}

TEST(BubbleQueue, SwapExchangesTheBallsAndRefusesWithOneLeft) {
    BoardGame g({"1 1 1"}, 30, {2, 3});
    EXPECT_TRUE(g.rules.ClickReplaceShootBall());
    EXPECT_EQ(trayIds(g), (std::vector<std::string>{"3", "2"}));
    g.rules.setProp(BallType::bomb);
    EXPECT_TRUE(g.rules.ClickReplaceShootBall());  // the prop comes off, unused
    for (const auto& b : g.rules.queue.shootBallDataInfo) EXPECT_EQ(b->ballTypeInShoot, BallType::normalBall);
    // No shot has been fired, so the refusal comes from the tray holding a single ball.
    g.rules.queue.shootBallDataInfo.pop_back();
    EXPECT_FALSE(g.rules.ClickReplaceShootBall());
}

TEST(BubbleQueue, WithOneShotLeftTheTrayMakesNoNewBall) {
    BoardGame g({"1 2 3 4 5 6"}, 2);
    g.shootInto(1, 8);
    EXPECT_EQ(g.rules.residueBallNum, 1);
    EXPECT_EQ(g.rules.queue.shootBallDataInfo.size(), 1u);
}

TEST(BubbleQueue, TrayColoursThatLeftTheBoardAreRecoloured) {
    BoardGame g({"1 1 . 4"}, 30, {1, 2});
    // Fixed colours used up; 2 is not on the board any more (never was): it is recoloured.
    g.rules.queue.curShootInd = 2;
    auto colours = Q5_07_MoTaVe_shooterQueue::findCurShowColor(g.rules.gridManager, g.rules.lastHaveBallLine);
    EXPECT_EQ(colours, (std::vector<std::string>{"1", "4"}));
    g.rules.queue.changeShootBallID(colours, g.random);
    for (const auto& id : trayIds(g)) EXPECT_TRUE(id == "1" || id == "4") << id;
}

}  // namespace
}  // namespace bubble
