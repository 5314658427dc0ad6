#pragma once
// Position, rotation, scale and (for UI objects) the rectangle of one object, plus its place in the tree.
// Rect objects keep anchors, pivot, anchored position and size delta as their truth; their local position
// is derived from the parent's rectangle, so a parent that resizes moves anchored children along.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Tree.
    Transform* parent() const;
    // Reparents; keeps the world position, rotation and scale when worldPositionStays.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* child(size_t index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped; negative counts as 0
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Slash path relative to this transform ("a/b/c"); nullptr when any step is missing.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;

    // Local values.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 value);
    float localRotation() const { return rotation_; }  // degrees about z; any value, not wrapped
    void setLocalRotation(float degrees) {
        moved();
        rotation_ = degrees;
    }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 value) {
        moved();
        scale_ = value;
    }

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;
    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().inverse(); }
    // Matrix of this object in its parent's space.
    Affine localMatrix() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec2 transformVector(Vec2 local) const { return localToWorld().applyVector(local); }
    Vec2 inverseTransformVector(Vec2 world) const { return worldToLocal().applyVector(world); }

    // Rect part. An object becomes a rect object when any rect value is set (or by template).
    bool isRect() const { return isRect_; }
    void makeRect();
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchored_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) {
        makeRect();
        moved();
        anchorMin_ = v;
    }
    void setAnchorMax(Vec2 v) {
        makeRect();
        moved();
        anchorMax_ = v;
    }
    void setAnchors(Vec2 min, Vec2 max) {
        makeRect();
        moved();
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // The anchored position stays, so the rectangle moves around the new pivot.
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v) {
        makeRect();
        moved();
        anchored_ = v;
    }
    void setSizeDelta(Vec2 v) {
        makeRect();
        moved();
        sizeDelta_ = v;
    }
    // Width and height of the rectangle (size delta plus the stretched anchor span).
    Vec2 size() const;
    // Sets the size keeping the anchors (for stretched axes the size delta absorbs the difference).
    void setSize(Vec2 size);
    // Rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec2 out[4]) const;
    // Axis-aligned world bounds of the rectangle (the point itself for non-rect objects).
    Rect worldRect() const;

    // Any transform's placement or the tree's shape changed: every remembered matrix and rectangle is
    // stale. Called by each setter here, and by the world when it moves an object between parents.
    static void moved() { ++placementGeneration_; }

  private:
    // Anchor reference point and span in the parent's local space.
    void anchorFrame(Vec2& anchorMinPos, Vec2& anchorMaxPos) const;
    Affine computeLocalMatrix() const;
    Affine computeLocalToWorld() const;
    Rect computeRect() const;

    GameObject& owner_;
    Vec3 position_;  // non-rect objects: local position; rect objects: z only
    float rotation_ = 0;
    Vec3 scale_ = Vec3::one();
    bool isRect_ = false;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchored_, sizeDelta_{100, 100};

    // A frame asks for the same placements many times (each drawn picture for its whole chain of parents,
    // each parent's rectangle for its children's anchors) while nothing moves. Each is remembered with the
    // generation it was worked out in; a stale one is worked out again, the same way, so values are the
    // same as without the memory.
    static inline uint64_t placementGeneration_ = 1;
    mutable uint64_t localMatrixGeneration_ = 0, worldGeneration_ = 0, rectGeneration_ = 0;
    mutable Affine localMatrix_, localToWorld_;
    mutable Rect rect_;
};

}  // namespace eng
