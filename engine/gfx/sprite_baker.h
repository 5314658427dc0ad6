#pragma once
// Turns a sprite description into pixels at an exact size, with anti-aliased edges from signed distances
// (each pixel's coverage is how far its centre lies inside the shape, clamped to one pixel).
#include "engine/gfx/image.h"
#include "engine/gfx/pixel_buffer.h"
#include "engine/gfx/sprite_desc.h"

namespace eng {

class Font;

// `font` draws glyph layers; without one they stay empty. A non-positive size gives an empty image.
// allowRowRuns: paint the deep inside of plain boxes a row at a time (same pixels, much faster); off only to
// compare against the pixel-by-pixel path. bandRows: rows painted at a time (each pixel depends only on its
// own position, so any band gives the same pixels; small bands keep the float buffer small).
inline constexpr int kBakeBandRows = 64;
Image bakeSprite(const SpriteDesc& sprite, int width, int height, Font* font = nullptr,
                 bool allowRowRuns = true, int bandRows = kBakeBandRows);

// The same pixels as the renderer keeps them: a picture with no see-through pixel comes as its
// 0xAARRGGBB words, painted straight into them (a full-screen backdrop then needs no picture of its own
// and no conversion), any other as straight RGBA.
struct BakedPicture {
    bool opaque = false;
    gfx_detail::PixelBuffer argb;  // opaque pictures
    Image straight;                // the others
};
BakedPicture bakeSpriteForRenderer(const SpriteDesc& sprite, int width, int height, Font* font = nullptr);

}  // namespace eng
