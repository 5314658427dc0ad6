/*
 * Converts between board cells and frame units, where y grows upward and rows therefore run into
 * negative y.
 */
#include "blockmodes/classic/rules/classic_board.h"

#include <cmath>

namespace classic {

eng::Vec2 cellCentre(int n, int m, float width) {
    return {width / 2 + width * static_cast<float>(m), -(width / 2 + width * static_cast<float>(n))};
}

// Truncation goes toward zero: at width 10, left 27 and top -19 give column 2, row 1, and top 5,
// exactly half a cell above, still gives row 0.
std::optional<BlockCell> landingCell(float left, float top, float width) {
    const float rowsDown = top / width;
    const float colsRight = left / width;
    if (rowsDown > 0.5f || colsRight < -0.5f) return std::nullopt;
    return BlockCell{static_cast<int>(std::fabs(std::trunc(rowsDown))),
                     static_cast<int>(std::fabs(std::trunc(colsRight)))};
}

eng::Vec2 pieceCorner(eng::Vec2 centre, int rows, int cols, float width) {
    return {centre.x - width * static_cast<float>(cols) / 2, centre.y + width * static_cast<float>(rows) / 2};
}

}  // namespace classic
