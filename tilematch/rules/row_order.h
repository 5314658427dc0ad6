#pragma once
// Drawing order of tiles by rows, so that lower rows draw over upper ones: rows are the whole part (towards
// zero) of y, taken from the highest row down; inside a row, left to right by the whole part of x.
#include <vector>

namespace zapi {

struct LocalPoint {
    float x = 0;
    float y = 0;
};

// The items' indices in drawing order (the first gets sibling index 0). Ties keep their input order.
std::vector<int> rowOrder(const std::vector<LocalPoint>& points);

}  // namespace zapi
