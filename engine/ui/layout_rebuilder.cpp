/*
 * Lays out a subtree in two full passes, widths then heights, and then records on its enabled
 * controllers a fingerprint of what the layout read. A later check compares that record with a
 * fresh one, so changed inputs are noticed even when nobody set the dirty flag. When either
 * signals a change, the rebuild starts at the top of the chain of nested groups, since a child's
 * size can alter the groups above it.
 */
#include "engine/ui/layout_rebuilder.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {

namespace {

bool hasEnabledGroup(const GameObject& object) {
    auto* group = object.getComponent<LayoutGroup>();
    return group && group->enabled();
}

std::vector<LayoutController*> controllersOf(const GameObject& object) {
    std::vector<LayoutController*> out;
    for (auto* controller : object.getComponents<LayoutController>()) {
        if (controller->enabled()) out.push_back(controller);
    }
    return out;
}

void applyAxisTree(GameObject& object, int axis) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    // Fitters size the object before its group places children inside it.
    auto controllers = controllersOf(object);
    // Stable, so controllers of the same kind still run in component order.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](LayoutController* c) { return dynamic_cast<LayoutGroup*>(c) == nullptr; });
    for (LayoutController* controller : controllers) controller->applyAxis(axis);
    for (auto& child : object.children()) applyAxisTree(*child, axis);
}

void hashContent(const GameObject& object, size_t& seed) {
    Vec2 size = object.transform().size();
    hashMix(seed, hashFloat(size.x));
    hashMix(seed, hashFloat(size.y));
    for (auto& component : object.components()) {
        if (component->isDestroyed()) continue;
        Component* raw = component.get();
        // Hashed whatever the component's type, so switching one on or off also changes the
        // fingerprint.
        hashMix(seed, component->enabled());
        if (auto* element = dynamic_cast<LayoutElement*>(raw)) {
            hashMix(seed, element->ignoreLayout);
            for (float v : {element->minWidth, element->minHeight, element->preferredWidth,
                            element->preferredHeight, element->flexibleWidth, element->flexibleHeight})
                hashMix(seed, hashFloat(v));
            hashMix(seed, static_cast<size_t>(element->layoutPriority));
        } else if (auto* controller = dynamic_cast<LayoutController*>(raw)) {
            hashMix(seed, controller->settingsHash());
        } else if (auto* text = dynamic_cast<Text*>(raw)) {
            hashMix(seed, std::hash<std::string>{}(text->text));
            hashMix(seed, static_cast<size_t>(text->fontSize));
            hashMix(seed, text->wrap * 2 + text->bold);
            hashMix(seed, hashFloat(text->letterSpacing));
            hashMix(seed, hashFloat(text->lineSpacing));
        } else if (auto* image = dynamic_cast<UiImage*>(raw)) {
            hashMix(seed, std::hash<std::string>{}(image->sprite));
        }
    }
}

void hashTree(const GameObject& object, size_t& seed, int depth) {
    hashContent(object, seed);
    // Without an enabled group, only the object's own content counts. The depth cap bounds the
    // recursion: an object at depth 33 still adds its own content but not its children.
    if (depth > 32 || !hasEnabledGroup(object)) return;
    hashMix(seed, object.children().size());
    for (auto& child : object.children()) {
        // Ids are mixed in sibling order, so reordering or replacing a child changes the result
        // even when the contents match. An inactive child adds just its id and flag.
        hashMix(seed, static_cast<size_t>(child->instanceId()));
        hashMix(seed, child->activeSelf());
        if (child->activeSelf()) hashTree(*child, seed, depth + 1);
    }
}

// Must run after both axis passes: fingerprints include sizes the layout itself sets, so recording
// earlier would make the next check see a change and rebuild again.
void refreshFingerprints(GameObject& object) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    auto controllers = controllersOf(object);
    if (!controllers.empty()) {
        size_t fingerprint = LayoutRebuilder::inputFingerprint(object);
        for (LayoutController* controller : controllers) controller->markBuilt(fingerprint);
    }
    for (auto& child : object.children()) refreshFingerprints(*child);
}

}  // namespace

size_t LayoutRebuilder::inputFingerprint(const GameObject& object) {
    size_t seed = 0;
    hashTree(object, seed, 0);
    return seed;
}

// Climbs while the parent has an enabled group. For a row inside a column inside a plain panel it
// returns the column; a fitter alone on the parent does not extend the chain.
Transform& LayoutRebuilder::layoutRoot(Transform& target) {
    Transform* at = &target;
    while (Transform* parent = at->parent()) {
        if (!hasEnabledGroup(parent->gameObject())) break;
        at = parent;
    }
    return *at;
}

void LayoutRebuilder::forceRebuild(Transform& root) {
    GameObject& object = root.gameObject();
    // Keep the subtree alive even if a layout callback were to destroy part of it.
    std::shared_ptr<GameObject> keep = object.shared_from_this();
    applyAxisTree(object, 0);
    applyAxisTree(object, 1);
    refreshFingerprints(object);
}

void LayoutRebuilder::forceRebuildChain(Transform& target) {
    forceRebuild(layoutRoot(target));
}

// Only sets flags. Marking the direct parent is enough, because its own rebuild starts from the
// layout root.
void LayoutRebuilder::markForRebuild(Transform& target) {
    for (LayoutController* controller : controllersOf(target.gameObject())) controller->markDirty();
    if (Transform* parent = target.parent()) {
        for (LayoutController* controller : controllersOf(parent->gameObject())) controller->markDirty();
    }
}

bool LayoutRebuilder::rebuildIfDirty(Transform& target) {
    auto controllers = controllersOf(target.gameObject());
    if (controllers.empty() || !target.gameObject().activeInHierarchy()) return false;
    bool dirty = false;
    for (LayoutController* controller : controllers) dirty = dirty || controller->isDirty();
    // Hashing is skipped when a flag is already set. Comparing with the front controller suffices,
    // since refreshFingerprints() gives the enabled controllers on an object the same value.
    if (!dirty) dirty = inputFingerprint(target.gameObject()) != controllers.front()->builtFingerprint();
    if (!dirty) return false;
    forceRebuildChain(target);
    return true;
}

}  // namespace eng
