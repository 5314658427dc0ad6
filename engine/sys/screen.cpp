/*
 * Holds the screen's size and DPI for the whole program and computes where the game's screen sits
 * in a frame of another shape.
 */
#include "engine/sys/screen.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"

namespace eng {

namespace {
int gWidth = 720;
int gHeight = 1280;
float gDpi = 160;
}  // namespace

int Screen::width() {
    return gWidth;
}

int Screen::height() {
    return gHeight;
}

float Screen::dpi() {
    return gDpi;
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarn("screen: size ", width, "x", height, " ignored");
        return;
    }
    gWidth = width;
    gHeight = height;
}

void Screen::setDpi(float dpi) {
    // Written as a negation so that NaN is refused too.
    if (!(dpi > 0)) {
        logWarn("screen: dpi ", dpi, " ignored");
        return;
    }
    gDpi = dpi;
}

ScreenArea Screen::fitInFrame(int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) return {};
    // Shapes compared in whole numbers, so a frame of exactly a limit's shape is never cut by a pixel.
    const int64_t w = frameWidth, h = frameHeight;
    // Wider than 720:1280. The width is rounded to the nearest pixel: a 1280 x 720 frame gives
    // width 405 and x = (1280 - 405) / 2 = 437.
    if (w * kReferenceHeightPixels > h * kReferenceWidthPixels) {
        int width = static_cast<int>(std::max<int64_t>(
            1, (h * kReferenceWidthPixels * 2 + kReferenceHeightPixels) / (2 * kReferenceHeightPixels)));
        return {(frameWidth - width) / 2, 0, width, frameHeight};
    }
    // Taller than 720:1560. A 720 x 1600 frame gives height 1560 and y = 20.
    if (w * kTallestHeightPixels < h * kReferenceWidthPixels) {
        int height = static_cast<int>(std::max<int64_t>(
            1, (w * kTallestHeightPixels * 2 + kReferenceWidthPixels) / (2 * kReferenceWidthPixels)));
        return {0, (frameHeight - height) / 2, frameWidth, height};
    }
    return {0, 0, frameWidth, frameHeight};
}

}  // namespace eng
