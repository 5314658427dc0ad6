/*
 * Assembles the overlay canvas and its camera on demand, and finds or makes named helper objects.
 * GetCanvas returns at once while its canvas handle is live; otherwise it reuses the components
 * still present and adds the others. GetOtherObject works without the canvas.
 */
#include "framework/canvas_dont_destory.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"

eng::Transform& VoskarSDK_CanvasDontDestory::GetCanvas() {
    if (canvas_) return transform();
    eng::World& world = this->world();

    eng::Canvas* overlay = gameObject().getOrAddComponent<eng::Canvas>();
    overlay->renderMode = eng::RenderMode::ScreenSpaceCamera;
    overlay->sortingOrder = kSortingOrder;

    // Its own camera that draws over what is already on screen, seeing only the first layer.
    eng::Camera* camera = camer_.get();
    // The camera is a separate object, so it can outlive the canvas and is then reused. It needs
    // its own dontDestroyOnLoad for the same reason.
    if (!camera) {
        eng::GameObject* cameraObject = world.createObject("myCamera");
        world.dontDestroyOnLoad(cameraObject);
        camera = cameraObject->addComponent<eng::Camera>();
        camera->clearFlags = eng::CameraClear::Nothing;
        camera->orthographicSize = 6.4f;
        camera->cullingMask = 1;
        camera->depth = 5;
        camer_ = camera->handleAs<eng::Camera>();
    }
    overlay->worldCamera = camer_;

    gameObject().getOrAddComponent<eng::GraphicRaycaster>();
    auto* scaler = gameObject().getOrAddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0;

    canvas_ = overlay->handleAs<eng::Canvas>();
    overlay->layout();
    return transform();
}

// Only direct children are searched, skipping destroyed ones. A destroyed pa counts as none, so
// the new object becomes a root kept across scene loads.
eng::GameObject& VoskarSDK_CanvasDontDestory::GetOtherObject(std::string_view name, eng::GameObject* pa) {
    for (const auto& child : gameObject().children()) {
        if (child->name() == name && !child->isDestroyed()) return *child;
    }
    eng::World& world = this->world();
    eng::GameObject* made = world.createObject(std::string(name));
    if (pa && !pa->isDestroyed()) {
        made->transform().setParent(&pa->transform(), true);
    } else {
        world.dontDestroyOnLoad(made);
    }
    return *made;
}
