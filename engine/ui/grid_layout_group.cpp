/*
 * Measures a grid of equal cells and places the children in it. calculateAxis() reports the sizes
 * the grid wants; applyAxis() sizes the children on axis 0 and positions them on axis 1. An
 * unconstrained grid derives its height from the rect's current width, so the width has to be
 * applied before the height is calculated.
 */
#include "engine/ui/grid_layout_group.h"

#include <climits>
#include <cmath>

#include "engine/core/game_object.h"

namespace eng {

namespace {
// Rounds up, so 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int ceilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

size_t GridLayoutGroup::settingsHash() const {
    size_t seed = LayoutGroup::settingsHash();
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) hashMix(seed, hashFloat(v));
    // The corner takes bits 0 and 1, the axis bit 2 and the constraint the bits from 3 up, so they
    // never overlap.
    hashMix(seed, static_cast<size_t>(startCorner) | static_cast<size_t>(startAxis) << 2 |
                      static_cast<size_t>(constraint) << 3);
    hashMix(seed, static_cast<size_t>(constraintCount));
    return seed;
}

int GridLayoutGroup::fitting(int axis, float length) const {
    float step = axisValue(cellSize, axis) + axisValue(spacing, axis);
    if (step <= 0) return INT_MAX;
    // A line of n cells has only n - 1 gaps, so one gap is added before dividing: length 320
    // without padding, cell 100 and gap 10 give 330 / 110 = 3. The small addend keeps rounding
    // from losing a cell that fits exactly.
    float inner = length - paddingOnAxis(axis) + axisValue(spacing, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / step)));
}

LayoutSizes GridLayoutGroup::calculateAxis(int axis) const {
    int n = static_cast<int>(layoutChildren().size());
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        // Without a constraint the minimum stays at one column and the preferred width aims at a
        // square block, such as 4 columns for 10 children.
        if (constraint == GridConstraint::FixedColumnCount)
            minCells = preferredCells = fixedCount();
        else if (constraint == GridConstraint::FixedRowCount)
            minCells = preferredCells = ceilDiv(n, fixedCount());
        else
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        if (constraint == GridConstraint::FixedColumnCount)
            minCells = ceilDiv(n, fixedCount());
        else if (constraint == GridConstraint::FixedRowCount)
            minCells = fixedCount();
        else
            minCells = ceilDiv(n, fitting(0, transform().size().x));
        preferredCells = minCells;
    }
    float cell = axisValue(cellSize, axis), gap = axisValue(spacing, axis), pad = paddingOnAxis(axis);
    // No flexible size: a grid never asks for leftover space.
    return {pad + (cell + gap) * minCells - gap, pad + (cell + gap) * preferredCells - gap, -1};
}

GridLayoutGroup::CellCounts GridLayoutGroup::cellCounts(int n) const {
    CellCounts counts;
    if (constraint == GridConstraint::FixedColumnCount) {
        counts.columns = fixedCount();
        counts.rows = n > counts.columns ? ceilDiv(n, counts.columns) : 1;
    } else if (constraint == GridConstraint::FixedRowCount) {
        counts.rows = fixedCount();
        counts.columns = n > counts.rows ? ceilDiv(n, counts.rows) : 1;
    } else {
        Vec2 size = transform().size();
        counts.columns = fitting(0, size.x);
        counts.rows = fitting(1, size.y);
    }
    return counts;
}

void GridLayoutGroup::applyAxis(int axis) {
    auto children = layoutChildren();
    // Sizes first (the width pass), places once both sizes are known (the height pass).
    if (axis == 0) {
        for (Transform* child : children) {
            setChildAlongAxis(*child, 0, 0, cellSize.x);
            setChildAlongAxis(*child, 1, 0, cellSize.y);
        }
        return;
    }
    int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1.
    if (n == 0) return;
    CellCounts counts = cellCounts(n);
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perLine, usedX, usedY;
    if (startAxis == GridAxis::Horizontal) {
        perLine = counts.columns;
        // Trims the counts to the cells in use, so that alignment works on the real block: 5
        // children with room for 3 columns and 4 rows use 3 by 2.
        usedX = std::clamp(counts.columns, 1, n);
        usedY = std::clamp(counts.rows, 1, ceilDiv(n, perLine));
    } else {
        perLine = counts.rows;
        usedY = std::clamp(counts.rows, 1, n);
        usedX = std::clamp(counts.columns, 1, ceilDiv(n, perLine));
    }
    Vec2 required{usedX * cellSize.x + (usedX - 1) * spacing.x, usedY * cellSize.y + (usedY - 1) * spacing.y};
    Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Mirrors the column for a right-hand corner: with 3 columns used, child 3 moves from
        // column 0 to column 2.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        setChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        setChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace eng
