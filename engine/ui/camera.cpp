/*
 * Maps between world space and target pixels with one scale and one offset, and gathers the
 * world's usable cameras. Both point conversions go through worldToScreen(), so they stay each
 * other's inverse in x and y. all() walks the object tree and sorts by depth, and main() picks
 * from that sorted list.
 */
#include "engine/ui/camera.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/sys/screen.h"

namespace eng {

namespace {
void collectCameras(const GameObject& object, std::vector<Camera*>& out) {
    // An inactive object ends the walk, so cameras on its descendants are left out too.
    if (!object.activeSelf()) return;
    for (auto* camera : object.getComponents<Camera>()) {
        if (camera->enabled()) out.push_back(camera);
    }
    for (auto& child : object.children()) collectCameras(*child, out);
}
}  // namespace

Vec2 Camera::pixelSize() const {
    if (targetTexture) {
        return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    }
    return Screen::size();
}

Affine Camera::worldToScreen() const {
    Vec2 pixels = pixelSize();
    // With 1280 pixels of height and an orthographicSize of 5, ppu is 1280 / 10 = 128; the lower
    // bound on the size avoids a division by zero.
    float ppu = pixels.y / (2 * std::max(orthographicSize, 1e-4f));
    Vec3 eye = transform().position();
    // The offset puts the eye at the centre of the target: x = eye.x gives pixels.x / 2.
    return {ppu, 0, 0, ppu, pixels.x / 2 - eye.x * ppu, pixels.y / 2 - eye.y * ppu};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec2 screen = worldToScreen().apply(world.xy());
    return {screen.x, screen.y, world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec2 world = worldToScreen().inverse().apply(screen.xy());
    return {world.x, world.y, transform().position().z + screen.z};
}

Rect Camera::viewRect() const {
    Vec2 pixels = pixelSize();
    float halfH = orthographicSize, halfW = orthographicSize * pixels.x / std::max(pixels.y, 1.0f);
    Vec3 eye = transform().position();
    return {eye.x - halfW, eye.y - halfH, 2 * halfW, 2 * halfH};
}

std::vector<Camera*> Camera::all(World& world) {
    std::vector<Camera*> out;
    for (GameObject* root : world.roots()) collectCameras(*root, out);
    // Stable, so cameras of equal depth keep tree order, which also settles main()'s fallback.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main(World& world) {
    auto cameras = all(world);
    for (Camera* camera : cameras) {
        if (camera->gameObject().compareTag("MainCamera")) return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace eng
