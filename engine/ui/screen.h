#pragma once
// The frame the game draws into, in pixels, as touch positions see it: origin bottom-left, y up.
// The program sets it from the renderer; headless it stays at the portrait reference 720 x 1280.
#include "engine/core/math.h"

namespace eng {

class Screen {
  public:
    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Non-positive sizes are logged and ignored.
    static void setSize(int width, int height);

    // The width the games lay their UI out at; reference coordinates scale by width / referenceWidth.
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;
    static float referenceScale() { return static_cast<float>(width()) / kReferenceWidth; }
    static Vec2 referenceToScreen(Vec2 reference) { return reference * referenceScale(); }
    static Vec2 screenToReference(Vec2 screen) { return screen / referenceScale(); }
};

}  // namespace eng
