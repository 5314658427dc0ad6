#pragma once
// Calls that belong to a component. Lists that keep calls for later (events, timers, tweens, routines)
// skip a call whose component or object has been destroyed, and drop it, so code bound to a destroyed
// component never runs.
//
//   tween.onComplete(eng::bindTo(*this, [this] { showReward(); }));
#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace eng {

// A weak link to the component a call belongs to; an unbound owner is always alive.
class CallOwner {
  public:
    CallOwner() = default;
    explicit CallOwner(const Component& owner)
        : ref_(const_cast<Component&>(owner).weak_from_this()), raw_(&owner), bound_(true) {}

    bool bound() const { return bound_; }
    // The component still exists and neither it nor its object is destroyed.
    bool alive() const {
        if (!bound_) return true;
        // Bound before the component was attached: nothing to watch.
        if (!raw_ || isUnowned()) return true;
        auto locked = ref_.lock();
        return locked && !locked->isDestroyed();
    }
    const Component* get() const { return alive() && bound_ ? raw_ : nullptr; }

  private:
    bool isUnowned() const {
        std::weak_ptr<Component> empty;
        return !ref_.owner_before(empty) && !empty.owner_before(ref_);
    }

    std::weak_ptr<Component> ref_;
    const Component* raw_ = nullptr;
    bool bound_ = false;
};

// A call with no arguments that runs only while its owner is alive.
class OwnedCall {
  public:
    OwnedCall(const Component& owner, std::function<void()> call) : owner_(owner), call_(std::move(call)) {}
    void operator()() const {
        if (owner_.alive() && call_) call_();
    }
    bool alive() const { return owner_.alive(); }
    const CallOwner& owner() const { return owner_; }

  private:
    CallOwner owner_;
    std::function<void()> call_;
};

inline std::function<void()> bindTo(const Component& owner, std::function<void()> call) {
    return OwnedCall(owner, std::move(call));
}

// True when call was made by bindTo and its owner is gone.
inline bool ownerGone(const std::function<void()>& call) {
    const OwnedCall* owned = call.target<OwnedCall>();
    return owned && !owned->alive();
}

}  // namespace eng
