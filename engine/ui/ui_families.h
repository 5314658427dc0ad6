#pragma once
// The UI's component families (Component::familyBits): the per-frame scene walk picks these types out of
// every object's components with a bit test and a static_cast.
#include <cstdint>

namespace eng::ui_family {

inline constexpr uint32_t kGraphic = 1u << 0;
inline constexpr uint32_t kCamera = 1u << 1;
inline constexpr uint32_t kCanvas = 1u << 2;
inline constexpr uint32_t kWorldGraphic = 1u << 3;  // drawn by cameras outside canvases

}  // namespace eng::ui_family
