#pragma once
// Chooses the scale factor of the canvas on the same object. With ScaleWithScreenSize the canvas keeps a
// reference resolution: match 0 keeps the reference width, 1 the reference height, values between blend
// the two in log space (so 0.5 on a screen twice as wide and half as high gives 1).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;

    float scaleFor(Vec2 pixelSize) const;

  protected:
    void onEnable() override;
};

}  // namespace eng
