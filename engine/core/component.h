#pragma once
// Base of every behaviour attached to a GameObject. The world calls the hooks in one fixed order:
// awake (once, when first active), onEnable, start (once, before the first update), update,
// fixedUpdate, lateUpdate, onDisable, onDestroy. Nothing else calls them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace eng {

class World;
class CloneMap;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    World& world() const { return owner_->world(); }
    Handle<Component> handle() { return Handle<Component>(shared_from_this()); }
    template <class T>
    Handle<T> handleAs() {
        return Handle<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_ || !owner_ || owner_->isDestroyed(); }

    template <class T>
    T* getComponent() const {
        return owner_->getComponent<T>();
    }

    // Routines: run until their first wait at once, then resume in the routine phase of each frame.
    // They stop when this component is destroyed or its object becomes inactive.
    int startRoutine(Routine routine);
    // A routine hosted here whose code belongs to boundTo: it also stops once boundTo is destroyed.
    int startRoutineBoundTo(const Component& boundTo, Routine routine);
    void stopRoutine(int routineId);
    void stopAllRoutines();

    // Delayed calls. By name, through the methods the component type registered; or any callable.
    // A repeating call fires every time that is due, so a long frame fires it more than once.
    void invoke(std::string_view method, float delaySeconds);
    void invokeRepeating(std::string_view method, float delaySeconds, float rateSeconds);
    void invoke(std::function<void()> call, float delaySeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Calls a registered method by name; false when this type has no such method.
    bool callMethod(std::string_view method, const std::string& argument = {});

    // Bits a layer above sets to mark families of its component types (the UI marks graphics, canvases,
    // cameras and world sprites), so walks every frame pick them out with one test, not a dynamic_cast.
    uint32_t familyBits() const { return familyBits_; }

  protected:
    // Copies carry the derived type's values only: a copy is unattached, not awoken, not started.
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(), familyBits_(other.familyBits_) {}
    // For constructors of family types only: the bits say what the type is, so they never change later.
    void addFamilyBits(uint32_t bits) { familyBits_ |= bits; }

    // After this component was copied from a live one: re-point references into the copied subtree
    // that the registered fields do not cover (fields registered as members are re-pointed already).
    virtual void remapReferences(const CloneMap&) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
    int liveSlot_ = -1;  // index in the world's update list while enabled
    uint32_t familyBits_ = 0;
};

using ComponentHandle = Handle<Component>;

}  // namespace eng
