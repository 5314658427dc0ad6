#pragma once
// The state of one pointer (the mouse is pointer 0, touches 1 and up) as handlers see it.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/raycast.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // screen pixels, y up
    Vec2 delta;           // screen pixels since the last event of this pointer
    Vec2 deltaReference;  // the same in reference units (pixels / the canvas scale factor)
    Vec2 pressPosition;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a handler may clear it in onInitializePotentialDrag
    int clickCount = 0;
    double clickTime = -1;
    float referenceScale = 1;  // screen pixels per reference unit at the press

    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    Handle<GameObject> pointerEnter;  // the object under the pointer
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;           // the object that takes drags
    std::vector<Handle<GameObject>> hovered;  // pointerEnter and its ancestors

    bool used = false;  // a handler may mark the event as consumed
};

}  // namespace eng
