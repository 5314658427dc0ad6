/*
 * Answers which colliders contain a world point. The query walks active objects from the world's
 * roots, lets enabled colliders on a matching layer test the point against their own shape, and
 * sorts the hits by z. The single-hit query takes the first of that list.
 */
#include "engine/ui/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace eng {

bool BoxCollider2D::overlapPoint(Vec2 worldPoint) const {
    // Testing in local space lets the transform's rotation and scale apply to the box; points on
    // an edge count as inside.
    Vec2 local = transform().worldToLocal().apply(worldPoint) - offset;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

bool CircleCollider2D::overlapPoint(Vec2 worldPoint) const {
    Vec3 scale = transform().lossyScale();
    // The larger axis scale is used, so the shape stays a circle under uneven scale: radius 0.5 at
    // scale (2, 3) reaches 1.5.
    float worldRadius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vec2 centre = transform().localToWorld().apply(offset);
    return Vec2::distance(centre, worldPoint) <= worldRadius;
}

namespace physics2d {

namespace {
void collect(const GameObject& object, Vec2 point, int layerMask, std::vector<Collider2D*>& out) {
    if (!object.activeSelf()) return;
    // The range check comes first because shifting an int by a negative count, or by 32 or more,
    // is undefined.
    bool layerIn = object.layer() >= 0 && object.layer() < 32 && ((layerMask >> object.layer()) & 1);
    if (layerIn) {
        for (auto* collider : object.getComponents<Collider2D>()) {
            if (collider->enabled() && collider->overlapPoint(point)) out.push_back(collider);
        }
    }
    // Children are visited even when this object's own layer is masked out.
    for (auto& child : object.children()) collect(*child, point, layerMask, out);
}
}  // namespace

std::vector<Collider2D*> overlapPointAll(World& world, Vec2 worldPoint, int layerMask) {
    std::vector<Collider2D*> out;
    for (GameObject* root : world.roots()) collect(*root, worldPoint, layerMask, out);
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return out;
}

Collider2D* overlapPoint(World& world, Vec2 worldPoint, int layerMask) {
    auto all = overlapPointAll(world, worldPoint, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace physics2d

}  // namespace eng
