#pragma once
// Base of the groups that place their children: padding inside the rect, where leftover space goes
// (childAlignment), and the rules shared by every group. Children taken are the active rect children not
// marked ignoreLayout, in sibling order. A placed child gets top-left anchors, so its anchored position is
// its offset from the group's top-left corner (down is negative y).
#include <vector>

#include "engine/ui/layout_controller.h"
#include "engine/ui/layout_sizes.h"
#include "engine/ui/text.h"

namespace eng {

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectPadding&) const = default;
};

class LayoutGroup : public LayoutController {
  public:
    RectPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What this group needs on an axis, from its children (the group's own min/preferred/flexible).
    virtual LayoutSizes calculateAxis(int axis) const = 0;
    std::vector<Transform*> layoutChildren() const;
    size_t settingsHash() const override;

  protected:
    // 0, 0.5 or 1: where leftover space puts the content on that axis (0 = left / top).
    float alignmentOnAxis(int axis) const;
    // Offset from the start edge that aligns content of that size (padding excluded) in the rect.
    float startOffset(int axis, float requiredWithoutPadding) const;
    float paddingOnAxis(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    // Places child on one axis at pos (from the start edge) with the given size, or keeping its size.
    static void setChildAlongAxis(Transform& child, int axis, float pos, float size);
    static void setChildAlongAxis(Transform& child, int axis, float pos);
};

}  // namespace eng
