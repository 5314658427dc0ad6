#pragma once
// The picture puzzle's scene "Q5_BPuzzle_Game" and its components, made available to templates.
namespace eng {
class World;
}

inline constexpr const char* kPuzzleScene = "Q5_BPuzzle_Game";
void registerPuzzleScene(eng::World& world);
