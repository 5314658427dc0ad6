/*
 * Settles a chain on the board by repeating detection, merging and rising until a pass merges
 * nothing. Planning and changing are kept apart: runPass only reads the board, while applyMerge
 * and applyRise write it. The groups of one pass share no cell, so their plans can be applied one
 * after another. The rise is planned after all merges of the pass are written, because the merges
 * open the gaps.
 */
#include "numbermerge/rules/chain.h"

namespace merge {

PassResult runPass(const Board& board, std::optional<CellPos> reference, std::optional<CellPos> fireIndex,
                   const BoardGeometry& geometry) {
    PassResult result;
    DetectionPass pass = detectGroups(board, reference);
    result.pieceClean = pass.pieceClean;
    for (const auto& group : pass.groups) {
        if (group.size() < 2) continue;
        std::vector<GroupEntry> entries;
        entries.reserve(group.size());
        for (CellPos cell : group) entries.push_back({cell, geometry.cellPos(cell.row, cell.col)});
        // The value comes from the first cell, since a group holds equal values only; a shape the
        // resolver refuses adds no plan.
        if (auto plan = resolveGroup(std::move(entries), board.at(group.front()).value, fireIndex))
            result.merges.push_back(std::move(*plan));
    }
    return result;
}

void applyMerge(Board& board, const MergePlan& plan, MergeOutcome& outcome) {
    for (const Slide& slide : plan.slides) {
        if (slide.from == plan.target) continue;
        Cell& mover = board.at(slide.from);
        if (mover.occupied() && mover.coin) ++outcome.coinPieces;
        mover = Cell{};
    }
    Cell& target = board.at(plan.target);
    // A pair of coin-bearing 4s thus pays two coin pieces, scores 8 and leaves an 8 without a
    // coin.
    if (plan.pieces == 2 && target.coin) {
        ++outcome.coinPieces;
        target.coin = false;
    }
    target.value = plan.value;
    outcome.score += plan.value;
    outcome.made.push_back(plan.value);
}

std::vector<Rise> planRise(const Board& board) {
    std::vector<Rise> rises;
    for (int row = 1; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (!board.at(row, col).occupied()) continue;
            // Gaps are counted before anything moves: with rows 0, 3 and 5 filled, row 3 rises by
            // 2 to row 1 and row 5 by 3 to row 2.
            int gaps = 0;
            for (int above = 0; above < row; ++above)
                if (!board.at(above, col).occupied()) ++gaps;
            if (gaps > 0) rises.push_back({col, row, row - gaps});
        }
    }
    return rises;
}

void applyRise(Board& board, const std::vector<Rise>& rises) {
    // Scan order: each piece moves into a cell the pieces above it have already left.
    for (const Rise& rise : rises) {
        board.at(rise.toRow, rise.col) = board.at(rise.fromRow, rise.col);
        board.at(rise.fromRow, rise.col) = Cell{};
    }
}

CellPos followRise(CellPos cell, const std::vector<Rise>& rises) {
    // One hop only, since a destination can be another piece's source: with rises 3 to 1 and 5 to
    // 3, row 5 ends at 3.
    for (const Rise& rise : rises)
        if (rise.col == cell.col && rise.fromRow == cell.row) return {rise.toRow, rise.col};
    return cell;
}

ChainOutcome resolveChain(Board& board, std::optional<CellPos> landed, std::optional<CellPos> fireIndex,
                          const BoardGeometry& geometry) {
    ChainOutcome outcome;
    std::optional<CellPos> reference = landed;
    // The loop ends because each merge leaves fewer pieces on the board.
    for (;;) {
        PassResult pass = runPass(board, reference, fireIndex, geometry);
        if (outcome.passes == 0) outcome.pieceClean = pass.pieceClean;
        ++outcome.passes;
        if (pass.merges.empty()) break;
        float latest = -1;
        for (const MergePlan& plan : pass.merges) {
            applyMerge(board, plan, outcome.totals);
            ++outcome.merges;
            // On equal times the later plan wins; starting from -1 lets each merging pass replace
            // the result of the pass before.
            if (plan.compoundAt >= latest) {
                latest = plan.compoundAt;
                outcome.lastValue = plan.value;
                outcome.lastCell = plan.target;
            }
        }
        const std::vector<Rise> rises = planRise(board);
        applyRise(board, rises);
        outcome.lastCell = followRise(outcome.lastCell, rises);
        reference = CellPos{0, 0};
    }
    return outcome;
}

bool isGameOver(const Board& board, int currentValue) {
    if (board.blankCount() != 0) return false;
    for (int col = 0; col < kCols; ++col)
        if (board.at(kRows - 1, col).value == currentValue) return false;
    return true;
}

}  // namespace merge
