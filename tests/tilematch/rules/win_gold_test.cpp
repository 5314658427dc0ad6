#include "tilematch/rules/win_gold.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zapi {
namespace {

ZaPi_LevelInfoOne levelWith(float base, std::vector<int> starGold) {
    ZaPi_LevelInfoOne level;
    level.BaseGold = base;
    level.StarGold = std::move(starGold);
    return level;
}

TEST(WinGold, IsTheBaseGoldAndTheGoldOfEachStarEarned) {
    struct Case {
        float base;
        std::vector<int> starGold;
        int stars;
        float gold;
    };
    const Case cases[] = {
        {20, {5, 10, 15}, 0, 20}, {20, {5, 10, 15}, 2, 35},
        {20, {5, 10, 15}, 3, 50}, {20, {5}, 3, 25},  // a short list: the missing stars add nothing
        {20, {5, 10, 15}, 7, 50},                    // stars past three count as three
        {-5, {-3, 4}, 2, 4},                         // negative amounts from data count as nothing
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(winGold(levelWith(c.base, c.starGold), c.stars), c.gold);
}

TEST(WinGold, IsStoredInWholeCoinsOnceTimesTheMultiplierWhenPaid) {
    struct Case {
        float gold;
        int multiplier;
        int paid;
    };
    for (const Case& c : {Case{50, kWinMultiplier, 50}, Case{50, kVideoWinMultiplier, 250},
                          Case{12.9f, kVideoWinMultiplier, 60},
                          Case{3e9f, 5, std::numeric_limits<int>::max()}, Case{0, kVideoWinMultiplier, 0}}) {
        std::vector<int> stored;
        WinPayout payout(c.gold, kit::Wallet{.addCoins = [&](int coins) { stored.push_back(coins); },
                                             .addItem = {},
                                             .takeCoins = {}});
        EXPECT_EQ(payout.pay(c.multiplier), c.paid) << c.gold << " x" << c.multiplier;
        // In the wallet by the time pay returns; a win of nothing stores nothing and is still paid.
        EXPECT_EQ(stored, c.paid > 0 ? std::vector<int>{c.paid} : std::vector<int>{}) << c.gold;
        EXPECT_TRUE(payout.paid());
        EXPECT_EQ(payout.pay(kVideoWinMultiplier), std::nullopt);  // a late video or second button
        EXPECT_EQ(stored.size(), c.paid > 0 ? 1u : 0u) << c.gold;
    }
}

}  // namespace
}  // namespace zapi
