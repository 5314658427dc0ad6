#pragma once
// The block board as the rules see it: cell codes on a flat, row-major array of at most 10x10.
#include <array>
#include <cstddef>
#include <vector>

namespace BlockCode {
inline constexpr int Empty = -1;
inline constexpr int Block = 1;
inline constexpr int Star = 3;
inline constexpr int Bomb = 4;
// Every code above this one is a jewel; jewels count as filled.
inline constexpr int JewelsAbove = 10;
}  // namespace BlockCode

// Filled cells complete lines and fall; codes 0, 2 and 5 to 10 are neither filled nor empty.
constexpr bool blockCodeFilled(int code) {
    return code == BlockCode::Block || code == BlockCode::Star || code == BlockCode::Bomb ||
           code > BlockCode::JewelsAbove;
}

// [n, m]: row n (growing downward), column m, both from 0.
struct BlockCell {
    int n = 0;
    int m = 0;
    friend bool operator==(const BlockCell&, const BlockCell&) = default;
};
using BlockLine = std::vector<BlockCell>;
using BlockLines = std::vector<BlockLine>;

class BlockStage {
  public:
    static constexpr int kMaxSide = 10;

    BlockStage() = default;
    // Sides are clamped to 0..kMaxSide.
    BlockStage(int rows, int cols, int code = BlockCode::Empty);

    // Takes the row count and the first row's length as the size (clamped, with a warning); cells missing
    // from a short row read 0, which is neither empty nor filled, so a ragged save cannot fake a full line.
    static BlockStage fromRows(const std::vector<std::vector<int>>& rows);
    std::vector<std::vector<int>> toRows() const;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int n, int m) const { return n >= 0 && n < rows_ && m >= 0 && m < cols_; }
    // Callers keep [n, m] on the board (see contains).
    int at(int n, int m) const { return cells_[static_cast<size_t>(n * cols_ + m)]; }
    int& at(int n, int m) { return cells_[static_cast<size_t>(n * cols_ + m)]; }
    // rows() * cols() codes, row-major with stride cols().
    const int* data() const { return cells_.data(); }

    friend bool operator==(const BlockStage& a, const BlockStage& b);

  private:
    int rows_ = 0;
    int cols_ = 0;
    std::array<int, kMaxSide * kMaxSide> cells_{};
};
