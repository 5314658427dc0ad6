#pragma once
// Bitboard form of a block board for the hot queries (fit anywhere, lines a drop completes): a board of at
// most 10x10 is 100 bits, bit n * cols + m standing for [n, m].
#include <array>
#include <bit>
#include <cstdint>

#include "hub/rules/block_item.h"
#include "hub/rules/block_stage.h"

using BlockBits = unsigned __int128;

inline BlockBits blockBit(int index) {
    return BlockBits{1} << index;
}

inline int blockBitCount(BlockBits bits) {
    return std::popcount(static_cast<uint64_t>(bits)) + std::popcount(static_cast<uint64_t>(bits >> 64));
}

// Calls visit(index) for every set bit, lowest first.
template <class Visit>
void forEachBlockBit(BlockBits bits, Visit&& visit) {
    for (int half = 0; half < 2; ++half) {
        uint64_t word = static_cast<uint64_t>(bits >> (64 * half));
        while (word != 0) {
            visit(64 * half + std::countr_zero(word));
            word &= word - 1;
        }
    }
}

struct BoardBits {
    int rows = 0;
    int cols = 0;
    BlockBits empty = 0;   // cells coded -1
    BlockBits filled = 0;  // cells that pass the filled test

    static BoardBits of(const BlockStage& stage);
    int index(int n, int m) const { return n * cols + m; }
    BlockCell cellAt(int index) const { return {index / cols, index % cols}; }
};

enum class BlockOrigins {
    Board,   // every board cell [n, m] is tried as the matrix's top-left
    Matrix,  // also n <= H - h + 1 and m <= W - w + 1 (h, w: matrix height and first-row width)
};

// The origins (never negative) of the range at which every 1-cell of the shape lands on an empty board cell.
// A shape without 1-cells fits at every origin of the range.
BlockBits fitOrigins(const BoardBits& board, const BlockItem& shape, BlockOrigins range);

// The board cells the shape's 1-cells cover at `origin` (which may be negative); cells off the board are left
// out.
BlockBits coveredCells(const BoardBits& board, const BlockItem& shape, BlockCell origin);

// Origins at which the shape's 1-cells cover every cell of `cells`. Only meaningful intersected with
// fitOrigins: a shape that would wrap round a board edge yields stray bits that fitOrigins never holds.
BlockBits originsCovering(const BoardBits& board, const BlockItem& shape, BlockBits cells);

enum class BlockLineKind : uint8_t { Box, Row, Column };

struct BlockLineMask {
    BlockBits cells = 0;
    BlockLineKind kind = BlockLineKind::Row;
    int8_t index = 0;  // box 0..8 in corner order, row or column number
};

struct BlockLineSet {
    static constexpr int kMaxLines = 9 + 2 * BlockStage::kMaxSide;
    static_assert(kMaxLines <= 32, "full-line scans keep one bit per line in 32 bits");
    std::array<BlockLineMask, kMaxLines> lines{};
    int count = 0;
};

// The lines of a board in result order: the 3x3 boxes (when asked for and the board holds them), the rows
// from the top, the columns from the left. Built once per board size and kept.
const BlockLineSet& blockLineSet(int rows, int cols, bool withBoxes);

// The cells of one line: boxes row by row, rows left to right, columns top to bottom.
BlockLine blockLineCells(const BlockLineMask& line);
