/*
 * Creates the camera before the canvas template, because the template's canvas needs a handle to
 * it before it can be laid out.
 */
#include "framework/scene_canvas.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

eng::GameObject* VoskarSDK_InstantiateCameraCanvas(eng::World& world, std::string_view templatePath) {
    eng::GameObject* cameraObject = world.createObject("Main Camera");
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<eng::Camera>();
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = eng::Color(0.078f, 0.094f, 0.322f, 1);  // the backdrop's bottom tone
    eng::GameObject* canvasRoot = world.instantiate(std::string(templatePath));
    if (!canvasRoot) {
        eng::logError("scene template is missing: ", templatePath);
        return nullptr;
    }
    if (auto* canvas = canvasRoot->getComponent<eng::Canvas>()) {
        canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera->handleAs<eng::Camera>();
        // Runs after the mode and camera are set, so the layout is computed with both in place. A
        // template whose root has no Canvas is returned as instantiated.
        canvas->layout();
    }
    return canvasRoot;
}
