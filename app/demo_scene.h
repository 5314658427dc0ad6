#pragma once
// A small scene of widgets that shows the engine at work until the games register their own scenes:
// a board whose cells change colour when tapped, a counter, buttons, a toggle and a slider.
namespace eng {
class World;
}

namespace app {

inline constexpr const char* kDemoScene = "Demo";
void registerDemoScene(eng::World& world);

}  // namespace app
