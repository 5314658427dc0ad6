#pragma once
// Children in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup), spacing between them.
// Along the row each child gets its min size, grows toward its preferred size as room allows, then shares
// what is left by its flexible size; across the row it fills the inner size within its min/preferred
// bounds. With childControl off for an axis a child keeps its own size there and is only moved;
// childForceExpand makes every child flexible (at least 1) on that axis.
#include "engine/ui/layout_group.h"

namespace eng {

class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    LayoutSizes calculateAxis(int axis) const override;
    void applyAxis(int axis) override;
    size_t settingsHash() const override;

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    LayoutSizes childSizes(const Transform& child, int axis) const;
    bool controlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool forcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // True when axis runs across the row (height of a horizontal group, width of a vertical one).
    bool acrossRow(int axis) const { return vertical_ != (axis == 1); }

    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace eng
