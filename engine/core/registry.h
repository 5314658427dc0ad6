#pragma once
// Component types by name, with the fields templates may set and the methods callable by name
// (delayed calls, messages). Filled once at start-up:
//
//   eng::defineComponent<Spinner>("Spinner").field("speed", &Spinner::speed).method("Stop", &Spinner::stop);
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"

namespace eng {

struct ComponentType {
    using FieldSetter = std::function<void(Component&, const nlohmann::json&, TemplateContext&)>;
    using Method = std::function<void(Component&, const std::string&)>;

    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;
    std::map<std::string, FieldSetter, std::less<>> fields;
    std::map<std::string, Method, std::less<>> methods;
    // A copy of a live component's current values; empty when the type cannot be copied.
    std::function<std::shared_ptr<Component>(const Component&)> copy;
    // Re-points a copy's member references into the copied subtree.
    std::vector<std::function<void(Component&, const CloneMap&)>> remaps;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& instance();
    ComponentType& add(std::string name, std::type_index type,
                       std::function<std::shared_ptr<Component>()> create);
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;

  private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

template <class V>
constexpr bool kIsHandle = false;
template <class U>
constexpr bool kIsHandle<Handle<U>> = true;
template <class V>
constexpr bool kIsReference = kIsHandle<V>;
template <class U>
constexpr bool kIsReference<std::vector<Handle<U>>> = true;

template <class T>
class ComponentDefinition {
  public:
    explicit ComponentDefinition(ComponentType& type) : type_(type) {}

    // A member set from the template value (see field_codec.h for the accepted forms).
    template <class V>
    ComponentDefinition& field(const std::string& name, V T::*member) {
        last_ = name;
        type_.fields[name] = [member](Component& c, const nlohmann::json& value, TemplateContext& context) {
            decodeField(value, static_cast<T&>(c).*member, context);
        };
        if constexpr (kIsReference<V>) {
            type_.remaps.push_back([member](Component& c, const CloneMap& map) {
                V& value = static_cast<T&>(c).*member;
                if constexpr (kIsHandle<V>) {
                    value = map.map(value);
                } else {
                    for (auto& item : value) item = map.map(item);
                }
            });
        }
        return *this;
    }
    // A field with its own setter: setter(component, json value, context).
    ComponentDefinition& field(const std::string& name,
                               std::function<void(T&, const nlohmann::json&, TemplateContext&)> setter) {
        last_ = name;
        type_.fields[name] = [setter = std::move(setter)](Component& c, const nlohmann::json& value,
                                                          TemplateContext& context) {
            setter(static_cast<T&>(c), value, context);
        };
        return *this;
    }
    // Keeps the numbers of the field defined last (a number, or each number of a vector) within [low, high]:
    // sizes, widths, counts and radii, which past a sane range make drawing or layout run out of memory or
    // time. A value outside logs one line naming the template, object and field, and is clamped.
    ComponentDefinition& within(double low, double high) {
        auto it = type_.fields.find(last_);
        if (it == type_.fields.end()) return *this;
        it->second = [set = std::move(it->second), low, high](Component& c, const nlohmann::json& value,
                                                              TemplateContext& context) {
            set(c, clampNumbers(value, low, high, context), context);
        };
        return *this;
    }
    ComponentDefinition& method(const std::string& name, void (T::*call)()) {
        type_.methods[name] = [call](Component& c, const std::string&) { (static_cast<T&>(c).*call)(); };
        return *this;
    }
    ComponentDefinition& method(const std::string& name, void (T::*call)(const std::string&)) {
        type_.methods[name] = [call](Component& c, const std::string& arg) {
            (static_cast<T&>(c).*call)(arg);
        };
        return *this;
    }
    ComponentDefinition& method(const std::string& name, void (T::*call)(std::string)) {
        type_.methods[name] = [call](Component& c, const std::string& arg) {
            (static_cast<T&>(c).*call)(arg);
        };
        return *this;
    }

  private:
    ComponentType& type_;
    std::string last_;  // the field within() applies to
};

// Registers T under name (again: the existing entry is returned).
template <class T>
ComponentDefinition<T> defineComponent(std::string name) {
    auto& type = ComponentRegistry::instance().add(std::move(name), typeid(T), [] {
        return std::static_pointer_cast<Component>(std::make_shared<T>());
    });
    if constexpr (std::is_copy_constructible_v<T>) {
        if (!type.copy) {
            type.copy = [](const Component& live) {
                return std::static_pointer_cast<Component>(std::make_shared<T>(static_cast<const T&>(live)));
            };
        }
    }
    return ComponentDefinition<T>(type);
}

}  // namespace eng
