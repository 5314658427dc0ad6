#pragma once
// One detection pass: the board is scanned row by row (overflow row included), and every cell not yet
// listed starts a group of the equal values its fixed probes reach: at most two cells in a straight line
// from it, plus the diagonal cells beside a matched neighbour. A straight line of four therefore lists three.
#include <optional>
#include <vector>

#include "numbermerge/rules/board.h"

namespace merge {

struct DetectionPass {
    // One list per start cell that reached an equal value, each in the order its cells were found; a start
    // cell that stays alone is left out.
    std::vector<std::vector<CellPos>> groups;
    // A probe reached the reference cell (the landed piece); a start cell is not reported.
    bool pieceClean = false;
};

DetectionPass detectGroups(const Board& board, std::optional<CellPos> reference);

}  // namespace merge
