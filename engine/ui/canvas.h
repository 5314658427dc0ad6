#pragma once
// The root of a UI tree. A root canvas sizes and places its own rectangle each frame:
//   ScreenSpaceOverlay  world units are screen pixels; the rect covers the screen, drawn over every camera
//   ScreenSpaceCamera   the rect fills worldCamera's view planeDistance in front of it (world units are
//                       camera units); without a camera it behaves as an overlay
//   WorldSpace          the transform is left alone; cameras whose culling mask has its layer draw it
// In every mode the rect is the pixel size divided by the scale factor (see CanvasScaler), so children are
// laid out in reference units. A nested canvas joins its parent's drawing unless overrideSorting is set.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/ui_families.h"

namespace eng {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    Canvas() { addFamilyBits(ui_family::kCanvas); }
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    float scaleFactor = 1;         // used when no enabled CanvasScaler sits on the object

    bool isRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }
    // A root or an override-sorting nested canvas: drawn as its own batch, in its own sort slot.
    bool drawsOwnBatch() const { return isRootCanvas() || overrideSorting; }
    // The mode after fallbacks (a camera canvas without a usable camera is an overlay).
    RenderMode effectiveMode() const;
    // The camera the root canvas is seen through; null for overlays.
    Camera* viewCamera() const;
    // World -> screen pixels for objects under this canvas.
    Affine worldToScreen() const;
    // Scale factor of the root (scaler or the field).
    float effectiveScaleFactor() const;
    // Sorting of this batch: its own when it draws its own batch, else its root's.
    int effectiveSortingOrder() const;
    int effectiveSortingLayer() const;

    // Sizes and places a root canvas for the current screen/camera; nested canvases do nothing.
    void layout();

  protected:
    void awake() override { layout(); }
    void onEnable() override { layout(); }
};

// Finds the canvas an object draws in (nearest enabled canvas at or above it); null outside any.
Canvas* canvasOf(const GameObject& object);

}  // namespace eng
