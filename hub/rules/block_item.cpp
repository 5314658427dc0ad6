/*
 * Derives the count, the bounds and a compact cell list from a shape's matrix in one pass whenever
 * that matrix is set, and turns a matrix into a new one without touching its input.
 */
#include "hub/rules/block_item.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

BlockItem::BlockItem(int id, int type, BlockMatrix data) : id(id), type(type) {
    setData(std::move(data));
}

void BlockItem::setData(BlockMatrix data) {
    data_ = std::move(data);
    cells_.clear();
    blockNum_ = 0;
    lastRow_ = -1;
    lastCol_ = -1;
    for (size_t i = 0; i < data_.size(); ++i) {
        const auto& row = data_[i];
        for (size_t j = 0; j < row.size(); ++j) {
            if (row[j] != 1) continue;
            ++blockNum_;
            const int ii = static_cast<int>(std::min<size_t>(i, std::numeric_limits<int>::max()));
            const int jj = static_cast<int>(std::min<size_t>(j, std::numeric_limits<int>::max()));
            lastRow_ = std::max(lastRow_, ii);
            lastCol_ = std::max(lastCol_, jj);
            // The count and bounds are already updated here, so a 1-cell in row 128 still counts
            // and makes oversized() true.
            if (ii <= kMaxOffset && jj <= kMaxOffset)
                cells_.push_back({static_cast<int8_t>(ii), static_cast<int8_t>(jj)});
        }
    }
}

BlockMatrix rotateClockwise(const BlockMatrix& matrix) {
    const size_t rows = matrix.size();
    size_t cols = 0;
    for (const auto& row : matrix) cols = std::max(cols, row.size());
    BlockMatrix out(cols, std::vector<int>(rows, 0));
    // Row i becomes column rows - 1 - i: in a 2x3 matrix, [0][2] lands at out[2][1].
    for (size_t i = 0; i < rows; ++i)
        for (size_t j = 0; j < matrix[i].size(); ++j) out[j][rows - 1 - i] = matrix[i][j];
    return out;
}
