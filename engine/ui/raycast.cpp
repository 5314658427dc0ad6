/*
 * Gathers every hit under a screen point into one list and sorts it topmost first. raycastAll
 * collects the scene's batches and cameras, raycastBatch and raycastPhysics append hits with their
 * sort keys filled in, and drawsAbove compares those keys. A new kind of hit therefore has to fill
 * the same keys to be ordered correctly among the others.
 */
#include "engine/ui/raycast.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/physics_raycaster_2d.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_scene.h"

namespace eng {

namespace {

// An enabled raycaster on either the batch itself or its root canvas is enough, so nested canvases
// need none of their own.
bool hasRaycaster(const Canvas& batch) {
    auto* own = batch.getComponent<GraphicRaycaster>();
    auto* root = batch.rootCanvas()->getComponent<GraphicRaycaster>();
    return (own && own->enabled()) || (root && root->enabled());
}

bool onCameraScreen(const Camera* camera, Vec2 point) {
    if (!camera) return true;
    if (camera->targetTexture) return false;  // draws off screen
    Vec2 size = camera->pixelSize();
    return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

void raycastBatch(Canvas& batch, Vec2 point, std::vector<RaycastResult>& out) {
    Camera* camera = batch.viewCamera();
    if (!onCameraScreen(camera, point)) return;
    // The main camera stands in only for the hit's camera and depth. The bounds test above has
    // already run with the null camera, which accepts any point.
    if (batch.effectiveMode() == RenderMode::WorldSpace && !camera) camera = Camera::main(batch.world());
    Affine worldToScreen = batch.worldToScreen();
    bool ignoreReversed = false;
    // Read from the root canvas only, even when the batch has a raycaster of its own.
    if (auto* caster = batch.rootCanvas()->getComponent<GraphicRaycaster>())
        ignoreReversed = caster->ignoreReversedGraphics;
    auto entries = collectGraphics(batch);
    for (size_t i = 0; i < entries.size(); ++i) {
        const GraphicEntry& entry = entries[i];
        Graphic& graphic = *entry.graphic;
        if (!graphic.raycastTarget || !entry.blocksRaycasts) continue;
        if (entry.clip && !entry.clip->contains(point)) continue;
        if (ignoreReversed) {
            Affine full = worldToScreen * graphic.transform().localToWorld();
            // A negative determinant means the graphic appears mirrored: a scale of -1 on one axis
            // is skipped, while -1 on both axes is a half turn, has a positive determinant and can
            // still be hit.
            if (full.a * full.d - full.b * full.c < 0) continue;
        }
        if (!graphic.raycastHit(point, worldToScreen)) continue;
        RaycastResult hit;
        hit.gameObject = &graphic.gameObject();
        hit.graphic = &graphic;
        hit.canvas = &batch;
        hit.camera = camera;
        hit.screenPosition = point;
        // The inverse map takes the point back to world x and y; z cannot come from a 2-D map, so
        // the graphic's own is used.
        hit.worldPosition = Vec3(worldToScreen.inverse().apply(point), graphic.transform().position().z);
        hit.interactable = entry.interactable;
        hit.overlay = batch.effectiveMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        // Overlay hits share depth 0, so among them the sorting layer and order decide.
        hit.cameraDepth = camera && !hit.overlay ? camera->depth : 0;
        hit.sortingLayer = batch.effectiveSortingLayer();
        hit.sortingOrder = batch.effectiveSortingOrder();
        hit.kind = 1;
        // The position in the collected list serves as depth, so later entries rank above earlier
        // ones of the same batch.
        hit.depth = static_cast<float>(i);
        out.push_back(hit);
    }
}

void raycastPhysics(Camera& camera, Vec2 point, std::vector<RaycastResult>& out) {
    auto* caster = camera.getComponent<PhysicsRaycaster2D>();
    if (!caster || !caster->enabled() || !onCameraScreen(&camera, point)) return;
    Vec3 world = camera.screenToWorldPoint({point.x, point.y, 0});
    // A collider must pass both masks; the default eventMask of -1 has all bits set and leaves the
    // camera's culling mask as it is.
    for (Collider2D* collider :
         physics2d::overlapPointAll(camera.world(), world.xy(), camera.cullingMask & caster->eventMask)) {
        RaycastResult hit;
        hit.gameObject = &collider->gameObject();
        hit.collider = collider;
        hit.camera = &camera;
        hit.screenPosition = point;
        hit.worldPosition = {world.x, world.y, collider->transform().position().z};
        hit.cameraDepth = camera.depth;
        // Without a sprite the sorting keys stay 0, so the collider competes as layer 0, order 0.
        if (auto* sprite = collider->getComponent<SpriteRenderer>()) {
            hit.sortingLayer = sprite->sortingLayer;
            hit.sortingOrder = sprite->sortingOrder;
        }
        // Negated because larger keys sort first: z -2 becomes 2 and beats z 5, which becomes -5.
        hit.depth = -collider->transform().position().z;
        out.push_back(hit);
    }
}

}  // namespace

// The first key that differs decides. Equal hits return false both ways, as the sort requires of
// its comparison.
bool drawsAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay > b.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.kind != b.kind) return a.kind > b.kind;
    return a.depth > b.depth;
}

std::vector<RaycastResult> raycastAll(World& world, Vec2 screenPoint) {
    UiScene scene = collectUiScene(world);
    std::vector<RaycastResult> hits;
    for (Canvas* batch : scene.batches) {
        if (hasRaycaster(*batch)) raycastBatch(*batch, screenPoint, hits);
    }
    for (Camera* camera : scene.cameras) raycastPhysics(*camera, screenPoint, hits);
    // Ties keep the order of collection, which a plain sort would not promise.
    std::stable_sort(hits.begin(), hits.end(), drawsAbove);
    return hits;
}

}  // namespace eng
