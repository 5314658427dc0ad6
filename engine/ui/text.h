#pragma once
// A label in a rect. Rendered by the gfx text cache into a texture at the on-screen pixel size and kept
// until the string, the style or the rect changes; fades (alpha, canvas groups) only tint the texture.
// Sizes are in canvas units. With bestFit the size shrinks from maxSize to minSize until the text fits.
// An Outline component on the same object adds an outline of its colour and width.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/gfx/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng {

struct RenderedText;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How far a label's sizes may go, whoever sets them: past these, rendering one label takes seconds or more
// memory than there is. Templates and styles clamp what they read with a log line; drawing clamps again.
struct TextLimits {
    static constexpr double kMaxSize = 512;  // fontSize, minSize and maxSize (at least 1)
    static constexpr double kMaxOutline = 32;
    static constexpr double kMaxLineSpacing = 8;      // at least 0
    static constexpr double kMaxLetterSpacing = 256;  // and as far below zero
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // horizontal overflow: wrap at the rect width, or run past it
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    float letterSpacing = 0;  // canvas units after each character
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
    // The named style the look came from (ui_styles.h), and the fields set by hand, which a style leaves
    // alone (TextLook::Field bits; templates set them, code may too).
    std::string style;
    uint32_t lookFieldsSet = 0;

    void setText(std::string value) { text = std::move(value); }
    // Size the text wants: unwrapped width; height when wrapped at the rect width.
    float preferredWidth() const;
    float preferredHeight() const;
    // Pixel size the last draw used (best fit may have shrunk it); 0 before the first draw.
    int renderedSize() const;
    // Style for a given pixels-per-unit scale, with an Outline component applied.
    TextStyle styleAt(float pixelsPerUnit) const;

    void draw(DrawContext& context) override;

  private:
    Vec2 measure(float maxWidth) const;

    std::shared_ptr<const RenderedText> label_;
    std::string labelText_;
    TextStyle labelStyle_;
    Vec2 labelBox_;
};

class Outline : public Component {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // the larger magnitude is the outline width
};

}  // namespace eng
