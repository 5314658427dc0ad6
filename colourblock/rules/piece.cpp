/*
 * Makes the offered pieces from a shape table, a score and a random source. The score picks a
 * weighted group of modes, the mode gives a box of joint indices, and colours are then filled in
 * cell by cell. Every draw comes from the one generator passed in, so adding, dropping or
 * reordering a draw changes all the pieces that follow it.
 */
#include "colourblock/rules/piece.h"

#include <array>

namespace colourblock {
namespace {

// Joint indices per mode, rows listed top first (0 = hole).
struct ShapeRows {
    int w;
    int h;
    std::array<int, 9> topFirst;
};

const std::array<ShapeRows, 9> kShapes{{
    {2, 1, {1, 3}},
    {1, 2, {6, 4}},
    {3, 1, {1, 2, 3}},
    {1, 3, {6, 5, 4}},
    {2, 2, {13, 15, 7, 9}},
    {2, 3, {6, 0, 7, 15, 0, 4}},
    {2, 3, {0, 6, 13, 9, 4, 0}},
    {3, 2, {0, 13, 3, 1, 9, 0}},
    {3, 2, {1, 15, 0, 0, 7, 3}},
}};

ItemColor drawColour(eng::Random& random) {
    return static_cast<ItemColor>(random.range(0, kPlayColours));
}

// Whether box cell [i, j] takes colour B (else A) in the two-colour rule.
bool takesSecondColour(int mode, int i, int j, int w, int h) {
    switch (mode) {
        case 3:
            return i == w - 1;
        case 4:
            return j == h - 1;
        case 5:
        case 8:
        case 9:
            return j == h - 1;
        case 6:
        case 7:
            return i == w - 1;
        default:
            return false;
    }
}

}  // namespace

Piece pieceShape(int mode) {
    Piece piece;
    if (mode < 1 || mode > static_cast<int>(kShapes.size())) return piece;
    const ShapeRows& shape = kShapes[static_cast<size_t>(mode - 1)];
    piece.mode = mode;
    piece.w = shape.w;
    piece.h = shape.h;
    piece.selectArray.resize(static_cast<size_t>(shape.w * shape.h));
    // The table lists the top row first while j counts from the bottom, so rows are flipped here.
    // In mode 6 (2 × 3), cell [1, 0] reads entry (3 - 1 - 0) * 2 + 1 = 5, which is joint 4.
    for (int j = 0; j < shape.h; ++j)
        for (int i = 0; i < shape.w; ++i)
            piece.at(i, j).spriteIndex = shape.topFirst[static_cast<size_t>((shape.h - 1 - j) * shape.w + i)];
    return piece;
}

Piece CreateSelectItem(int modeIndex, int currentScore, eng::Random& random) {
    // All three colours are drawn whatever the score or mode, so the ones left unused still
    // advance the generator.
    ItemColor single = drawColour(random);
    ItemColor first = drawColour(random);
    ItemColor second = drawColour(random);
    Piece piece = pieceShape(modeIndex);
    // Cells are made bottom row first, each row left to right: the order of any further draws.
    for (int j = 0; j < piece.h; ++j) {
        for (int i = 0; i < piece.w; ++i) {
            PieceCell& cell = piece.at(i, j);
            if (cell.hole()) continue;
            if (currentScore < kTwoColourScore)
                cell.color = single;
            else if (modeIndex <= 2)
                cell.color = drawColour(random);
            else
                cell.color = takesSecondColour(modeIndex, i, j, piece.w, piece.h) ? second : first;
        }
    }
    return piece;
}

int rand(const std::vector<int>& rate, int total, eng::Random& random) {
    int r = random.range(1, total + 1);
    int sum = 0;
    for (size_t k = 0; k < rate.size(); ++k) {
        sum += rate[k];
        // The test is strict, so r = total falls through to 0 and makes up for the one value index
        // 0 loses. With 65, 20, 15 and total 100, 1..64 and 100 give 0, 65..84 give 1 and 85..99
        // give 2.
        if (r < sum) return static_cast<int>(k);
    }
    return 0;
}

int chooseMode(int currentScore, eng::Random& random) {
    int group = 0;
    if (currentScore >= kTwoColourScore)
        group = rand(weight2, 100, random);
    else if (currentScore >= 200)
        group = rand(weight1, 100, random);
    // The upper bound of range is excluded: group 0 covers modes 1-2, group 1 modes 3-5 and group
    // 2 modes 6-9.
    switch (group) {
        case 2:
            return random.range(6, 10);
        case 1:
            return random.range(3, 6);
        default:
            return random.range(1, 3);
    }
}

std::vector<Piece> CreateSelectBorder(int currentScore, eng::Random& random) {
    std::vector<Piece> pieces;
    for (int k = 0; k < 3; ++k) {
        int mode = chooseMode(currentScore, random);
        pieces.push_back(CreateSelectItem(mode, currentScore, random));
    }
    return pieces;
}

}  // namespace colourblock
