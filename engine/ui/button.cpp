/*
 * Fires a click in two steps: first the template's calls on their resolved targets, then the
 * listeners added by code, in the order they were added. Either step stops as soon as a callee has
 * destroyed the button.
 */
#include "engine/ui/button.h"

#include "engine/core/clone_map.h"
#include "engine/core/log.h"

namespace eng {

void Button::remapReferences(const CloneMap& map) {
    for (PersistentCall& call : persistentCalls) call.resolved = map.map(call.resolved);
    listeners_.clear();
}

// Ids count up from 1 and are not reused, even after the list is cleared, so a stale id cannot
// remove a newer listener.
int Button::addListener(std::function<void()> listener) {
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void Button::removeListener(int id) {
    std::erase_if(listeners_, [id](auto& entry) { return entry.first == id; });
}

void Button::removeAllListeners() {
    listeners_.clear();
}

void Button::click() {
    if (!isInteractable() || !isActiveAndEnabled()) return;
    Handle<Component> self = handle();
    for (PersistentCall& call : persistentCalls) {
        GameObject* target = call.resolved.get();
        bool called = false;
        if (target) {
            // callMethod stands left of || so that a component still gets the call after an
            // earlier one answered.
            for (auto component : target->components())
                called = component->callMethod(call.method, call.argument) || called;
        }
        if (!called)
            logWarn("ui: button ", gameObject().name(), ": nothing answered ", call.method, " on ",
                    call.target);
        if (!self) return;
    }
    // A listener may remove listeners or destroy the button: iterate over a copy, stop when it is gone.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) {
        (void)id;
        // Calling an empty std::function would throw.
        if (listener) listener();
        if (!self) return;
    }
}

void Button::onPointerClick(PointerEventData&) {
    click();
}

}  // namespace eng
