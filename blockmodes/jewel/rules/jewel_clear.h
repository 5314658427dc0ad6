#pragma once
// One line clear of the jewel board as data. Every cell of every full line (boxes, rows, columns) is
// visited in line order: a block goes, ice on a cell breaks (the jewel stays), a jewel without ice anywhere
// on its square is freed whole. Ice that breaks in a clear is still there for the rest of that clear, so a
// jewel whose last ice breaks is freed only by a later clear.
#include <string>
#include <vector>

#include "blockmodes/jewel/rules/jewel_board.h"

namespace jewel {

enum class CellStepKind {
    Block,     // a block (or a star block) leaves the board
    IceBreak,  // the ice on the cell breaks
    Jewel,     // a jewel is freed: its whole square empties and it flies to the goal
};

struct CellStep {
    CellStepKind kind = CellStepKind::Block;
    BlockCell cell;     // the visited cell; a freed jewel's top-left
    int index = 0;      // the cell's position in its line, 0..8 (delays the ice break and a 1x1 jewel)
    int size = 1;       // a freed jewel's side
    bool star = false;  // a star block
};

struct JewelClearPlan {
    BlockLines lines;  // boxes, then rows, then columns
    std::vector<CellStep> steps;
    // Stars the clear itself sends: the fifth cell of every line after the first, and [5, 5] after a clear.
    std::vector<BlockCell> bonusStars;
    int bonus = 0;
    std::string sound;

    int lineCount() const { return static_cast<int>(lines.size()); }
    int jewelsFreed() const;
    int iceBroken() const;
    int starsReleased() const;
};

// Plans and applies the clear of every full line of the board (nine-grid rules must be loaded).
JewelClearPlan clearFullLines(JewelBoard& board, int clearCombo);

}  // namespace jewel
