/*
 * Turns the live object tree into flat lists for one frame. collectUiScene gathers cameras,
 * batches and world graphics, sorts the cameras and lays out the batches; collectGraphics then
 * flattens one batch, carrying opacity, clipping and raycast state down from parent to child. The
 * lists hold raw pointers into the tree, so they are valid only while those components live.
 */
#include "engine/ui/ui_scene.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_families.h"
#include "engine/ui/world_graphic.h"

namespace eng {

namespace {

// An inactive object hides its whole subtree, while a disabled component drops only itself and the
// children are still visited. The casts rely on the family bits matching the component's real
// type.
void collectObject(const GameObject& object, UiScene& scene) {
    if (!object.activeSelf()) return;
    for (auto& component : object.components()) {
        if (!component->enabled() || component->isDestroyed()) continue;
        Component* raw = component.get();
        const uint32_t family = raw->familyBits();
        if (family & ui_family::kCamera) {
            scene.cameras.push_back(static_cast<Camera*>(raw));
        } else if (family & ui_family::kCanvas) {
            auto* canvas = static_cast<Canvas*>(raw);
            if (canvas->drawsOwnBatch()) scene.batches.push_back(canvas);
        } else if (family & ui_family::kWorldGraphic) {
            scene.worldGraphics.push_back(static_cast<WorldGraphic*>(raw));
        }
    }
    for (auto& child : object.children()) collectObject(*child, scene);
}

// {0,0,100,50} and {80,20,60,60} give {80,20,20,30}. Rects that don't overlap give zero width or
// height, never a negative size.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Passed by value through walk, so what a group or mask changes reaches its descendants but not
// its siblings.
struct WalkState {
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

void walk(const GameObject& object, const Canvas& batch, const Affine& worldToScreen, WalkState state,
          std::vector<GraphicEntry>& out) {
    if (!object.activeSelf()) return;
    // The batch's own canvas may override sorting too; without this test its walk would stop at
    // once and yield nothing.
    if (&object != &batch.gameObject()) {
        if (auto* nested = object.getComponent<Canvas>();
            nested && nested->enabled() && nested->overrideSorting)
            return;  // drawn as its own batch
    }
    if (auto* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        // Resetting before the multiplication drops the ancestors' share: a 0.5 group inside a 0.5
        // group gives 0.25, or 0.5 when it ignores parent groups. The clip is not reset.
        if (group->ignoreParentGroups)
            state.alpha = 1, state.blocksRaycasts = true, state.interactable = true;
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    bool hidesOwnGraphic = false;
    if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
        Rect bounds = screenBounds(worldToScreen, object.transform(), object.transform().rect());
        // Set before the components are read, so the mask also clips graphics on its own object.
        state.clip = state.clip ? intersect(*state.clip, bounds) : bounds;
        hidesOwnGraphic = !mask->showMaskGraphic;
    }
    for (auto& component : object.components()) {
        if (!component->enabled() || component->isDestroyed()) continue;
        if (component->familyBits() & ui_family::kGraphic) {
            out.push_back({static_cast<Graphic*>(component.get()), state.clip, state.alpha, !hidesOwnGraphic,
                           state.blocksRaycasts, state.interactable});
        }
    }
    for (auto& child : object.children()) walk(*child, batch, worldToScreen, state, out);
}

}  // namespace

UiScene collectUiScene(World& world) {
    UiScene scene;
    for (GameObject* root : world.roots()) collectObject(*root, scene);
    // Stable, so cameras of equal depth keep tree order.
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Canvas* canvas : scene.batches) canvas->layout();
    return scene;
}

std::vector<GraphicEntry> collectGraphics(Canvas& batch) {
    std::vector<GraphicEntry> out;
    WalkState state;
    // The walk starts at the batch, so the effect of groups above it has to be fetched here.
    if (GameObject* parent = batch.gameObject().parent()) {
        GroupState above = groupStateOf(*parent);
        state.alpha = above.alpha;
        state.blocksRaycasts = above.blocksRaycasts;
        state.interactable = above.interactable;
    }
    walk(batch.gameObject(), batch, batch.worldToScreen(), state, out);
    return out;
}

bool batchDrawsBefore(const Canvas* a, const Canvas* b) {
    // The layer decides first: layer 1, order 100 draws before layer 2, order 0. Equal batches
    // compare false both ways, so only a stable sort keeps their tree order.
    if (a->effectiveSortingLayer() != b->effectiveSortingLayer())
        return a->effectiveSortingLayer() < b->effectiveSortingLayer();
    return a->effectiveSortingOrder() < b->effectiveSortingOrder();
}

}  // namespace eng
