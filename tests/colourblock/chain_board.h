#pragma once
// The colour-block board the game's end-to-end tests and its frame benchmarks play a chain on.
#include "colourblock/rules/board.h"

namespace colourblock::test_boards {

// Columns 0-2: a yellow pair under a green cell beside two greens, so a yellow pair dropped on columns 1-2
// clears four yellows and the green falling into the greens' row clears three.
inline void placeChain(Board& board) {
    board.setSingle(0, 0, ItemColor::Yellow);
    board.setSingle(0, 1, ItemColor::Yellow);
    board.setSingle(0, 2, ItemColor::Green);
    board.setSingle(1, 0, ItemColor::Green);
    board.setSingle(2, 0, ItemColor::Green);
}

// The chain, and in columns 3-5 a stack of nine rows without a group, which the rise of each turn brings
// nearer the top.
inline Board chainBoard() {
    Board board;
    placeChain(board);
    const ItemColor stack[3][2] = {{ItemColor::Red, ItemColor::Blue},
                                   {ItemColor::Yellow, ItemColor::Green},
                                   {ItemColor::Blue, ItemColor::Red}};
    for (int y = 0; y < 9; ++y)
        for (int x = 3; x < xColumn; ++x) board.setSingle(x, y, stack[x - 3][y % 2]);
    return board;
}

}  // namespace colourblock::test_boards
