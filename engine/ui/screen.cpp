/*
 * Keeps one frame size for the whole process; setSize replaces both numbers or neither, so neither
 * dimension can ever reach zero.
 */
#include "engine/ui/screen.h"

#include "engine/core/log.h"

namespace eng {

namespace {
int gWidth = 720;
int gHeight = 1280;
}  // namespace

int Screen::width() {
    return gWidth;
}

int Screen::height() {
    return gHeight;
}

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        logWarn("ui: screen size ", width, "x", height, " ignored");
        return;
    }
    gWidth = width;
    gHeight = height;
}

}  // namespace eng
