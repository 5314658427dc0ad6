#pragma once
// One piece shape of a block catalogue.
#include <cstdint>
#include <vector>

using BlockMatrix = std::vector<std::vector<int>>;

// A 1-cell of a shape matrix: matrix row i, column j.
struct BlockOffset {
    int8_t i = 0;
    int8_t j = 0;
};

struct BlockItem {
    static constexpr int kMaxOffset = 127;

    BlockItem() = default;
    BlockItem(int id, int type, BlockMatrix data);

    int id = 1;
    int type = 17;  // shape family; the rotations of one shape share it
    std::vector<int> center;
    bool offset = false;
    bool rotateIsSame = false;
    bool isSudoku = false;
    int clearNumMaxAfterSet = 0;  // generator work field, meaningful only during a draw
    int unlockScore = 0;
    int weight = 0;

    // The matrix is kept private so its derived forms (cells, blockNum) can never go stale.
    const BlockMatrix& data() const { return data_; }
    void setData(BlockMatrix data);
    // Matrix height h and first-row width w.
    int height() const { return static_cast<int>(data_.size()); }
    int width() const { return data_.empty() ? 0 : static_cast<int>(data_.front().size()); }
    int blockNum() const { return blockNum_; }
    // The 1-cells in matrix order (row by row).
    const std::vector<BlockOffset>& cells() const { return cells_; }
    // A 1-cell beyond matrix row or column 127 cannot be held in cells(); such a shape fits nowhere
    // (no board is that large, so this loses no real placement).
    bool oversized() const { return lastRow_ > kMaxOffset || lastCol_ > kMaxOffset; }
    // Largest matrix row / column holding a 1-cell; -1 without cells.
    int lastCellRow() const { return lastRow_; }
    int lastCellCol() const { return lastCol_; }

  private:
    BlockMatrix data_;
    std::vector<BlockOffset> cells_;
    int blockNum_ = 0;
    int lastRow_ = -1;
    int lastCol_ = -1;
};

// A quarter turn clockwise of a rectangular matrix (ragged rows are padded with 0 first).
BlockMatrix rotateClockwise(const BlockMatrix& matrix);
