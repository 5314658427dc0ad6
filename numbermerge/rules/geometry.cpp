/*
 * Converts between cells and positions in the piece layer, both ways using the piece size derived
 * once from the panel.
 */
#include "numbermerge/rules/geometry.h"

#include <cmath>

namespace merge {

BoardGeometry::BoardGeometry(Vec panelSize) : panel_(panelSize) {
    // The outer sides get a gap too: a panel 570 wide gives (570 - 60) / 5 = 102.
    piece_.x = (panel_.x - static_cast<float>(kInter * (kCols + 1))) / static_cast<float>(kCols);
    piece_.y = (panel_.y - static_cast<float>(kInter * (kRows - 1)) - 2.0f * kUpDownInter) /
               static_cast<float>(kRows);
}

Vec BoardGeometry::cellPos(int row, int col) const {
    const float x = static_cast<float>(col - (kCols - 1) / 2) * (piece_.x + kInter);
    const float y =
        -static_cast<float>(row) * (piece_.y + kInter) - static_cast<float>(kUpDownInter / 2) - piece_.y / 2;
    return {x, y};
}

int BoardGeometry::columnAt(float x) const {
    const float step = piece_.x + kInter;
    if (std::fabs(x) <= step / 2) return kCols / 2;
    // With a step of 112, x = 57 gives ceil(1 / 112) + 2 = 3. The range checks precede the cast,
    // as converting a double that int cannot hold is undefined.
    const double column = std::ceil((static_cast<double>(x) - step / 2) / step) + kCols / 2;
    if (!std::isfinite(column)) return -1;
    if (column < -1) return -1;
    if (column > kCols) return kCols;
    return static_cast<int>(column);
}

}  // namespace merge
