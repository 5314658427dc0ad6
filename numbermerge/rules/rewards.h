#pragma once
// The board game's small sums: big-tile rewards, the revive's removal, the game-over coins and count-up,
// the start-number chooser's prices and the finger hint's column.
#include <algorithm>
#include <array>
#include <vector>

#include "numbermerge/rules/board.h"

namespace merge {

inline constexpr int kBigTileValue = 1024;

// A coin piece pays 5 coins when a merge or a prop takes it off the board.
inline constexpr int kCoinsPerCoinPiece = 5;
inline int pieceCoins(int pieces) {
    return pieces > 0 ? kCoinsPerCoinPiece * pieces : 0;
}

enum class BigTileReward { None, Coins, DoubleOffer };

// What the count-th making of a big tile in one game gives (count 1 pays coins, 2 offers to double).
BigTileReward bigTileReward(int value, int count);
// 20 coins for 1024, 2 more for every further doubling.
int bigTileCoins(int value);
// The moving multiplier bar: the zone under the pointer's x, or 0 outside every zone (keep the last one).
int multiplierAt(float x);

inline constexpr int kScorePerCoin = 500;
inline int gameOverCoins(int score) {
    return score / kScorePerCoin;
}
struct CountUp {
    int step = 0;
    int ticks = 0;
};
// Under 50: one at a time; under 100: by fives; else 80 ticks of score / 80.
CountUp countUpPlan(int score);

inline constexpr int kReviveCost = 200;
// The big-tile doubling offer bought with coins.
inline constexpr int kDoubleTileCost = 200;
// Two thirds of the pieces, at least one.
inline int reviveRemovalCount(int pieces) {
    return std::max(1, 2 * pieces / 3);
}

inline constexpr std::array<int, 4> kChooserCost{0, 50, 100, 150};
inline constexpr std::array<int, 4> kChooserStart{2, 1024, 2048, 4096};

inline constexpr int kSwapCardGrant = 10;
inline constexpr int kSwapCardMax = 20;
inline int grantSwapCards(int held) {
    return std::min(held + kSwapCardGrant, kSwapCardMax);
}

// The column the idle finger points at: the last place where the count of pieces drops from one column to
// the next; the middle column when that count equals the middle's.
int fingerColumn(const std::array<int, kCols>& counts);

}  // namespace merge
