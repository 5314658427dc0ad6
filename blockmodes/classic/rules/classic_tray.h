#pragma once
// The tray of the classic mode as data: up to three pieces, the staging slot's parked piece, the game-over
// test and the schedule of star pieces.
#include <array>
#include <optional>
#include <vector>

#include "blockmodes/classic/rules/classic_variant.h"
#include "hub/rules/block_item.h"
#include "hub/rules/block_stage.h"

namespace classic {

inline constexpr int kTraySeats = 3;

struct TrayPiece {
    const BlockItem* shape = nullptr;  // current shape (a rotated piece holds its rotated shape)
    int madeWithId = 0;                // id of the shape the piece was dealt as
    std::optional<BlockCell> star;     // star cell inside the current shape
    bool fits = true;
};

enum class TrayVerdict {
    DealNewTray,  // no piece left in the tray
    Playing,
    GameOver,
};

// fittingPieces counts the tray's pieces and the parked one that fit somewhere. One tray piece that fits
// nowhere with an empty staging slot is not over: parking it empties the tray and brings a new one.
TrayVerdict judgeTray(int trayPieces, int fittingPieces, bool stagingHeld);

// Counts one dealt piece toward the next star piece and says whether it is one: the fifteenth piece since
// the last star piece, while at most two stars are on the board and in the tray, the star bar is not full and
// the variant is not the time one. A star piece restarts the count.
bool dealStarPiece(int& piecesSinceStar, int starsOnBoardAndTray, float starBarRate, ClassicVariant variant);

// The star cell after a quarter turn clockwise of a shape of `rowsBefore` rows: [c, rows - 1 - r].
BlockCell rotateStarCell(BlockCell star, int rowsBefore);

// Whether the cell is a 1-cell of the shape.
bool shapeHasCell(const BlockItem& shape, BlockCell cell);

}  // namespace classic
