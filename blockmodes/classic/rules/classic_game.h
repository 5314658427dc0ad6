#pragma once
// The model of one classic game: the board, the tray of three seats, the staging slot, the score and the
// counters the turn keeps. The scene draws it and times its steps; every rule of a placement lives here.
#include <array>
#include <optional>

#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/classic_bombs.h"
#include "blockmodes/classic/rules/classic_clear.h"
#include "blockmodes/classic/rules/classic_tray.h"
#include "blockmodes/classic/rules/classic_variant.h"
#include "blockmodes/classic/rules/game_archive.h"
#include "hub/rules/block_stage.h"

namespace classic {

inline constexpr int kStagingSlot = kTraySeats;       // slot index of the staging slot beside seats 0..2
inline constexpr int kSingleSlot = kStagingSlot + 1;  // the single-cube slot, outside the game-over test
inline constexpr int kPointsPerCell = 10;

struct PlacementOutcome {
    BlockLine covered;                  // board cells the piece took, in shape order
    std::optional<BlockCell> starCell;  // board cell of the piece's star
    ClearPlan clear;
    int points = 0;  // cells and line bonus
};

class ClassicGame {
  public:
    // The board is 10x10 unless a mode that plays the same game asks for another size (nine-grid 9x9).
    explicit ClassicGame(ClassicVariant variant = ClassicVariant::Normal, int rows = kRows, int cols = kCols);

    ClassicVariant variant() const { return variant_; }
    BlockStage& stage() { return stage_; }
    const BlockStage& stage() const { return stage_; }
    int score() const { return score_; }
    void setScore(int score) { score_ = score; }
    int clearCombo() const { return clearCombo_; }
    // Star cells on the board and star pieces in the tray, less star cells cleared.
    int starsAround() const { return starsAround_; }
    void setStarsAround(int stars) { starsAround_ = stars; }
    BombSchedule& bombSchedule() { return bombs_; }

    // Seats 0..2 of the tray, the staging slot, then the single-cube slot.
    std::optional<TrayPiece>& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const std::optional<TrayPiece>& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    int trayPieces() const;

    // A new game: empty board, no tray, score and counters at zero.
    void reset();
    // A revive: empty board; the score, the tray and the star counters stay.
    void clearBoard();

    // Deals three pieces into the empty seats from the generator (or `forcedShape` only, as the tutorial
    // does), in a shuffled order, making a star piece when the schedule says so. Returns the pieces dealt.
    int dealTray(float starBarRate, const BlockItem* forcedShape = nullptr, bool tutorial = false);

    // Drops the piece of `slotIndex` with its top-left on `landing`: nothing when it does not fit. Otherwise
    // the piece leaves its slot, its cells are set (its star cell as a star), the full lines are cleared and
    // the score, combo and bomb counters move on.
    std::optional<PlacementOutcome> place(int slotIndex, BlockCell landing, bool inTutorial);
    // Clears every full line as planned (the magnet's passes call it on their own): empties the cells, adds
    // the line bonus, lowers the stars around by the stars released and keeps the bomb count where it was.
    ClearPlan clearLines(bool inTutorial);
    // A piece that leaves a tray seat for the staging slot.
    bool park(int slotIndex);

    // Recomputes whether every piece fits somewhere.
    void refreshFits();
    TrayVerdict verdict() const;

    // The record of the running game (bombs' steps supplied by the caller's views in board order).
    GameArchive archive(bool bestIsShow, int timeModeValue,
                        const std::vector<int>& bombStepsInBoardOrder) const;
    // Takes a saved game: board (bomb cells back to 4, their steps returned in board order), score, tray
    // seats from the left and the parked piece.
    std::vector<int> restore(const GameArchive& archive);

  private:
    ClassicVariant variant_;
    int rows_ = kRows;
    int cols_ = kCols;
    BlockStage stage_;
    std::array<std::optional<TrayPiece>, kSingleSlot + 1> slots_{};
    int score_ = 0;
    int clearCombo_ = 0;
    int piecesSinceStar_ = 0;
    int starsAround_ = 0;
    BombSchedule bombs_;
};

}  // namespace classic
