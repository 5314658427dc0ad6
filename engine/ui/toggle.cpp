/*
 * Switches toggles on and off and has a group turn its other members off when one comes on.
 * setIsOn updates the state and the check graphic, tells the group, then runs the listeners. A
 * toggle is on its group's list while enabled: onEnable adds it and onDisable takes it out.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace eng {

void Toggle::awake() {
    isOn_ = initialIsOn;
    showCheck();
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group.get()) g->registerToggle(*this);
    showCheck();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group.get()) g->unregisterToggle(*this);
}

void Toggle::showCheck() {
    if (Graphic* check = checkGraphic.get()) check->setEnabled(isOn_);
}

void Toggle::setGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.get()) old->unregisterToggle(*this);
    group = newGroup ? newGroup->handleAs<ToggleGroup>() : Handle<ToggleGroup>();
    if (newGroup && isActiveAndEnabled()) {
        newGroup->registerToggle(*this);
        if (isOn_) newGroup->notifyToggleOn(*this);
    }
}

void Toggle::setIsOn(bool on, bool notify) {
    ToggleGroup* g = group.get();
    // The last toggle on in a group that does not allow switching off stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        // When member B replaces A, B is already on, so countOn gives 2 and A may go off. Telling
        // the group before isOn_ is set would leave A stuck here.
        if (g->countOn() <= 1) return;
    }
    if (isOn_ == on) return;
    isOn_ = on;
    showCheck();
    if (on && g) g->notifyToggleOn(*this);
    if (!notify) return;
    Handle<Component> self = handle();
    // Iterates over a copy, as a listener may add or remove listeners. The handle shows whether
    // one of them destroyed this toggle.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners) {
        (void)id;
        if (listener) listener(on);
        if (!self) return;
    }
}

int Toggle::addListener(std::function<void(bool)> listener) {
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    for (auto& h : toggles_) {
        if (h.get() == &toggle) return;
    }
    toggles_.push_back(toggle.handleAs<Toggle>());
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](auto& h) { return !h || h.get() == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle) {
    // Copied because setIsOn runs listeners, which may enable or disable toggles and so change
    // toggles_.
    auto members = toggles_;
    for (auto& h : members) {
        Toggle* other = h.get();
        if (other && other != &toggle && other->isOn()) other->setIsOn(false);
    }
}

Toggle* ToggleGroup::firstActiveToggle() const {
    for (auto& h : toggles_) {
        if (Toggle* t = h.get(); t && t->isOn()) return t;
    }
    return nullptr;
}

int ToggleGroup::countOn() const {
    int count = 0;
    for (auto& h : toggles_) {
        if (Toggle* t = h.get(); t && t->isOn()) ++count;
    }
    return count;
}

bool ToggleGroup::anyTogglesOn() const {
    return firstActiveToggle() != nullptr;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff;
    // Raised for the loop, since setIsOn would otherwise refuse to switch off the last member
    // still on.
    allowSwitchOff = true;
    auto members = toggles_;
    for (auto& h : members) {
        if (Toggle* t = h.get()) t->setIsOn(false, notify);
    }
    allowSwitchOff = allowed;
}

}  // namespace eng
