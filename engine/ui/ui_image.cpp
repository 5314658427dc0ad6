/*
 * Draws a sprite, a custom texture or a plain coloured rect and answers hit tests on it. draw fits
 * the picture with pictureRect, settles the pixel size, gets a texture from textureFor and places
 * the quad. A custom texture takes precedence over the sprite throughout. The last on-screen size
 * and the last plain sprite texture are kept between draws, so a resting image needs no new
 * lookup.
 */
#include "engine/ui/ui_image.h"

#include <cmath>
#include <optional>

#include "engine/core/checked_number.h"
#include "engine/core/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/ui_runtime.h"

namespace eng {

Vec2 UiImage::pictureNativeSize() const {
    if (texture_) return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    UiRuntime* runtime = UiRuntime::find(world());
    // With nothing to measure, the rect's own size is returned, so setNativeSize then changes
    // nothing.
    if (!runtime || sprite.empty()) return transform().size();
    return runtime->sprites().nativeSize(sprite);
}

void UiImage::setNativeSize() {
    transform().setSize(pictureNativeSize());
}

Rect UiImage::pictureRect() const {
    Rect r = transform().rect();
    if (!preserveAspect || (sprite.empty() && !texture_)) return r;
    Vec2 native = pictureNativeSize();
    if (native.x <= 0 || native.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The smaller ratio lets both sides fit: a 50x50 sprite in a 200x100 rect gets min(4, 2) = 2,
    // so it covers 100x100 with 50 left free on either side.
    float scale = std::min(r.w / native.x, r.h / native.y);
    Vec2 fitted = native * scale;
    return {r.x + (r.w - fitted.x) * 0.5f, r.y + (r.h - fitted.y) * 0.5f, fitted.x, fitted.y};
}

TextureRef UiImage::textureFor(DrawContext& context, int width, int height) {
    if (texture_) return texture_;
    if (sprite.empty()) return context.sprites.white();
    bool grey = greyOut || materialLook().greyscale;
    if (type == ImageType::Filled && fill.method == FillMethod::Radial360 && fill.amount < 1) {
        // Pie cuts are made on the CPU once per amount; countdowns step in 1/256ths.
        FillSpec cut = fill;
        cut.amount = std::round(clamp01(fill.amount) * 256) / 256;
        // Built from the rounded amount, so 0.300 and 0.301, both 77/256, share one cut.
        std::string key = cat("radial", cut.origin, cut.clockwise, cut.amount, grey);
        return context.sprites.masked(sprite, width, height, key,
                                      [cut](Vec2 uv) { return fillContains(cut, uv); });
    }
    if (grey) return context.sprites.greyTexture(sprite, width, height);
    const uint64_t generation = context.sprites.generation();
    // Each input of the lookup has to match, the source included. A generation of 0 turns the
    // reuse off.
    if (resolved_.texture && generation != 0 && resolved_.generation == generation &&
        resolved_.source == &context.sprites && resolved_.width == width && resolved_.height == height &&
        resolved_.sprite == sprite)
        return resolved_.texture;
    TextureRef texture = context.sprites.texture(sprite, width, height);
    // Sizes the library shrinks depend on the frame's size, so they are asked again each time.
    if (texture && generation != 0 && SpriteLibrary::bakesAsAsked(width, height))
        resolved_ = {sprite, width, height, generation, &context.sprites, texture};
    else
        resolved_.texture.reset();
    return texture;
}

void UiImage::draw(DrawContext& context) {
    if (type == ImageType::Filled && fill.amount <= 0) return;
    Rect r = pictureRect();
    int width = roundedInteger(r.w * context.restScale);
    int height = roundedInteger(r.h * context.restScale);
    if (width <= 0 || height <= 0) return;
    std::optional<ScreenQuad> placed;  // where r lands, once worked out
    if (type == ImageType::Simple && !texture_ && !sprite.empty()) {
        // A settled scale (a scaled parent, not a running animation) bakes the sprite at the pixel size the
        // frame gets, rounded the way the renderer places it.
        const ScreenQuad& at =
            placed.emplace(placeRect(context.worldToScreen, context.targetHeight, transform(), r));
        // Compared exactly with the previous draw, so a size that is still changing keeps the bake
        // made for the rest size.
        const bool settled = at.dest.w == shownW_ && at.dest.h == shownH_;
        shownW_ = at.dest.w;
        shownH_ = at.dest.h;
        // Measures between the rounded edges instead of rounding the size: start 10.4 and size
        // 20.3 give edges 10 and 31, so 21 pixels, where the size alone would round to 20.
        auto span = [](float start, float size) {
            // In double: both ends may be saturated, and their difference would not fit an int.
            return truncatedInteger(static_cast<double>(truncatedInteger(std::floor(start + size + 0.5f))) -
                                    truncatedInteger(std::floor(start + 0.5f)));
        };
        const int onScreenW = span(at.dest.x, at.dest.w), onScreenH = span(at.dest.y, at.dest.h);
        // A difference of one pixel is left to rounding: with a rest width of 100, 101 on screen
        // keeps the bake and 150 replaces it. Rotated images keep the rest size.
        if (settled && at.rotationDeg == 0 && onScreenW > 0 && onScreenH > 0 &&
            (std::abs(onScreenW - width) > 1 || std::abs(onScreenH - height) > 1)) {
            width = onScreenW;
            height = onScreenH;
        }
    }
    TextureRef texture = textureFor(context, width, height);
    if (!texture) return;
    DrawParams params;
    params.tint = drawColor(context.alpha);
    if (params.tint.a <= 0) return;
    params.blend = materialLook().blend;
    Rect shown = r;
    if (type == ImageType::Filled && fill.method != FillMethod::Radial360) {
        Rect part = linearFillRect(fill);
        shown = {r.x + part.x * r.w, r.y + part.y * r.h, part.w * r.w, part.h * r.h};
        float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // The same part is cut from the rect and the texture, so the picture is uncovered, not
        // squeezed. Texture rows count from the top and part.y from the bottom: y 0 with h 0.25
        // starts at 0.75 of the height.
        params.source = PixelRect{part.x * tw, (1 - part.y - part.h) * th, part.w * tw, part.h * th};
    }
    const ScreenQuad quad = placed && type != ImageType::Filled
                                ? *placed
                                : placeRect(context.worldToScreen, context.targetHeight, transform(), shown);
    params.dest = quad.dest;
    params.rotationDeg = quad.rotationDeg;
    params.flip = quad.flip;
    context.renderer.draw(*texture, params);
}

bool UiImage::raycastHit(Vec2 screenPoint, const Affine& worldToScreen) const {
    Vec2 local;
    if (!screenToLocal(screenPoint, worldToScreen, local)) return false;
    Rect r = transform().rect();
    if (!r.contains(local)) return false;
    // Plain rects and custom textures have no sprite pixels to ask for, so the rect test above
    // settles them.
    if (alphaHitTestMinimumThreshold <= 0 || texture_ || sprite.empty()) return true;
    UiRuntime* runtime = UiRuntime::find(world());
    if (!runtime) return true;
    Rect picture = pictureRect();
    if (!picture.contains(local)) return false;
    int width = std::max(1, roundedInteger(picture.w));
    int height = std::max(1, roundedInteger(picture.h));
    const Image* pixels = runtime->sprites().pixels(sprite, width, height);
    // Without pixels to read, the picture test already passed decides, and the image stays
    // clickable.
    if (!pixels || pixels->empty()) return true;
    // The clamp matters at the far edge, where the quotient is 1 and the index would be one past
    // the last column.
    int x =
        std::clamp(truncatedInteger((local.x - picture.x) / picture.w * pixels->width), 0, pixels->width - 1);
    // Rows run from the top and local y from the bottom: in a bake 100 pixels high, a point a
    // quarter of the way up reads row 75.
    int y = std::clamp(truncatedInteger((1 - (local.y - picture.y) / picture.h) * pixels->height), 0,
                       pixels->height - 1);
    return pixels->at(x, y).a / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace eng
