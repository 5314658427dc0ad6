/*
 * Covers the card launcher and the reward arithmetic. The launcher holds a current and a next
 * card; a refill moves the next one up, draws a new one from the spawn list and advances a counter
 * that decides when a coin appears. Swaps exchange the two cards before a shot, and the shot
 * decides whether a swap card is used up. The reward tests call plain functions on their limit
 * values.
 */
#include "numbermerge/rules/launcher.h"

#include <gtest/gtest.h>

#include <set>

#include "numbermerge/rules/rewards.h"

namespace {

TEST(LauncherTest, TheRefillAtCounterThirtyGivesTheNextCardACoinThatMovesToTheCurrentSlot) {
    merge::Launcher launcher;
    eng::Random random(7);
    launcher.firstFill(2, 2);
    EXPECT_EQ(launcher.pieceNum, 2);
    // The first fill counts as two pieces, so refill 28 brings the counter to 30 and gives the
    // next card its coin. No earlier refill may do so.
    for (int refill = 1; refill <= 28; ++refill) {
        launcher.refill(random);
        EXPECT_EQ(launcher.next.coin, refill == 28) << "refill " << refill;
    }
    EXPECT_EQ(launcher.pieceNum, 30);
    launcher.refill(random);
    EXPECT_TRUE(launcher.current.coin);
    EXPECT_FALSE(launcher.next.coin);
}

TEST(LauncherTest, NextCardsComeFromTheSpawnList) {
    merge::Launcher launcher;
    launcher.spawnList = {2, 4, 8};
    eng::Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(launcher.drawValue(random));
    EXPECT_EQ(seen, (std::set<int>{2, 4, 8}));
}

TEST(LauncherTest, MergedValuesUpTo128JoinTheSpawnListOnce) {
    merge::Launcher launcher;
    EXPECT_TRUE(launcher.offerToSpawnList(128));
    EXPECT_FALSE(launcher.offerToSpawnList(128));
    EXPECT_FALSE(launcher.offerToSpawnList(256));
    // The list starts with just 2. A value already in it, or one above 128, is refused and leaves
    // the list unchanged.
    EXPECT_EQ(launcher.spawnList, (std::vector<int>{2, 128}));
}

TEST(LauncherTest, ASwapCardIsSpentOnlyWhenTheShotFiresAnotherCardThanTheDealtOne) {
    struct Case {
        const char* what;
        int swaps;
        merge::Card current, next;
        int held;
        bool spends;
    };
    // The fired card is compared with the dealt one by value and coin, not by the number of swaps.
    // Two swaps restore the dealt card and cost nothing, and equal cards cost nothing either, but
    // a coin on one of two 8s makes them different.
    const Case cases[] = {
        {"no swap", 0, {2, false}, {4, false}, 3, false},
        {"one swap", 1, {2, false}, {4, false}, 3, true},
        {"swap and swap back", 2, {2, false}, {4, false}, 3, false},
        {"three swaps", 3, {2, false}, {4, false}, 3, true},
        {"equal cards", 1, {8, false}, {8, false}, 3, false},
        {"equal values, one coin", 1, {8, false}, {8, true}, 3, true},
        {"no card held", 1, {2, false}, {4, false}, 0, false},
    };
    for (const Case& c : cases) {
        merge::Launcher launcher;
        launcher.firstFill(c.current.value, c.next.value);
        // The first fill takes bare values, so the next card is assigned again to bring in its
        // coin flag.
        launcher.next = c.next;
        for (int i = 0; i < c.swaps; ++i) launcher.swapCards();
        EXPECT_EQ(launcher.shotSpendsCard(c.held), c.spends) << c.what;
        // After the shot is settled, swapping is closed, even when no swap was made.
        EXPECT_FALSE(launcher.canSwap()) << c.what;
    }
}

TEST(RewardsTest, BigTilesPayOnceThenOfferToDoubleThenNothing) {
    EXPECT_EQ(merge::bigTileReward(1024, 1), merge::BigTileReward::Coins);
    EXPECT_EQ(merge::bigTileReward(1024, 2), merge::BigTileReward::DoubleOffer);
    EXPECT_EQ(merge::bigTileReward(1024, 3), merge::BigTileReward::None);
    EXPECT_EQ(merge::bigTileReward(512, 1), merge::BigTileReward::None);
    EXPECT_EQ(merge::bigTileCoins(1024), 20);
    EXPECT_EQ(merge::bigTileCoins(2048), 22);
    EXPECT_EQ(merge::bigTileCoins(4096), 24);
}

TEST(RewardsTest, TheMultiplierBarZones) {
    // The zones mirror each other around 0 and their edges are tight: 65.9 still gives 5 while 66
    // gives 4. The left end -258 counts as on the bar, the right end 258 does not, and off the bar
    // the result is 0.
    const std::pair<float, int> cases[] = {{-258, 2},   {-194.5f, 2}, {-194, 3}, {-130, 4},   {-64, 5},
                                           {0, 5},      {65.9f, 5},   {66, 4},   {130.5f, 3}, {195, 2},
                                           {257.9f, 2}, {258, 0},     {-259, 0}};
    for (const auto& [x, multiplier] : cases) EXPECT_EQ(merge::multiplierAt(x), multiplier) << x;
}

TEST(RewardsTest, GameOverCoinsAndCountUp) {
    EXPECT_EQ(merge::gameOverCoins(499), 0);
    EXPECT_EQ(merge::gameOverCoins(1234), 2);
    // Ticks times step may fall short of the total: 80 * 15 = 1200 of 1234, and 19 * 5 = 95 of 97.
    // The plan alone therefore does not land on the final number.
    const auto big = merge::countUpPlan(1234);
    EXPECT_EQ(big.ticks, 80);
    EXPECT_EQ(big.step, 15);
    const auto mid = merge::countUpPlan(97);
    EXPECT_EQ(mid.ticks, 19);
    EXPECT_EQ(mid.step, 5);
    EXPECT_EQ(merge::countUpPlan(49).ticks, 49);
    EXPECT_EQ(merge::countUpPlan(0).ticks, 0);
}

TEST(RewardsTest, ReviveRemovesTwoThirdsAndAtLeastOne) {
    EXPECT_EQ(merge::reviveRemovalCount(35), 23);
    // Two thirds of 1 round down to 0, so the minimum of one removal applies; 35 gives 23.
    EXPECT_EQ(merge::reviveRemovalCount(1), 1);
    // A grant adds 10 cards up to a ceiling of 20, so 15 becomes 20 and not 25.
    EXPECT_EQ(merge::grantSwapCards(15), 20);
    EXPECT_EQ(merge::grantSwapCards(20), 20);
    EXPECT_EQ(merge::grantSwapCards(0), 10);
}

TEST(RewardsTest, TheFingerPointsWhereTheCountLastDrops) {
    // The answer is the last column whose count is lower than that of the column before it. In {3,
    // 1, 2, 0, 4} columns 1 and 3 both drop, and 3 wins. With no drop it is the middle column.
    EXPECT_EQ(merge::fingerColumn({1, 3, 2, 4, 5}), 2);
    EXPECT_EQ(merge::fingerColumn({3, 1, 2, 0, 4}), 3);
    EXPECT_EQ(merge::fingerColumn({0, 0, 0, 0, 0}), 2);
}

}  // namespace
