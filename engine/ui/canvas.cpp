/*
 * Works out how a canvas is drawn by asking its outermost enabled canvas: mode, camera and scale
 * come from that root, while sorting may be the canvas's own. layout() turns these into a
 * transform for screen-space roots, and the awake and enable hooks run it as well. World-space
 * roots keep their transform.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/sys/screen.h"

namespace eng {

Canvas* canvasOf(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (auto* canvas = at->getComponent<Canvas>(); canvas && canvas->enabled()) return canvas;
    }
    return nullptr;
}

// Keeps climbing after a match, so the topmost enabled canvas wins; disabled ones are skipped.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* at = gameObject().parent(); at; at = at->parent()) {
        if (auto* canvas = at->getComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
    }
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

RenderMode Canvas::effectiveMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

Camera* Canvas::viewCamera() const {
    const Canvas* root = rootCanvas();
    return root->effectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.get();
}

Affine Canvas::worldToScreen() const {
    if (Camera* camera = viewCamera()) return camera->worldToScreen();
    // A world-space root without a camera of its own is mapped through the main camera; overlays,
    // and worlds without a camera, get the default Affine.
    if (effectiveMode() == RenderMode::WorldSpace) {
        if (Camera* main = Camera::main(world())) return main->worldToScreen();
    }
    return {};
}

float Canvas::effectiveScaleFactor() const {
    const Canvas* root = rootCanvas();
    if (auto* scaler = root->getComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        Camera* camera = root->viewCamera();
        return scaler->scaleFor(camera ? camera->pixelSize() : Screen::size());
    }
    return root->scaleFactor > 0 ? root->scaleFactor : 1;
}

int Canvas::effectiveSortingOrder() const {
    return drawsOwnBatch() ? sortingOrder : rootCanvas()->sortingOrder;
}

int Canvas::effectiveSortingLayer() const {
    return drawsOwnBatch() ? sortingLayer : rootCanvas()->sortingLayer;
}

void Canvas::layout() {
    if (!isRootCanvas()) return;
    RenderMode mode = effectiveMode();
    if (mode == RenderMode::WorldSpace) return;
    Transform& t = transform();
    float scale = effectiveScaleFactor();
    Camera* camera = viewCamera();
    Vec2 pixels = camera ? camera->pixelSize() : Screen::size();
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0.5f, 0.5f});
    // Size times scale covers the target: 1440 x 2560 pixels at scale 2 give a 720 x 1280 rect.
    t.setSizeDelta(pixels / scale);
    t.setLocalRotation(0);
    if (camera) {
        Vec3 eye = camera->transform().position();
        // At orthographicSize 5 and 1000 pixels of height one pixel is 0.01 units; multiplied by
        // the scale, it makes a rect of pixels / scale fill the view.
        float unitsPerPixel = 2 * camera->orthographicSize / pixels.y;
        t.setPosition({eye.x, eye.y, eye.z + planeDistance});
        t.setLocalScale({unitsPerPixel * scale, unitsPerPixel * scale, 1});
    } else {
        // One world unit is one pixel here, so the centre sits at half the screen size.
        t.setPosition({pixels.x / 2, pixels.y / 2, 0});
        t.setLocalScale({scale, scale, 1});
    }
}

}  // namespace eng
