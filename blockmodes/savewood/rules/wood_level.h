#pragma once
// Save-the-wood levels: the level text (records "column,row,axis,hero,length" separated by spaces), its
// check against the 6 x 6 board, and where level L lives among the files of 240 levels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kit/rules/level_catalogue.h"

namespace savewood {

inline constexpr int kBoardCells = 6;
inline constexpr int kExitRow = 2;
inline constexpr int kLevelsPerFile = 240;
inline constexpr int kLevelCount = 2400;

enum class Axis { Su = 0, Heng = 1 };  // vertical, horizontal

struct WoodRecord {
    int col = 0;
    int row = 0;
    Axis axis = Axis::Heng;
    bool hero = false;
    int length = 2;

    friend bool operator==(const WoodRecord&, const WoodRecord&) = default;
};

// Parsed text, or the reason it is refused.
struct LevelParse {
    std::vector<WoodRecord> woods;
    std::string error;  // empty when the level is playable
    bool ok() const { return error.empty(); }
};

// Splits at `separator` and reads every part that is not empty or white space as an integer; a part that
// is not an integer makes the result empty.
std::optional<std::vector<int>> splitToInt(std::string_view text, char separator);

// Records of five integers are woods; records of another count are skipped. Refused: a part that is not an
// integer, a wood off the board, of a length other than 2 or 3, an axis other than 0 or 1, two woods on one
// cell, and a board without exactly one horizontal hero on the exit row.
LevelParse parseLevel(std::string_view text);

// The level text of `woods`, each record followed by a space.
std::string levelText(const std::vector<WoodRecord>& woods);

// Where the levels live: files of 240 named "1_240", "241_480", ... (under the game's config folder); a
// number past either end is refused.
const kit::LevelCatalogue& levelCatalogue();
// "1_240" for levels 1-240, "241_480" for 241-480, ...
std::string levelFileName(int level);
// Index of level L in its file.
int levelIndex(int level);
bool levelInRange(int level);

// The boards of a level file (a JSON object whose "data" lists {"board": text}); empty with a reason when
// the text is not such a file.
struct LevelFile {
    std::vector<std::string> boards;
    std::string error;
};
LevelFile parseLevelFile(std::string_view json, std::string_view source);

}  // namespace savewood
