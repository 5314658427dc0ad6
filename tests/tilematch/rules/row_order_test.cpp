#include "tilematch/rules/row_order.h"

#include <gtest/gtest.h>

namespace zapi {
namespace {

TEST(TileRowOrder, HigherRowsFirstThenLeftToRightWithTiesInInputOrder) {
    struct Case {
        const char* name;
        std::vector<LocalPoint> points;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"rows by the whole part of y", {{0, 10.7f}, {-5, 10.2f}, {0, -3.5f}}, {1, 0, 2}},
        // -0.5 and 0.5 both fall in row 0 (towards zero); x -0.9 and 0.9 both in column 0: input order.
        {"parts towards zero tie", {{0.9f, 0.5f}, {-0.9f, -0.5f}, {3, 0}}, {0, 1, 2}},
        {"a lower row after a higher one whatever x", {{-100, -50}, {100, 50}, {0, 50}}, {2, 1, 0}},
        {"equal points keep their order", {{4, 4}, {4, 4}, {4, 4}}, {0, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(rowOrder(c.points), c.order) << c.name;
}

}  // namespace
}  // namespace zapi
