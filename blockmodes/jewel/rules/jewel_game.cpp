/*
 * Runs the turns of one level: start loads a board, dealTray fills the seats, place puts a piece
 * down and clears lines, and verdict judges what is left. The slots carry fits flags that place,
 * park and magnetPass leave as they were, so refreshFits has to run after them before verdict is
 * asked. magnetPass moves blocks but clears nothing; lines completed by the fall wait for a call
 * to clearLines.
 */
#include "blockmodes/jewel/rules/jewel_game.h"

#include <algorithm>

#include "hub/rules/block_check.h"
#include "hub/rules/block_shuffle.h"

namespace jewel {

namespace {

// Gives an offset inside the shape, not a board cell; place adds the landing cell to it. The shape
// must have at least one cell, since front() on an empty list is undefined.
BlockCell randomStarCell(const BlockItem& shape) {
    std::vector<BlockOffset> cells = shape.cells();
    blockShuffle(cells);
    return {cells.front().i, cells.front().j};
}

bool falls(int code) {
    return code == BlockCode::Block || code == BlockCode::Star;
}

}  // namespace

void JewelGame::start(const BlockStage& content) {
    board_ = JewelBoard(content);
    for (auto& piece : slots_) piece.reset();
    score_ = 0;
    clearCombo_ = 0;
    piecesSinceStar_ = 0;
    starsAround_ = 0;
    // Counts jewels, not cells: one 2x2 jewel and three 1x1 jewels make 4, the number allFreed
    // compares with.
    jewelsTotal_ = static_cast<int>(jewelsOn(content).size());
    jewelsFreed_ = 0;
}

int JewelGame::trayPieces() const {
    int count = 0;
    for (int k = 0; k < classic::kTraySeats; ++k)
        if (slot(k)) ++count;
    return count;
}

int JewelGame::dealTray(float starBarRate, const BlockItem* forcedShape, bool tutorial) {
    std::vector<const BlockItem*> shapes;
    if (tutorial) {
        if (forcedShape) shapes.push_back(forcedShape);
    } else {
        shapes = Q5_BLOCK_Check::getBasketList(classic::kTraySeats, board_.stage(), score_);
        blockShuffle(shapes);
    }
    // Only the three seats are emptied; a piece parked in the staging slot outlives the deal.
    for (int k = 0; k < classic::kTraySeats; ++k) slot(k).reset();
    int dealt = 0;
    for (size_t k = 0; k < shapes.size() && k < classic::kTraySeats; ++k) {
        const BlockItem* shape = shapes[k];
        // A null shape leaves its seat empty and is not counted in the result.
        if (!shape) continue;
        classic::TrayPiece piece{shape, shape->id, std::nullopt, true};
        if (!tutorial &&
            classic::dealStarPiece(piecesSinceStar_, starsAround_, starBarRate, ClassicVariant::Normal)) {
            piece.star = randomStarCell(*shape);
            ++starsAround_;
        }
        slot(static_cast<int>(k)) = piece;
        ++dealt;
    }
    refreshFits();
    return dealt;
}

std::optional<JewelPlacement> JewelGame::place(int slotIndex, BlockCell landing) {
    // The staging slot, one past the last seat, is a valid source too.
    if (slotIndex < 0 || slotIndex > kStagingSlot) return std::nullopt;
    std::optional<classic::TrayPiece>& piece = slot(slotIndex);
    if (!piece || !piece->shape) return std::nullopt;
    auto covered = Q5_BLOCK_Check::checkBlockCanSetNM(*piece->shape, landing, board_.stage());
    if (!covered) return std::nullopt;
    JewelPlacement outcome;
    outcome.covered = std::move(*covered);
    if (piece->star) outcome.starCell = BlockCell{landing.n + piece->star->n, landing.m + piece->star->m};
    for (const BlockCell& cell : outcome.covered) {
        // An empty starCell equals no cell, so a piece without a star lays only Block codes.
        board_.stage().at(cell.n, cell.m) = outcome.starCell == cell ? BlockCode::Star : BlockCode::Block;
        outcome.points += kPointsPerCell;
    }
    piece.reset();
    // Adds the cell points alone, because countClear adds the bonus to score_ inside clearLines.
    // Four cells and a bonus of 20 add 40 here and 60 in all, which matches outcome.points.
    score_ += outcome.points;
    outcome.clear = clearLines();
    outcome.points += outcome.clear.bonus;
    // Updated after clearLines, which reads the old value: the first clear of a run is planned
    // with combo 0, the next with 1. A placement that clears nothing ends the run.
    clearCombo_ = outcome.clear.lines.empty() ? 0 : clearCombo_ + 1;
    return outcome;
}

JewelClearPlan JewelGame::clearLines() {
    JewelClearPlan plan = clearFullLines(board_, clearCombo_);
    countClear(plan);
    return plan;
}

void JewelGame::countClear(const JewelClearPlan& plan) {
    if (plan.lines.empty()) return;
    score_ += plan.bonus;
    jewelsFreed_ += plan.jewelsFreed();
    starsAround_ = std::max(0, starsAround_ - plan.starsReleased());
}

bool JewelGame::park(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= classic::kTraySeats || !slot(slotIndex) || slot(kStagingSlot))
        return false;
    // A moved-from optional still holds a value, so the seat needs the reset that follows to
    // become empty.
    slot(kStagingSlot) = std::move(slot(slotIndex));
    slot(slotIndex).reset();
    return true;
}

void JewelGame::refreshFits() {
    for (auto& piece : slots_)
        if (piece)
            piece->fits = piece->shape && Q5_BLOCK_Check::checkBlockCanSet(*piece->shape, board_.stage());
}

classic::TrayVerdict JewelGame::verdict() const {
    int fitting = 0;
    for (const auto& piece : slots_)
        if (piece && piece->fits) ++fitting;
    // The staging slot counts towards fitting but not towards trayPieces, so three fitting seats
    // and a fitting parked piece pass 3 and 4.
    return classic::judgeTray(trayPieces(), fitting, slot(kStagingSlot).has_value());
}

classic::GravityPass JewelGame::magnetPass() {
    const BlockStage& stage = board_.stage();
    classic::GravityPass pass{stage, {}};
    for (int m = 0; m < stage.cols(); ++m) {
        // From the bottom up: `floor` is the lowest row a falling block may take.
        int floor = stage.rows() - 1;
        // With 9 rows, a jewel in row 7 and blocks in rows 5 and 2, floor goes from 8 to 6 at the
        // jewel; the first block drops 1 to row 6 and the second drops 3 to row 5. Going upwards
        // means a row is vacated before a higher block is written into it.
        for (int n = stage.rows() - 1; n >= 0; --n) {
            const int code = stage.at(n, m);
            if (code == BlockCode::Empty) continue;
            if (!falls(code)) {
                floor = n - 1;
                continue;
            }
            if (floor > n) {
                pass.after.at(floor, m) = code;
                pass.after.at(n, m) = BlockCode::Empty;
                pass.moves.push_back({{n, m}, floor - n});
            }
            --floor;
        }
    }
    // Puts the lowest starting rows first; the stable sort keeps blocks of one row in column
    // order, left to right.
    std::stable_sort(
        pass.moves.begin(), pass.moves.end(),
        [](const classic::GravityMove& a, const classic::GravityMove& b) { return a.from.n > b.from.n; });
    if (pass.anyFell()) board_.stage() = pass.after;
    return pass;
}

bool magnetReady(long long nowSeconds, long long lastUseSeconds, int coolSeconds) {
    // The comparison is strict: with a cool-down of 30, exactly 30 seconds is too early and 31 is
    // ready.
    return nowSeconds < lastUseSeconds || nowSeconds - lastUseSeconds > coolSeconds;
}

}  // namespace jewel
