#pragma once
// The nine-grid block mode's scene "Q5_BSudoku_Game" and its components, made available to templates.
namespace eng {
class World;
}

inline constexpr const char* kSudokuScene = "Q5_BSudoku_Game";

void registerSudokuScene(eng::World& world);
