#pragma once
// Boards written as rows of values, top row first; "." is empty and "c" after a value marks a coin.
#include <sstream>
#include <string>
#include <vector>

#include "numbermerge/rules/board.h"

inline merge::Board boardFromRows(const std::vector<std::string>& rows) {
    merge::Board board;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::istringstream in(rows[r]);
        std::string token;
        for (int c = 0; c < merge::kCols && in >> token; ++c) {
            if (token == ".") continue;
            merge::Cell& cell = board.at(static_cast<int>(r), c);
            if (token.back() == 'c') {
                cell.coin = true;
                token.pop_back();
            }
            cell.value = std::stoi(token);
        }
    }
    return board;
}
