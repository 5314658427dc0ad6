#pragma once
// A picture-puzzle level: the stage grid (0 no cell, 1 fixed block, 2 or more an open cell with its own
// number) and the basket's pieces (matrices whose cells name the open cell where they belong). A level is
// accepted only when it can be solved the way it is drawn: a rectangular stage with unique open-cell
// numbers, and pieces that together name every open cell exactly once, each piece's cells lying on the
// stage as they lie in its matrix.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kit/rules/level_catalogue.h"

namespace puzzle {

using Grid = std::vector<std::vector<int>>;

inline constexpr int kLevelCount = 300;
inline constexpr int kMaxSide = 16;  // larger stages do not fit the screen

struct PuzzleLevel {
    std::string level;  // "move" marks the tutorial level
    Grid stage;
    std::vector<Grid> block;

    int rows() const { return static_cast<int>(stage.size()); }
    int cols() const { return stage.empty() ? 0 : static_cast<int>(stage.front().size()); }
};

// Why the level cannot be played, or empty when it can.
std::string levelProblem(const PuzzleLevel& level);

// The level from its JSON text; a record that does not parse or fails levelProblem is refused with one log
// line naming `source`.
std::optional<PuzzleLevel> parseLevel(std::string_view text, std::string_view source);

std::string levelToJson(const PuzzleLevel& level);

// Where the levels live: past the last level play starts again from level 1; a number below 1 names no
// level.
const kit::LevelCatalogue& levelCatalogue();
// The level to play for a level number (see levelCatalogue).
std::optional<int> wrapLevel(int level);
std::string levelPath(int level);  // "Q5_BPuzzle/config/level<N>"

}  // namespace puzzle
