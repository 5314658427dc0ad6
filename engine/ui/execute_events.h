#pragma once
// Sending one event to the components of an object, and finding which object in a chain handles it.
// Handlers may destroy objects while they run, so the component list is copied first.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace eng {

template <class Handler>
bool handlesEvent(const GameObject& object) {
    for (auto& component : object.components()) {
        if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or its nearest ancestor with a handler; null when none.
template <class Handler>
GameObject* eventHandlerOf(GameObject* start) {
    for (GameObject* at = start; at; at = at->parent()) {
        if (handlesEvent<Handler>(*at)) return at;
    }
    return nullptr;
}

// Calls the handler method on every handling component of target; false when none handled it.
template <class Handler, class Data>
bool executeEvent(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
    if (!target || target->isDestroyed()) return false;
    std::vector<std::shared_ptr<Component>> components = target->components();
    bool handled = false;
    for (auto& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (!handler || !component->isActiveAndEnabled()) continue;
        (handler->*method)(data);
        handled = true;
    }
    return handled;
}

// Sends to the nearest handler in the chain from start upward; returns the object that took it.
template <class Handler, class Data>
GameObject* executeHierarchy(GameObject* start, Data& data, void (Handler::*method)(Data&)) {
    GameObject* target = eventHandlerOf<Handler>(start);
    if (target) executeEvent(target, data, method);
    return target;
}

}  // namespace eng
