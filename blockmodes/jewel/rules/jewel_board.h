#pragma once
// The jewel-target board as the rules see it: the 9x9 cell codes and, beside them, which cells still carry
// ice. A code above 10 is a jewel: its tens digit is 1 (free) or 2 (laid under ice), its units digit k the
// side of the k x k square it covers, every cell of which holds the same code. Ice lives beside the codes:
// breaking it leaves the code as it was.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "hub/rules/block_stage.h"

namespace jewel {

inline constexpr int kSide = 9;
inline constexpr float kItemWidth = 82.5f;
// Drawn as nothing; neither empty nor filled, so no piece lands on it and no line through it fills.
inline constexpr int kHoleCode = 2;

constexpr bool isJewelCode(int code) {
    return code > BlockCode::JewelsAbove;
}
constexpr int jewelSize(int code) {
    return code % 10;
}
constexpr bool isIcedJewelCode(int code) {
    return isJewelCode(code) && code / 10 == 2;
}

// A jewel on the board: its top-left cell and its side.
struct JewelPiece {
    BlockCell topLeft;
    int size = 1;
    int code = 11;
    friend bool operator==(const JewelPiece&, const JewelPiece&) = default;
};

// False when the cell to the left (column > 0) or the one above (row > 0) holds `code`.
bool checkMoreCellRender(const BlockStage& stage, int row, int col, int code);
// The top-left cell of the jewel covering [row, col]; nothing when none qualifies.
std::optional<BlockCell> queryMainBlock(const BlockStage& stage, int row, int col, int code);
// The centre of a cell (code -1) or of the k x k area whose top-left the cell is, in the board frame.
eng::Vec2 getPoByConfig(int row, int col, int code, float width = kItemWidth);

// Every jewel drawn on the board, row by row: a 1x1 jewel per cell, a larger one once at its top-left.
std::vector<JewelPiece> jewelsOn(const BlockStage& stage);

class JewelBoard {
  public:
    JewelBoard() : stage_(kSide, kSide) {}
    // Ice on every cell of an iced jewel.
    explicit JewelBoard(BlockStage stage);

    BlockStage& stage() { return stage_; }
    const BlockStage& stage() const { return stage_; }
    bool iced(int n, int m) const { return ice_[index(n, m)]; }
    void setIced(int n, int m, bool on) { ice_[index(n, m)] = on; }
    int iceCount() const;
    // Whether any cell of the k x k area from topLeft still carries ice.
    bool areaIced(BlockCell topLeft, int size) const;

  private:
    static size_t index(int n, int m) { return static_cast<size_t>(n * kSide + m); }
    BlockStage stage_;
    std::array<bool, kSide * kSide> ice_{};
};

}  // namespace jewel
