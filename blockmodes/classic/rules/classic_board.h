#pragma once
// Geometry of the classic 10x10 board: cells of 74.3 units without gaps, the board's top-left corner at the
// frame origin, rows growing downward (y negative).
#include <optional>

#include "engine/core/math.h"
#include "hub/rules/block_stage.h"

namespace classic {

inline constexpr int kRows = 10;
inline constexpr int kCols = 10;
inline constexpr float kItemWidth = 74.3f;
// The point the start wave spreads from.
inline constexpr float kWaveCentreX = 375.0f;
inline constexpr float kWaveCentreY = -375.0f;

// Centre of cell [n, m] in the board frame.
eng::Vec2 cellCentre(int n, int m, float width = kItemWidth);

// The landing cell under a piece's top-left corner: a corner up to half a cell above or left of the board
// still lands on row or column 0; further out there is none. Cells past the right or bottom edge are left
// for the fit test to refuse.
std::optional<BlockCell> landingCell(float left, float top, float width = kItemWidth);

// The top-left corner of a piece of rows x cols cells whose centre is at `centre` (board frame).
eng::Vec2 pieceCorner(eng::Vec2 centre, int rows, int cols, float width = kItemWidth);

}  // namespace classic
