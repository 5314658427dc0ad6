/*
 * Converts positions between canvases and the world by going through screen pixels. An object's
 * canvas, or else a camera chosen by layer, supplies the world-to-screen transform, and its
 * inverse leads back. The other conversions build on this pair, so a change to worldToScreen
 * affects them all.
 */
#include "engine/ui/ui_space.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
// The camera that draws a world object of this layer.
Camera* cameraFor(const GameObject& object) {
    World& world = object.world();
    Camera* main = Camera::main(world);
    if (main && main->seesLayer(object.layer())) return main;
    for (Camera* camera : Camera::all(world))
        if (camera->seesLayer(object.layer())) return camera;
    // Reached when no camera sees the layer; the result is then the main camera, which may be
    // null.
    return main;
}

// The depth of `space`: its root canvas's plane, or its own z outside canvases.
float depthOf(const GameObject& space) {
    if (Canvas* canvas = canvasOf(space)) return canvas->rootCanvas()->transform().position().z;
    return space.transform().position().z;
}
}  // namespace

Affine UiSpace::worldToScreen(const GameObject& space) {
    if (Canvas* canvas = canvasOf(space)) return canvas->worldToScreen();
    if (Camera* camera = cameraFor(space)) return camera->worldToScreen();
    return {};
}

Vec2 UiSpace::worldToScreen(const GameObject& space, Vec3 world) {
    return worldToScreen(space).apply(world.xy());
}

Vec3 UiSpace::screenToWorld(const GameObject& space, Vec2 screen, float z) {
    Vec2 world = worldToScreen(space).inverse().apply(screen);
    return {world.x, world.y, z};
}

Vec2 UiSpace::screenPosition(const GameObject& object) {
    return worldToScreen(object, object.transform().position());
}

Vec3 UiSpace::transfer(Vec3 world, const GameObject& from, const GameObject& to) {
    // With a source that maps 1:1 to pixels and a target at 100 pixels per unit with the same
    // origin, (300, 200) becomes (3, 2).
    return screenToWorld(to, worldToScreen(from, world), depthOf(to));
}

Vec3 UiSpace::positionOf(const GameObject& target, const GameObject& space) {
    return transfer(target.transform().position(), target, space);
}

void UiSpace::moveOnto(GameObject& object, const GameObject& target) {
    Vec3 at = positionOf(target, object);
    // Only x and y are taken from the target; the object keeps its own z.
    object.transform().setPosition({at.x, at.y, object.transform().position().z});
}

bool UiSpace::screenToLocal(const GameObject& rect, Vec2 screen, Vec2& local) {
    Affine full = worldToScreen(rect) * rect.transform().localToWorld();
    // A determinant near zero means the transform flattens an axis and has no inverse; `local` is
    // then left unchanged.
    if (std::fabs(full.a * full.d - full.b * full.c) < 1e-12f) return false;
    local = full.inverse().apply(screen);
    return true;
}

float UiSpace::pixelsPerWorldUnit(const GameObject& space) {
    return worldToScreen(space).scaleX();
}

}  // namespace eng
