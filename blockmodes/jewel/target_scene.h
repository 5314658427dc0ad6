#pragma once
// The jewel-target mode's scene "Q5_BTarget_Game" and its components, made available to templates.
namespace eng {
class World;
}

inline constexpr const char* kJewelScene = "Q5_BTarget_Game";
void registerJewelScene(eng::World& world);
