#pragma once
// A scene that opens each of the framework's panels and overlays from buttons, so scripts and people can
// see them: settings, check-in, a toast, the loading overlay, a coin flight and the developer panel.
namespace eng {
class World;
}

namespace app {

inline constexpr const char* kFrameworkScene = "Framework";
void registerFrameworkScene(eng::World& world);

}  // namespace app
