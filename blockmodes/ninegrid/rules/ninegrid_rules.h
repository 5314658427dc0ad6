#pragma once
// The nine-grid game: the classic tray game on a 9x9 board whose full 3x3 boxes clear beside full rows and
// columns (the hub's board rules list the boxes first once a nine-grid piece catalogue is loaded). What
// differs from the classic game is its size, the sizes its views are drawn at, its saved-game record and
// how a finished game is scored.
#include <optional>
#include <string_view>

#include "blockmodes/classic/rules/classic_game.h"
#include "blockmodes/classic/rules/game_archive.h"

namespace ninegrid {

inline constexpr int kRows = 9;
inline constexpr int kCols = 9;
inline constexpr float kItemWidth = 82.5f;
// Views made for the classic cell are drawn at these sizes on the larger nine-grid cell.
inline constexpr float kCellViewSize = 79;
inline constexpr float kFlashSize = 81;  // the landing flash, 6 units above its cell
inline constexpr float kFlashLift = 6;
inline constexpr float kMarkSize = 75;  // fit shadows and tip lights
inline constexpr float kTrayScale = 0.34f;

// A new game on the empty 9x9 board.
classic::ClassicGame newGame();

// Loads the nine-grid piece catalogue (box lines on, the nine-grid unlock scores and weights).
bool loadCatalogue(std::string_view json);

// The saved running game: a 9x9 board of empty, block and star cells; anything else is dropped with one
// log line (a fresh game starts).
std::optional<classic::GameArchive> parseArchive(std::string_view text);

// Coins for a finished game: score / 200, a half going to the even neighbour.
int gameOverAward(int score);
// Only a score above the stored best is a new best.
bool isNewBest(int score, int storedBest);

}  // namespace ninegrid
