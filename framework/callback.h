#pragma once
// A callable with an identity, so a listener can be removed with "the same" callback it was added with: the
// same function bound to the same object, or a copy of the same callback object.
//
//   auto onCoin = VoskarSDK_Action<>::bind(this, &CoinLabel::refresh);   // identity: object + method
//   VoskarSDK_Action<bool> onHide([this](bool show) { ... });            // identity: this callback object
//   VoskarSDK_Action<> onTick(*this, [this] { ... });                     // belongs to this component
//
// A callback bound to a component (by bind on a component, or with the component given) belongs to it:
// once the component or its object is destroyed, calling it does nothing and lists holding it drop it.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/owned_call.h"

template <class... Args>
class VoskarSDK_Action {
  public:
    VoskarSDK_Action() = default;

    // Any callable; copies of this object count as the same callback, a second construction does not.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, VoskarSDK_Action>)
        VoskarSDK_Action(F function)
        : call_(std::move(function)), serial_(nextSerial()) {}

    // Any callable that belongs to a component.
    template <class F>
    requires std::is_invocable_v<F&, Args...> VoskarSDK_Action(const eng::Component& owner, F function)
        : call_(std::move(function)), serial_(nextSerial()), owner_(owner) {}

    // A plain function: the same function pointer is the same callback.
    VoskarSDK_Action(void (*function)(Args...)) : call_(function) {
        if (function) std::memcpy(method_.data(), &function, sizeof(function));
    }

    // A member function bound to an object: the same pair is the same callback, as with a bound delegate.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M>
    static VoskarSDK_Action bind(C* object, M method) {
        VoskarSDK_Action action;
        action.call_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        action.object_ = object;
        if constexpr (std::is_base_of_v<eng::Component, C>) {
            if (object) action.owner_ = eng::CallOwner(*object);
        }
        static_assert(sizeof(M) <= sizeof(action.method_), "member pointer larger than expected");
        std::memcpy(action.method_.data(), &method, sizeof(M));
        return action;
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(Args... args) const {
        if (call_ && owner_.alive()) call_(std::forward<Args>(args)...);
    }
    // False once the component it belongs to is gone.
    bool alive() const { return owner_.alive(); }
    const eng::CallOwner& owner() const { return owner_; }
    bool sameAs(const VoskarSDK_Action& other) const {
        return object_ == other.object_ && serial_ == other.serial_ && method_ == other.method_;
    }
    bool operator==(const VoskarSDK_Action& other) const { return sameAs(other); }

  private:
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    std::function<void(Args...)> call_;
    const void* object_ = nullptr;
    std::uint64_t serial_ = 0;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    eng::CallOwner owner_;
};
