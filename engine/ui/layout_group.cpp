/*
 * Shared arithmetic for layout groups: which children take part, where aligned content starts, and
 * how a distance from the rect's start edge becomes an anchored position. Axis 0 runs right and
 * axis 1 runs down.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"

namespace eng {

std::vector<Transform*> LayoutGroup::layoutChildren() const {
    std::vector<Transform*> out;
    for (auto& child : gameObject().children()) {
        if (!ignoredByLayout(*child)) out.push_back(&child->transform());
    }
    return out;
}

size_t LayoutGroup::settingsHash() const {
    size_t seed = 0;
    for (float v : {padding.left, padding.right, padding.top, padding.bottom}) hashMix(seed, hashFloat(v));
    hashMix(seed, static_cast<size_t>(childAlignment));
    return seed;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignment);
    return (axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

// With width 300, padding 10 left and 20 right, and centred content of 170, the leftover is 100
// and the start is 10 + 50 = 60.
float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    float required = requiredWithoutPadding + paddingOnAxis(axis);
    float available = axisValue(transform().size(), axis);
    return paddingStart(axis) + (available - required) * alignmentOnAxis(axis);
}

namespace {
// Top-left anchors, keeping the size the child had under its old anchors.
void anchorTopLeft(Transform& child) {
    Vec2 topLeft{0, 1};
    if (child.anchorMin() == topLeft && child.anchorMax() == topLeft) return;
    // Read before the anchors change, because sizeDelta equals the size only once both anchors
    // coincide.
    Vec2 size = child.size();
    child.setAnchors(topLeft, topLeft);
    child.setSizeDelta(size);
}
}  // namespace

void LayoutGroup::setChildAlongAxis(Transform& child, int axis, float pos, float size) {
    anchorTopLeft(child);
    Vec2 sizeDelta = child.sizeDelta();
    setAxisValue(sizeDelta, axis, size);
    child.setSizeDelta(sizeDelta);
    Vec2 anchored = child.anchoredPosition();
    float pivot = axisValue(child.pivot(), axis);
    // With pos 10, size 40 and pivot 0.5 this gives 30 on x and -30 on y.
    setAxisValue(anchored, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
    child.setAnchoredPosition(anchored);
}

void LayoutGroup::setChildAlongAxis(Transform& child, int axis, float pos) {
    anchorTopLeft(child);
    setChildAlongAxis(child, axis, pos, axisValue(child.sizeDelta(), axis));
}

}  // namespace eng
