#pragma once
// A named object in the scene tree: a transform, components, children. Objects are owned by their parent
// (or by a scene's root list); everyone else holds Handle<GameObject>.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace eng {

class Component;
class World;
struct SceneSlot;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle<GameObject> handle() { return Handle<GameObject>(shared_from_this()); }

    int instanceId() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // True once destroyed (deferred destroys turn true at the end of the frame).
    bool isDestroyed() const { return destroyed_; }
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Tree.
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Slash path relative to this object; nullptr when missing.
    GameObject* find(std::string_view path) const;
    // Depth-first search of the subtree (this object excluded) by name.
    GameObject* findDeep(std::string_view name) const;
    // Path from the scene root, "Canvas/Panel/Button".
    std::string path() const;
    // True for objects in the persistent set that survives scene loads.
    bool isPersistent() const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attachComponent(std::move(component));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        // Lookups are remembered per type until the component list changes: the UI walks ask every
        // object for several types every frame, and a dynamic_cast per component per ask adds up.
        const std::type_info* key = &typeid(T);
        for (const auto& [type, found] : lookupCache_) {
            if (type == key) return static_cast<T*>(found);
        }
        T* result = nullptr;
        for (auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !componentGone(*component)) {
                result = typed;
                break;
            }
        }
        lookupCache_.emplace_back(key, static_cast<void*>(result));
        return result;
    }
    template <class T>
    bool hasComponent() const {
        return getComponent<T>() != nullptr;
    }
    template <class T>
    T* getOrAddComponent() {
        if (auto* found = getComponent<T>()) return found;
        return addComponent<T>();
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !componentGone(*component))
                out.push_back(typed);
        }
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* at = this; at; at = at->parent_) {
            if (!includeInactive && !at->activeInHierarchy()) continue;
            if (auto* found = at->getComponent<T>()) return found;
        }
        return nullptr;
    }
    // This object first, then its subtree depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* found = getComponent<T>()) return found;
        for (auto& child : children_) {
            if (auto* found = child->getComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Adds a component built elsewhere (the template builder uses it).
    void attachComponent(std::shared_ptr<Component> component);

    // The template this object was built from, when it is a template's root (clones rebuild from it).
    const std::shared_ptr<const nlohmann::json>& templateSource() const { return templateSource_; }
    void setTemplateSource(std::shared_ptr<const nlohmann::json> source) {
        templateSource_ = std::move(source);
    }

  private:
    friend class World;
    friend class Transform;
    friend class Component;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* found : getComponents<T>()) out.push_back(found);
        for (auto& child : children_) child->collectInChildren<T>(out, includeInactive);
    }
    static bool componentGone(const Component& component);
    void componentsChanged() { lookupCache_.clear(); }

    World& world_;
    Transform transform_{*this};
    int id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    bool persistent_ = false;  // set on roots moved to the persistent set
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<std::pair<const std::type_info*, void*>> lookupCache_;
    std::shared_ptr<const nlohmann::json> templateSource_;
};

using ObjectHandle = Handle<GameObject>;

}  // namespace eng
