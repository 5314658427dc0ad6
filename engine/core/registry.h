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

template <class T>
class ComponentDefinition {
  public:
    explicit ComponentDefinition(ComponentType& type) : type_(type) {}

    // A member set from the template value (see field_codec.h for the accepted forms).
    template <class V>
    ComponentDefinition& field(const std::string& name, V T::*member) {
        type_.fields[name] = [member](Component& c, const nlohmann::json& value, TemplateContext& context) {
            decodeField(value, static_cast<T&>(c).*member, context);
        };
        return *this;
    }
    // A field with its own setter: setter(component, json value, context).
    ComponentDefinition& field(const std::string& name,
                               std::function<void(T&, const nlohmann::json&, TemplateContext&)> setter) {
        type_.fields[name] = [setter = std::move(setter)](Component& c, const nlohmann::json& value,
                                                          TemplateContext& context) {
            setter(static_cast<T&>(c), value, context);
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
};

// Registers T under name (again: the existing entry is returned).
template <class T>
ComponentDefinition<T> defineComponent(std::string name) {
    auto& type = ComponentRegistry::instance().add(std::move(name), typeid(T), [] {
        return std::static_pointer_cast<Component>(std::make_shared<T>());
    });
    return ComponentDefinition<T>(type);
}

}  // namespace eng
