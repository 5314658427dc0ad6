#pragma once
// What a graphic needs to draw itself: the renderer, the mapping from world to screen pixels of the
// camera (or overlay) it is seen through, and the inherited opacity. Screen pixels are y-up; the renderer's
// frame pixels are y-down, so placeRect() converts once here.
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/gfx/draw_types.h"

namespace eng {

class Renderer;
class SpriteSource;
class TextCache;

struct DrawContext {
    Renderer& renderer;
    SpriteSource& sprites;
    TextCache* texts = nullptr;
    Affine worldToScreen;
    float targetHeight = 0;  // pixel height of what is drawn into
    float alpha = 1;         // product of the canvas groups above
    float restScale = 1;     // pixels per canvas unit at rest (no animated local scales)
};

// A rectangle of an object on screen, ready for DrawParams.
struct ScreenQuad {
    PixelRect dest;         // frame pixels, y down, before rotation
    float rotationDeg = 0;  // clockwise on screen
    Flip flip = Flip::None;
};

// Where localRect (in t's local space) lands in the frame.
ScreenQuad placeRect(const Affine& worldToScreen, float targetHeight, const Transform& t, Rect localRect);
// Axis-aligned screen (y-up) bounds of a local rectangle.
Rect screenBounds(const Affine& worldToScreen, const Transform& t, Rect localRect);
// Screen (y-up) rectangle to frame pixels (y-down).
PixelRect toFrame(const Rect& screen, float targetHeight);

}  // namespace eng
