#pragma once
// The coverage of a glyph grown for an outline, like a round pen of `radius` pixels drawn along every edge
// (a soft rim where the pen only partly reaches). Growing each glyph alone and keeping the larger value where
// grown glyphs meet equals growing the whole label at once, so labels reuse one growth per glyph.
#include "engine/gfx/font.h"

namespace eng {

// ceil(radius): how many pixels the grown picture adds on each side.
int outlineReach(float radius);
// The glyph grown by `radius`, outlineReach(radius) pixels larger on every side (offsetX moved left by as
// much; its top is that many pixels above the line's top). A blank glyph stays blank (no coverage).
GlyphBitmap growGlyph(const GlyphBitmap& glyph, float radius);

}  // namespace eng
