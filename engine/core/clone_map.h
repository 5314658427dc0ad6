#pragma once
// While a live subtree is copied: which copy stands for which original object, so references that point
// inside the copied subtree are re-pointed at the copy (references outside it stay as they are).
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace eng {

class CloneMap {
  public:
    void add(const GameObject* original, GameObject* copy) { copies_[original] = copy; }
    // The copy of original, or original itself when it lies outside the copied subtree.
    GameObject* map(GameObject* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? original : it->second;
    }
    Handle<GameObject> map(const Handle<GameObject>& original) const {
        GameObject* target = original.get();
        if (!target) return original;
        GameObject* copy = map(target);
        return copy == target ? original : copy->handle();
    }
    // A component reference: the component at the same place on the copied object.
    template <class T>
    Handle<T> map(const Handle<T>& original) const;

  private:
    std::unordered_map<const GameObject*, GameObject*> copies_;
};

}  // namespace eng

#include "engine/core/component.h"

namespace eng {

template <class T>
Handle<T> CloneMap::map(const Handle<T>& original) const {
    if constexpr (std::is_same_v<T, GameObject>) {
        return map(static_cast<const Handle<GameObject>&>(original));
    } else {
        T* target = original.get();
        if (!target) return original;
        GameObject& owner = target->gameObject();
        GameObject* copy = map(&owner);
        if (copy == &owner) return original;
        const auto& from = owner.components();
        const auto& to = copy->components();
        for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
            if (from[i].get() == target) {
                if (auto typed = std::dynamic_pointer_cast<T>(to[i])) return Handle<T>(typed);
            }
        }
        return Handle<T>();
    }
}

}  // namespace eng
