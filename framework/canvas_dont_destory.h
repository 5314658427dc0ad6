#pragma once
// The persistent overlay: a screen-space canvas with its own camera, drawn above every scene, on a
// self-creating persistent object. Toasts, the loading overlay, the coin flight, the frame timer and the
// developer panel's opener hang on its object. The canvas is built on first need (GetCanvas, or
// GetOtherInstance without a name).
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "framework/singletons.h"

class VoskarSDK_CanvasDontDestory : public VoskarSDK_SingletonAutoMono<VoskarSDK_CanvasDontDestory> {
  public:
    static constexpr int kSortingOrder = 9;

    // Builds the overlay when it is not built (or was destroyed) and returns the canvas transform, the
    // parent for overlay UI.
    eng::Transform& GetCanvas();
    eng::Canvas* canvas() const { return canvas_.get(); }
    eng::Camera* camer() const { return camer_.get(); }

    // Component T on the canvas object, added when missing (the canvas is built first).
    template <class T>
    T& GetOtherInstance() {
        if (!canvas_) GetCanvas();
        return *gameObject().getOrAddComponent<T>();
    }
    // Component T on the direct child `name` of the canvas object, or else on a new persistent object of that
    // name under pa (a root object when pa is none). Does not build the canvas.
    template <class T>
    T& GetOtherInstance(std::string_view name, eng::GameObject* pa = nullptr) {
        return *GetOtherObject(name, pa).getOrAddComponent<T>();
    }
    eng::GameObject& GetOtherObject(std::string_view name, eng::GameObject* pa = nullptr);

    template <class T>
    void RemoveOtherInstance() {
        if (auto* found = gameObject().getComponent<T>()) world().destroyImmediate(found);
    }

  private:
    eng::Handle<eng::Canvas> canvas_;
    eng::Handle<eng::Camera> camer_;
};

// A component singleton that lives on the overlay canvas object.
template <class T>
class VoskarSDK_SingletonMonoAddToDontCanvas : public eng::Component {
  public:
    static T& GetInstance() {
        if (T* live = slot().get()) return *live;
        T& made = VoskarSDK_CanvasDontDestory::GetInstance().GetOtherInstance<T>();
        slot() = made.template handleAs<T>();
        return made;
    }
    // The live instance or nullptr, without creating one.
    static T* instance() { return slot().get(); }

  private:
    static eng::Handle<T>& slot() {
        static eng::Handle<T> handle;
        return handle;
    }
};
