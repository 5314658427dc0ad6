/*
 * Keeps component types in two maps, where byName_ owns the entries and byType_ points at the same
 * ones.
 */
#include "engine/core/registry.h"

#include "engine/core/log.h"

namespace eng {

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

// The first registration of a name wins: a later one gets the existing entry back and its create
// function is dropped.
ComponentType& ComponentRegistry::add(std::string name, std::type_index type,
                                      std::function<std::shared_ptr<Component>()> create) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        if (it->second->type != type)
            logWarn("component type name ", name, " registered twice for different types");
        return *it->second;
    }
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->create = std::move(create);
    // Taken before entry is moved away; the heap object itself stays put, so byType_ can keep its
    // address.
    ComponentType& ref = *entry;
    byName_.emplace(std::move(name), std::move(entry));
    byType_[type] = &ref;
    return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace eng
