#pragma once
// Text layout inside a box: size, wrapping, alignment, best fit. Pure measurement, no pixels; the text cache
// turns a layout into a texture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Font;

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    int size = 28;  // pixel size (em); with bestFit, the largest size tried
    Color color = Color::white();
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    Color outlineColor = Color::clear();
    float outlineWidth = 0;  // pixels around each glyph; 0 = none
    bool wrap = true;        // break at the box width (else one line per '\n')
    bool bestFit = false;    // shrink from `size` down to `minSize` until the text fits the box
    int minSize = 10;
    float letterSpacing = 0;  // extra pixels after each character
    float lineSpacing = 1;    // multiplier of the font's line distance
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t ch = 0;
    float x = 0;  // pen position, box-relative
    float y = 0;  // top of its line, box-relative
};

struct TextLayout {
    int size = 0;        // the pixel size used (differs from the style's with best fit)
    Vec2 contentSize;    // width of the widest line, height of all lines
    Vec2 contentOrigin;  // top-left of the text block inside the box after alignment
    int lineCount = 0;
    bool fits = true;  // inside the box without cutting words
    std::vector<PlacedGlyph> glyphs;
};

// A box side of 0 means unbounded in that direction (no wrapping when the width is 0).
TextLayout layoutText(Font& font, std::string_view utf8, const TextStyle& style, Vec2 box);

// Preferred size of the text: its width unwrapped (or wrapped at maxWidth when > 0) and its height.
Vec2 measureText(Font& font, std::string_view utf8, const TextStyle& style, float maxWidth = 0);

}  // namespace eng
