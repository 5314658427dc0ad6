#include "blockmodes/savewood/rules/wood_geometry.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"
#include "tests/support/purse.h"

namespace savewood {
namespace {

std::vector<WoodBox> boxes(const std::vector<WoodRecord>& woods) {
    std::vector<WoodBox> out;
    for (const WoodRecord& wood : woods) out.push_back(restBox(wood));
    return out;
}

TEST(WoodGeometry, WoodsRestFiveUnitsRightOfAndBelowTheirCells) {
    const WoodBox heng = restBox({1, 2, Axis::Heng, true, 2});
    EXPECT_FLOAT_EQ(heng.centre.x, 135 + 135 + 5);
    EXPECT_FLOAT_EQ(heng.centre.y, -270 - 67.5f - 5);
    const WoodBox su = restBox({5, 0, Axis::Su, false, 3});
    EXPECT_FLOAT_EQ(su.centre.x, 675 + 67.5f + 5);
    EXPECT_FLOAT_EQ(su.centre.y, -202.5f - 5);
    EXPECT_EQ(su.recorded.x, su.centre.x);
}

TEST(WoodGeometry, EdgesStopWoodsWithFiveUnitsOfSlackOnTheLeftOnly) {
    struct Case {
        WoodRecord wood;
        float offset;
        float allowed;
    };
    const Case cases[] = {
        {{0, 0, Axis::Heng, false, 2}, -50, -10},  // left edge: 10 units out, then the snap brings it back
        {{4, 0, Axis::Heng, false, 2}, 50, 0},     // right edge
        {{3, 0, Axis::Heng, false, 3}, 1, 0},     {{0, 0, Axis::Su, false, 3}, 50, 0},  // top edge
        {{0, 4, Axis::Su, false, 2}, -50, 0},                                           // bottom edge
        {{0, 3, Axis::Su, false, 2}, -300, -135}, {{1, 0, Axis::Heng, false, 2}, 270, 270},
    };
    for (const Case& c : cases) {
        const std::vector<WoodBox> woods{restBox(c.wood)};
        EXPECT_FLOAT_EQ(sweptOffset(woods, 0, c.offset), c.allowed) << c.wood.col << "," << c.wood.row;
    }
}

TEST(WoodGeometry, WoodsMayOverlapByEightUnitsAndNoMore) {
    // Two horizontal woods with one free cell between them; a wood in the next row does not block.
    auto woods =
        boxes({{0, 0, Axis::Heng, false, 2}, {3, 0, Axis::Heng, false, 2}, {2, 1, Axis::Heng, false, 2}});
    EXPECT_FLOAT_EQ(sweptOffset(woods, 0, 100), 100);
    EXPECT_FLOAT_EQ(sweptOffset(woods, 0, 200), 135 + 8);
    EXPECT_FLOAT_EQ(sweptOffset(woods, 1, -200), -(135 + 8));
    // The wood below moves freely along its own row.
    EXPECT_FLOAT_EQ(sweptOffset(woods, 2, 270), 270);
    // An inactive wood blocks nothing.
    woods[1].active = false;
    EXPECT_FLOAT_EQ(sweptOffset(woods, 0, 200), 200);
}

TEST(WoodGeometry, AFastDragCannotJumpOverAWood) {
    // One drag event of 600 units would land the wood clear past the upright one; it stops at contact.
    const auto woods = boxes({{0, 2, Axis::Heng, true, 2}, {3, 1, Axis::Su, false, 2}});
    const float allowed = sweptOffset(woods, 0, 600);
    EXPECT_FLOAT_EQ(allowed, 135 + 8);
    WoodBox hero = woods[0];
    hero.centre.x += allowed;
    EXPECT_FALSE(heroWins(hero));
    // Upward the same: a vertical wood flung through a horizontal one stops under it.
    const auto column = boxes({{2, 4, Axis::Su, false, 2}, {1, 1, Axis::Heng, false, 3}});
    EXPECT_FLOAT_EQ(sweptOffset(column, 0, 800), 135 * 2 + 8);
}

TEST(WoodGeometry, HeroWinsPastSixHundredNinetyFive) {
    WoodBox hero = restBox({0, 2, Axis::Heng, true, 2});
    hero.centre.x = 560;
    EXPECT_FALSE(heroWins(hero));
    hero.centre.x = 560.5f;
    EXPECT_TRUE(heroWins(hero));
    // An upright wood in the last column across the exit row keeps the hero's right edge at 688.
    const auto blocked = boxes({{0, 2, Axis::Heng, true, 2}, {5, 1, Axis::Su, false, 2}});
    hero = blocked[0];
    hero.centre.x += sweptOffset(blocked, 0, 2000);
    EXPECT_FLOAT_EQ(hero.centre.x + hero.half.x, 688);
    EXPECT_FALSE(heroWins(hero));
    const auto open = boxes({{0, 2, Axis::Heng, true, 2}});
    hero = open[0];
    hero.centre.x += sweptOffset(open, 0, 2000);
    EXPECT_TRUE(heroWins(hero));
}

TEST(WoodGeometry, SnapGoesToTheNearestCellLineAndHalvesToEven) {
    const WoodBox heng = restBox({0, 0, Axis::Heng, false, 2});  // half width 135
    const WoodBox su = restBox({0, 0, Axis::Su, false, 3});      // half height 202.5
    struct Case {
        const WoodBox* wood;
        float release;
        float rest;
    };
    const Case cases[] = {
        {&heng, 140, 140},               // at rest
        {&heng, 140 + 60, 140},          // less than half a cell
        {&heng, 140 + 80, 275},          // more than half
        {&heng, 2.5f * 135 - 135, 140},  // right edge at 2.5 cells: to 2
        {&heng, 3.5f * 135 - 135, 410},  // right edge at 3.5 cells: to 4
        {&heng, 130, 140},               // pushed 10 units off the left edge
        {&su, -207.5f, -207.5f},
        {&su, -207.5f - 80, -342.5f},
        {&su, -1.5f * 135 - 202.5f, -2 * 135 - 202.5f - 5},  // top edge at -1.5 cells: to -2
        {&su, -2.5f * 135 - 202.5f, -2 * 135 - 202.5f - 5},  // top edge at -2.5 cells: to -2
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(snapAlong(*c.wood, c.release), c.rest) << c.release;
}

TEST(WoodGeometry, OnlyDropsBeyondAHundredUnitsCountAsSteps) {
    struct Case {
        eng::Vec2 recorded, release;
        bool counts;
    };
    const Case cases[] = {
        {{0, 0}, {535, -342}, true},  // a wood not yet counted, measured from (0, 0)
        {{540, -70}, {430, -70}, true},  {{540, -70}, {460, -70}, false},
        {{540, -70}, {440, -70}, false},  // exactly 100
        {{140, -70}, {140, -171}, true}, {{140, -70}, {140, 30}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countsAsStep(c.recorded, c.release), c.counts) << c.recorded.x << " -> " << c.release.x;
}

TEST(WoodGeometry, RoadHoldsUprightWoodsRightOfTheHeroAcrossTheExitRow) {
    auto woods = boxes({
        {0, 5, Axis::Heng, false, 2},  // 0: not upright
        {2, 2, Axis::Heng, true, 2},   // 1: the hero
        {4, 1, Axis::Su, false, 2},    // 2: across row 2
        {5, 2, Axis::Su, false, 3},    // 3: across row 2
        {1, 0, Axis::Su, false, 3},    // 4: left of the hero
        {5, 0, Axis::Su, false, 2},    // 5: above the exit row
        {4, 3, Axis::Su, false, 2},    // 6: below it
    });
    EXPECT_EQ(woodsOnRoad(woods), (std::vector<size_t>{2, 3}));
    woods[2].active = false;
    EXPECT_EQ(woodsOnRoad(woods), (std::vector<size_t>{3}));
    woods[1].active = false;
    EXPECT_TRUE(woodsOnRoad(woods).empty());
}

TEST(WoodGeometry, HintTakesTheBlockingWoodWithTheSmallestRecordedX) {
    auto woods = boxes({{0, 2, Axis::Heng, true, 2},
                        {5, 1, Axis::Su, false, 2},
                        {3, 2, Axis::Su, false, 2},
                        {4, 0, Axis::Su, false, 3}});
    EXPECT_EQ(hintTarget(woods), 2u);  // never moved: rest x decides
    woods[2].recorded.x = 800;         // counted after a drag that ended far right
    EXPECT_EQ(hintTarget(woods), 3u);
    woods[1].recorded.x = woods[3].recorded.x + 0.5f;  // less than a unit apart: the first in order
    EXPECT_EQ(hintTarget(woods), 1u);
    const auto clear = boxes({{0, 2, Axis::Heng, true, 2}, {5, 3, Axis::Su, false, 2}});
    EXPECT_FALSE(hintTarget(clear).has_value());
}

TEST(WoodHint, PaidFreeInTheTutorialThenByAnOwnHintThenByCoins) {
    struct Case {
        const char* what;
        bool tutorial;
        int own, coins, price;
        kit::UsePaid paid;
        int coinsAfter;
        bool logged;
    };
    for (const Case& c : {
             Case{"the tutorial", true, 0, 0, 50, kit::UsePaid::Free, 0, false},
             Case{"an own hint", false, 1, 500, 50, kit::UsePaid::Owned, 500, false},
             Case{"exactly the price", false, 0, 50, 50, kit::UsePaid::Coins, 0, false},
             Case{"one coin short", false, 0, 49, 50, kit::UsePaid::Refused, 49, false},
             Case{"free", false, 0, 7, 0, kit::UsePaid::Coins, 7, false},
             Case{"a damaged negative price", false, 0, 10, -50, kit::UsePaid::Refused, 10, true},
         }) {
        eng::test::LogCapture log;
        kit::test::Purse purse{c.coins};
        EXPECT_EQ(payForHint(c.tutorial, c.own, purse.wallet(), c.price), c.paid) << c.what;
        EXPECT_EQ(purse.balance, c.coinsAfter) << c.what;
        EXPECT_EQ(!log.lines.empty(), c.logged) << c.what;
    }
}

}  // namespace
}  // namespace savewood
