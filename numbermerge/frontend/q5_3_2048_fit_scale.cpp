/*
 * Fixes an object's scale once, when it awakes; later screen changes have no effect.
 */
#include "numbermerge/frontend/q5_3_2048_fit_scale.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/sys/screen.h"

float Q5_3_2048_FitScale::scaleFor(int screenWidth, int screenHeight, float min, float max, float oScale) {
    if (min == 0) min = 1;
    if (max == 0) max = 1;
    // Whole-number division: 1080 by 2400 gives 2, so 0.385 rises to the default min 0.58.
    // Landscape gives 0 and ends at max.
    int q = screenWidth > 0 ? screenHeight / screenWidth : 0;
    float s = q == 0 || oScale == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(q) / oScale;
    if (s > max) s = max;
    if (s < min) s = min;
    return s;
}

void Q5_3_2048_FitScale::awake() {
    float s = scaleFor(eng::Screen::width(), eng::Screen::height(), min, max, oScale);
    gameObject().transform().setLocalScale({s, s, s});
}
