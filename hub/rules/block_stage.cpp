/*
 * Builds a board from nested rows, copies it back out and compares two boards, with both sides
 * clamped so that cell indexes stay inside the fixed array.
 */
#include "hub/rules/block_stage.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/log.h"

namespace {
int clampSide(int side) {
    return std::clamp(side, 0, BlockStage::kMaxSide);
}
}  // namespace

BlockStage::BlockStage(int rows, int cols, int code) : rows_(clampSide(rows)), cols_(clampSide(cols)) {
    // A board without columns has no cells at all; keeping rows would make vacuous "full" rows.
    if (rows_ == 0 || cols_ == 0) rows_ = cols_ = 0;
    // The whole array is filled, including the slots a smaller board does not use.
    cells_.fill(code);
}

BlockStage BlockStage::fromRows(const std::vector<std::vector<int>>& rows) {
    const int rowCount = static_cast<int>(rows.size());
    const int colCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    if (rowCount > kMaxSide || colCount > kMaxSide)
        eng::logWarn("block stage: ", rowCount, "x", colCount, " board cut to ", kMaxSide, "x", kMaxSide);
    // If the first row is empty, the constructor zeroes both sides and the copy loop does not run.
    BlockStage stage(rowCount, colCount, 0);
    bool ragged = false;
    for (int n = 0; n < stage.rows_; ++n) {
        const auto& row = rows[static_cast<size_t>(n)];
        // A row longer than the first also counts as ragged; its surplus cells are dropped.
        if (static_cast<int>(row.size()) != colCount) ragged = true;
        for (int m = 0; m < stage.cols_; ++m)
            stage.at(n, m) = m < static_cast<int>(row.size()) ? row[static_cast<size_t>(m)] : 0;
    }
    if (ragged) eng::logWarn("block stage: rows of unequal length; missing cells read 0");
    return stage;
}

std::vector<std::vector<int>> BlockStage::toRows() const {
    std::vector<std::vector<int>> out(static_cast<size_t>(rows_),
                                      std::vector<int>(static_cast<size_t>(cols_)));
    for (int n = 0; n < rows_; ++n)
        for (int m = 0; m < cols_; ++m) out[static_cast<size_t>(n)][static_cast<size_t>(m)] = at(n, m);
    return out;
}

bool operator==(const BlockStage& a, const BlockStage& b) {
    if (a.rows_ != b.rows_ || a.cols_ != b.cols_) return false;
    // Slots past the board may hold different fill codes, so they must not decide equality: a 2x3
    // board compares 6 of the 100.
    const size_t count = static_cast<size_t>(a.rows_ * a.cols_);
    return std::equal(a.cells_.begin(), a.cells_.begin() + static_cast<std::ptrdiff_t>(count),
                      b.cells_.begin());
}
