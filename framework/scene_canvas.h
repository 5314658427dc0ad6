#pragma once
// Builds a scene whose UI is drawn by the scene's own camera. The persistent overlay canvas is drawn by a
// later camera, so toasts, the loading overlay and coin flights lie above every scene built this way.
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

// Creates the scene's "Main Camera" (cleared to the backdrop colour), instantiates the canvas template and
// has the camera draw it. Returns the canvas root, or nullptr (with one log line) when the template is
// missing.
eng::GameObject* VoskarSDK_InstantiateCameraCanvas(eng::World& world, std::string_view templatePath);
