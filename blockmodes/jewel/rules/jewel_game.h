#pragma once
// The model of one jewel level: the board with its ice, the tray of three seats and the staging slot, the
// hidden score, the combo and star counters, and the jewels freed out of those the start board holds. The
// scene draws it and times its steps; the level search plays it the same way.
#include <array>
#include <optional>

#include "blockmodes/classic/rules/classic_props.h"
#include "blockmodes/classic/rules/classic_tray.h"
#include "blockmodes/jewel/rules/jewel_board.h"
#include "blockmodes/jewel/rules/jewel_clear.h"
#include "blockmodes/jewel/rules/jewel_level.h"

namespace jewel {

inline constexpr int kStagingSlot = classic::kTraySeats;
inline constexpr int kPointsPerCell = 10;

struct JewelPlacement {
    BlockLine covered;                  // board cells the piece took, in shape order
    std::optional<BlockCell> starCell;  // board cell of the piece's star
    JewelClearPlan clear;
    int points = 0;
};

class JewelGame {
  public:
    JewelGame() = default;

    // A level from its start board: no tray, score and counters at zero.
    void start(const BlockStage& content);

    JewelBoard& board() { return board_; }
    const JewelBoard& board() const { return board_; }
    const BlockStage& stage() const { return board_.stage(); }
    int score() const { return score_; }
    int clearCombo() const { return clearCombo_; }
    int starsAround() const { return starsAround_; }
    void setStarsAround(int stars) { starsAround_ = stars; }
    // Jewels drawn at the start and jewels freed since.
    int jewelsTotal() const { return jewelsTotal_; }
    int jewelsFreed() const { return jewelsFreed_; }
    bool allFreed() const { return jewelsFreed_ >= jewelsTotal_; }

    std::optional<classic::TrayPiece>& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const std::optional<classic::TrayPiece>& slot(int index) const {
        return slots_[static_cast<size_t>(index)];
    }
    int trayPieces() const;

    // Three pieces from the generator into the seats, shuffled (or `forcedShape` alone in the tutorial);
    // a star piece when the schedule says so. Returns the pieces dealt.
    int dealTray(float starBarRate, const BlockItem* forcedShape = nullptr, bool tutorial = false);
    // Drops the piece of `slotIndex` with its top-left on `landing`; nothing when it does not fit.
    std::optional<JewelPlacement> place(int slotIndex, BlockCell landing);
    // Clears every full line (the magnet's passes call it on their own).
    JewelClearPlan clearLines();
    bool park(int slotIndex);
    void refreshFits();
    classic::TrayVerdict verdict() const;

    // One magnet pass: blocks fall down their column onto the next filled or fixed cell; jewels, their
    // ice and holes stay where they are, so every jewel stays a whole square.
    classic::GravityPass magnetPass();

  private:
    void countClear(const JewelClearPlan& plan);

    JewelBoard board_;
    std::array<std::optional<classic::TrayPiece>, classic::kTraySeats + 1> slots_{};
    int score_ = 0;
    int clearCombo_ = 0;
    int piecesSinceStar_ = 0;
    int starsAround_ = 0;
    int jewelsTotal_ = 0;
    int jewelsFreed_ = 0;
};

// The magnet may be used again once more than the cool-down has passed since its last use; a last use in
// the future (the clock was set back) does not hold it.
bool magnetReady(long long nowSeconds, long long lastUseSeconds,
                 int coolSeconds = classic::kMagnetCoolSeconds);

}  // namespace jewel
