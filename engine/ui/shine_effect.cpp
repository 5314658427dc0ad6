/*
 * Runs a clock that sweeps a slanted band across the rect and paints the band as thin horizontal
 * strips. update() only advances the clock; draw() reads it through progress(), where a negative
 * value means there is nothing to paint. Each strip asks bandCentreAt() for its own centre, then
 * is cut to the rect and to the span opaqueRows() found for that height. Those spans are cached by
 * sprite and pixel size.
 */
#include "engine/ui/shine_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/ui_image.h"

namespace eng {

namespace {
constexpr float kMaxSlant = 75;
constexpr int kRowPixels = 2;  // band drawn in strips this many frame pixels tall
}  // namespace

void ShineEffect::onEnable() {
    if (autoPlay) play();
}

void ShineEffect::play() {
    playing_ = true;
    clock_ = 0;
}

void ShineEffect::stop() {
    playing_ = false;
}

// The clock runs through the sweep and then the wait. With duration 1 and interval 1, a clock of
// 2.05 wraps to 0.05, so the overshoot carries into the next sweep and the period doesn't drift
// with frame length.
void ShineEffect::update() {
    if (!playing_) return;
    const Time& time = world().time();
    clock_ += useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // The floor keeps progress() from dividing by zero; it must match the one there, or the two
    // would disagree on when a sweep ends.
    float sweep = std::max(duration, 1e-3f);
    if (clock_ < sweep) return;
    if (!loop) {
        playing_ = false;
        return;
    }
    float cycle = sweep + std::max(interval, 0.0f);
    if (clock_ >= cycle) clock_ = std::fmod(clock_, cycle);
}

float ShineEffect::progress() const {
    float sweep = std::max(duration, 1e-3f);
    if (!playing_ || clock_ >= sweep) return -1;
    return clock_ / sweep;
}

float ShineEffect::slant() const {
    return std::tan(std::clamp(angle, -kMaxSlant, kMaxSlant) * kDeg2Rad);
}

// The band tilts about the rect's middle height. With width 40, lean 0.5 and a rect 100 tall,
// reach is 20 + 25 = 45, so even the furthest leaning end starts and finishes outside.
float ShineEffect::bandCentreAt(float y) const {
    Rect r = transform().rect();
    float lean = slant();
    // From fully left of the rect to fully right of it, whatever the lean.
    float reach = width / 2 + std::fabs(lean) * r.h / 2;
    float start = r.x - reach, end = r.x + r.w + reach;
    float centre = lerpF(start, end, clamp01(progress()));
    return centre + lean * (y - r.center().y);
}

const std::vector<ShineEffect::Span>& ShineEffect::opaqueRows(DrawContext& context, int pixelWidth,
                                                              int pixelHeight) {
    auto* image = getComponent<UiImage>();
    std::string sprite = image && image->enabled() ? image->sprite : std::string();
    std::string key = cat(sprite, '|', pixelWidth, 'x', pixelHeight);
    // The key holds at least the separator, so the first call never matches the initial empty key.
    if (key == rowsKey_) return rows_;
    rowsKey_ = key;
    rows_.clear();
    const Image* pixels = sprite.empty() ? nullptr : context.sprites.pixels(sprite, pixelWidth, pixelHeight);
    if (!pixels || pixels->empty()) return rows_;  // no picture: the whole rect
    rows_.resize(static_cast<size_t>(pixels->height));
    for (int y = 0; y < pixels->height; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < pixels->width; ++x) {
            if (pixels->at(x, y).a < 26) continue;
            if (first < 0) first = x;
            last = x;
        }
        float w = static_cast<float>(pixels->width);
        // With 10 pixels across and opaque ones from 2 to 7, the span is 0.2 to 0.8. A clear row
        // gets 1 to 0, which makes x1 fall below x0 in draw() and skips the strip.
        rows_[y] = first < 0 ? Span{1, 0} : Span{first / w, (last + 1) / w};
    }
    return rows_;
}

void ShineEffect::draw(DrawContext& context) {
    if (progress() < 0 || width <= 0) return;
    Color tint = drawColor(context.alpha);
    if (tint.a <= 0) return;
    Rect r = transform().rect();
    Rect screen = screenBounds(context.worldToScreen, transform(), r);
    if (screen.w <= 0 || screen.h <= 0) return;
    // Sized at rest scale, so an animated scale doesn't change the cache key and force a rescan.
    int pixelWidth = static_cast<int>(std::lround(r.w * context.restScale));
    int pixelHeight = static_cast<int>(std::lround(r.h * context.restScale));
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    const std::vector<Span>& rows = opaqueRows(context, pixelWidth, pixelHeight);
    TextureRef white = context.sprites.white();
    if (!white) return;
    DrawParams params;
    params.tint = tint;
    params.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    // Strips from the top of the rect down; the band's x range moves with the lean on each strip.
    float unitsPerStrip = r.h * kRowPixels / screen.h;
    float scaleX = screen.w / r.w;
    for (float top = r.y + r.h; top > r.y; top -= unitsPerStrip) {
        float bottom = std::max(r.y, top - unitsPerStrip);
        float centre = bandCentreAt((top + bottom) / 2);
        float x0 = std::max(r.x, centre - width / 2), x1 = std::min(r.x + r.w, centre + width / 2);
        if (!rows.empty()) {
            float fromTop = (r.y + r.h - (top + bottom) / 2) / r.h;
            // Rows count from the picture's top while y grows upwards. The row count can differ
            // from pixelHeight, because picture files keep their own size.
            size_t row = std::min(rows.size() - 1, static_cast<size_t>(fromTop * rows.size()));
            x0 = std::max(x0, r.x + rows[row].from * r.w);
            x1 = std::min(x1, r.x + rows[row].to * r.w);
        }
        if (x1 <= x0) continue;
        float stripTop = screen.y + (top - r.y) / r.h * screen.h;
        float stripHeight = (top - bottom) / r.h * screen.h;
        params.dest =
            toFrame({screen.x + (x0 - r.x) * scaleX, stripTop - stripHeight, (x1 - x0) * scaleX, stripHeight},
                    context.targetHeight);
        context.renderer.draw(*white, params);
    }
}

}  // namespace eng
