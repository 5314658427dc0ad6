#pragma once
// Singleton bases of the framework's services. Each base is generic over the derived type (CRTP) and keeps
// one instance per type. The prefixed and unprefixed families are separate on purpose: the block games reach
// their own routine host and scene loader, which must not share an instance with the framework's.
//
//   class VoskarSDK_EventCenter : public VoskarSDK_BaseManager<VoskarSDK_EventCenter> { ... };
//   VoskarSDK_EventCenter::GetInstance().EventTrigger("ON_COIN_CHANGE");
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace framework_detail {

// The unqualified name of T as the compiler spells it ("VoskarSDK_AudioMgr"): self-creating singletons name
// their object after their type so the developer panel and scene lookups find them.
template <class T>
constexpr std::string_view typeNameOf() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return "Singleton";
    start += 4;
    auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

struct SdkFamily;
struct PlainFamily;

// A plain object made with its constructor on the first GetInstance; lives until the process ends.
template <class T, class Family>
class PlainSingleton {
  public:
    static T& GetInstance() {
        auto& slot = storage();
        if (!slot) slot.reset(new T());
        return *slot;
    }

  protected:
    PlainSingleton() = default;

  private:
    static std::unique_ptr<T>& storage() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

// A component on a persistent object named after T, made on first use and made again after the object was
// destroyed (a destroyed component reads as none through its handle).
template <class T, class Family>
class AutoMonoSingleton : public eng::Component {
  public:
    static T& GetInstance() {
        if (T* live = slot().get()) return *live;
        eng::World& world = eng::World::current();
        eng::GameObject* object = world.createObject(std::string(typeNameOf<T>()));
        world.dontDestroyOnLoad(object);
        // The handle is set before attaching, so a creation hook that asks for the instance gets this one.
        auto component = std::make_shared<T>();
        slot() = eng::Handle<T>(component);
        T* raw = component.get();
        object->attachComponent(std::move(component));
        return *raw;
    }
    // The live instance or nullptr, without creating one.
    static T* instance() { return slot().get(); }

  private:
    static eng::Handle<T>& slot() {
        static eng::Handle<T> handle;
        return handle;
    }
};

// A component that registers itself when the engine creates it (from a scene or template); nothing is made
// on request.
template <class T, class Family>
class MonoSingleton : public eng::Component {
  public:
    static T* GetInstance() { return slot().get(); }
    static T* instance() { return slot().get(); }

    // Creation hook; overrides call this base first.
    virtual void onCreated() {
        slot() = dynamic_cast<T*>(this) ? this->template handleAs<T>() : eng::Handle<T>{};
    }

  protected:
    void awake() override { onCreated(); }

  private:
    static eng::Handle<T>& slot() {
        static eng::Handle<T> handle;
        return handle;
    }
};

}  // namespace framework_detail

template <class T>
class VoskarSDK_BaseManager : public framework_detail::PlainSingleton<T, framework_detail::SdkFamily> {};
template <class T>
class BaseManager : public framework_detail::PlainSingleton<T, framework_detail::PlainFamily> {};

template <class T>
class VoskarSDK_SingletonAutoMono
    : public framework_detail::AutoMonoSingleton<T, framework_detail::SdkFamily> {};
template <class T>
class SingletonAutoMono : public framework_detail::AutoMonoSingleton<T, framework_detail::PlainFamily> {};

template <class T>
class VoskarSDK_SingletonMono : public framework_detail::MonoSingleton<T, framework_detail::SdkFamily> {};
template <class T>
class SingletonMono : public framework_detail::MonoSingleton<T, framework_detail::PlainFamily> {};
