/*
 * Holds one running game and moves it on turn by turn: dealTray fills the seats, place puts a
 * piece down and clears what it filled, park sets a piece aside, and verdict judges what is left.
 * The fits flags live in the slots; dealTray and restore refresh them, but place, park and
 * clearLines do not, so refreshFits has to run after those for verdict to match the board. archive
 * and restore carry the board, score and pieces through a saved record.
 */
#include "blockmodes/classic/rules/classic_game.h"

#include <algorithm>

#include "blockmodes/classic/rules/classic_board.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"
#include "hub/rules/block_shuffle.h"

namespace classic {

namespace {

// Saves the id of the current shape, so a rotated piece comes back rotated and its star cell still
// matches.
std::optional<ArchiveEntry> entryOf(const std::optional<TrayPiece>& piece) {
    if (!piece || !piece->shape) return std::nullopt;
    return ArchiveEntry{piece->shape->id, piece->star};
}

// An id that getBlockById does not find leaves the slot empty.
std::optional<TrayPiece> pieceOf(const ArchiveEntry& entry) {
    const BlockItem* shape = Q5_BLOCK_Check::getBlockById(entry.shapeId);
    if (!shape) return std::nullopt;
    // A restored piece counts as made with the shape it was saved as, so its rotation is not charged again.
    return TrayPiece{shape, shape->id, entry.star, true};
}

BlockCell randomStarCell(const BlockItem& shape) {
    std::vector<BlockOffset> cells = shape.cells();
    blockShuffle(cells);
    return {cells.front().i, cells.front().j};
}

}  // namespace

ClassicGame::ClassicGame(ClassicVariant variant, int rows, int cols)
    : variant_(variant), rows_(rows), cols_(cols), stage_(rows, cols) {}

int ClassicGame::trayPieces() const {
    int count = 0;
    for (int k = 0; k < kTraySeats; ++k)
        if (slot(k)) ++count;
    return count;
}

void ClassicGame::reset() {
    clearBoard();
    for (auto& piece : slots_) piece.reset();
    score_ = 0;
    clearCombo_ = 0;
    piecesSinceStar_ = 0;
    starsAround_ = 0;
    bombs_ = {};
}

void ClassicGame::clearBoard() {
    stage_ = BlockStage(rows_, cols_);
}

int ClassicGame::dealTray(float starBarRate, const BlockItem* forcedShape, bool tutorial) {
    std::vector<const BlockItem*> shapes;
    if (tutorial) {
        if (forcedShape) shapes.push_back(forcedShape);
    } else {
        shapes = Q5_BLOCK_Check::getBasketList(kTraySeats, stage_, score_);
        blockShuffle(shapes);
    }
    // Only the tray seats are emptied; a parked piece and the single-cube slot survive a new deal.
    for (int k = 0; k < kTraySeats; ++k) slot(k).reset();
    int dealt = 0;
    for (size_t k = 0; k < shapes.size() && k < kTraySeats; ++k) {
        const BlockItem* shape = shapes[k];
        if (!shape) continue;
        TrayPiece piece{shape, shape->id, std::nullopt, true};
        // The tutorial test comes first, so tutorial pieces do not advance the star count.
        // starsAround_ rises inside the loop, so the next piece of the same deal is judged with
        // the new star included.
        if (!tutorial && dealStarPiece(piecesSinceStar_, starsAround_, starBarRate, variant_)) {
            piece.star = randomStarCell(*shape);
            ++starsAround_;
        }
        slot(static_cast<int>(k)) = piece;
        ++dealt;
    }
    refreshFits();
    return dealt;
}

std::optional<PlacementOutcome> ClassicGame::place(int slotIndex, BlockCell landing, bool inTutorial) {
    std::optional<TrayPiece>& piece = slot(slotIndex);
    if (!piece || !piece->shape) return std::nullopt;
    // Tested before anything changes, so a refused drop leaves the board, slot and counters as
    // they were.
    auto covered = Q5_BLOCK_Check::checkBlockCanSetNM(*piece->shape, landing, stage_);
    if (!covered) return std::nullopt;
    PlacementOutcome outcome;
    outcome.covered = std::move(*covered);
    if (piece->star) outcome.starCell = BlockCell{landing.n + piece->star->n, landing.m + piece->star->m};
    for (const BlockCell& cell : outcome.covered) {
        stage_.at(cell.n, cell.m) = outcome.starCell == cell ? BlockCode::Star : BlockCode::Block;
        outcome.points += kPointsPerCell;
    }
    piece.reset();

    score_ += outcome.points;
    outcome.clear = clearLines(inTutorial);
    // clearLines has already added the bonus to score_, so this only completes the reported total:
    // a four-cell piece that fills two lines reports 40 + 150 = 190.
    outcome.points += outcome.clear.bonus;
    // Changed only now, since clearLines plans with the combo of the earlier placements.
    clearCombo_ = outcome.clear.lines.empty() ? 0 : clearCombo_ + 1;
    bombs_.placed();
    return outcome;
}

ClearPlan ClassicGame::clearLines(bool inTutorial) {
    ClearPlan plan = planClear(stage_, variant_, clearCombo_, inTutorial);
    if (plan.lines.empty()) return plan;
    applyClear(stage_, plan);
    score_ += plan.bonus;
    // A star on a crossing is released twice, so one star around can meet two releases; the floor
    // then gives 0 instead of -1.
    starsAround_ = std::max(0, starsAround_ - static_cast<int>(plan.releasedStars.size()));
    bombs_.cleared();
    return plan;
}

bool ClassicGame::park(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= kTraySeats || !slot(slotIndex) || slot(kStagingSlot)) return false;
    slot(kStagingSlot) = std::move(slot(slotIndex));
    // A moved-from optional still holds a value, so without this reset trayPieces would go on
    // counting the seat.
    slot(slotIndex).reset();
    return true;
}

void ClassicGame::refreshFits() {
    for (auto& piece : slots_)
        if (piece) piece->fits = piece->shape && Q5_BLOCK_Check::checkBlockCanSet(*piece->shape, stage_);
}

TrayVerdict ClassicGame::verdict() const {
    int fitting = 0;
    for (int k = 0; k <= kStagingSlot; ++k)
        if (slot(k) && slot(k)->fits) ++fitting;
    // A parked piece that fits keeps the game going but is no tray piece, so an empty tray asks
    // for a new deal even while one is parked.
    return judgeTray(trayPieces(), fitting, slot(kStagingSlot).has_value());
}

GameArchive ClassicGame::archive(bool bestIsShow, int timeModeValue,
                                 const std::vector<int>& bombStepsInBoardOrder) const {
    GameArchive record;
    record.stage = stage_;
    // The row-by-row scan pairs each bomb cell with the next entry, so the list must follow that
    // order. A bomb cell past the end of the list keeps the bare code and is restored with full
    // steps.
    size_t bomb = 0;
    for (int n = 0; n < stage_.rows(); ++n)
        for (int m = 0; m < stage_.cols(); ++m)
            if (stage_.at(n, m) == BlockCode::Bomb && bomb < bombStepsInBoardOrder.size())
                record.stage.at(n, m) = savedBombCode(bombStepsInBoardOrder[bomb++]);
    record.score = score_;
    // Empty seats are skipped, so pieces saved from seats 0 and 2 come back in seats 0 and 1.
    for (int k = 0; k < kTraySeats; ++k)
        if (auto entry = entryOf(slot(k))) record.basket.push_back(*entry);
    record.staging = entryOf(slot(kStagingSlot));
    record.bestIsShow = bestIsShow;
    record.timeModeValue = variant_ == ClassicVariant::Time ? timeModeValue : 0;
    return record;
}

std::vector<int> ClassicGame::restore(const GameArchive& archive) {
    std::vector<int> bombSteps;
    stage_ = archive.stage;
    for (int n = 0; n < stage_.rows(); ++n) {
        for (int m = 0; m < stage_.cols(); ++m) {
            // The live board holds bare bomb codes, so the steps folded in by archive are taken
            // out here and handed to the caller.
            if (auto steps = bombStepsOfSavedCode(stage_.at(n, m))) {
                bombSteps.push_back(*steps);
                stage_.at(n, m) = BlockCode::Bomb;
            }
        }
    }
    score_ = archive.score;
    for (auto& piece : slots_) piece.reset();
    for (size_t k = 0; k < archive.basket.size() && k < kTraySeats; ++k)
        slot(static_cast<int>(k)) = pieceOf(archive.basket[k]);
    if (archive.staging) slot(kStagingSlot) = pieceOf(*archive.staging);
    for (const auto& piece : slots_)
        if (piece && piece->star) ++starsAround_;
    refreshFits();
    return bombSteps;
}

}  // namespace classic
