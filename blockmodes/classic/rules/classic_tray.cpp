/*
 * Judges the tray and schedules star pieces from values the caller keeps; the star counter passed
 * to dealStarPiece is the one value changed here.
 */
#include "blockmodes/classic/rules/classic_tray.h"

namespace classic {

namespace {
constexpr int kPiecesPerStar = 14;  // more than this many since the last star piece
constexpr int kMostStarsAround = 2;
}  // namespace

TrayVerdict judgeTray(int trayPieces, int fittingPieces, bool stagingHeld) {
    if (trayPieces <= 0) return TrayVerdict::DealNewTray;
    if (fittingPieces > 0) return TrayVerdict::Playing;
    if (!stagingHeld && trayPieces == 1) return TrayVerdict::Playing;
    return TrayVerdict::GameOver;
}

bool dealStarPiece(int& piecesSinceStar, int starsOnBoardAndTray, float starBarRate, ClassicVariant variant) {
    // Counts even while another condition holds the star back, so the count can run past 15 and
    // the first piece dealt once all conditions are met becomes the star piece.
    ++piecesSinceStar;
    if (piecesSinceStar > kPiecesPerStar && starsOnBoardAndTray <= kMostStarsAround && starBarRate < 1.0f &&
        variant != ClassicVariant::Time) {
        piecesSinceStar = 0;
        return true;
    }
    return false;
}

// A star at [0, 2] in a shape of two rows moves to [2, 1].
BlockCell rotateStarCell(BlockCell star, int rowsBefore) {
    return {star.m, rowsBefore - 1 - star.n};
}

bool shapeHasCell(const BlockItem& shape, BlockCell cell) {
    for (const BlockOffset& offset : shape.cells())
        if (offset.i == cell.n && offset.j == cell.m) return true;
    return false;
}

}  // namespace classic
