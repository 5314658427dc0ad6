#pragma once
// The saved board: a JSON array of cell records (single and empty cells) and bar records (their box cells
// column by column). A record that does not parse or does not describe a whole, consistent board is refused.
#include <optional>
#include <string>
#include <string_view>

#include "colourblock/rules/board.h"
#include "colourblock/rules/records.h"

namespace colourblock {

// The board's records in the order its objects were made.
std::vector<Q5_H_BlockColor_ColorItem> boardRecords(const Board& board);
std::string boardToJson(const Board& board);
// The board, or nothing (with one log line) when the text is damaged or does not fill the 6 × 11 grid.
std::optional<Board> boardFromJson(std::string_view text, Tuning tuning = {});
// The saved board; an empty text or "[]" starts new rows, a damaged one logs and starts new rows too.
Board restoreBoard(std::string_view text, eng::Random& random, Tuning tuning = {});

}  // namespace colourblock
