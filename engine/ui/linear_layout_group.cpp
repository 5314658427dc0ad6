/*
 * Measures a group from its children and then places them, one axis at a time. calculateAxis folds
 * the children's sizes into the group's min, preferred and flexible totals; applyAxis combines
 * those totals with the same per-child sizes to divide the real size. Both branch on acrossRow:
 * along the row sizes add up, across it the largest child decides.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng {

namespace {
// Clamp that keeps lo when the bounds cross (a preferred size below the min).
float clampLoose(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
}  // namespace

size_t LinearLayoutGroup::settingsHash() const {
    size_t seed = LayoutGroup::settingsHash();
    hashMix(seed, hashFloat(spacing));
    // Each flag has its own bit, so changing one changes the mixed value: childControlWidth and
    // vertical_ alone give 1 + 32 = 33.
    hashMix(seed, childControlWidth | childControlHeight << 1 | childForceExpandWidth << 2 |
                      childForceExpandHeight << 3 | reverseArrangement << 4 | vertical_ << 5);
    return seed;
}

LayoutSizes LinearLayoutGroup::childSizes(const Transform& child, int axis) const {
    LayoutSizes sizes;
    if (controlsSize(axis)) {
        sizes = layoutSizesOf(child.gameObject(), axis);
    } else {
        // A child that keeps its own size reports it as both min and preferred, so its slot cannot
        // shrink below it when room is short.
        sizes.min = sizes.preferred = axisValue(child.size(), axis);
    }
    if (forcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::calculateAxis(int axis) const {
    float pad = paddingOnAxis(axis);
    LayoutSizes total{pad, pad, 0};
    auto children = layoutChildren();
    bool across = acrossRow(axis);
    for (Transform* child : children) {
        LayoutSizes sizes = childSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + pad);
            total.preferred = std::max(total.preferred, sizes.preferred + pad);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added one gap per child, but n children have n - 1 gaps. Three children of 100 with
    // spacing 10 and padding 20 come to 20 + 330 - 10 = 340.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    // Keeps preferred at or above min, which applyAxis relies on when it divides by their
    // difference.
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::applyAxis(int axis) {
    auto children = layoutChildren();
    if (children.empty()) return;
    float size = axisValue(transform().size(), axis);
    float alignment = alignmentOnAxis(axis);
    bool control = controlsSize(axis);
    if (acrossRow(axis)) {
        float inner = size - paddingOnAxis(axis);
        for (Transform* child : children) {
            LayoutSizes sizes = childSizes(*child, axis);
            // A flexible child fills the inner size, another stops at its preferred size. With
            // size 200 and padding 20, a child preferring 120 gets 180 if flexible and 120 if not.
            float required = clampLoose(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = startOffset(axis, required);
            if (control)
                setChildAlongAxis(*child, axis, start, required);
            else
                setChildAlongAxis(*child, axis,
                                  start + (required - axisValue(child->size(), axis)) * alignment);
        }
        return;
    }
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    LayoutSizes total = calculateAxis(axis);
    float pos = paddingStart(axis);
    float flexMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Spare room either moves the whole block by the alignment, when no child is flexible, or
        // is shared by weight: size 400 with preferred 340 and total flexible 3 gives 20 per unit.
        if (total.flexible == 0)
            pos = startOffset(axis, total.preferred - paddingOnAxis(axis));
        else if (total.flexible > 0)
            flexMultiplier = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // How far all children grow from min to preferred: size 250 between totals 200 and 300 gives
    // 0.5. Below the min total it is 0, so children keep their min sizes and run past the end. The
    // test avoids dividing by zero.
    if (total.min != total.preferred)
        minToPreferred = clamp01((size - total.min) / (total.preferred - total.min));
    for (Transform* child : children) {
        LayoutSizes sizes = childSizes(*child, axis);
        float childSize = lerpF(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexMultiplier;
        if (control)
            setChildAlongAxis(*child, axis, pos, childSize);
        else
            setChildAlongAxis(*child, axis, pos + (childSize - axisValue(child->size(), axis)) * alignment);
        // Advances by the slot's size, not the child's own, so an uncontrolled child smaller than
        // its slot does not pull the next one closer.
        pos += childSize + spacing;
    }
}

}  // namespace eng
