#pragma once
// Named looks for texts and buttons, read from resources/common/styles.json, so a template says
// "style": "title" instead of repeating size, colour and outline. A style only sets what it names, and
// never a field the template (or code, through the mask) set itself.
//
// FORMAT
// {
//   "colors":  { "ink": "#1B1F4A", ... },       names usable wherever a colour goes ("#RRGGBB[AA]" too)
//   "text":    { "title": { "fontSize": 56, "bold": true, "color": "white",
//                           "outline": { "color": "ink", "alpha": 0.4, "width": 2 } },
//                "title_dark": { "base": "title", "color": "ink", "outline": "none" }, ... },
//   "buttons": { "primary": { "sprite": "button_primary", "label": "button" }, ... }
// }
// Text fields: fontSize, bold, color, outline (object or "none"), alignment (a TextAnchor name), bestFit,
// minSize, maxSize, lineSpacing, letterSpacing; "base" starts from another text style.
// Button fields: sprite (set on the button's Image when the template left it empty), label (the text style
// of the button's first Text below it).
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace eng {

class Resources;
class Button;

struct TextLook {
    // Bits of Text::lookFieldsSet, one per field a look can set.
    enum Field : uint32_t {
        FontSize = 1 << 0,
        Bold = 1 << 1,
        TextColor = 1 << 2,
        OutlineColor = 1 << 3,
        OutlineWidth = 1 << 4,
        Alignment = 1 << 5,
        BestFit = 1 << 6,
        MinSize = 1 << 7,
        MaxSize = 1 << 8,
        LineSpacing = 1 << 9,
        LetterSpacing = 1 << 10,
    };
    std::optional<int> fontSize;
    std::optional<bool> bold;
    std::optional<Color> color;
    std::optional<Color> outlineColor;
    std::optional<float> outlineWidth;
    std::optional<TextAnchor> alignment;
    std::optional<bool> bestFit;
    std::optional<int> minSize, maxSize;
    std::optional<float> lineSpacing, letterSpacing;

    // Sets on `text` every field this look names whose bit is not in text.lookFieldsSet.
    void applyTo(Text& text) const;
    // Puts every field this look names back to a plain Text's, unless text.lookFieldsSet locks it: what a
    // text restyled with another look keeps of this one is only what the new look sets again.
    void clearFrom(Text& text) const;
};

struct ButtonLook {
    std::string sprite;
    std::string label;  // a text style name
};

class StyleSheet {
  public:
    // Bad entries log one line each (naming `source`) and are left out; never throws.
    static StyleSheet parse(const nlohmann::json& doc, std::string_view source);

    const TextLook* text(std::string_view name) const;
    const ButtonLook* button(std::string_view name) const;
    const std::map<std::string, TextLook, std::less<>>& texts() const { return texts_; }
    const std::map<std::string, ButtonLook, std::less<>>& buttons() const { return buttons_; }

  private:
    std::map<std::string, TextLook, std::less<>> texts_;
    std::map<std::string, ButtonLook, std::less<>> buttons_;
};

// The shared style sheet of these resources ("common/styles"), parsed once; empty (logged) when missing.
const StyleSheet& uiStyles(const Resources& resources);

// Code forms of "style" in templates. False (with one log line) for an unknown name; the fields stay.
bool applyTextStyle(Text& text, std::string_view name);
bool applyButtonStyle(Button& button, std::string_view name);

}  // namespace eng
