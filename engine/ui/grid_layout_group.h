#pragma once
// Children in equal cells of cellSize, filled row by row (startAxis Horizontal) or column by column from
// startCorner. The number of columns follows the rect's width unless a constraint fixes the column or row
// count; the block of used cells is aligned by childAlignment. Children are sized to the cell.
#include "engine/ui/layout_group.h"

namespace eng {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;  // values below 1 count as 1

    LayoutSizes calculateAxis(int axis) const override;
    void applyAxis(int axis) override;
    size_t settingsHash() const override;

    struct CellCounts {
        int columns = 1;
        int rows = 1;
    };
    // Columns and rows the current rect and constraint give for childCount children (before trimming).
    CellCounts cellCounts(int childCount) const;

  private:
    int fixedCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    // Cells that fit in length on one axis (at least 1).
    int fitting(int axis, float length) const;
};

}  // namespace eng
