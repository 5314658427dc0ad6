/*
 * Turns the JSON text of a sprite sheet into a SpriteSheet of colours, icons, templates and
 * finished sprite descriptions. parseSpriteSheet drives it in a fixed order, palette, icons,
 * templates, then sprites, because each stage looks up names the earlier ones stored. A Context
 * travels through the helpers with those names and the label that warnings carry. Sprites pass
 * through expandFamily when they stand for several, then parseSprite, which fills in a template,
 * then parseLayer for each picture layer. A bad value is usually logged and replaced by a default,
 * so one mistake costs a layer or a sprite rather than the sheet.
 */
#include "engine/gfx/sprite_sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/checked_number.h"
#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/gfx/icon_data.h"

namespace eng {
namespace {
using Json = nlohmann::json;

// What the helpers need while one sheet is parsed. `sprite` is only the label in warnings and is
// rewritten as parsing moves on. `palette` starts as a copy of the shared colours, so the sheet
// can override them without touching the shared sheet. `own` and `shared` are borrowed, and both
// stay null while the palette is read.
struct Context {
    std::string_view source;
    std::string sprite;
    std::map<std::string, Color, std::less<>> palette;
    const SpriteSheet* own = nullptr;
    const SpriteSheet* shared = nullptr;
    // The sheet's own icon hides a shared one of the same name. The own icons must already be in
    // the sheet when layers are parsed, or a layer would get the shared picture or none.
    std::shared_ptr<const Icon> icon(std::string_view name) const {
        for (const SpriteSheet* sheet : {own, shared}) {
            if (!sheet) continue;
            if (auto it = sheet->icons.find(name); it != sheet->icons.end()) return it->second;
        }
        return nullptr;
    }
    template <class... Args>
    void warn(const Args&... args) const {
        logWarn("sprites ", source, ": ", sprite, ": ", args...);
    }
    // A size, width or radius kept within [low, high], with one line when it was not.
    float within(float value, float low, float high, std::string_view key) const {
        // The name is put together only for the line about a value out of range: sheets hold thousands.
        if (value >= low && value <= high) return value;
        // A NaN fails both comparisons above, so it comes here too instead of being returned
        // unchanged.
        return clampedToRange<float>(value, low, high,
                                     cat("sprites ", source, ": ", sprite, ": \"", key, "\""));
    }
};

// The extent of a sprite's own units (its native size, radii and widths in them); the baker scales them to
// the bake, which is itself bounded.
constexpr float kMaxExtent = 4096;
// Blurs, bevels and strokes cost time per pixel of their reach.
constexpr float kMaxReach = 256;

// Gives nullopt after one warning, so callers choose the fallback and need not log again. For a
// string, the words for transparent come first, then palette names, then hex, so a palette entry
// wins over a hex reading of the same text.
std::optional<Color> parseColor(const Json& value, const Context& ctx) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "none" || text == "transparent") return Color::clear();
        if (auto it = ctx.palette.find(text); it != ctx.palette.end()) return it->second;
        if (auto hex = Color::fromHex(text)) return hex;
        ctx.warn("unknown colour \"", text, "\"");
        return std::nullopt;
    }
    if (value.is_object() && value.contains("color")) {
        auto base = parseColor(value["color"], ctx);
        if (!base) return std::nullopt;
        // The two amounts are combined before use: "lighten" 0.2 with "darken" 0.05 is +0.15,
        // which takes a lightness of 0.4 to 0.46. The base may itself be such an object, since
        // this call recurses.
        Color c = adjustLightness(*base, jsonGet(value, "lighten", 0.0f) - jsonGet(value, "darken", 0.0f));
        // The given alpha replaces the base colour's alpha; the two are not multiplied.
        c.a = jsonGet(value, "alpha", c.a);
        return c;
    }
    ctx.warn("a colour must be \"#RRGGBB\", a palette name or {\"color\": ...}, not ", value.dump());
    return std::nullopt;
}

// A missing key gives the fallback silently; an unreadable colour gives it after parseColor has
// warned.
Color colorOr(const Json& object, std::string_view key, Color fallback, const Context& ctx) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    return parseColor(*it, ctx).value_or(fallback);
}

// Both elements must be numbers, otherwise the whole fallback is used; a half-valid pair is not
// mixed with it.
Vec2 vec2Or(const Json& object, std::string_view key, Vec2 fallback, const Context& ctx) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    ctx.warn("\"", key, "\" must be [x, y]");
    return fallback;
}

// A number for all four sides, or [left, top, right, bottom] (also [x, y, w, h] for "box").
void quadInto(const Json& object, std::string_view key, float out[4], const Context& ctx) {
    // A missing or malformed entry leaves `out` untouched, so the values the caller put there act
    // as the defaults.
    auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_number()) {
        std::fill(out, out + 4, it->get<float>());
        return;
    }
    if (it->is_array() && it->size() == 4 &&
        std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); })) {
        for (int i = 0; i < 4; ++i) out[i] = (*it)[i].get<float>();
        return;
    }
    ctx.warn("\"", key, "\" must be a number or four numbers");
}

// Anything that is not an object, or is an object with "color", is a solid colour; other objects
// are gradients. A gradient with an unknown type, too few stops or an unreadable stop is refused
// as a whole.
std::optional<Paint> parsePaint(const Json& value, const Context& ctx) {
    Paint paint;
    if (!value.is_object() || value.contains("color")) {
        auto c = parseColor(value, ctx);
        if (!c) return std::nullopt;
        paint.color = *c;
        return paint;
    }
    std::string type = jsonGet(value, "type", "linear");
    if (type != "linear" && type != "radial") {
        ctx.warn("unknown gradient type \"", type, "\"");
        return std::nullopt;
    }
    paint.kind = type == "linear" ? Paint::Kind::Linear : Paint::Kind::Radial;
    paint.angleDeg = jsonGet(value, "angle", 90.0f);
    paint.center = vec2Or(value, "center", paint.center, ctx);
    paint.radius = ctx.within(jsonGet(value, "radius", paint.radius), 0, 64, "radius");
    auto stops = value.find("stops");
    if (stops == value.end() || !stops->is_array() || stops->size() < 2) {
        ctx.warn("a gradient needs \"stops\" with at least two colours");
        return std::nullopt;
    }
    for (size_t i = 0; i < stops->size(); ++i) {
        const Json& stop = (*stops)[i];
        GradientStop gs;
        // Stops without a position are spread evenly by index: three of them land at 0, 0.5 and 1.
        // The check for two or more stops above keeps the divisor from being zero.
        gs.position = static_cast<float>(i) / static_cast<float>(stops->size() - 1);
        const Json* colourJson = &stop;
        // A pair such as [0.3, "red"] sets its own position. Colours are written as strings or
        // objects, so an array here cannot be mistaken for one.
        if (stop.is_array() && stop.size() == 2 && stop[0].is_number()) {
            gs.position = std::clamp(stop[0].get<float>(), 0.0f, 1.0f);
            colourJson = &stop[1];
        }
        auto c = parseColor(*colourJson, ctx);
        if (!c) return std::nullopt;
        gs.color = *c;
        paint.stops.push_back(gs);
    }
    // The sort is stable so that two stops at the same position keep the order they were written
    // in.
    std::stable_sort(paint.stops.begin(), paint.stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.position < b.position; });
    // Taken after the sort, so this is the colour at the lowest position, not necessarily the
    // first one written.
    paint.color = paint.stops.front().color;
    return paint;
}

// Besides naming the kind, this presets fields of `shape` for some names. parseLayer calls it
// before reading "sides" and "square" and uses the presets as their defaults, so a "hexagon" has 6
// sides unless the layer gives "sides".
std::optional<ShapeKind> shapeKind(std::string_view name, Shape& shape) {
    if (name == "rect") return ShapeKind::Rect;
    // Same kind as "rect"; the corners come from "radius" for both names, and that is 0 when not
    // given.
    if (name == "roundRect") return ShapeKind::Rect;
    if (name == "ellipse") return ShapeKind::Ellipse;
    if (name == "circle") return shape.keepAspect = true, ShapeKind::Ellipse;
    if (name == "polygon") return shape.keepAspect = true, ShapeKind::Polygon;
    if (name == "hexagon") return shape.keepAspect = true, shape.sides = 6, ShapeKind::Polygon;
    if (name == "star") return shape.keepAspect = true, ShapeKind::Star;
    if (name == "triangle") return ShapeKind::Triangle;
    if (name == "arrow") return ShapeKind::Arrow;
    if (name == "path") return ShapeKind::Path;
    if (name == "icon") return shape.keepAspect = true, ShapeKind::Icon;
    if (name == "glyph") return shape.keepAspect = true, ShapeKind::Glyph;
    return std::nullopt;
}

// Has no failure result: a layer comes back for each entry, with defaults wherever a part could
// not be read. The shape name is handled first because it sets defaults for the fields read after
// it.
Layer parseLayer(const Json& j, const Context& ctx) {
    Layer layer;
    if (!j.is_object()) {
        ctx.warn("a layer must be an object; drawing nothing for it");
        layer.hasFill = false;
        return layer;
    }
    std::string shapeName = jsonGet(j, "shape", "rect");
    if (auto kind = shapeKind(shapeName, layer.shape)) {
        layer.shape.kind = *kind;
    } else {
        ctx.warn("unknown shape \"", shapeName, "\"; using a rectangle");
    }
    Shape& s = layer.shape;
    s.cornerRadius = ctx.within(jsonGet(j, "radius", 0.0f), 0, kMaxExtent, "radius");
    s.sides = std::clamp(jsonGet(j, "sides", s.sides), 3, 64);
    s.innerRatio = std::clamp(jsonGet(j, "innerRatio", s.innerRatio), 0.05f, 1.0f);
    if (auto icon = j.find("icon"); icon != j.end() && icon->is_array()) {
        // Parts written in the layer itself, for a one-off picture.
        s.icon = "(inline)";
        // If the parts cannot be read, iconShape stays null and the check after the points empties
        // the layer.
        if (auto parsed = parseIcon(*icon, [&](const std::string& what) { ctx.warn(what); }))
            s.iconShape = std::make_shared<const Icon>(std::move(*parsed));
    } else {
        s.icon = jsonGet(j, "icon", "");
        // The icon is resolved now, not when drawing. The layer shares ownership of it, so it
        // keeps this picture even if a later merge puts another icon under the same name.
        if (!s.icon.empty()) s.iconShape = ctx.icon(s.icon);
    }
    s.text = jsonGet(j, "text", "");
    s.bold = jsonGet(j, "bold", s.bold);
    s.keepAspect = jsonGet(j, "square", s.keepAspect);
    auto pts = j.find("points");
    // "points" has two meanings: a number is how many points a star has, a list is an outline of
    // [x, y] pairs.
    if (pts != j.end() && pts->is_number()) {
        s.starPoints = std::clamp(jsonGet(j, "points", s.starPoints), 2, 64);
    } else if (pts != j.end()) {
        // One bad pair turns `ok` off for the rest of the loop, and the pairs already stored are
        // then cleared, so an outline is taken whole or not at all. For [[0,0],[1,0],"x"] two
        // pairs are stored and then dropped.
        bool ok = pts->is_array() && pts->size() >= 3;
        for (const Json& p : ok ? *pts : Json::array()) {
            ok = ok && p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (ok) s.pathPoints.push_back({p[0].get<float>(), p[1].get<float>()});
        }
        if (!ok) {
            ctx.warn("\"points\" must be three or more [x, y] pairs");
            s.pathPoints.clear();
        }
        // "square" is read a second time because the earlier read used the true preset by
        // "polygon" as its default; here the default has to be false.
        if (!s.pathPoints.empty() && s.kind == ShapeKind::Polygon) {
            // A polygon of its own points fills its box like a path, unless told to stay square.
            s.keepAspect = jsonGet(j, "square", false);
        } else if (!s.pathPoints.empty() && s.kind != ShapeKind::Path) {
            ctx.warn("\"points\" are drawn only by \"polygon\" and \"path\" shapes, not by \"", shapeName,
                     "\"");
            s.pathPoints.clear();
        }
    }
    // Tested here, after both ways of giving an icon, so an unknown name and an unreadable inline
    // list end the same way.
    if (s.kind == ShapeKind::Icon && !s.iconShape) {
        ctx.warn("unknown icon \"", s.icon, "\"; the layer stays empty");
        layer.hasFill = false;
    }
    quadInto(j, "box", layer.box, ctx);
    quadInto(j, "inset", layer.inset, ctx);
    layer.offset = vec2Or(j, "offset", layer.offset, ctx);
    layer.offset = {ctx.within(layer.offset.x, -kMaxExtent, kMaxExtent, "offset"),
                    ctx.within(layer.offset.y, -kMaxExtent, kMaxExtent, "offset")};
    for (float* quad : {layer.box, layer.inset})
        for (int i = 0; i < 4; ++i) quad[i] = ctx.within(quad[i], -kMaxExtent, kMaxExtent, "box");
    layer.rotationDeg = jsonGet(j, "rotate", 0.0f);
    layer.opacity = std::clamp(jsonGet(j, "opacity", 1.0f), 0.0f, 1.0f);

    // An unreadable fill keeps the layer's default fill. A solid colour with no alpha, such as
    // "none", turns the fill off instead, which leaves a layer with a stroke as an outline.
    // Gradients do not turn it off, whatever their stops.
    if (auto fill = j.find("fill"); fill != j.end()) {
        if (auto paint = parsePaint(*fill, ctx)) {
            layer.fill = *paint;
            if (paint->kind == Paint::Kind::Solid && paint->color.a <= 0) layer.hasFill = false;
        }
    }
    if (auto stroke = j.find("stroke"); stroke != j.end()) {
        if (stroke->is_object()) {
            // A stroke object may leave out either part: it is then black, or 2 units wide.
            layer.strokeColor = colorOr(*stroke, "color", Color::black(), ctx);
            layer.strokeWidth = ctx.within(jsonGet(*stroke, "width", 2.0f), 0, kMaxReach, "stroke");
        } else {
            ctx.warn("\"stroke\" must be {\"color\", \"width\"}");
        }
    }
    if (auto bevel = j.find("bevel"); bevel != j.end()) {
        if (bevel->is_number()) {
            // A bare number sets only the size and keeps the default light and dark strengths.
            // Negative sizes are allowed, down to -kMaxReach.
            layer.bevelSize = ctx.within(bevel->get<float>(), -kMaxReach, kMaxReach, "bevel");
        } else if (bevel->is_object()) {
            layer.bevelSize = ctx.within(jsonGet(*bevel, "size", 3.0f), -kMaxReach, kMaxReach, "bevel");
            layer.bevelLight = jsonGet(*bevel, "light", layer.bevelLight);
            layer.bevelDark = jsonGet(*bevel, "dark", layer.bevelDark);
        } else {
            ctx.warn("\"bevel\" must be a size or an object");
        }
    }
    if (auto gloss = j.find("gloss"); gloss != j.end()) {
        if (gloss->is_boolean()) {
            layer.glossAlpha = gloss->get<bool>() ? 0.45f : 0;
        } else if (gloss->is_object()) {
            layer.glossAlpha = jsonGet(*gloss, "alpha", 0.45f);
            layer.glossCenter = vec2Or(*gloss, "center", layer.glossCenter, ctx);
            layer.glossSize = vec2Or(*gloss, "size", layer.glossSize, ctx);
        } else {
            ctx.warn("\"gloss\" must be true or an object");
        }
    }
    if (auto shadow = j.find("shadow"); shadow != j.end()) {
        // Black at 35% is used for a plain true and for an object without a readable "color". A
        // plain false clears the shadow.
        Color fallback{0, 0, 0, 0.35f};
        if (shadow->is_boolean()) {
            layer.shadowColor = shadow->get<bool>() ? fallback : Color::clear();
        } else if (shadow->is_object()) {
            layer.shadowColor = colorOr(*shadow, "color", fallback, ctx);
            layer.shadowOffset = vec2Or(*shadow, "offset", layer.shadowOffset, ctx);
            layer.shadowOffset = {ctx.within(layer.shadowOffset.x, -kMaxReach, kMaxReach, "shadow offset"),
                                  ctx.within(layer.shadowOffset.y, -kMaxReach, kMaxReach, "shadow offset")};
            layer.shadowBlur =
                ctx.within(jsonGet(*shadow, "blur", layer.shadowBlur), 0, kMaxReach, "shadow blur");
        } else {
            ctx.warn("\"shadow\" must be true or an object");
        }
    }
    return layer;
}

// A name looked up in one object, then in another; both are read in place, never merged or copied.
struct Lookup {
    // Entries in `first` hide those of the same name in `then`. Either pointer may be null or lead
    // to something other than an object; it is skipped, so a default-made Lookup finds nothing.
    // The pointers are borrowed from JSON that has to outlive the lookup.
    const Json* first = nullptr;
    const Json* then = nullptr;
    const Json* find(const std::string& name) const {
        for (const Json* table : {first, then}) {
            if (!table || !table->is_object()) continue;
            if (auto it = table->find(name); it != table->end()) return &*it;
        }
        return nullptr;
    }
};
// A sprite's arguments: the ones it gives, then its template's defaults.
using Args = Lookup;
// A sheet's templates: its own, then the shared sheet's.
using Templates = Lookup;

// Replaces strings that are wholly "$name", at any depth, and keeps the argument's type, so a
// number stays a number. "$" inside a longer text is left alone, as is a name without an argument.
// An inserted value is not searched again for further "$name" strings.
void substitute(Json& node, const Args& args) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text.size() > 1 && text[0] == '$') {
            // `text` refers into the node that this assignment overwrites, so it must not be used
            // after it.
            if (const Json* value = args.find(text.substr(1))) node = *value;
        }
    } else if (node.is_structured()) {
        for (auto& child : node) substitute(child, args);
    }
}

// A "$name" entry of a template's layer list whose argument is a list stands for those layers (none for an
// empty list), so variants of one picture can add layers of their own; they are read from the argument.
const Json* layerList(const Json& layer, const Args& args) {
    // Null means the entry is an ordinary layer, to be substituted and parsed. An empty list is
    // not null: the entry then adds no layers.
    if (!layer.is_string()) return nullptr;
    const auto& text = layer.get_ref<const std::string&>();
    if (text.size() < 2 || text[0] != '$') return nullptr;
    const Json* value = args.find(text.substr(1));
    return value && value->is_array() ? value : nullptr;
}

// Puts `text` for every `marker` in `name`. The search resumes after the inserted text, which may itself hold
// the marker.
void fillMarker(std::string& name, const std::string& marker, const std::string& text) {
    for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + text.size()))
        name.replace(at, marker.size(), text);
}

// "block_{color}": {"template": "block", "each": {"color": ["red", "blue"]}} is one sprite per value
// ("block_red", "block_blue"), each with that value among its args. Several keys give every combination.
// The marker is filled in the template's name too ("template": "cell_{joint}"), and a value may be written
// {"value": "red", "args": {...}} to give its members arguments of their own.
std::vector<std::pair<std::string, Json>> expandFamily(const std::string& pattern, const Json& raw,
                                                       Context& ctx) {
    // Starts from one member and multiplies by each key in turn: "color" with 2 values and "size"
    // with 3 give 2, then 6 members. The caller must have checked that "each" exists, since it is
    // read through a const reference. An empty result means the family was skipped.
    ctx.sprite = pattern;
    std::vector<std::pair<std::string, Json>> members{{pattern, raw}};
    // Members are copies of the body without the list of values.
    members.front().second.erase("each");
    const Json& each = raw["each"];
    if (!each.is_object() || each.empty()) {
        ctx.warn("\"each\" must map argument names to lists of values; skipped");
        return {};
    }
    // Every combination of the keys' values is a sprite; past this many the family is cut short.
    constexpr size_t kMaxMembers = 4096;
    for (auto key = each.begin(); key != each.end(); ++key) {
        if (!key->is_array() || key->empty()) {
            ctx.warn("\"each\": \"", key.key(), "\" must be a list of values; skipped");
            return {};
        }
        std::string marker = "{" + key.key() + "}";
        std::vector<std::pair<std::string, Json>> grown;
        // Checked before growing, so the large product is never built. With 100 members and a key
        // of 50 values, 5000 exceeds the limit: the 100 are kept and this key's marker stays in
        // their names.
        if (members.size() * key->size() > kMaxMembers) {
            ctx.warn("\"each\" makes more than ", kMaxMembers, " sprites; the family is cut at \"", key.key(),
                     "\"");
            break;
        }
        struct Value {
            // Both pointers lead into the sheet's document, so large argument objects are not
            // copied here. `args` is null when the value brings none.
            const Json* value;
            const Json* args;
        };
        std::vector<Value> values;
        for (const Json& entry : *key) {
            if (!entry.is_object()) {
                values.push_back({&entry, nullptr});
                continue;
            }
            auto given = entry.find("value");
            auto args = entry.find("args");
            if (given == entry.end() || given->is_structured() || given->is_null() ||
                (args != entry.end() && !args->is_object())) {
                ctx.warn("\"each\": \"", key.key(), "\": a value written as an object needs a \"value\" ",
                         "(a string or number) and may have an \"args\" object; ", entry.dump(), " skipped");
                continue;
            }
            values.push_back({&*given, args == entry.end() ? nullptr : &*args});
        }
        for (const auto& [name, body] : members) {
            for (const auto& [value, own] : values) {
                // dump() would put quotes around a string, and they would end up in the sprite's
                // name; numbers are dumped, so 3 becomes "3".
                std::string text = value->is_string() ? value->get<std::string>() : value->dump();
                std::string member = name;
                fillMarker(member, marker, text);
                Json copy = body;
                if (auto tpl = copy.find("template"); tpl != copy.end() && tpl->is_string())
                    fillMarker(tpl->get_ref<std::string&>(), marker, text);
                if (!copy.contains("args") || !copy["args"].is_object()) copy["args"] = Json::object();
                copy["args"][key.key()] = *value;
                // Applied last, so a value's own arguments win over the family's "args" and over
                // the value just set. Template defaults rank below all of these.
                if (own) copy["args"].update(*own);
                grown.emplace_back(member, std::move(copy));
            }
        }
        if (grown.empty()) {
            ctx.warn("\"each\": \"", key.key(), "\" has no usable value; skipped");
            return {};
        }
        members = std::move(grown);
    }
    // The members are still returned; being stored under one name, the last one remains.
    if (members.size() > 1 && members.front().first == members.back().first)
        ctx.warn("the family name has no {argument} marker, so its members share one name");
    return members;
}

// Gives nullopt only when the entry is not an object or its template is not found. Other mistakes
// still give a sprite, with defaults or without layers.
std::optional<SpriteDesc> parseSprite(const std::string& name, const Json& raw, const Templates& templates,
                                      Context& ctx) {
    ctx.sprite = name;
    if (!raw.is_object()) {
        ctx.warn("a sprite must be an object; skipped");
        return std::nullopt;
    }
    // Only a sprite made from a template needs a document of its own.
    Json expanded;
    // Stays empty for a sprite without a template, so "$name" strings in such a sprite are not
    // replaced.
    Args args;
    const Json* body = &raw;
    if (auto tpl = raw.find("template"); tpl != raw.end()) {
        std::string tplName = tpl->is_string() ? tpl->get<std::string>() : "";
        const Json* found = templates.find(tplName);
        if (!found || !found->is_object()) {
            ctx.warn("unknown template \"", tplName, "\"; skipped");
            return std::nullopt;
        }
        // A copy, because the substitution below writes into it and other sprites need the
        // template unchanged. The sprite's own keys then replace whole entries: its "layers" take
        // the place of the template's list and are not added to it.
        expanded = *found;
        for (auto it = raw.begin(); it != raw.end(); ++it)
            if (it.key() != "template" && it.key() != "args") expanded[it.key()] = it.value();
        // The template's own "args" are defaults for the sprite's.
        auto given = raw.find("args");
        auto defaults = found->find("args");
        // These point into `raw` and the stored template, not into `expanded`, so rewriting
        // `expanded` cannot change the arguments while they are being used.
        args = {given != raw.end() ? &*given : nullptr, defaults != found->end() ? &*defaults : nullptr};
        for (auto it = expanded.begin(); it != expanded.end(); ++it) {
            if (it.key() == "args") continue;
            if (it.key() != "layers" || !it->is_array()) {
                substitute(*it, args);
                continue;
            }
            // Layers are handled one by one so that an entry standing for a list stays a "$name"
            // string. Substituted here, the list would sit inside the array as a single entry,
            // which parseLayer rejects.
            for (Json& layer : *it)
                if (!layerList(layer, args)) substitute(layer, args);
        }
        body = &expanded;
    }
    const Json& j = *body;
    SpriteDesc desc;
    desc.name = name;
    desc.nativeSize = vec2Or(j, "size", desc.nativeSize, ctx);
    // One bad side replaces both: [100, 0] becomes 64 x 64, not 100 x 64.
    if (desc.nativeSize.x < 1 || desc.nativeSize.y < 1) {
        ctx.warn("size must be positive; using 64 x 64");
        desc.nativeSize = {64, 64};
    }
    desc.nativeSize = {ctx.within(desc.nativeSize.x, 1, kMaxExtent, "size"),
                       ctx.within(desc.nativeSize.y, 1, kMaxExtent, "size")};
    std::string scale = jsonGet(j, "scale", "fit");
    if (scale != "fit" && scale != "fixed") ctx.warn("\"scale\" must be \"fit\" or \"fixed\"");
    // Only "fixed" turns this on; an unknown word has been logged above and acts as "fit".
    desc.fixedScale = scale == "fixed";
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array()) {
        ctx.warn("no \"layers\" array; the sprite is empty");
    } else {
        for (const Json& layer : *layers) {
            // With "extra" given as a list of two layers, ["$extra", {...}] makes three. The added
            // layers are parsed as the argument wrote them, without substitution inside them.
            if (const Json* list = layerList(layer, args)) {
                for (const Json& added : *list) desc.layers.push_back(parseLayer(added, ctx));
            } else {
                desc.layers.push_back(parseLayer(layer, ctx));
            }
        }
    }
    return desc;
}
}  // namespace

// Entries of `other` replace those of the same name, and a template is replaced whole rather than
// key by key. Sprites already here were fully resolved when parsed, so a new colour or template
// does not change them. `other` is left with moved-from sprites and icons.
void SpriteSheet::merge(SpriteSheet&& other) {
    for (auto& [name, desc] : other.sprites) sprites[name] = std::move(desc);
    for (auto& [name, icon] : other.icons) icons[name] = std::move(icon);
    for (auto& [name, colour] : other.palette) palette[name] = colour;
    templates.update(other.templates);
}

// Always returns a sheet; one that cannot be read comes back without sprites and the reason is
// logged. `shared` may be null and is only read.
SpriteSheet parseSpriteSheet(std::string_view text, std::string_view source, const SpriteSheet* shared) {
    SpriteSheet sheet;
    try {
        auto doc = parseJson(text, source);
        if (!doc) return sheet;
        if (!doc->is_object()) {
            logError("sprites ", source, ": the document must be an object; no sprites loaded");
            return sheet;
        }
        Context ctx{source, "palette", shared ? shared->palette : decltype(Context::palette){}};
        if (auto palette = doc->find("palette"); palette != doc->end() && palette->is_object()) {
            for (auto it = palette->begin(); it != palette->end(); ++it) {
                // Stored at once, so a later entry can build on it. Keys are visited in sorted
                // order: "blueDark" can be {"color": "blue", "darken": 0.2} because "blue" comes
                // first. Shared colours can be used from the start.
                if (auto c = parseColor(it.value(), ctx)) ctx.palette[it.key()] = *c;
            }
        }
        // Set before the icons are read: the layers parsed further down find the sheet's icons
        // through this pointer.
        ctx.own = &sheet;
        ctx.shared = shared;
        if (auto icons = doc->find("icons"); icons != doc->end()) {
            if (!icons->is_object()) ctx.warn("\"icons\" must be an object of part lists");
            for (auto it = icons->begin(); icons->is_object() && it != icons->end(); ++it) {
                ctx.sprite = "icon " + it.key();
                // An icon that cannot be read is left out, so a shared icon of that name is still
                // found.
                if (auto icon = parseIcon(it.value(), [&](const std::string& what) { ctx.warn(what); }))
                    sheet.icons[it.key()] = std::make_shared<const Icon>(std::move(*icon));
            }
        }
        // The sheet keeps only its own templates: merged into the shared sheet, they join the ones there.
        if (auto own = doc->find("templates"); own != doc->end() && own->is_object()) sheet.templates = *own;
        const Templates templates{&sheet.templates, shared ? &shared->templates : nullptr};
        // This holds the shared colours as well as the sheet's own.
        sheet.palette = ctx.palette;
        auto sprites = doc->find("sprites");
        if (sprites == doc->end() || !sprites->is_object()) {
            logError("sprites ", source, ": no \"sprites\" object; no sprites loaded");
            // The palette, icons and templates read so far are still returned.
            return sheet;
        }
        // Families first, so a sprite written out by name replaces the family member of that name.
        for (auto it = sprites->begin(); it != sprites->end(); ++it) {
            if (!it->is_object() || !it->contains("each")) continue;
            for (auto& [name, raw] : expandFamily(it.key(), *it, ctx)) {
                // The written-out sprite takes the name even if it later fails to parse; the
                // family member does not stand in for it.
                if (sprites->contains(name)) continue;
                if (auto desc = parseSprite(name, raw, templates, ctx))
                    sheet.sprites[name] = std::move(*desc);
            }
        }
        for (auto it = sprites->begin(); it != sprites->end(); ++it) {
            if (it->is_object() && it->contains("each")) continue;
            if (auto desc = parseSprite(it.key(), it.value(), templates, ctx))
                sheet.sprites[it.key()] = std::move(*desc);
        }
    } catch (const std::exception& e) {
        // The helpers check types first; this is the last guard so a sheet can never stop the game.
        logError("sprites ", source, ": unreadable sheet (", e.what(), "); no sprites loaded");
        // Sprites finished before the exception are dropped too, so a sheet that throws yields
        // none rather than some of them.
        sheet.sprites.clear();
        sheet.icons.clear();
    }
    return sheet;
}

// An unreadable file gives an empty sheet and a warning. The path doubles as the source label in
// the parser's messages.
SpriteSheet loadSpriteSheetFile(const std::string& path, const SpriteSheet* shared) {
    auto read = readFile(path);
    if (!read) {
        logWarn("sprites: cannot read sheet ", read.error);
        return {};
    }
    return parseSpriteSheet(*read.bytes, path, shared);
}

// Converts to hue, saturation and lightness, scales the lightness by 1 + amount, and converts
// back; alpha is unchanged. The change is relative, so black stays black however much it is
// lightened. Red (1, 0, 0) at -0.5 goes from lightness 0.5 to 0.25, giving q = 0.5, p = 0 and the
// result (0.5, 0, 0).
Color adjustLightness(const Color& c, float amount) {
    float maxC = std::max({c.r, c.g, c.b}), minC = std::min({c.r, c.g, c.b});
    float l = (maxC + minC) / 2, h = 0, s = 0;
    // Greys have no spread between channels, and dividing by it would divide by zero. They keep
    // saturation 0 and return early below.
    if (maxC > minC) {
        float d = maxC - minC;
        s = l > 0.5f ? d / (2 - maxC - minC) : d / (maxC + minC);
        if (maxC == c.r)
            h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
        else if (maxC == c.g)
            h = (c.b - c.r) / d + 2;
        else
            h = (c.r - c.g) / d + 4;
        // The hue was counted in sixths of the colour circle, with 6 added in the red case when it
        // would be negative; this brings it to 0..1.
        h /= 6;
    }
    l = clamp01(l * (1 + amount));
    auto hue = [](float p, float q, float t) {
        // The callers pass the hue shifted by a third either way, so it can leave 0..1 by less
        // than one turn; a single step brings it back.
        t = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
        if (t < 1.0f / 6) return p + (q - p) * 6 * t;
        if (t < 0.5f) return q;
        if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
        return p;
    };
    if (s == 0) return {l, l, l, c.a};
    float q = l < 0.5f ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    return {hue(p, q, h + 1.0f / 3), hue(p, q, h), hue(p, q, h - 1.0f / 3), c.a};
}

}  // namespace eng
