/*
 * Counts down the live bombs and folds their remaining steps into saved board codes and back.
 */
#include "blockmodes/classic/rules/classic_bombs.h"

#include "hub/rules/block_stage.h"

namespace classic {

std::optional<size_t> stepBombs(std::vector<BombState>& bombs) {
    std::optional<size_t> detonate;
    for (size_t k = 0; k < bombs.size(); ++k) {
        BombState& bomb = bombs[k];
        if (!bomb.active || !bomb.valid) continue;
        --bomb.steps;
        // The loop goes on after a hit, because the bombs behind it must lose their step too.
        if (bomb.steps == 0) detonate = k;
    }
    return detonate;
}

int savedBombCode(int steps) {
    return BlockCode::Bomb + steps;
}

// With Bomb at 4, code 11 means 7 steps and 14 means 10, while 15 is no bomb.
std::optional<int> bombStepsOfSavedCode(int code) {
    if (code == BlockCode::Bomb) return kBombSteps;
    if (code > BlockCode::Bomb && code <= BlockCode::Bomb + kBombSteps) return code - BlockCode::Bomb;
    return std::nullopt;
}

}  // namespace classic
