/*
 * Checks that award amounts are summed per kind in order of first appearance, and that doubling
 * returns a new summary whose amounts stop at INT_MAX: INT_MAX - 1 doubled gives INT_MAX and does
 * not wrap.
 */
#include "framework/kit/rules/award_summary.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(AwardSummary, OneLinePerKindInFirstOrderAndNothingForEmptyAmounts) {
    kit::AwardSummary summary;
    summary.add("coin", 100);
    summary.add("rotateCube", 1);
    summary.add("coin", 50);
    summary.add("pliers", 0);
    summary.add("magnet", -2);
    EXPECT_EQ(summary.lines(), (std::vector<kit::AwardLine>{{"coin", 150}, {"rotateCube", 1}}));
    // A kind without a line reads as 0.
    EXPECT_EQ(summary.amountOf("pliers"), 0);
}

TEST(AwardSummary, DoubledPaysEachLineOnceMoreWithoutOverflow) {
    kit::AwardSummary summary;
    summary.add("coin", 24);
    summary.add("singleCube", INT_MAX - 1);
    const kit::AwardSummary twice = summary.doubled();
    EXPECT_EQ(twice.amountOf("coin"), 48);
    EXPECT_EQ(twice.amountOf("singleCube"), INT_MAX);
    EXPECT_EQ(summary.amountOf("coin"), 24) << "the summary itself keeps its amounts";
}

}  // namespace
