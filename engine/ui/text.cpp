/*
 * Turns the component's fields into a text style, gets a rendered label for it and draws that
 * label as one quad. styleAt() serves both measure(), at scale 1, and draw(), at the canvas's rest
 * scale. The label is kept until the text, style or box changes, so moving, fading or scaling
 * redraws the same texture.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/checked_number.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/text_cache.h"
#include "engine/ui/ui_runtime.h"

namespace eng {

namespace {
// Both helpers rely on anchors being numbered row by row from the upper left: 5 gives column 5 % 3
// = 2, Right, and row 5 / 3 = 1, Middle.
HAlign horizontalOf(TextAnchor anchor) {
    static constexpr HAlign kAligns[3] = {HAlign::Left, HAlign::Center, HAlign::Right};
    return kAligns[static_cast<int>(anchor) % 3];
}
VAlign verticalOf(TextAnchor anchor) {
    static constexpr VAlign kAligns[3] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
    return kAligns[static_cast<int>(anchor) / 3];
}
}  // namespace

namespace {
// Code and tweens may set any value; what reaches the rasteriser stays inside the limits.
float within(double value, double low, double high) {
    // NaN is handled apart because std::clamp would pass it through.
    return static_cast<float>(std::isnan(value) ? low : std::clamp(value, low, high));
}
}  // namespace

TextStyle Text::styleAt(float k) const {
    using L = TextLimits;
    TextStyle style;
    style.size =
        std::max(1, roundedInteger(within((bestFit ? maxSize : fontSize) * double{k}, 1, L::kMaxSize)));
    style.minSize = std::max(1, roundedInteger(within(minSize * double{k}, 1, L::kMaxSize)));
    // Made opaque here, with the real alpha applied in draw(), so a fade doesn't change the style
    // and force a new label.
    style.color = color.withAlpha(1);
    style.bold = bold;
    style.hAlign = horizontalOf(alignment);
    style.vAlign = verticalOf(alignment);
    style.wrap = wrap;
    style.bestFit = bestFit;
    style.lineSpacing = within(lineSpacing, 0, L::kMaxLineSpacing);
    style.letterSpacing = within(letterSpacing * double{k}, -L::kMaxLetterSpacing, L::kMaxLetterSpacing);
    style.outlineColor = outlineColor;
    style.outlineWidth = within(outlineWidth * double{k}, 0, L::kMaxOutline);
    // An enabled Outline component overrides the text's own outline. Its larger offset becomes the
    // width: (1, -2) at scale 1.5 gives 3.
    if (auto* outline = getComponent<Outline>(); outline && outline->enabled()) {
        style.outlineColor = outline->effectColor;
        style.outlineWidth = within(
            std::max(std::fabs(outline->effectDistance.x), std::fabs(outline->effectDistance.y)) * double{k},
            0, L::kMaxOutline);
    }
    return style;
}

Vec2 Text::measure(float maxWidth) const {
    UiRuntime* runtime = UiRuntime::find(world());
    TextCache* texts = runtime ? runtime->services().texts : nullptr;
    TextStyle style = styleAt(1);
    if (texts && texts->font()) return texts->measure(text, style, maxWidth);
    // Without a font: a rough estimate so layouts still get non-zero sizes.
    float lines = 1;
    // Counts bytes and newlines and ignores maxWidth: "Hi\nyou" at size 20 and spacing 1 is 6 * 20
    // * 0.55 = 66 wide and 2 * 20 * 1.2 = 48 tall.
    for (char c : text) lines += c == '\n';
    return {static_cast<float>(text.size()) * style.size * 0.55f, lines * style.size * 1.2f * lineSpacing};
}

float Text::preferredWidth() const {
    return measure(0).x;
}

// Wrapped height depends on the current width, so the width must be settled before this is asked.
float Text::preferredHeight() const {
    return measure(wrap ? transform().size().x : 0).y;
}

int Text::renderedSize() const {
    return label_ ? label_->size : 0;
}

void Text::draw(DrawContext& context) {
    if (!context.texts || text.empty()) return;
    Rect r = transform().rect();
    Vec2 box{std::round(r.w * context.restScale), std::round(r.h * context.restScale)};
    TextStyle style = styleAt(context.restScale);
    // Any one difference requests a new label. The box is rounded to whole pixels, so tiny size
    // changes don't count.
    if (!label_ || labelText_ != text || !(labelStyle_ == style) || !(labelBox_ == box)) {
        label_ = context.texts->get(text, style, box);
        labelText_ = text;
        labelStyle_ = style;
        labelBox_ = box;
    }
    if (!label_ || !label_->texture) return;
    DrawParams params;
    // Starts from white because the text colour is already in the label; only its alpha is still
    // to be applied.
    params.tint = Color::white() * stateTint() * materialLook().tint;
    params.tint.a *= color.a * context.alpha;
    if (params.tint.a <= 0) return;
    ScreenQuad quad = placeRect(context.worldToScreen, context.targetHeight, transform(), r);
    // The label is laid out at rest size; an animated scale stretches it about the rect's centre.
    float sx = box.x > 0 ? quad.dest.w / box.x : 1, sy = box.y > 0 ? quad.dest.h / box.y : 1;
    PixelRect rest = label_->destIn({0, 0, box.x, box.y});
    params.dest = {quad.dest.x + rest.x * sx, quad.dest.y + rest.y * sy, rest.w * sx, rest.h * sy};
    if (params.dest.w <= 0 || params.dest.h <= 0) return;
    params.rotationDeg = quad.rotationDeg;
    Vec2 centre{quad.dest.x + quad.dest.w / 2, quad.dest.y + quad.dest.h / 2};
    // The label may cover just part of the rect, yet must turn about the rect's centre. The pivot
    // is a fraction of the label, and can leave 0..1: centre 50 with a label from 0 to 25 gives 2.
    params.pivot = {(centre.x - params.dest.x) / params.dest.w, (centre.y - params.dest.y) / params.dest.h};
    params.blend = materialLook().blend;
    context.renderer.draw(*label_->texture, params);
}

}  // namespace eng
