/*
 * Works out a won level's gold as a float, cuts it to whole coins and pays it into the wallet a
 * single time.
 */
#include "tilematch/rules/win_gold.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zapi {

namespace {
float nonNegative(float v) {
    return v > 0 && std::isfinite(v) ? v : 0;
}
}  // namespace

float winGold(const ZaPi_LevelInfoOne& level, int stars) {
    float gold = nonNegative(level.BaseGold);
    const int earned = std::clamp(stars, 0, 3);
    for (int i = 0; i < earned && i < static_cast<int>(level.StarGold.size()); ++i)
        gold += static_cast<float>(std::max(0, level.StarGold[i]));
    return gold;
}

int goldPaid(float gold, int multiplier) {
    if (multiplier <= 0) return 0;
    // The cut comes before the multiplier: 10.9 gold at 5 pays 50, not 54.
    const double whole = std::trunc(static_cast<double>(nonNegative(gold)));
    const double total = whole * multiplier;
    constexpr double kMax = std::numeric_limits<int>::max();
    return total >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(total);
}

std::optional<int> WinPayout::pay(int multiplier) {
    if (paid_) return std::nullopt;
    // Set ahead of the payout, and a multiplier of 0 or less uses up the one payment as well.
    paid_ = true;
    const int coins = goldPaid(gold_, multiplier);
    payout_.pay("win", kit::Grant{.coins = coins, .items = {}});
    return coins;
}

}  // namespace zapi
