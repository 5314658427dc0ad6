#pragma once
// A texture in a rect, as it is (a render target, a downloaded picture), optionally a part of it.
#include "engine/gfx/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

class RawImage : public Graphic {
  public:
    TextureRef texture;
    Rect uvRect{0, 0, 1, 1};  // part of the texture shown, fractions with v up

    void setNativeSize();
    void draw(DrawContext& context) override;
};

}  // namespace eng
