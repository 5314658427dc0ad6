/*
 * Finds where jewels begin on a board of cell codes and tracks the ice that lies on them. Every
 * cell of a large jewel holds the same code, so its top-left is recognised by having no equal code
 * to the left or above; queryMainBlock and jewelsOn both rest on that test. The JewelBoard
 * constructor derives the ice from the codes once, and from then on the two change separately.
 */
#include "blockmodes/jewel/rules/jewel_board.h"

#include <algorithm>

namespace jewel {

bool checkMoreCellRender(const BlockStage& stage, int row, int col, int code) {
    if (col >= 1 && stage.contains(row, col - 1) && stage.at(row, col - 1) == code) return false;
    if (row >= 1 && stage.contains(row - 1, col) && stage.at(row - 1, col) == code) return false;
    return true;
}

std::optional<BlockCell> queryMainBlock(const BlockStage& stage, int row, int col, int code) {
    if (checkMoreCellRender(stage, row, col, code)) return BlockCell{row, col};
    const int k = code % 10;
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            // Walks up and left by at most k - 1 cells: for a 13 whose top-left is [2,4], asking
            // at [4,5] succeeds at i = 2, j = 1.
            const int n = row - i;
            const int m = col - j;
            if (!stage.contains(n, m) || stage.at(n, m) != code) continue;
            if (checkMoreCellRender(stage, n, m, code)) return BlockCell{n, m};
        }
    }
    return std::nullopt;
}

eng::Vec2 getPoByConfig(int row, int col, int code, float width) {
    float x = width / 2 + width * static_cast<float>(col);
    float y = -(width / 2 + width * static_cast<float>(row));
    if (code != BlockCode::Empty) {
        // Moves from the cell's centre to the area's: code 12 at [0,0] with width 82.5 shifts by
        // 41.25, giving (82.5, -82.5).
        const float shift = width * static_cast<float>(code % 10) / 2 - width / 2;
        x += shift;
        y -= shift;
    }
    return {x, y};
}

std::vector<JewelPiece> jewelsOn(const BlockStage& stage) {
    std::vector<JewelPiece> jewels;
    for (int n = 0; n < stage.rows(); ++n) {
        for (int m = 0; m < stage.cols(); ++m) {
            const int code = stage.at(n, m);
            if (!isJewelCode(code)) continue;
            const int k = jewelSize(code);
            // Neighbouring 1x1 jewels may share a code, and the top-left test would then drop some
            // of them, so they skip it.
            if (k < 2 || checkMoreCellRender(stage, n, m, code))
                jewels.push_back({{n, m}, std::max(k, 1), code});
        }
    }
    return jewels;
}

JewelBoard::JewelBoard(BlockStage stage) : stage_(std::move(stage)) {
    for (int n = 0; n < stage_.rows() && n < kSide; ++n)
        for (int m = 0; m < stage_.cols() && m < kSide; ++m)
            ice_[index(n, m)] = isIcedJewelCode(stage_.at(n, m));
}

int JewelBoard::iceCount() const {
    return static_cast<int>(std::count(ice_.begin(), ice_.end(), true));
}

bool JewelBoard::areaIced(BlockCell topLeft, int size) const {
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            if (stage_.contains(topLeft.n + i, topLeft.m + j) && iced(topLeft.n + i, topLeft.m + j))
                return true;
    return false;
}

}  // namespace jewel
