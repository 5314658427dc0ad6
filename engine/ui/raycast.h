#pragma once
// Everything under a screen point, topmost first: the graphics of canvases with a GraphicRaycaster and
// the 2-D colliders seen by cameras with a PhysicsRaycaster2D. Overlay canvases come first (by sorting
// layer and order), then each camera's hits by descending camera depth; within a camera, by sorting
// layer, sorting order, graphics over colliders, then drawing order (graphics) or nearness (colliders).
// Skipped: raycastTarget off, disabled graphics, subtrees under a CanvasGroup that does not block
// raycasts, points outside a RectMask, holes of a HoleMask.
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Camera;
class Canvas;
class Collider2D;
class GameObject;
class Graphic;
class World;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Collider2D* collider = nullptr;
    Canvas* canvas = nullptr;  // the batch of a graphic hit
    Camera* camera = nullptr;  // null for overlay canvases
    Vec2 screenPosition;
    Vec3 worldPosition;
    bool interactable = true;  // what the canvas groups above say

    // Sort keys, compared in this order, larger first.
    int overlay = 0;
    float cameraDepth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int kind = 0;  // 1 graphic, 0 collider
    float depth = 0;
};

std::vector<RaycastResult> raycastAll(World& world, Vec2 screenPoint);
bool drawsAbove(const RaycastResult& a, const RaycastResult& b);

}  // namespace eng
