#pragma once
// The number-merge board as data: 5 columns, 7 visible rows (row 0 on top) and the overflow row 7, which
// holds a shot piece only until it merges with the equal value above it. Values are powers of two; 0 is
// empty.
#include <algorithm>
#include <array>
#include <cstdint>

namespace merge {

inline constexpr int kCols = 5;
inline constexpr int kRows = 7;               // visible rows
inline constexpr int kJudgeRows = kRows + 1;  // with the overflow row
inline constexpr int kOverflowRow = kRows;
inline constexpr int kCells = kJudgeRows * kCols;

struct Cell {
    int value = 0;
    bool coin = false;
    bool occupied() const { return value > 0; }
    bool operator==(const Cell&) const = default;
};

struct CellPos {
    int row = 0;
    int col = 0;
    bool operator==(const CellPos&) const = default;
};

inline bool onBoard(int row, int col) {
    return row >= 0 && row < kJudgeRows && col >= 0 && col < kCols;
}

class Board {
  public:
    Cell& at(int row, int col) { return cells_[static_cast<size_t>(row * kCols + col)]; }
    const Cell& at(int row, int col) const { return cells_[static_cast<size_t>(row * kCols + col)]; }
    Cell& at(CellPos p) { return at(p.row, p.col); }
    const Cell& at(CellPos p) const { return at(p.row, p.col); }
    void clear() { cells_.fill(Cell{}); }
    bool operator==(const Board&) const = default;

    // Empty cells of the visible rows.
    int blankCount() const;
    // The first empty row of the column counted from row 0, or -1 when rows 0..6 are all taken.
    int firstEmptyRow(int col) const;
    // Occupied cells of the visible rows in the column.
    int columnCount(int col) const;
    // Largest value of the visible rows (0 on an empty board).
    int largestValue() const;
    // The value of the lowest occupied visible cell of the column, 0 when it is empty.
    int lowestValue(int col) const;

  private:
    std::array<Cell, kCells> cells_{};
};

// Integer log2 of a power of two; -1 for anything else (0 and negatives included).
int log2Exact(std::int64_t value);

}  // namespace merge
