#pragma once
// One place that converts positions between the spaces a frame is made of:
//   screen          frame pixels, origin bottom-left, y up (touch positions)
//   overlay canvas  world units are screen pixels
//   camera canvas   world units are its camera's units (the canvas sits on the camera's view plane)
//   world           what a camera sees: world sprites, world-space canvases
// An object's space is that of the canvas it is drawn in, or outside canvases the world as seen by the camera
// that draws its layer (the main camera when it does, else the first camera by depth that does).
//
// Anything that moves an object from one canvas to another (a coin flying from a scene button to the
// persistent overlay, a toast over a scene, an item flight) converts through here, never by copying a world
// position across: a world position only means something in its own space.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {

class UiSpace {
  public:
    // World -> screen pixels for objects placed in `space`'s space (identity for overlays).
    static Affine worldToScreen(const GameObject& space);
    static Vec2 worldToScreen(const GameObject& space, Vec3 world);
    // The world point of `space`'s space that shows at `screen`, at depth z.
    static Vec3 screenToWorld(const GameObject& space, Vec2 screen, float z);
    // Where an object shows on screen (its pivot / position).
    static Vec2 screenPosition(const GameObject& object);

    // `world`, a position in `from`'s space, as the position in `to`'s space that shows at the same screen
    // point; z is `to`'s own depth, so the result lies on its canvas.
    static Vec3 transfer(Vec3 world, const GameObject& from, const GameObject& to);
    // The position in `space`'s space that shows where `target` shows, at `space`'s depth.
    static Vec3 positionOf(const GameObject& target, const GameObject& space);
    // Moves `object` (kept under its parent) so it shows where `target` shows.
    static void moveOnto(GameObject& object, const GameObject& target);

    // A screen point in the local space of `rect`'s object (its rect's units); false when the object's
    // transform cannot be inverted (zero scale).
    static bool screenToLocal(const GameObject& rect, Vec2 screen, Vec2& local);
    // Screen pixels per world unit of `space` (1 for overlays, the camera's pixels per unit otherwise).
    static float pixelsPerWorldUnit(const GameObject& space);
};

}  // namespace eng
