// Copying a live subtree: objects, transforms and every component's current values, including children
// that code added after the subtree was built.
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

namespace {

// A rect is copied by its anchors, pivot, size and anchored position; any other transform by its
// plain local position.
void copyTransform(const Transform& from, Transform& to) {
    if (from.isRect()) {
        to.makeRect();
        to.setAnchors(from.anchorMin(), from.anchorMax());
        to.setPivot(from.pivot());
        to.setSizeDelta(from.sizeDelta());
        to.setAnchoredPosition(from.anchoredPosition());
        // An anchored position has only x and y, so the depth is taken from the original while x
        // and y stay as the rect setters left them.
        Vec3 local = to.localPosition();
        local.z = from.localPosition().z;
        to.setLocalPosition(local);
    } else {
        to.setLocalPosition(from.localPosition());
    }
    to.setLocalScale(from.localScale());
    to.setLocalRotation(from.localRotation());
}

struct CopiedComponent {
    const Component* original;
    Component* copy;
    const ComponentType* type;
};

// Copies depth first, each parent before its children, and records what it made in map and copied.
// Handles may still point at the originals until clone() remaps them, because a component may
// refer to an object that is copied later in the walk.
GameObject* copyTree(World& world, const GameObject& original, GameObject* parent, CloneMap& map,
                     std::vector<CopiedComponent>& copied) {
    GameObject* copy = world.createObject(original.name(), parent);
    map.add(&original, copy);
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copyTransform(original.transform(), copy->transform());
    for (const auto& component : original.components()) {
        if (component->isDestroyed()) continue;
        // typeid on a reference to a polymorphic object gives its concrete class, which is the
        // registry's key.
        const Component& live = *component;
        const ComponentType* type = ComponentRegistry::instance().find(std::type_index(typeid(live)));
        std::shared_ptr<Component> fresh;
        if (type && type->copy) {
            fresh = type->copy(*component);
        } else if (type) {
            logWarn("clone of ", original.name(), ": ", type->name, " cannot be copied; the copy has a new one");
            fresh = type->create();
        } else {
            logWarn("clone of ", original.name(), ": a component of an unregistered type is left out");
            continue;
        }
        fresh->setEnabled(component->enabled());
        // Recorded before the move below, which leaves fresh empty. Components of unregistered
        // types never get here, so clone() can use entry.type without a null check.
        copied.push_back({component.get(), fresh.get(), type});
        copy->attachComponent(std::move(fresh));
    }
    for (const auto& child : original.children()) {
        if (child->isDestroyed() || child->isPendingDestroy()) continue;
        copyTree(world, *child, copy, map, copied);
    }
    if (!original.activeSelf()) copy->setActive(false);
    return copy;
}

}  // namespace

GameObject* World::clone(GameObject* original, GameObject* parent) {
    if (!original || original->isDestroyed()) return nullptr;
    CloneMap map;
    std::vector<CopiedComponent> copied;
    GameObject* copy = nullptr;
    {
        BuildScope scope(*this);
        copy = copyTree(*this, *original, parent, map, copied);
        // A second pass, as map is complete only now: first the registered handle fields, then
        // whatever the component remaps itself.
        for (const auto& entry : copied) {
            for (const auto& remap : entry.type->remaps) remap(*entry.copy, map);
            entry.copy->remapReferences(map);
        }
    }
    copy->setTemplateSource(original->templateSource());
    // Only the root is renamed: Panel becomes Panel(Clone), and cloning that gives
    // Panel(Clone)(Clone).
    copy->setName(original->name() + "(Clone)");
    return copy;
}

}  // namespace eng
