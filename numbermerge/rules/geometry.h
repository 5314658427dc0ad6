#pragma once
// Where cells sit in the board's piece layer, whose origin is the top centre of the board panel (y up, so
// lower rows have smaller y): the piece size follows from the measured panel with a gap of 10 between
// pieces and a margin of 5 above row 0 and below row 6.
#include "numbermerge/rules/board.h"

namespace merge {

struct Vec {
    float x = 0;
    float y = 0;
};

class BoardGeometry {
  public:
    static constexpr int kInter = 10;
    static constexpr int kUpDownInter = 5;
    static constexpr float kPieceMoveSpeed = 2700;  // shot and rising pieces, units a second
    static constexpr float kCleanMoveSpeed = 400;   // pieces sliding into a merge target

    explicit BoardGeometry(Vec panelSize = {570, 765});

    Vec panelSize() const { return panel_; }
    Vec pieceSize() const { return piece_; }
    // Centre of a cell; also asked for row 7 (overflow) and row 8 (the launch point below the board).
    Vec cellPos(int row, int col) const;
    // The column under a horizontal position; below 0 or above 4 means off the board.
    int columnAt(float x) const;

  private:
    Vec panel_;
    Vec piece_;
};

}  // namespace merge
