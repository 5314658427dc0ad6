#pragma once
// What one group becomes: the target cell picked from the group's shape, the new value (x2, x4 or x8 for
// two, three or four pieces) and the slides of the other pieces into the target with their durations at
// 400 units a second, read from the pieces' positions. Lists of 1 or of 5 and more entries, and shapes no
// rule covers, merge nothing.
#include <optional>
#include <vector>

#include "numbermerge/rules/board.h"
#include "numbermerge/rules/geometry.h"

namespace merge {

struct GroupEntry {
    CellPos cell;
    Vec pos;  // local position of the piece's view
};

struct Slide {
    CellPos from;
    CellPos to;
    float duration = 0;
    float delay = 0;  // the second stage of a two-stage merge starts later
};

struct MergePlan {
    CellPos target;
    int value = 0;
    int pieces = 0;             // 2, 3 or 4
    std::vector<Slide> slides;  // in the order they start
    float compoundAt = 0;       // the pulse and the score tip
    float writeAt = 0;          // the new value on the target
    bool twoStage = false;
};

// fireIndex: the cell the last shot went into, or none (only a pair of two columns reads it).
std::optional<MergePlan> resolveGroup(std::vector<GroupEntry> list, int value,
                                      std::optional<CellPos> fireIndex);

}  // namespace merge
