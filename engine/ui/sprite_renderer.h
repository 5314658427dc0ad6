#pragma once
// A sprite in the world (not in a canvas), centred on its transform, drawn by the cameras that see its
// layer, ordered by sorting layer, sorting order, then distance. Its size is in world units (by default the
// sprite's design size at pixelsPerUnit). The bake follows the on-screen size with some slack, so short
// scale animations reuse one bake.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/world_graphic.h"

namespace eng {

class SpriteRenderer : public WorldGraphic {
  public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string material;
    Vec2 size;  // world units; zero: the design size / pixelsPerUnit
    float pixelsPerUnit = 100;

    Vec2 worldSize() const;
    // Local rect, centred on the transform.
    Rect localRect() const;
    void draw(DrawContext& context) override;

  private:
    int bakedWidth_ = 0;
    int bakedHeight_ = 0;
};

}  // namespace eng
