#pragma once
// The width the front end's narrow-screen rules compare with. The game renders 720 units across on every
// screen (start-up fixes the rendering width, and the canvases scale those units to the frame's pixels), so
// a narrow screen already shows the menu and its panels whole through the canvas; scaling them again by the
// frame's pixel width would shrink them twice.
#include "engine/sys/screen.h"

namespace merge_front {

inline int renderingWidth() {
    return static_cast<int>(eng::Screen::kReferenceWidth);
}

}  // namespace merge_front
