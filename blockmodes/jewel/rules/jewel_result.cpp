/*
 * Decides what a finished level gives and how full the challenge bar is, from plain numbers and
 * without storing anything.
 */
#include "blockmodes/jewel/rules/jewel_result.h"

#include <algorithm>

namespace jewel {

LevelResult decideLevelResult(int collected, int total, int curLevel, int storedUnlockLevel) {
    LevelResult result;
    result.won = collected >= total;
    result.unlockLevel = storedUnlockLevel;
    result.nextLevel = curLevel;
    if (!result.won) return result;
    // Only a first win pays. Winning level 7 with 6 stored gives 50 coins, with 9 stored none;
    // both play 8 next.
    if (storedUnlockLevel < curLevel) {
        result.unlockLevel = curLevel;
        result.award = kFirstWinAward;
    }
    result.nextLevel = curLevel + 1;
    return result;
}

float challengeRate(int collected, int total) {
    if (total <= 0) return 1.0f;
    return std::clamp(static_cast<float>(collected) / static_cast<float>(total), 0.0f, 1.0f);
}

}  // namespace jewel
