#pragma once
// Marks a root canvas as touchable: the event system raycasts the graphics of canvases that carry one.
#include "engine/core/component.h"

namespace eng {

class GraphicRaycaster : public Component {
  public:
    // Graphics turned away from the viewer (negative scale on one axis) are skipped when set.
    bool ignoreReversedGraphics = false;
};

}  // namespace eng
