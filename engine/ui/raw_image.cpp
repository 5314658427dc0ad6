/*
 * Draws a texture, or the part of it chosen by uvRect, over the transform's rect; without a
 * texture both methods do nothing.
 */
#include "engine/ui/raw_image.h"

#include "engine/gfx/renderer.h"

namespace eng {

void RawImage::setNativeSize() {
    if (!texture) return;
    transform().setSize({texture->width() * uvRect.w, texture->height() * uvRect.h});
}

void RawImage::draw(DrawContext& context) {
    if (!texture) return;
    DrawParams params;
    params.tint = drawColor(context.alpha);
    if (params.tint.a <= 0) return;
    params.blend = materialLook().blend;
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // The source rect is measured from the top while v runs up, hence the flip: in a texture 100
    // pixels high, y 0 with h 0.25 selects rows 75 to 100.
    if (!(uvRect == Rect{0, 0, 1, 1}))
        params.source =
            PixelRect{uvRect.x * tw, (1 - uvRect.y - uvRect.h) * th, uvRect.w * tw, uvRect.h * th};
    ScreenQuad quad = placeRect(context.worldToScreen, context.targetHeight, transform(), transform().rect());
    params.dest = quad.dest;
    params.rotationDeg = quad.rotationDeg;
    params.flip = quad.flip;
    context.renderer.draw(*texture, params);
}

}  // namespace eng
