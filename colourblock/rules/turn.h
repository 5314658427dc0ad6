#pragma once
// One turn after a placement, settled at once (the scene replays it with its waits): the placed piece's
// groups, settling, chains of board scans, the rise with a new bar, and game-over detection.
#include <vector>

#include "colourblock/rules/board.h"

namespace colourblock {

inline constexpr int kPointsPerCell = 2;

struct TurnReport {
    int lianJiNum = 0;               // groups cleared in the turn (the combo count)
    std::vector<int> groupSizes;     // cells of each cleared group, in order
    int points = 0;                  // 2 a cleared cell
    bool rose = false;               // the board rose one row with a new bar
    bool gameOver = false;           // row 10 holds a coloured cell
    std::vector<int> dangerColumns;  // columns coloured in row 8 after the turn
    bool row9Danger = false;         // row 9 holds a coloured cell after the turn
};

// What the scene replays of a turn, step by step, with the board as it stands after each step.
enum class StepKind { Clear, Fall, Rise };
struct TurnStep {
    StepKind kind = StepKind::Clear;
    std::vector<Slot> cells;      // Clear: the group's cells in clearing order
    std::vector<CellMove> moves;  // Fall: the pass's falls in order
    float seconds = 0;            // Fall: the pass's longest fall; Rise: the rise time
    Board after;
    bool fromPlacedPiece = false;  // Clear: the placed piece's own group (no combo effect)
};
using TurnSteps = std::vector<TurnStep>;

// Gravity passes until nothing falls; returns the passes that moved something.
int settle(Board& board, TurnSteps* steps = nullptr);
// Board scans (each starting only at single cells), settling after each, until one clears nothing.
void runChains(Board& board, TurnReport& report, TurnSteps* steps = nullptr);
// The whole turn for the placed cells (making order, as Board::place returns them); with `steps`, every
// clear, gravity pass and rise is appended to it.
TurnReport resolveTurn(Board& board, const std::vector<Slot>& placed, eng::Random& random,
                       TurnSteps* steps = nullptr);

}  // namespace colourblock
