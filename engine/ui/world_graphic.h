#pragma once
// Base of what cameras draw outside canvases (sprites, lines): drawn by every camera that sees its layer,
// ordered among the others by sorting layer, sorting order, then distance.
#include "engine/core/component.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/ui_families.h"

namespace eng {

class WorldGraphic : public Component {
  public:
    WorldGraphic() { addFamilyBits(ui_family::kWorldGraphic); }
    int sortingLayer = 0;
    int sortingOrder = 0;
    virtual void draw(DrawContext& context) = 0;
};

}  // namespace eng
