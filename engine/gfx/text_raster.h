#pragma once
// Paints a text layout into a picture: glyph coverage, an optional outline grown around it, the colours.
#include "engine/gfx/image.h"
#include "engine/gfx/text_layout.h"

namespace eng {

struct TextPicture {
    Image image;  // just large enough for the ink (and outline); empty for blank text
    Vec2 offset;  // where the picture's top-left sits relative to the box's top-left
};

TextPicture rasterizeText(Font& font, const TextLayout& layout, const TextStyle& style);

}  // namespace eng
