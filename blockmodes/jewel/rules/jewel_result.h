#pragma once
// What a finished jewel level decides: won or lost, the coins of a first win, the highest won level and the
// level that plays next; and the challenge result's bar.
namespace jewel {

inline constexpr int kFirstWinAward = 50;

struct LevelResult {
    bool won = false;
    int award = 0;        // coins before any doubling
    int unlockLevel = 0;  // highest won level to store
    int nextLevel = 1;    // the level "next" or "restart" plays
};

LevelResult decideLevelResult(int collected, int total, int curLevel, int storedUnlockLevel);

// The share of the jewels collected, 0..1; a level without jewels to collect counts as complete.
float challengeRate(int collected, int total);

}  // namespace jewel
