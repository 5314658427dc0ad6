#pragma once
// The colour-block game's scene "Q5_H_BlockColor_Game" and its components, made available to templates.
namespace eng {
class World;
}

inline constexpr const char* kColourBlockScene = "Q5_H_BlockColor_Game";
void registerColourBlockScene(eng::World& world);
