#pragma once
// The saved colour-block game in the preferences store (no prefix): the board, the select area, the hold
// slot, the piece count and the score. A snapshot that does not read back whole is dropped (one log line)
// and a new game starts; the best score and the play counter beside it are kept.
#include <optional>
#include <string>

#include "colourblock/rules/board.h"
#include "colourblock/rules/tray.h"

namespace colour_snapshot {

inline constexpr const char* kCenterArea = "CenterAreaDatajson";
inline constexpr const char* kSelectArea = "SelectAreaDatajson";
inline constexpr const char* kHolderArea = "HolderAreaDataJson";
inline constexpr const char* kSelectColorNum = "selectColorNum";
inline constexpr const char* kCurrentScore = "CurrentScore";
inline constexpr const char* kTopScore = "TopScore";
inline constexpr const char* kPlayIndex = "Q5_H_BlockColor";

// Writes the whole snapshot.
void save(const colourblock::Board& board, const colourblock::Tray& tray, int currentScore);
// The finished snapshot of game over: three empty areas, no pieces, the score given.
void saveFinished(int currentScore);
// The settings panel's restart: empty texts and zeros.
void clear();

struct Restored {
    std::optional<colourblock::Board> board;  // none: start new rows
    colourblock::Tray tray;                   // no pieces: make three
};
// Reads the stored board and pieces; an empty area is none, a damaged snapshot is none as a whole.
Restored restore();

}  // namespace colour_snapshot
