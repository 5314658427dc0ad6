/*
 * Places game objects in a parent-child tree and converts positions, rotations, scales and
 * rectangles between local and world space. The tree itself lives in the owning game objects, so
 * the hierarchy methods here read and edit their parent pointers and child lists. World values
 * come from walking up the parents, while the matrices and the rectangle are cached and recomputed
 * when placementGeneration_ differs from the value stored with them. Setters that change placement
 * therefore go through moved(). A rect transform derives its local position from its parent's
 * rectangle, its anchors and its pivot instead of storing x and y.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

Transform* Transform::parent() const {
    return owner_.parent_ ? &owner_.parent_->transform() : nullptr;
}

size_t Transform::childCount() const {
    return owner_.children_.size();
}

Transform* Transform::child(size_t index) const {
    return index < owner_.children_.size() ? &owner_.children_[index]->transform() : nullptr;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == owner_.parent_) return;
    // Starting at the target itself also rejects parenting an object to itself. A cycle would make
    // every upward walk in this file endless.
    for (GameObject* at = target; at; at = at->parent_) {
        if (at == &owner_) {
            logWarn("setParent: ", owner_.name(), " cannot become a child of its own descendant");
            return;
        }
    }
    // World values must be read before detaching, because they depend on the old parent chain.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();

    World& world = owner_.world();
    // Child lists hold shared pointers, so this reference keeps the object alive between leaving
    // one list and joining the next.
    std::shared_ptr<GameObject> self = owner_.shared_from_this();
    world.detachFromParent(owner_);
    moved();
    if (target) {
        owner_.parent_ = target;
        target->children_.push_back(self);
        owner_.persistent_ = target->isPersistent();
    } else {
        world.attachRoot(self);
    }

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 parentScale = target ? target->transform().lossyScale() : Vec3::one();
        // Undoes the new parent's scale per axis: world scale 6 under a parent scale of 2 gives
        // local 3. A parent scale within 1e-6 of zero cannot be divided out, so the world value is
        // kept as the local one.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        moved();
        scale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                  safeDiv(worldScale.z, parentScale.z)};
    }
    // Activity depends on the ancestors, so a move alone can flip it; the world is told only when
    // it did.
    bool nowActive = owner_.activeInHierarchy();
    if (wasActive != nowActive) world.onActivationChanged(owner_, nowActive);
}

// Roots are looked up in the active scene's list. An object not found there yields 0, the same as
// the first sibling.
int Transform::siblingIndex() const {
    const auto& siblings = owner_.parent_ ? owner_.parent_->children_ : owner_.world().activeScene().roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &owner_) return static_cast<int>(i);
    }
    return 0;
}

void Transform::setSiblingIndex(int index) {
    if (!owner_.parent_) return;  // roots keep creation order
    auto& siblings = owner_.parent_->children_;
    int from = siblingIndex();
    // The index refers to the list after the move and is clamped to it. Moving A to 2 in A, B, C,
    // D gives B, C, A, D.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto item = siblings[from];
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, item);
}

void Transform::setAsLastSibling() {
    if (owner_.parent_) setSiblingIndex(static_cast<int>(owner_.parent_->children_.size()) - 1);
}

Transform* Transform::find(std::string_view path) const {
    GameObject* found = owner_.find(path);
    return found ? &found->transform() : nullptr;
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

// Gives the anchor points in the parent's local space. With a parent rectangle from x -100 and 200
// wide, an anchor of 0.25 lands at -50. Without a rect parent both points collapse to the origin.
void Transform::anchorFrame(Vec2& anchorMinPos, Vec2& anchorMaxPos) const {
    const Transform* p = parent();
    if (!p || !p->isRect()) {
        anchorMinPos = anchorMaxPos = {0, 0};
        return;
    }
    Rect pr = p->rect();
    anchorMinPos = {pr.x + pr.w * anchorMin_.x, pr.y + pr.h * anchorMin_.y};
    anchorMaxPos = {pr.x + pr.w * anchorMax_.x, pr.y + pr.h * anchorMax_.y};
}

Vec3 Transform::localPosition() const {
    if (!isRect_) return position_;
    Vec2 lo, hi;
    anchorFrame(lo, hi);
    // The reference point lies between the anchors in proportion to the pivot: anchors at -50 and
    // 50 with pivot 0.5 give 0, and anchored_ is added to that.
    Vec2 ref = {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
    return {ref.x + anchored_.x, ref.y + anchored_.y, position_.z};
}

void Transform::setLocalPosition(Vec3 value) {
    moved();
    if (!isRect_) {
        position_ = value;
        return;
    }
    Vec2 lo, hi;
    anchorFrame(lo, hi);
    Vec2 ref = {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
    anchored_ = {value.x - ref.x, value.y - ref.y};
    position_.z = value.z;
}

Affine Transform::localMatrix() const {
    if (localMatrixGeneration_ != placementGeneration_) {
        localMatrix_ = computeLocalMatrix();
        localMatrixGeneration_ = placementGeneration_;
    }
    return localMatrix_;
}

Affine Transform::computeLocalMatrix() const {
    Vec3 p = localPosition();
    return Affine::trs({p.x, p.y}, rotation_, {scale_.x, scale_.y});
}

Affine Transform::localToWorld() const {
    if (worldGeneration_ != placementGeneration_) {
        localToWorld_ = computeLocalToWorld();
        worldGeneration_ = placementGeneration_;
    }
    return localToWorld_;
}

Affine Transform::computeLocalToWorld() const {
    Affine m = localMatrix();
    // Each parent multiplies from the left, so a point passes through the innermost transform
    // first.
    for (const Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    Vec3 local = localPosition();
    if (!p) return local;
    Vec2 w = p->localToWorld().apply(local.xy());
    float z = local.z;
    // Depth stays outside the 2D matrices: local z values are simply summed, unaffected by scale
    // or rotation.
    for (; p; p = p->parent()) z += p->localPosition().z;
    return {w.x, w.y, z};
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    if (!p) {
        setLocalPosition(world);
        return;
    }
    Vec2 local = p->worldToLocal().apply(world.xy());
    float parentZ = 0;
    for (; p; p = p->parent()) parentZ += p->localPosition().z;
    // Inverse of position(): world z 5 under parents summing to 3 stores 2.
    setLocalPosition({local.x, local.y, world.z - parentZ});
}

float Transform::rotation() const {
    // Angles add up without wrapping, so 350 under a parent at 20 reads as 370.
    float total = rotation_;
    for (const Transform* p = parent(); p; p = p->parent()) total += p->rotation_;
    return total;
}

void Transform::setRotation(float worldDegrees) {
    float parentTotal = 0;
    for (const Transform* p = parent(); p; p = p->parent()) parentTotal += p->rotation_;
    moved();
    rotation_ = worldDegrees - parentTotal;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = scale_;
    for (const Transform* p = parent(); p; p = p->parent()) {
        s = {s.x * p->scale_.x, s.y * p->scale_.y, s.z * p->scale_.z};
    }
    return s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec2 w = localToWorld().apply(local.xy());
    return {w.x, w.y, position().z + local.z};
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec2 l = worldToLocal().apply(world.xy());
    return {l.x, l.y, world.z - position().z};
}

void Transform::makeRect() {
    if (isRect_) return;
    // A new rect starts with its anchored position where its plain position was (zero for a fresh
    // object), as UI objects are created.
    moved();
    isRect_ = true;
    anchored_ = {position_.x, position_.y};
}

void Transform::setPivot(Vec2 v) {
    makeRect();
    moved();
    pivot_ = v;
}

Vec2 Transform::size() const {
    if (!isRect_) return {0, 0};
    // Equal anchors span nothing, so the parent's rectangle need not be consulted.
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    Vec2 lo, hi;
    anchorFrame(lo, hi);
    return {hi.x - lo.x + sizeDelta_.x, hi.y - lo.y + sizeDelta_.y};
}

void Transform::setSize(Vec2 wanted) {
    makeRect();
    Vec2 lo, hi;
    anchorFrame(lo, hi);
    moved();
    // Stores only the difference from the anchor span: a width of 180 across a 200 wide span
    // becomes -20, so the width later follows the parent's.
    sizeDelta_ = {wanted.x - (hi.x - lo.x), wanted.y - (hi.y - lo.y)};
}

Rect Transform::rect() const {
    if (rectGeneration_ != placementGeneration_) {
        rect_ = computeRect();
        rectGeneration_ = placementGeneration_;
    }
    return rect_;
}

Rect Transform::computeRect() const {
    Vec2 s = size();
    // The pivot sits at the local origin: width 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Corners of the rectangle relative to the anchor corners.
Vec2 Transform::offsetMin() const {
    return {anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
}

Vec2 Transform::offsetMax() const {
    return offsetMin() + sizeDelta_;
}

void Transform::setOffsets(Vec2 offMin, Vec2 offMax) {
    makeRect();
    moved();
    // offsetMin/offsetMax are the rectangle's corners relative to the anchor corners.
    sizeDelta_ = offMax - offMin;
    // Inverts offsetMin(): offsets -10 and 30 with pivot 0.5 give size 40 and anchored position
    // 10.
    anchored_ = {offMin.x + sizeDelta_.x * pivot_.x, offMin.y + sizeDelta_.y * pivot_.y};
}

// Corners run around the outline from the minimum corner, going along y first; out must have room
// for four.
void Transform::worldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine m = localToWorld();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.h});
    out[2] = m.apply({r.x + r.w, r.y + r.h});
    out[3] = m.apply({r.x + r.w, r.y});
}

// Axis-aligned bounds of the four corners, so a rotated rectangle reports a larger area: a 10 by
// 10 square turned 45 degrees measures about 14.1 each way.
Rect Transform::worldRect() const {
    Vec2 c[4];
    worldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
