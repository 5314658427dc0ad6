/*
 * Computes the rewards, the multiplier zones, the count-up steps and the hinted column from plain
 * numbers, without any state.
 */
#include "numbermerge/rules/rewards.h"

namespace merge {

BigTileReward bigTileReward(int value, int count) {
    if (value < kBigTileValue) return BigTileReward::None;
    if (count == 1) return BigTileReward::Coins;
    if (count == 2) return BigTileReward::DoubleOffer;
    return BigTileReward::None;
}

int bigTileCoins(int value) {
    // 4096 / 1024 = 4 is two doublings, so it pays 24.
    const int doublings = log2Exact(value / kBigTileValue);
    return 20 + 2 * (doublings < 0 ? 0 : doublings);
}

int multiplierAt(float x) {
    // Zones include their left edge and exclude the right one: -194 gives 3 and 258 gives 0.
    if ((x >= -258 && x < -194) || (x >= 195 && x < 258)) return 2;
    if ((x >= -194 && x < -130) || (x >= 130.5f && x < 195)) return 3;
    if ((x >= -130 && x < -64) || (x >= 66 && x < 130.5f)) return 4;
    if (x >= -64 && x < 66) return 5;
    return 0;
}

CountUp countUpPlan(int score) {
    if (score <= 0) return {0, 0};
    if (score < 50) return {1, score};
    // The division drops the rest, so the steps may add up to less than the score: 99 gives 19
    // ticks of 5, together 95.
    if (score < 100) return {5, score / 5};
    return {score / 80, 80};
}

int fingerColumn(const std::array<int, kCols>& counts) {
    int index = 0;
    for (int i = 0; i + 1 < kCols; ++i)
        if (counts[static_cast<size_t>(i + 1)] < counts[static_cast<size_t>(i)]) index = i + 1;
    if (counts[static_cast<size_t>(index)] == counts[kCols / 2]) return kCols / 2;
    return index;
}

}  // namespace merge
