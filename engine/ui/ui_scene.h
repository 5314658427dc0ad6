#pragma once
// One walk over the live tree per frame: the cameras, the canvas batches and the world graphics, and the
// flattened graphics of a canvas batch with what their ancestors impose (opacity, clipping, raycast and
// interaction flags). Drawing and raycasting both use these lists, so they always agree on order.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;
class WorldGraphic;
class World;

struct UiScene {
    std::vector<Camera*> cameras;              // ascending depth
    std::vector<Canvas*> batches;              // canvases drawing their own batch, in tree order
    std::vector<WorldGraphic*> worldGraphics;  // sprites and lines outside canvases
};

// Collects the scene and lays out the root canvases for the current screen.
UiScene collectUiScene(World& world);

struct GraphicEntry {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;  // screen pixels (y up)
    float alpha = 1;
    bool visible = true;  // false for a Mask's own graphic that is not shown
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Graphics of one batch in drawing order (depth-first, parents before children).
std::vector<GraphicEntry> collectGraphics(Canvas& batch);

// Ordering of batches among themselves (ascending: drawn first).
bool batchDrawsBefore(const Canvas* a, const Canvas* b);

}  // namespace eng
