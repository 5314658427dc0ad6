#pragma once
// Clips the subtree (drawing and raycasts) to this object's rect. Registered as "RectMask2D" and as
// "Mask"; as a Mask, the object's own graphic is hidden unless showMaskGraphic.
#include "engine/core/component.h"

namespace eng {

class RectMask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace eng
