#pragma once
// Pieces offered below the board: nine shape modes, their joint indices, colours and the weighted choice of
// a mode from the score.
#include <vector>

#include "colourblock/rules/types.h"
#include "engine/core/random.h"

namespace colourblock {

// One cell of a piece's box; joint index 0 is a hole (type and colour Empty).
struct PieceCell {
    int spriteIndex = 0;
    ItemColor color = ItemColor::Empty;
    bool hole() const { return spriteIndex == 0; }
};

// A w × h box; cell [i, j] (column i from the left, row j from the bottom) is selectArray[i * h + j].
struct Piece {
    int mode = 0;
    int w = 0;  // selectArrayX
    int h = 0;  // selectArrayY
    std::vector<PieceCell> selectArray;
    const PieceCell& at(int i, int j) const { return selectArray[static_cast<size_t>(i * h + j)]; }
    PieceCell& at(int i, int j) { return selectArray[static_cast<size_t>(i * h + j)]; }
};

inline constexpr int kTwoColourScore = 400;
inline const std::vector<int> weight1{75, 25};      // shape groups between 200 and 399 points
inline const std::vector<int> weight2{65, 20, 15};  // shape groups from 400 points

// The box of a mode (1..9) with its joint indices and no colours; an unknown mode gives an empty box.
Piece pieceShape(int mode);

// Builds a piece of the mode for the score (CreateSelectItem): three colour draws S, A, B first, then from
// 400 points the two-colour rule (modes 1 and 2 draw each cell's colour on its own).
Piece CreateSelectItem(int modeIndex, int currentScore, eng::Random& random);

// Weighted choice: r uniform in 1..total; the first index whose running sum is above r, else 0.
int rand(const std::vector<int>& rate, int total, eng::Random& random);

// The shape mode of a new piece for the score (group draw from 200 points, then the mode draw).
int chooseMode(int currentScore, eng::Random& random);

// Three new pieces for the score, drawn in order (CreateSelectBorder).
std::vector<Piece> CreateSelectBorder(int currentScore, eng::Random& random);

}  // namespace colourblock
