#include "engine/sys/screen.h"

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
    if (!(dpi > 0)) {
        logWarn("screen: dpi ", dpi, " ignored");
        return;
    }
    gDpi = dpi;
}

}  // namespace eng
