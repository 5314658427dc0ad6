#pragma once
// The number-merge board scene "Q5_3_2048_3_Game" and the components its templates use.
namespace eng {
class World;
}

inline constexpr const char* kNumberMergeScene = "Q5_3_2048_3_Game";
void registerNumberMergeScene(eng::World& world);
