#pragma once
// The saved board: the values of all 8 x 5 cells (0 where empty) and their coin flags, each a JSON grid of
// 8 rows of 5 in row order. A record that does not parse, has another shape, or holds a value that is
// neither 0 nor a power of two from 2 on is refused with the reason.
#include <optional>
#include <string>
#include <string_view>

#include "numbermerge/rules/board.h"

namespace merge {

// The largest score a saved game may hold; shots are worth a few thousand at most, so anything past it is a
// damaged record (and near the integer's end the next shot would overflow).
inline constexpr int kMaxStoredScore = 1'000'000'000;

std::string mapInfoJson(const Board& board);
std::string coinInfoJson(const Board& board);

struct RecordResult {
    std::optional<Board> board;
    std::string error;  // why the record was refused
};

// Coin flags of empty cells are dropped. An empty coin text counts as no coins.
RecordResult parseSavedBoard(std::string_view mapInfo, std::string_view coinInfo);

}  // namespace merge
