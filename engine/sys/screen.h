#pragma once
// The one place that knows the screen: the frame the game draws into, in pixels, as touch positions see it
// (origin bottom-left, y up), and the display's DPI. The program sets it from the renderer; until then (and
// headless) it is the portrait reference phone, 720 x 1280.
#include "engine/core/math.h"

namespace eng {

class Screen {
  public:
    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static float dpi();
    // Non-positive values are logged and ignored.
    static void setSize(int width, int height);
    static void setDpi(float dpi);

    // The width the games lay their UI out at; reference coordinates scale by width / referenceWidth.
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;
    static float referenceScale() { return static_cast<float>(width()) / kReferenceWidth; }
    static Vec2 referenceToScreen(Vec2 reference) { return reference * referenceScale(); }
    static Vec2 screenToReference(Vec2 screen) { return screen / referenceScale(); }
};

}  // namespace eng
