#pragma once
// Flat colliders for touching world objects: a box or a circle around the transform (plus offset), in the
// object's local space, so they follow its position, rotation and scale.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Collider2D : public Component {
  public:
    Vec2 offset;
    bool isTrigger = false;
    virtual bool overlapPoint(Vec2 worldPoint) const = 0;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};
    bool overlapPoint(Vec2 worldPoint) const override;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    bool overlapPoint(Vec2 worldPoint) const override;
};

namespace physics2d {
// Enabled colliders on active objects whose layer is in layerMask and that contain the point, nearest
// (smallest z) first.
std::vector<Collider2D*> overlapPointAll(World& world, Vec2 worldPoint, int layerMask = -1);
Collider2D* overlapPoint(World& world, Vec2 worldPoint, int layerMask = -1);
}  // namespace physics2d

}  // namespace eng
