#pragma once
// A simulated player on the real rules and the real queue: each turn it traces a fan of aims, marches each
// to its landing cell, weighs what the front and the waiting ball would clear and drop there, swaps when the
// waiting ball is better, and fires. The level generator proves its levels with it; the tests replay the
// proofs.
#include <cstdint>
#include <string>

#include "bubble/rules/aim.h"
#include "bubble/rules/game.h"

namespace bubble {

struct PlayResult {
    bool won = false;
    int shotsUsed = 0;
    int score = 0;  // with the bonus for shots left
    int stars = 0;
};

struct PlayerSettings {
    int aimCount = 80;        // aims in the fan between the two ends of the window
    AimSettings aim;          // launcher point and walls (the top line follows the board)
    float mistakeChance = 0;  // chance to take the second-best aim instead of the best
};

// Plays `level` (shown as level `curLV`) with the queue seeded by `seed`, up to its shots or `shotBudget`
// when given (above 0). The player's own choices draw from a source seeded from `seed` as well.
PlayResult playLevel(const Q5_07_MoTaVe_Stct_levelData& level, int curLV, std::uint64_t seed,
                     int shotBudget = 0, const PlayerSettings& settings = {});

}  // namespace bubble
