#pragma once
// Where a held piece is aimed: the hovered cell (and which half of it the pointer is on) gives the box's
// lower-left corner; the ghost lies where the piece lands sliding down from there.
#include <optional>

#include "colourblock/rules/board.h"
#include "colourblock/rules/piece.h"

namespace colourblock {

struct Aim {
    int selectX = -1;
    int selectY = -1;
    bool operator==(const Aim&) const = default;
};

// The hovered column is the piece's middle column (odd widths) or, for even widths, its right column on the
// cell's left half and its left column on the right half; the piece's middle row lies two rows above the
// hovered row (rows -1 and -2 are the hover rows under the board).
Aim aimFor(int width, int height, int hoveredColumn, int hoveredRow, ItemDirection half);

// The ghost's row: the last row the piece fits sliding down from its aimed row, or none when the aimed row
// is below the board or the piece does not fit there.
std::optional<int> ghostRow(const Board& board, const Piece& piece, Aim aim);

}  // namespace colourblock
