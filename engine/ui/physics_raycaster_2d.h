#pragma once
// On a camera: lets pointers reach world objects with 2-D colliders whose layer is in both the camera's
// culling mask and eventMask.
#include "engine/core/component.h"

namespace eng {

class PhysicsRaycaster2D : public Component {
  public:
    int eventMask = -1;
};

}  // namespace eng
