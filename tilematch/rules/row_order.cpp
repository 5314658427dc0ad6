/*
 * Sorts indices rather than the points themselves, comparing coordinates cut to whole numbers: y
 * 10.9 and y 10.2 share a row, and x then decides between them.
 */
#include "tilematch/rules/row_order.h"

#include <algorithm>
#include <numeric>

namespace zapi {

std::vector<int> rowOrder(const std::vector<LocalPoint>& points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    auto row = [&](int i) { return static_cast<int>(points[i].y); };
    auto column = [&](int i) { return static_cast<int>(points[i].x); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (row(a) != row(b)) return row(a) > row(b);
        return column(a) < column(b);
    });
    return order;
}

}  // namespace zapi
