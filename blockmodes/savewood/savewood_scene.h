#pragma once
// The save-the-wood scene "Q5_BSaveWood_Game" and its components, made available to templates.
namespace eng {
class World;
}

inline constexpr const char* kSaveWoodScene = "Q5_BSaveWood_Game";
void registerSaveWoodScene(eng::World& world);
