/*
 * Converts between points and stage cells, tests where a piece fits, and works out basket places
 * and what hints, clears and skips cost or earn. A drop runs from anchorCell, which names a cell,
 * through fitCells, which lists the cells covered there, to coversAny, which tells whether a
 * placed piece holds one of them. The position functions must share one w, normally from
 * woodWidth. No state is kept here, so results have to be stored by the caller.
 */
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"

#include <algorithm>
#include <cmath>

namespace puzzle {

float woodWidth(int rows, int cols) {
    // The 1 keeps an empty stage from dividing by zero. Eight columns give 101.25, capped to 100;
    // nine give 90.
    const int side = std::max({rows, cols, 1});
    return std::min(100.0f, 810.0f / static_cast<float>(side));
}

eng::Vec2 cellCentre(Cell cell, float w) {
    return {w / 2 + w * static_cast<float>(cell.col), -(w / 2 + w * static_cast<float>(cell.row))};
}

eng::Vec2 cellCorner(Cell cell, float w) {
    return {w * static_cast<float>(cell.col), -w * static_cast<float>(cell.row)};
}

eng::Vec2 stageOrigin(int rows, int cols, float w) {
    return {60 - w * static_cast<float>(cols) / 2, 60 + w * static_cast<float>(rows) / 2};
}

float pixelSnap(float units, float pixelsPerUnit) {
    // Written as a negation so that a NaN scale is turned away too.
    if (!(pixelsPerUnit > 0) || !std::isfinite(units)) return units;
    const float pixels = std::nearbyint(units * pixelsPerUnit);  // the default rounding: half to even
    return std::max(1.0f, pixels) / pixelsPerUnit;
}

eng::Vec2 pieceCellPosition(int i, int j, int rows, int cols, float w) {
    return {w * static_cast<float>(j) + w / 2 - w * static_cast<float>(cols) / 2,
            w * static_cast<float>(rows) / 2 - w * static_cast<float>(i) - w / 2};
}

eng::Vec2 pieceAnchor(int rows, int cols, float w) {
    return pieceCellPosition(0, 0, rows, cols, w);
}

std::optional<Cell> anchorCell(eng::Vec2 p, float w) {
    if (!(w > 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    const float qx = p.x / w;
    const float qy = p.y / w;
    // Checked before the casts, so the quotients are small enough for an int. With w = 90, the
    // point (130, -200) gives 1.44 and -2.22, hence row 2, column 1.
    if (qy > 0.5f || qx < -0.5f || qx > kMaxSide || qy < -kMaxSide) return std::nullopt;
    return Cell{static_cast<int>(std::fabs(std::trunc(qy))), static_cast<int>(std::fabs(std::trunc(qx)))};
}

std::optional<std::vector<Cell>> fitCells(const Grid& stage, Cell origin, const Grid& piece) {
    if (stage.empty()) return std::nullopt;
    const int rows = static_cast<int>(stage.size());
    const int cols = static_cast<int>(stage.front().size());
    std::vector<Cell> cells;
    for (int i = 0; i < static_cast<int>(piece.size()); ++i) {
        for (int j = 0; j < static_cast<int>(piece[i].size()); ++j) {
            // Empty matrix cells are never tested, so a piece's blank corner may hang outside the
            // stage.
            if (piece[i][j] <= 0) continue;
            const Cell at{origin.row + i, origin.col + j};
            if (at.row < 0 || at.col < 0 || at.row >= rows || at.col >= cols) return std::nullopt;
            // cols comes from the first row, so a shorter row needs its own length check before it
            // is indexed.
            if (at.col >= static_cast<int>(stage[at.row].size()) || stage[at.row][at.col] < 2)
                return std::nullopt;
            cells.push_back(at);
        }
    }
    if (cells.empty()) return std::nullopt;
    return cells;
}

// The origin may be negative: for a piece {{0, 7}} with 7 at row 3, column 0 of the stage, it is
// {3, -1}, which fitCells still accepts.
std::optional<Cell> homeOf(const Grid& stage, const Grid& piece) {
    for (int i = 0; i < static_cast<int>(piece.size()); ++i) {
        for (int j = 0; j < static_cast<int>(piece[i].size()); ++j) {
            if (piece[i][j] <= 1) continue;
            for (int k = 0; k < static_cast<int>(stage.size()); ++k)
                for (int l = 0; l < static_cast<int>(stage[k].size()); ++l)
                    if (stage[k][l] == piece[i][j]) return Cell{k - i, l - j};
        }
    }
    return std::nullopt;
}

bool coversAny(const Grid& piece, Cell origin, const std::vector<Cell>& cells) {
    for (int i = 0; i < static_cast<int>(piece.size()); ++i)
        for (int j = 0; j < static_cast<int>(piece[i].size()); ++j)
            if (piece[i][j] > 1 &&
                std::find(cells.begin(), cells.end(), Cell{origin.row + i, origin.col + j}) != cells.end())
                return true;
    return false;
}

// Equality does not carry over: 0 equals 0.6 and 0.6 equals 1.2, yet 0 sorts before 1.2.
int basketCompare(float ax, float bx) {
    const float d = std::trunc(ax - bx);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

std::vector<float> basketSlots(const std::vector<float>& widths) {
    std::vector<float> slots;
    // Each slot starts one gap after the scaled end of the piece before it, so the last width is
    // not used: widths of 333.33 give slots at 100 and about 323.33.
    for (size_t k = 0; k < widths.size(); ++k)
        slots.push_back(k == 0 ? kSlotGap : slots.back() + widths[k - 1] * kBasketScale + kSlotGap);
    return slots;
}

float basketContentWidth(int pieces) {
    return static_cast<float>(pieces) * kSlotStride + kSlotGap;
}

HintPay hintPayment(bool tutorial, int ownHints, const kit::Wallet& wallet, int price) {
    return kit::payForUse(wallet, "the hint", ownHints, price, tutorial);
}

ClearRecord recordClear(int storedHighest, int level) {
    // The stored highest must be updated with the result, or the same level pays its award again.
    // Clearing 5 over a stored 4 gives 50; clearing it once more over 5 gives 0.
    if (storedHighest < level) return {level, kFirstClearAward, true};
    return {storedHighest, 0, false};
}

SkipResult skipLevel(const kit::Wallet& wallet, int storedHighest, int level, int price) {
    // Payment comes first, so a refusal hands back the old highest and the same level.
    if (!kit::spend(wallet, "the level skip", price)) return {false, storedHighest, level};
    // The maximum keeps a skip of an older level from lowering the record. The next level is not
    // wrapped here, even past the last one.
    return {true, std::max(storedHighest, level), level + 1};
}

}  // namespace puzzle
