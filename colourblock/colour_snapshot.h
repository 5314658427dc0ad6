#pragma once
// The saved colour-block game in the preferences store (no prefix): the board, the select area, the hold
// slot (each written by its area's saver), the piece count and the score. A snapshot that does not read
// back whole is dropped (one log line) and a new game starts; the best score and the play counter beside it
// are kept.

namespace colour_snapshot {

inline constexpr const char* kCenterArea = "CenterAreaDatajson";
inline constexpr const char* kSelectArea = "SelectAreaDatajson";
inline constexpr const char* kHolderArea = "HolderAreaDataJson";
inline constexpr const char* kSelectColorNum = "selectColorNum";
inline constexpr const char* kCurrentScore = "CurrentScore";
inline constexpr const char* kTopScore = "TopScore";
inline constexpr const char* kPlayIndex = "Q5_H_BlockColor";

// The finished snapshot of game over: three empty areas, no pieces, the score given.
void saveFinished(int currentScore);
// The settings panel's restart: empty texts and zeros.
void clear();

}  // namespace colour_snapshot
