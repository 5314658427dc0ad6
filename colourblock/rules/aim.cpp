/*
 * Pure arithmetic for aiming, with the landing left to the board.
 */
#include "colourblock/rules/aim.h"

namespace colourblock {

Aim aimFor(int width, int height, int hoveredColumn, int hoveredRow, ItemDirection half) {
    int a = width / 2;
    // Width 2 hovered at column 4 starts at column 3 on the left half, otherwise at 4.
    if (width % 2 == 0) a = half == ItemDirection::Left ? 1 : 0;
    const int yRowMax = hoveredRow + 2;
    return Aim{hoveredColumn - a, yRowMax - height / 2};
}

std::optional<int> ghostRow(const Board& board, const Piece& piece, Aim aim) {
    // Hovering row -2 with height 3 gives 0 - 1 = -1, so no ghost.
    if (aim.selectY < 0) return std::nullopt;
    return board.landingRow(piece, aim.selectX, aim.selectY);
}

}  // namespace colourblock
