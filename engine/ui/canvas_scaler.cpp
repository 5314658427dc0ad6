/*
 * Turns a pixel size into a canvas scale, and lays the canvas out again when the scaler is
 * enabled.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace eng {

float CanvasScaler::scaleFor(Vec2 pixelSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || pixelSize.x <= 0 || pixelSize.y <= 0)
        return 1;
    float logWidth = std::log2(pixelSize.x / referenceResolution.x);
    float logHeight = std::log2(pixelSize.y / referenceResolution.y);
    // 1440 x 1280 against 720 x 1280 gives logs 1 and 0; match 0.5 then gives 2^0.5, about 1.41.
    return std::exp2(lerpF(logWidth, logHeight, clamp01(matchWidthOrHeight)));
}

void CanvasScaler::onEnable() {
    if (auto* canvas = getComponent<Canvas>()) canvas->layout();
}

}  // namespace eng
