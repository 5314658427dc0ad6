/*
 * Keeps one list of slots, newest at the back, that answers both who takes input and which pause
 * reasons are held. An Entry is just an id into that list: push and holdPause append a slot and
 * return its owner, and resetting or destroying the owner erases the slot. Dialogs are kept by
 * handle, so the queries pass over a slot whose object is gone.
 */
#include "engine/ui/modal_stack.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng {

namespace {

const GameObject& rootOf(const GameObject& object) {
    const GameObject* at = &object;
    while (at->parent()) at = at->parent();
    return *at;
}

bool isInside(const GameObject& object, const GameObject& ancestor) {
    // The walk starts at the object itself, so a dialog counts as inside itself.
    for (const GameObject* at = &object; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

}  // namespace

ModalStack::Entry& ModalStack::Entry::operator=(Entry&& other) noexcept {
    if (this != &other) {
        // The slot held so far is dropped before the new id is taken over. Zeroing the source
        // leaves a single owner, so its destructor removes nothing.
        reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void ModalStack::Entry::reset() {
    if (id_ == 0) return;
    ModalStack::get().remove(id_);
    id_ = 0;
}

GameObject* ModalStack::Entry::dialog() const {
    const Slot* slot = id_ ? ModalStack::get().find(id_) : nullptr;
    return slot ? slot->dialog.get() : nullptr;
}

const ModalStack::Slot* ModalStack::find(std::uint64_t id) const {
    for (const Slot& slot : slots_)
        if (slot.id == id) return &slot;
    return nullptr;
}

ModalStack& ModalStack::get() {
    // Never destroyed: entries in objects torn down at exit still reach it.
    static ModalStack* stack = new ModalStack;
    return *stack;
}

ModalStack::Entry ModalStack::add(Slot slot) {
    // Ids start at 1 and keep counting even after clear(), so 0 can mean "no slot" and an entry
    // that outlived a clear never matches a newer slot.
    slot.id = nextId_++;
    slots_.push_back(std::move(slot));
    return Entry(slots_.back().id);
}

ModalStack::Entry ModalStack::push(GameObject& dialog, std::string pauseReason) {
    return add(Slot{0, dialog.handle(), true, std::move(pauseReason)});
}

ModalStack::Entry ModalStack::holdPause(std::string reason) {
    return add(Slot{0, {}, false, std::move(reason)});
}

void ModalStack::remove(std::uint64_t id) {
    // Erases by id at whatever depth, so dialogs may close in any order and the rest keep theirs.
    std::erase_if(slots_, [id](const Slot& slot) { return slot.id == id; });
}

GameObject* ModalStack::top() const {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
        // Pause-only slots never block touches, and an inactive dialog lets the next one down take
        // over.
        if (!it->hasDialog) continue;
        GameObject* dialog = it->dialog.get();
        if (dialog && dialog->activeInHierarchy()) return dialog;
    }
    return nullptr;
}

int ModalStack::dialogs() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.hasDialog && s.dialog; }));
}

int ModalStack::holding(std::string_view reason) const {
    // A dialog destroyed without its entry going (its object went first) no longer holds anything.
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [reason](const Slot& s) {
        return s.reason == reason && (!s.hasDialog || s.dialog);
    }));
}

bool ModalStack::takesInput(const GameObject& target) const {
    const GameObject* dialog = top();
    if (!dialog) return true;
    return isInside(target, *dialog) || &rootOf(target) != &rootOf(*dialog);
}

void ModalStack::clear() {
    slots_.clear();
}

}  // namespace eng
