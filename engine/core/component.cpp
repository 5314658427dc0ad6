/*
 * Forwards a component's routines and delayed calls to the world its object belongs to, passing
 * the component itself as their host. The world is reached through the owner without a null check,
 * so these calls need a component that is already attached to an object. Calls by name go through
 * the type registry instead.
 */
#include "engine/core/component.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // The flag is already updated when the world hears of it. An unattached component only keeps
    // the flag, since world() would dereference a null owner.
    if (owner_) world().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    // isDestroyed() is also true without an owner, so it must come before owner_ is dereferenced.
    return enabled_ && !isDestroyed() && owner_->activeInHierarchy();
}

int Component::startRoutine(Routine routine) {
    return world().startRoutine(this, std::move(routine));
}

int Component::startRoutineBoundTo(const Component& boundTo, Routine routine) {
    return world().startRoutine(this, std::move(routine), &boundTo);
}
void Component::stopRoutine(int routineId) {
    world().stopRoutine(routineId);
}
void Component::stopAllRoutines() {
    world().stopRoutinesOf(this);
}

void Component::invoke(std::string_view method, float delaySeconds) {
    // -1 stands where invokeRepeating passes its rate, marking a single call.
    world().addInvoke(this, std::string(method), {}, delaySeconds, -1);
}
void Component::invokeRepeating(std::string_view method, float delaySeconds, float rateSeconds) {
    world().addInvoke(this, std::string(method), {}, delaySeconds, rateSeconds);
}
void Component::invoke(std::function<void()> call, float delaySeconds) {
    world().addInvoke(this, {}, std::move(call), delaySeconds, -1);
}
void Component::cancelInvoke() {
    world().cancelInvokes(this, {}, true);
}
void Component::cancelInvoke(std::string_view method) {
    world().cancelInvokes(this, method, false);
}
bool Component::isInvoking(std::string_view method) const {
    return world().isInvoking(this, method, false);
}
bool Component::isInvoking() const {
    return world().isInvoking(this, {}, true);
}

bool Component::callMethod(std::string_view method, const std::string& argument) {
    // typeid of *this yields the derived type, not Component.
    const ComponentType* type = ComponentRegistry::instance().find(typeid(*this));
    if (!type) return false;
    auto it = type->methods.find(method);
    if (it == type->methods.end()) return false;
    it->second(*this, argument);
    return true;
}

}  // namespace eng
