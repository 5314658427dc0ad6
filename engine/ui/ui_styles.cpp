/*
 * Reads a JSON style document into named text and button looks and applies them to live
 * components. StyleSheet::parse resolves colours first, then text styles with their bases merged
 * in, then buttons, which refer to text styles by name. A look's fields are optional: an unset one
 * leaves the component alone. uiStyles keeps the parsed sheet, and the two apply functions look
 * names up in it. Bad entries are logged and skipped, so the rest of the document still loads.
 */
#include "engine/ui/ui_styles.h"

#include <set>

#include "engine/core/checked_number.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {
using Json = nlohmann::json;

// State shared while one document is parsed. `source` is only a view, so its text must outlive the
// parser; `colors` has to be filled before any style that names a colour is read.
struct Parser {
    std::string_view source;
    std::map<std::string, Color, std::less<>> colors;

    void warn(std::string_view style, std::string_view what) const {
        logWarn("styles ", source, ": ", style, ": ", what);
    }

    // Accepts "none", a name from `colors`, a hex string, or an object with "color" and an
    // optional "alpha". Names are tried before hex. Anything else logs a warning and gives
    // nullopt.
    std::optional<Color> color(const Json& v, std::string_view style) const {
        if (v.is_string()) {
            const auto& text = v.get_ref<const std::string&>();
            if (text == "none") return Color::clear();
            if (auto it = colors.find(text); it != colors.end()) return it->second;
            if (auto hex = Color::fromHex(text)) return hex;
        } else if (v.is_object() && v.contains("color")) {
            auto base = color(v["color"], style);
            auto alpha = v.find("alpha");
            // Replaces the alpha instead of multiplying it: a base with alpha 0.8 and "alpha": 0.5
            // ends at 0.5. If the base failed, the inner call has already warned.
            if (base && alpha != v.end() && alpha->is_number()) base->a = alpha->get<float>();
            return base;
        }
        warn(style, "unknown colour " + v.dump());
        return std::nullopt;
    }

    // A missing key or a value of the wrong type leaves `out` as it was, so a number inherited
    // from a base style survives. The bounds come in as doubles and are cast to T, so one
    // signature serves fields of different number types.
    template <class T>
    void number(const Json& j, const char* key, std::optional<T>& out, std::string_view style, double low,
                double high) const {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_number())
            out = clampedToRange<T>(it->get<double>(), static_cast<T>(low), static_cast<T>(high),
                                    cat("styles ", source, ": ", style, ": \"", key, "\""));
        else
            warn(style, std::string("\"") + key + "\" must be a number");
    }

    void flag(const Json& j, const char* key, std::optional<bool>& out, std::string_view style) const {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            warn(style, std::string("\"") + key + "\" must be true or false");
    }

    void alignment(const Json& j, TextLook& look, std::string_view style) const {
        static const std::pair<const char*, TextAnchor> kNames[] = {
            {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}};
        auto it = j.find("alignment");
        if (it == j.end()) return;
        // Names must match exactly, including case. A value that isn't a string matches nothing
        // and ends at the warning below.
        for (const auto& [name, anchor] : kNames)
            if (it->is_string() && it->get<std::string>() == name) {
                look.alignment = anchor;
                return;
            }
        warn(style, "unknown alignment " + it->dump());
    }

    // Own fields over the base's; `seen` stops a base loop.
    TextLook textLook(const Json& all, const std::string& name, std::set<std::string>& seen) const {
        TextLook look;
        // The const operator[] needs a key that exists: parse passes keys of this same object, and
        // the recursion below checks contains first.
        const Json& j = all[name];
        if (!j.is_object()) {
            warn(name, "a text style must be an object");
            return look;
        }
        // The base has to be read before the own fields, because its result replaces the whole
        // look. `seen` holds the names on the current chain: if A is based on B and B on A, the
        // second visit to A fails to insert, B is read without a base, and A still gets B's
        // fields.
        if (auto base = j.find("base"); base != j.end()) {
            std::string baseName = base->is_string() ? base->get<std::string>() : "";
            if (!all.contains(baseName))
                warn(name, "unknown base style " + base->dump());
            else if (!seen.insert(baseName).second)
                warn(name, "base styles loop through " + baseName);
            else
                look = textLook(all, baseName, seen);
        }
        using L = TextLimits;
        number(j, "fontSize", look.fontSize, name, 1, L::kMaxSize);
        flag(j, "bold", look.bold, name);
        // Assigned only when parsing succeeds, so a bad colour keeps the inherited one instead of
        // clearing it.
        if (auto c = j.find("color"); c != j.end())
            if (auto parsed = color(*c, name)) look.color = parsed;
        if (auto outline = j.find("outline"); outline != j.end()) {
            // "none" stores a clear colour and zero width as set values, which override a base's
            // outline. Leaving "outline" out inherits it.
            if (outline->is_string() && outline->get<std::string>() == "none") {
                look.outlineColor = Color::clear();
                look.outlineWidth = 0.0f;
            } else if (outline->is_object()) {
                // The outline object itself goes to color(), so its "color" and "alpha" sit beside
                // "width".
                if (auto parsed = color(*outline, name)) look.outlineColor = parsed;
                number(*outline, "width", look.outlineWidth, name, 0, L::kMaxOutline);
            } else {
                warn(name, "\"outline\" must be an object or \"none\"");
            }
        }
        alignment(j, look, name);
        flag(j, "bestFit", look.bestFit, name);
        number(j, "minSize", look.minSize, name, 1, L::kMaxSize);
        number(j, "maxSize", look.maxSize, name, 1, L::kMaxSize);
        number(j, "lineSpacing", look.lineSpacing, name, 0, L::kMaxLineSpacing);
        number(j, "letterSpacing", look.letterSpacing, name, -L::kMaxLetterSpacing, L::kMaxLetterSpacing);
        return look;
    }
};

// A bit in lookFieldsSet locks that field of the text against styles. An empty optional also
// leaves the field alone.
template <class V>
void setUnlessLocked(Text& text, uint32_t bit, const std::optional<V>& value, auto& field) {
    if (value && !(text.lookFieldsSet & bit)) field = *value;
}
}  // namespace

// Each line pairs a lock bit, an optional and the matching text field. A new look field needs its
// line here, in clearFrom and in Parser::textLook; without the one in clearFrom, its value would
// linger after a change of style.
void TextLook::applyTo(Text& text) const {
    setUnlessLocked(text, FontSize, fontSize, text.fontSize);
    setUnlessLocked(text, Bold, bold, text.bold);
    setUnlessLocked(text, TextColor, color, text.color);
    setUnlessLocked(text, OutlineColor, outlineColor, text.outlineColor);
    setUnlessLocked(text, OutlineWidth, outlineWidth, text.outlineWidth);
    setUnlessLocked(text, Alignment, alignment, text.alignment);
    setUnlessLocked(text, BestFit, bestFit, text.bestFit);
    setUnlessLocked(text, MinSize, minSize, text.minSize);
    setUnlessLocked(text, MaxSize, maxSize, text.maxSize);
    setUnlessLocked(text, LineSpacing, lineSpacing, text.lineSpacing);
    setUnlessLocked(text, LetterSpacing, letterSpacing, text.letterSpacing);
}

// Resets the fields this look names to those of a freshly built Text, not to what they held before
// the style was applied. Locked fields are skipped, as in applyTo.
void TextLook::clearFrom(Text& text) const {
    const Text plain;
    auto clear = [&text](uint32_t bit, bool named, auto& field, const auto& value) {
        if (named && !(text.lookFieldsSet & bit)) field = value;
    };
    clear(FontSize, fontSize.has_value(), text.fontSize, plain.fontSize);
    clear(Bold, bold.has_value(), text.bold, plain.bold);
    clear(TextColor, color.has_value(), text.color, plain.color);
    clear(OutlineColor, outlineColor.has_value(), text.outlineColor, plain.outlineColor);
    clear(OutlineWidth, outlineWidth.has_value(), text.outlineWidth, plain.outlineWidth);
    clear(Alignment, alignment.has_value(), text.alignment, plain.alignment);
    clear(BestFit, bestFit.has_value(), text.bestFit, plain.bestFit);
    clear(MinSize, minSize.has_value(), text.minSize, plain.minSize);
    clear(MaxSize, maxSize.has_value(), text.maxSize, plain.maxSize);
    clear(LineSpacing, lineSpacing.has_value(), text.lineSpacing, plain.lineSpacing);
    clear(LetterSpacing, letterSpacing.has_value(), text.letterSpacing, plain.letterSpacing);
}

StyleSheet StyleSheet::parse(const Json& doc, std::string_view source) {
    StyleSheet sheet;
    if (!doc.is_object()) {
        logWarn("styles ", source, ": the document must be an object; no styles");
        return sheet;
    }
    Parser parser{source, {}};
    if (auto colors = doc.find("colors"); colors != doc.end() && colors->is_object()) {
        // Each colour is stored as soon as it is parsed, so an entry can refer to one that was
        // iterated earlier, which for nlohmann::json means earlier in key order.
        for (auto it = colors->begin(); it != colors->end(); ++it)
            if (auto c = parser.color(it.value(), "colors")) parser.colors[it.key()] = *c;
    }
    if (auto texts = doc.find("text"); texts != doc.end() && texts->is_object()) {
        for (auto it = texts->begin(); it != texts->end(); ++it) {
            // Starting with the style's own name catches a style that is its own base. Each style
            // gets a fresh set, so several may share a base. The stored look is already merged, so
            // applying it follows no chain.
            std::set<std::string> seen{it.key()};
            sheet.texts_[it.key()] = parser.textLook(*texts, it.key(), seen);
        }
    }
    if (auto buttons = doc.find("buttons"); buttons != doc.end() && buttons->is_object()) {
        for (auto it = buttons->begin(); it != buttons->end(); ++it) {
            const Json& j = it.value();
            if (!j.is_object()) {
                parser.warn(it.key(), "a button style must be an object");
                continue;
            }
            ButtonLook look;
            if (auto sprite = j.find("sprite"); sprite != j.end() && sprite->is_string())
                look.sprite = *sprite;
            if (auto label = j.find("label"); label != j.end() && label->is_string()) {
                look.label = *label;
                // Needs texts_ to be complete, which is why buttons are read last. An unknown
                // label is reported but kept in the look.
                if (!sheet.texts_.contains(look.label))
                    parser.warn(it.key(), "unknown label style " + look.label);
            }
            sheet.buttons_[it.key()] = look;
        }
    }
    return sheet;
}

const TextLook* StyleSheet::text(std::string_view name) const {
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : &it->second;
}

const ButtonLook* StyleSheet::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

// The reference is to a static sheet that a later call may overwrite, so looks taken from it
// should not be held across calls.
const StyleSheet& uiStyles(const Resources& resources) {
    // One parse per loaded document: the resources keep the parsed JSON until their cache is cleared.
    struct Cached {
        const Resources* owner = nullptr;
        std::weak_ptr<const Json> doc;
        StyleSheet sheet;
    };
    static Cached cached;
    static const StyleSheet kEmpty;
    auto doc = resources.loadJson("common/styles");
    if (!doc) return kEmpty;
    // The weak pointer doesn't keep the document alive. Once the document is released, lock()
    // gives null, which differs from the newly loaded one and forces a parse. There is a single
    // slot, so switching to another Resources parses again.
    if (cached.owner != &resources || cached.doc.lock() != doc) {
        cached.owner = &resources;
        cached.doc = doc;
        cached.sheet = StyleSheet::parse(*doc, "common/styles.json");
    }
    return cached.sheet;
}

// An unknown name returns false before anything on the text is touched.
bool applyTextStyle(Text& text, std::string_view name) {
    const StyleSheet& sheet = uiStyles(text.world().resources());
    const TextLook* look = sheet.text(name);
    if (!look) {
        logWarn("styles: no text style named \"", name, "\" (", text.gameObject().name(), " keeps its look)");
        return false;
    }
    // Clears what the old style set and the new one may not mention. Going from size 40 and bold
    // to a style with only size 30 gives size 30 and the default weight; without this step bold
    // would stay. The old name may no longer be in the sheet, hence the null check.
    if (!text.style.empty() && text.style != name)
        if (const TextLook* previous = sheet.text(text.style)) previous->clearFrom(text);
    look->applyTo(text);
    text.style = std::string(name);
    return true;
}

bool applyButtonStyle(Button& button, std::string_view name) {
    const ButtonLook* look = uiStyles(button.world().resources()).button(name);
    if (!look) {
        logWarn("styles: no button style named \"", name, "\" (", button.gameObject().name(),
                " keeps its look)");
        return false;
    }
    // Only an image without a sprite gets the look's one, so a sprite already there wins,
    // including one filled in by an earlier button style.
    if (auto* image = button.getComponent<UiImage>(); image && image->sprite.empty())
        image->sprite = look->sprite;
    // A label that is absent, or whose style is unknown, doesn't change the result: true means the
    // button style itself was found.
    if (!look->label.empty()) {
        if (Text* label = button.gameObject().getComponentInChildren<Text>(true))
            applyTextStyle(*label, look->label);
    }
    return true;
}

}  // namespace eng
