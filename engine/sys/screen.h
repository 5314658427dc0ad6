#pragma once
// The one place that knows the screen: the frame the game draws into, in pixels, as touch positions see it
// (origin bottom-left, y up), and the display's DPI. The program sets it from the renderer; until then (and
// headless) it is the portrait reference phone, 720 x 1280.
#include "engine/core/math.h"

namespace eng {

// Where the game's screen sits inside a frame of another shape, in whole pixels from the frame's top-left.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenArea&) const = default;
};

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

    // The screen shown in a frame (a window or a headless picture) of any size: the whole frame while its
    // shape lies between the reference portrait and the tallest phone the layouts are made for; a wider
    // frame shows a reference-shaped screen at its full height, centred (bars left and right), a taller
    // one the tallest phone's shape at its full width (bars above and below). The reference canvas is
    // always shown whole.
    static constexpr int kReferenceWidthPixels = 720, kReferenceHeightPixels = 1280;
    static constexpr int kTallestHeightPixels = 1560;  // at the reference width
    static ScreenArea fitInFrame(int frameWidth, int frameHeight);
};

}  // namespace eng
