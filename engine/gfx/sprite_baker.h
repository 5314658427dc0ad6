#pragma once
// Turns a sprite description into pixels at an exact size, with anti-aliased edges from signed distances
// (each pixel's coverage is how far its centre lies inside the shape, clamped to one pixel).
#include "engine/gfx/image.h"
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

}  // namespace eng
