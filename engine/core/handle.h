#pragma once
// Weak handles to objects and components. A handle to something destroyed reads as empty, so tweens,
// timers, pools and callbacks that outlive their target skip it instead of dangling.
#include <memory>

namespace eng {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const std::shared_ptr<T>& target) : ref_(target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : ref_(other.weak()) {}

    // The target, or nullptr once it is destroyed.
    T* get() const {
        auto locked = ref_.lock();
        if (!locked || locked->isDestroyed()) return nullptr;
        return locked.get();
    }
    std::shared_ptr<T> lock() const {
        auto locked = ref_.lock();
        return (locked && !locked->isDestroyed()) ? locked : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { ref_.reset(); }
    const std::weak_ptr<T>& weak() const { return ref_; }

  private:
    std::weak_ptr<T> ref_;
};

}  // namespace eng
