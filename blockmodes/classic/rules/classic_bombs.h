#pragma once
// The bomb variant's timing: a bomb is added after every fifth placement that clears nothing, each
// placement takes one step off every live bomb, and a bomb whose step reaches zero ends the game.
#include <optional>
#include <vector>

#include "blockmodes/classic/rules/classic_props.h"

namespace classic {

inline constexpr int kBombSteps = 10;
inline constexpr int kBombEvery = 5;
// A bomb with fewer steps than this shows its warning ring (and the board its warning mask).
inline constexpr int kBombWarnBelow = 4;

// Placements counted toward the next bomb: one up per placement, one down per clear pass that cleared, so
// a clearing placement leaves the count where it was.
struct BombSchedule {
    int placeTimes = 0;
    void placed() { ++placeTimes; }
    void cleared() { --placeTimes; }
    // After a placement: whether it adds a bomb (the count stands on a multiple of five).
    bool bombDue() const { return placeTimes % kBombEvery == 0; }
};

// Takes one step off every live bomb; the bomb to detonate is the last one in board order whose step went
// from 1 to 0.
std::optional<size_t> stepBombs(std::vector<BombState>& bombs);

// Saved board codes: a bomb cell holds 4 + its steps; a bare 4 is a bomb of full steps.
int savedBombCode(int steps);
// The steps a saved code stands for; nothing for a code that is no bomb.
std::optional<int> bombStepsOfSavedCode(int code);

}  // namespace classic
