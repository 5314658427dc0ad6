#pragma once
// An orthographic camera looking down +z from its transform's position. It sees a box of
// 2 * orthographicSize world units high, as wide as its target's aspect allows, and draws the sprite
// renderers and canvases whose layer is in its culling mask. Screen points are pixels of its target
// (the screen when it has none), origin bottom-left, y up.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/texture.h"
#include "engine/ui/ui_families.h"

namespace eng {

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
  public:
    Camera() { addFamilyBits(ui_family::kCamera); }
    float orthographicSize = 5;  // half the view height, world units
    int cullingMask = -1;        // bit per layer; -1 sees everything
    float depth = 0;             // cameras draw in ascending depth; higher is on top
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // When set, the camera draws into this texture instead of the screen.
    TextureRef targetTexture;

    // Pixel size of what it draws into.
    Vec2 pixelSize() const;
    float pixelsPerUnit() const { return pixelSize().y / (2 * orthographicSize); }
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    // x, y in pixels; z is the world distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // z of the input is the distance in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // World -> screen pixels as one affine map (orthographic, so it is linear).
    Affine worldToScreen() const;
    // World rectangle the camera sees.
    Rect viewRect() const;

    // Enabled cameras on active objects of the world, by ascending depth.
    static std::vector<Camera*> all(World& world);
    // The camera tagged "MainCamera", else the lowest-depth camera; null when there is none.
    static Camera* main(World& world);
};

}  // namespace eng
