#pragma once
// How template values become C++ fields. Accepted forms:
//   float/int/bool/string       plain JSON values (numbers in text are not converted)
//   Vec2 / Vec3                 [x, y] / [x, y, z] or {"x":..,"y":..}
//   Color                       "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1
//   Handle<GameObject>          path relative to the template root ("." is the root; "" or null none)
//   Handle<T> (a component)     the same path; the first T on that object
//   std::vector<V>              an array of any of the above
// A value of the wrong form leaves the field as it was and logs.
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/checked_number.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace eng {

class World;
struct TemplateBuild;

// One template's view of a build: nested templates get their own context, so the references they hold
// resolve against their own root. The builder keeps `object` and `field` current for log lines.
struct TemplateContext {
    World& world;
    GameObject* root = nullptr;                     // the template's root, for object references
    std::string source;                             // template name, for log lines
    std::vector<std::function<void()>> afterBuild;  // reference fixes run once the subtree exists
    GameObject* object = nullptr;                   // the object being filled
    std::string field;                              // the field being set ("" outside fields)
    TemplateBuild* build = nullptr;                 // the instantiation (repeated warnings are counted)
    // Children renamed by this template's overrides: renamed once the templates inside it have resolved
    // their references by the names they gave, before this template's own fixes look for the new names.
    std::vector<std::function<void()>> renames;

    GameObject* resolve(const std::string& path) const {
        if (!root || path.empty()) return nullptr;
        if (path == ".") return root;
        return root->find(path);
    }
    // Where a value was read, kept by deferred fixes that may warn later.
    struct Where {
        GameObject* object;
        std::string field;
    };
    Where here() const { return {object, field}; }
    // One line naming the template, the object path and the field.
    void warnAt(const Where& where, const std::string& what) const;
    void warn(const std::string& what) const { warnAt(here(), what); }
};

inline void decodeField(const nlohmann::json& v, float& out, TemplateContext& ctx) {
    if (v.is_number())
        out = v.get<float>();
    else
        ctx.warn("expected a number");
}
inline void decodeField(const nlohmann::json& v, double& out, TemplateContext& ctx) {
    if (v.is_number())
        out = v.get<double>();
    else
        ctx.warn("expected a number");
}
inline void decodeField(const nlohmann::json& v, int& out, TemplateContext& ctx) {
    if (!v.is_number()) {
        ctx.warn("expected an integer");
        return;
    }
    // The usual case, an integer in range, needs no name for a warning.
    if (v.is_number_integer()) {
        const auto whole = v.get<std::int64_t>();
        if (!v.is_number_unsigned() || whole >= 0)
            if (std::in_range<int>(whole)) {
                out = static_cast<int>(whole);
                return;
            }
    }
    if (auto number = checkedInteger<int>(v, cat("template ", ctx.source, ": ", ctx.field))) out = *number;
}
inline void decodeField(const nlohmann::json& v, bool& out, TemplateContext& ctx) {
    if (v.is_boolean())
        out = v.get<bool>();
    else if (v.is_number())
        out = v.get<double>() != 0;
    else
        ctx.warn("expected true or false");
}
inline void decodeField(const nlohmann::json& v, std::string& out, TemplateContext& ctx) {
    if (v.is_string())
        out = v.get<std::string>();
    else if (v.is_number())
        out = v.dump();
    else
        ctx.warn("expected text");
}
inline bool readFloats(const nlohmann::json& v, float* out, size_t need, size_t max) {
    if (v.is_array()) {
        if (v.size() < need || v.size() > max) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        const char* keys[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < max; ++i) {
            auto it = v.find(keys[i]);
            if (it != v.end() && it->is_number())
                out[i] = it->get<float>();
            else if (i < need)
                return false;
        }
        return true;
    }
    return false;
}
inline void decodeField(const nlohmann::json& v, Vec2& out, TemplateContext& ctx) {
    float f[2] = {out.x, out.y};
    if (readFloats(v, f, 2, 2))
        out = {f[0], f[1]};
    else
        ctx.warn("expected [x, y]");
}
inline void decodeField(const nlohmann::json& v, Vec3& out, TemplateContext& ctx) {
    float f[3] = {out.x, out.y, out.z};
    if (readFloats(v, f, 2, 3))
        out = {f[0], f[1], f[2]};
    else
        ctx.warn("expected [x, y, z]");
}
inline void decodeField(const nlohmann::json& v, Color& out, TemplateContext& ctx) {
    if (v.is_string()) {
        if (auto c = Color::fromHex(v.get<std::string>()))
            out = *c;
        else
            ctx.warn("bad colour " + v.get<std::string>());
        return;
    }
    float f[4] = {out.r, out.g, out.b, 1.0f};
    if (readFloats(v, f, 3, 4))
        out = {f[0], f[1], f[2], f[3]};
    else
        ctx.warn("expected a colour");
}
// Object references resolve once the whole subtree exists: a path may name a later sibling.
template <class T>
void decodeHandle(const nlohmann::json& v, Handle<T>& out, TemplateContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) {
        ctx.warn("expected an object path");
        return;
    }
    ctx.afterBuild.push_back([&out, path = v.get<std::string>(), &ctx, where = ctx.here()] {
        GameObject* target = ctx.resolve(path);
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!target && !path.empty()) ctx.warnAt(where, "no object at " + path);
            out = target ? target->handle() : Handle<GameObject>();
        } else {
            T* component = target ? target->getComponent<T>() : nullptr;
            if (!component && !path.empty()) ctx.warnAt(where, "no matching component at " + path);
            out = component ? component->template handleAs<T>() : Handle<T>();
        }
    });
}
template <class T>
void decodeField(const nlohmann::json& v, Handle<T>& out, TemplateContext& ctx) {
    decodeHandle(v, out, ctx);
}
template <class V>
void decodeField(const nlohmann::json& v, std::vector<V>& out, TemplateContext& ctx) {
    if (!v.is_array()) {
        ctx.warn("expected an array");
        return;
    }
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) decodeField(v[i], out[i], ctx);
}

// The largest size, width or radius a template may give in reference units (the screen is 720 wide).
inline constexpr double kMaxFieldExtent = 100000;

// `value` with every number in it (itself, or the members of an array or object) kept within [low, high];
// one warning when any was not. Other values pass unchanged, for the field's own decoder to judge.
inline nlohmann::json clampNumbers(const nlohmann::json& value, double low, double high,
                                   TemplateContext& ctx) {
    auto clampOne = [&](const nlohmann::json& v, bool& clamped) -> nlohmann::json {
        if (!v.is_number()) return v;
        const double number = v.get<double>();
        if (number >= low && number <= high) return v;
        clamped = true;
        return std::isnan(number) || number < low ? low : high;
    };
    bool clamped = false;
    nlohmann::json out;
    if (value.is_structured()) {
        out = value;
        for (auto& element : out) element = clampOne(element, clamped);
    } else {
        out = clampOne(value, clamped);
    }
    if (clamped) ctx.warn(cat("a number outside ", low, "..", high, "; clamped"));
    return out;
}

}  // namespace eng
