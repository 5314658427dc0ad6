/*
 * Draws a sprite as one textured quad, choosing the pixel size to bake from its size on screen.
 * The last baked size is kept between draws and replaced only when farFrom() finds either side too
 * different.
 */
#include "engine/ui/sprite_renderer.h"

#include <cmath>

#include "engine/gfx/renderer.h"
#include "engine/ui/material.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/ui_runtime.h"

namespace eng {

namespace {
// A new bake only when the on-screen size left the baked one by more than this fraction.
constexpr float kRebakeSlack = 0.2f;

// With 100 baked, a wanted 110 keeps the bake and 130 replaces it. The initial 0 always counts as
// far, and is tested first to avoid dividing by it.
bool farFrom(int baked, float wanted) {
    return baked <= 0 || std::fabs(wanted / baked - 1) > kRebakeSlack;
}
}  // namespace

Vec2 SpriteRenderer::worldSize() const {
    // Both sides must be positive, otherwise the whole size comes from the sprite: 64 pixels at
    // 100 per unit give 0.64.
    if (size.x > 0 && size.y > 0) return size;
    UiRuntime* runtime = UiRuntime::find(world());
    Vec2 native = runtime && !sprite.empty() ? runtime->sprites().nativeSize(sprite) : Vec2{64, 64};
    return native / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
}

Rect SpriteRenderer::localRect() const {
    Vec2 s = worldSize();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

void SpriteRenderer::draw(DrawContext& context) {
    if (sprite.empty()) return;
    ScreenQuad quad = placeRect(context.worldToScreen, context.targetHeight, transform(), localRect());
    if (quad.dest.w < 0.5f || quad.dest.h < 0.5f) return;
    if (farFrom(bakedWidth_, quad.dest.w) || farFrom(bakedHeight_, quad.dest.h)) {
        bakedWidth_ = std::max(1, static_cast<int>(std::lround(quad.dest.w)));
        bakedHeight_ = std::max(1, static_cast<int>(std::lround(quad.dest.h)));
    }
    const Material& look = findMaterial(material);
    TextureRef texture = look.greyscale ? context.sprites.greyTexture(sprite, bakedWidth_, bakedHeight_)
                                        : context.sprites.texture(sprite, bakedWidth_, bakedHeight_);
    if (!texture) return;
    DrawParams params;
    params.dest = quad.dest;
    params.rotationDeg = quad.rotationDeg;
    params.tint = color * look.tint;
    params.tint.a *= context.alpha;
    params.blend = look.blend;
    // XOR lets a flip from the transform and the sprite's own flip on the same axis cancel out.
    int flip = static_cast<int>(quad.flip) ^ (flipX ? 1 : 0) ^ (flipY ? 2 : 0);
    params.flip = static_cast<Flip>(flip);
    context.renderer.draw(*texture, params);
}

}  // namespace eng
