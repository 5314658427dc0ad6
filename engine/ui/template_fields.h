#pragma once
// Helpers the UI registries share to declare template fields: base-class members, enums by name or number,
// text anchors, and the field sets every graphic and every selectable widget has.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace eng::ui_fields {

using Json = nlohmann::json;

// A base-class member seen as a member of T, so ComponentDefinition<T>::field accepts it.
template <class T, class Base, class V>
V T::*member(V Base::*m) {
    return static_cast<V T::*>(m);
}

// An enum written as its name or its number (the position in `names`).
template <class E, class Names>
void decodeEnumFrom(const Json& v, E& out, TemplateContext& ctx, const Names& names) {
    if (v.is_number_integer()) {
        const auto index = v.template get<std::int64_t>();  // never narrowed: a wrapped value could pass
        if (index >= 0 && index < static_cast<std::int64_t>(std::size(names))) {
            out = static_cast<E>(index);
            return;
        }
    } else if (v.is_string()) {
        for (auto& [name, value] : names) {
            if (v.get<std::string>() == name) {
                out = value;
                return;
            }
        }
    }
    ctx.warn("unknown value " + v.dump());
}

template <class E>
void decodeEnum(const Json& v, E& out, TemplateContext& ctx,
                std::initializer_list<std::pair<const char*, E>> names) {
    decodeEnumFrom(v, out, ctx, names);
}

inline void decodeTextAnchor(const Json& v, TextAnchor& out, TemplateContext& ctx) {
    decodeEnum(v, out, ctx,
               {{"UpperLeft", TextAnchor::UpperLeft},
                {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},
                {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter},
                {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},
                {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}});
}

template <class T>
void graphicFields(ComponentDefinition<T> def) {
    def.field("color", member<T>(&Graphic::color))
        .field("raycastTarget", member<T>(&Graphic::raycastTarget))
        .field("material", member<T>(&Graphic::material));
}

template <class T>
void selectableFields(ComponentDefinition<T> def) {
    def.field("interactable", member<T>(&Selectable::interactable))
        .field("targetGraphic", member<T>(&Selectable::targetGraphic))
        .field("colorTint", member<T>(&Selectable::colorTint))
        .field("normalColor", member<T>(&Selectable::normalColor))
        .field("pressedColor", member<T>(&Selectable::pressedColor))
        .field("disabledColor", member<T>(&Selectable::disabledColor))
        .field("scaleOnPress", member<T>(&Selectable::scaleOnPress))
        .field("pressedScale", member<T>(&Selectable::pressedScale));
}

}  // namespace eng::ui_fields
