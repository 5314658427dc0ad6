#pragma once
// The classic block mode's scene "Q5_BNormal_Game" and its components, made available to templates.
namespace eng {
class World;
}

inline constexpr const char* kClassicScene = "Q5_BNormal_Game";
void registerClassicScene(eng::World& world);
