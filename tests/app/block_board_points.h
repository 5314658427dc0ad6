#pragma once
// Where a finger goes on the boards of the classic and nine-grid block scenes, as script points: the board's
// top-left corner sits at (left, 290) on the 720 x 1280 reference screen at scale 0.852, the tray's seats on
// the line y = 1080, and a dragged piece rides 160 units above the finger.
#include <utility>

namespace block_points {

struct BoardPlace {
    float left;       // the board's left edge on the reference screen
    float itemWidth;  // a cell's side in board units
    float top = 290.0f;
    float scale = 0.852f;
};

// Where a finger lets go so that a piece of rows x cols lands with its top-left on [row, col].
inline std::pair<int, int> fingerFor(const BoardPlace& board, int row, int col, int rows, int cols) {
    const float w = board.itemWidth;
    const float centreX = w * (col + cols / 2.0f) + 0.25f * w;
    const float centreY = -(w * (row + rows / 2.0f) + 0.25f * w);
    return {static_cast<int>(board.left + board.scale * centreX),
            static_cast<int>(board.top - board.scale * centreY + 160.0f)};
}

// Tray seat k (0 to 2).
inline std::pair<int, int> traySeat(int k) {
    return {static_cast<int>(360 - 84.4f - 150 + 150 * k), 1080};
}

}  // namespace block_points
