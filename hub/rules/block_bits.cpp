/*
 * Answers questions about a block board with bit masks, in which the cell at row n and column m is
 * bit n * cols + m. BoardBits::of turns a stage into masks of empty and filled cells, and the
 * other functions combine such masks with a shape's cell offsets by shifting. Origins use the same
 * numbering as cells, so a set of possible placements is a mask too. Lines are built once for each
 * board size and then shared.
 */
#include "hub/rules/block_bits.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Sides run from 0 to kMaxSide inclusive, so a table indexed by side needs one place more.
constexpr int kSides = BlockStage::kMaxSide + 1;

// Bits for the origins [0..lastRow] x [0..lastCol].
BlockBits originBlock(int lastRow, int lastCol, int cols) {
    if (lastRow < 0 || lastCol < 0) return 0;
    // This is lastCol + 1 ones, repeated for each row. With lastRow = 1, lastCol = 2 and cols = 9
    // the result has bits 0 to 2 and 9 to 11.
    const BlockBits rowBits = (BlockBits{1} << (lastCol + 1)) - 1;
    BlockBits bits = 0;
    for (int n = 0; n <= lastRow; ++n) bits |= rowBits << (n * cols);
    return bits;
}

BlockLineSet buildLineSet(int rows, int cols, bool withBoxes) {
    BlockLineSet set;
    auto add = [&](BlockBits cells, BlockLineKind kind, int index) {
        set.lines[static_cast<size_t>(set.count++)] = {cells, kind, static_cast<int8_t>(index)};
    };
    // Boxes come first in the set, then rows, then columns; a 9 x 9 board with boxes has 27 lines.
    // Box 5 has top 3 and left 6, so its first cell is bit 33.
    if (withBoxes && rows >= 9 && cols >= 9) {
        for (int box = 0; box < 9; ++box) {
            const int top = box / 3 * 3;
            const int left = box % 3 * 3;
            BlockBits cells = 0;
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) cells |= blockBit((top + j) * cols + left + k);
            add(cells, BlockLineKind::Box, box);
        }
    }
    // The mask of row 0 is moved down by n rows, and below the mask of column 0 is moved right by
    // m columns.
    for (int n = 0; n < rows; ++n) add(originBlock(0, cols - 1, cols) << (n * cols), BlockLineKind::Row, n);
    for (int m = 0; m < cols; ++m) add(originBlock(rows - 1, 0, cols) << m, BlockLineKind::Column, m);
    return set;
}

}  // namespace

namespace {
// One bit per cell of codes[begin, end), bit 0 for begin: (empty, filled). Written without branches or a
// variable word index so the compiler turns it into vector compares.
std::pair<uint64_t, uint64_t> codeBits(const int* codes, int begin, int end) {
    uint64_t empty = 0, filled = 0;
    for (int i = begin; i < end; ++i) {
        const int code = codes[i];
        // The range may hold at most 64 cells, or the shift would leave the word.
        const uint64_t bit = uint64_t{1} << (i - begin);
        empty |= code == BlockCode::Empty ? bit : 0;
        filled |= blockCodeFilled(code) ? bit : 0;
    }
    return {empty, filled};
}
}  // namespace

BoardBits BoardBits::of(const BlockStage& stage) {
    BoardBits board;
    board.rows = stage.rows();
    board.cols = stage.cols();
    const int count = board.rows * board.cols;
    const int* codes = stage.data();
    // The first 64 cells fill the low half and the rest the high half: a 9 x 9 board puts 64 cells
    // below and 17 above.
    const auto [emptyLow, filledLow] = codeBits(codes, 0, std::min(count, 64));
    const auto [emptyHigh, filledHigh] =
        count > 64 ? codeBits(codes, 64, count) : std::pair<uint64_t, uint64_t>{};
    board.empty = (BlockBits{emptyHigh} << 64) | emptyLow;
    board.filled = (BlockBits{filledHigh} << 64) | filledLow;
    return board;
}

BlockBits fitOrigins(const BoardBits& board, const BlockItem& shape, BlockOrigins range) {
    if (shape.oversized()) return 0;
    // Keeping every 1-cell on the board bounds the origin; this also keeps each shift below row wrap-round.
    int lastRow = board.rows - 1 - std::max(shape.lastCellRow(), 0);
    int lastCol = board.cols - 1 - std::max(shape.lastCellCol(), 0);
    // The Matrix range also counts blank rows and columns of the shape. On 9 rows, a shape of
    // height 5 whose only cell is in row 0 may start at row 8 by its cells, but only at row 5
    // here.
    if (range == BlockOrigins::Matrix) {
        lastRow = std::min(lastRow, board.rows - shape.height() + 1);
        lastCol = std::min(lastCol, board.cols - shape.width() + 1);
    }
    BlockBits fits = originBlock(lastRow, lastCol, board.cols);
    for (const BlockOffset& cell : shape.cells()) {
        if (fits == 0) break;
        // After the shift, bit o tells whether the cell at this offset from origin o is empty, so
        // the AND keeps origins where all cells are free. A shape without cells keeps the whole
        // block.
        fits &= board.empty >> (cell.i * board.cols + cell.j);
    }
    return fits;
}

BlockBits coveredCells(const BoardBits& board, const BlockItem& shape, BlockCell origin) {
    BlockBits cells = 0;
    for (const BlockOffset& cell : shape.cells()) {
        const int n = origin.n + cell.i;
        const int m = origin.m + cell.j;
        // Cells outside the board are dropped, so a partly outside origin is allowed; whether the
        // cells are free is not tested.
        if (n >= 0 && n < board.rows && m >= 0 && m < board.cols) cells |= blockBit(n * board.cols + m);
    }
    return cells;
}

BlockBits originsCovering(const BoardBits& board, const BlockItem& shape, BlockBits cells) {
    if (shape.cells().empty() || shape.oversized() || shape.lastCellRow() >= board.rows ||
        shape.lastCellCol() >= board.cols)
        return 0;
    // Origin o covers cell c when c - o is one of the shape's offsets d; so the covering origins of c are
    // the shape's offsets mirrored (dMax - d) and moved to start at c - dMax.
    int dMax = 0;
    for (const BlockOffset& cell : shape.cells()) dMax = std::max(dMax, cell.i * board.cols + cell.j);
    BlockBits mirrored = 0;
    for (const BlockOffset& cell : shape.cells()) mirrored |= blockBit(dMax - (cell.i * board.cols + cell.j));
    // Starts from the whole board, so the shape's own limits are not applied here; fitOrigins
    // holds those. If cells is empty, the whole board is returned.
    BlockBits origins = originBlock(board.rows - 1, board.cols - 1, board.cols);
    forEachBlockBit(cells, [&](int c) {
        const int shift = c - dMax;
        // An origin must cover every given cell, hence the AND. For a flat two-cell bar mirrored
        // is 0b11 and dMax is 1; cell 10 gives shift 9 and leaves origins 9 and 10.
        origins &= shift >= 0 ? mirrored << shift : mirrored >> -shift;
    });
    return origins;
}

const BlockLineSet& blockLineSet(int rows, int cols, bool withBoxes) {
    rows = std::clamp(rows, 0, BlockStage::kMaxSide);
    cols = std::clamp(cols, 0, BlockStage::kMaxSide);
    static std::array<BlockLineSet, kSides * kSides * 2> sets;
    static std::array<bool, kSides * kSides * 2> built{};
    // Each pair of sides has two neighbouring slots, without and with boxes. The tables are
    // static, so the returned reference stays valid.
    const size_t slot = static_cast<size_t>((rows * kSides + cols) * 2 + (withBoxes ? 1 : 0));
    if (!built[slot]) {
        sets[slot] = buildLineSet(rows, cols, withBoxes);
        built[slot] = true;
    }
    return sets[slot];
}

BlockLine blockLineCells(const BlockLineMask& line) {
    // Built from the line's kind and number rather than by walking its bits: no division per cell.
    const int length = blockBitCount(line.cells);
    BlockLine cells(static_cast<size_t>(length));
    BlockCell* out = cells.data();
    switch (line.kind) {
        case BlockLineKind::Row:
            for (int m = 0; m < length; ++m) out[m] = {line.index, m};
            break;
        case BlockLineKind::Column:
            for (int n = 0; n < length; ++n) out[n] = {n, line.index};
            break;
        case BlockLineKind::Box: {
            const int top = line.index / 3 * 3;
            const int left = line.index % 3 * 3;
            // The cells run row by row: in box 5, k = 4 gives row 3 + 1 and column 6 + 1. The line
            // must be complete, as buildLineSet makes it, since only its bit count is read.
            for (int k = 0; k < length; ++k) out[k] = {top + k / 3, left + k % 3};
            break;
        }
    }
    return cells;
}
