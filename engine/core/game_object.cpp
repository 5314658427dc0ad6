/*
 * Walks and changes the object tree: path lookups, inherited activity, persistence and component
 * attachment. Parents own their children through shared pointers while parent_ is a raw back link,
 * so upward walks follow parent_ until it is null. Changes the World has to hear about are stored
 * on the object first and reported afterwards.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(world), id_(world.nextInstanceId()), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// Defined out of line because the header's lookup templates see Component only as a forward
// declaration and cannot read destroyed_ there.
bool GameObject::componentGone(const Component& component) {
    return component.destroyed_;
}

bool GameObject::activeInHierarchy() const {
    if (destroyed_) return false;
    for (const GameObject* at = this; at; at = at->parent_) {
        if (!at->activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // Effective state is compared before and after, so toggling an object under an inactive parent
    // stores the flag but notifies nobody: false before, false after.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) world_.onActivationChanged(*this, now);
}

void GameObject::setLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->setLayerRecursively(layer);
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "/A//B" reads as "A/B" from this object, and an empty path
        // yields the object itself.
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            at = at->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        for (auto& child : at->children_) {
            if (!child->destroyed_ && child->name_ == step) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::findDeep(std::string_view name) const {
    // All direct children are tested before any descent, so a direct child wins over a namesake
    // nested under an earlier sibling.
    for (auto& child : children_) {
        if (!child->destroyed_ && child->name_ == name) return child.get();
    }
    for (auto& child : children_) {
        if (auto* found = child->findDeep(name)) return found;
    }
    return nullptr;
}

std::string GameObject::path() const {
    std::string result = name_;
    for (const GameObject* at = parent_; at; at = at->parent_) result = at->name_ + "/" + result;
    return result;
}

bool GameObject::isPersistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::attachComponent(std::shared_ptr<Component> component) {
    if (destroyed_) {
        logWarn("addComponent on destroyed object ", name_);
        return;
    }
    component->owner_ = this;
    Component& raw = *component;
    components_.push_back(std::move(component));
    // Drops cached lookups, remembered misses included, before the World is told, so a
    // getComponent made during that call can find the newcomer.
    componentsChanged();
    world_.onComponentAttached(raw);
}

}  // namespace eng
