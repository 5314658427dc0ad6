#pragma once
// Boards drawn as text for the tests: rows listed top first, '.' empty, B Y G R single cells.
#include <string>
#include <vector>

#include "colourblock/rules/board.h"

namespace colourblock::test {

inline ItemColor colourOf(char c) {
    switch (c) {
        case 'B':
            return ItemColor::Blue;
        case 'Y':
            return ItemColor::Yellow;
        case 'G':
            return ItemColor::Green;
        case 'R':
            return ItemColor::Red;
        default:
            return ItemColor::Empty;
    }
}

inline char letterOf(const Cell& cell) {
    if (cell.empty()) return '.';
    const char letters[] = "BYGR";
    char c = letters[static_cast<int>(cell.color)];
    return cell.type == ColorItemType::BorderNormal ? static_cast<char>(c - 'A' + 'a')
                                                    : c;  // bars in lower case
}

// The rows given fill the bottom of the board (the last string is row 0).
inline Board boardFrom(const std::vector<std::string>& rowsTopFirst) {
    Board board;
    int rows = static_cast<int>(rowsTopFirst.size());
    for (int k = 0; k < rows; ++k)
        for (int x = 0; x < xColumn && x < static_cast<int>(rowsTopFirst[k].size()); ++x)
            if (char c = rowsTopFirst[k][static_cast<size_t>(x)]; c != '.')
                board.setSingle(x, rows - 1 - k, colourOf(c));
    return board;
}

// The lowest `rows` rows, top first, bars in lower case.
inline std::vector<std::string> rowsOf(const Board& board, int rows) {
    std::vector<std::string> out;
    for (int y = rows - 1; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < xColumn; ++x) line += letterOf(board.at(x, y));
        out.push_back(line);
    }
    return out;
}

// A horizontal bar of the colours given, from column x in row y.
inline int addRowBar(Board& board, int x, int y, const std::string& colours) {
    int n = static_cast<int>(colours.size());
    std::vector<int> joints(static_cast<size_t>(n), 2);
    joints.front() = 1;
    joints.back() = 3;
    std::vector<ItemColor> cs;
    for (char c : colours) cs.push_back(colourOf(c));
    return board.addBar(x, y, n, 1, joints, cs, BorderDirection::Horizontal);
}

}  // namespace colourblock::test
