/*
 * Checks how one group of equal cells becomes a merge plan: the target cell, the new value, and
 * the slides with their timing. The first test sends whole boards through a pass, so that
 * detection decides the order in which cells are listed. The later tests hand lists straight to
 * the resolver, because the order of the list and the column of the shot can change the target or
 * prevent the merge.
 */
#include "numbermerge/rules/resolution.h"

#include <gtest/gtest.h>

#include "numbermerge/rules/chain.h"
#include "tests/numbermerge/rules/board_rows.h"

namespace {

using merge::CellPos;

const merge::BoardGeometry kGeometry;
// Slide times are distance over a speed of 400. One column is 112 / 400 = 0.28 and one row about
// 109.29 / 400 = 0.273, so a sideways slide takes slightly longer.
const float H = (102.0f + 10) / 400;      // one column
const float V = (695.0f / 7 + 10) / 400;  // one row

struct ShapeCase {
    const char* shape;
    std::vector<std::string> rows;
    // The merged value doubles once for each cell beyond the first: two 4s give 8, three 2s give 8
    // and four 2s give 16.
    int value;
    CellPos target;
    // Lies at 0.4 of the longest slide, ahead of the write, which comes 0.01 after that slide
    // ends: for a sideways pair 0.112 and 0.29. The last two shapes count from 0 instead, although
    // one of their slides takes a full column.
    float compoundAt;
    float writeAt;
    std::vector<float> slideDurations;  // in start order
};

// The shapes a group standing alone reaches the resolution as, from its topmost then leftmost cell.
TEST(MergeShapeTest, EveryShapeMergesIntoItsTargetWithItsSlideTimes) {
    // Three in an L meet at the corner. With four cells, a row with one below its left end meets
    // at that corner, but a stack with one right of its top meets in the middle of the stack, so
    // one shape is not simply the other turned.
    const ShapeCase cases[] = {
        {"two side by side", {"4 4"}, 8, {0, 1}, 0.4f * H, H + 0.01f, {H}},
        {"two stacked", {"4", "4"}, 8, {0, 0}, 0.4f * V, V + 0.01f, {V}},
        {"three in a row", {"2 2 2"}, 8, {0, 1}, 0.4f * H, H + 0.01f, {H, H}},
        {"three stacked", {"2", "2", "2"}, 8, {1, 0}, 0.4f * V, V + 0.01f, {V, 0}},
        {"L: corner top left",
         {"2 2", "2 ."},
         8,
         {0, 0},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H}},
        {"L: corner top right",
         {"2 2", ". 2"},
         8,
         {0, 1},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H}},
        {"L: corner bottom left",
         {"2 .", "2 2"},
         8,
         {1, 0},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H}},
        {"L: corner bottom right",
         {". 2", "2 2"},
         8,
         {1, 1},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H}},
        {"row with one below the middle",
         {"2 2 2", ". 2 ."},
         16,
         {0, 1},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H, H}},
        {"row with one below the left end",
         {"2 2 2", "2 . ."},
         16,
         {0, 0},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H, H}},
        {"one above the middle of a row",
         {". 2 .", "2 2 2"},
         16,
         {1, 1},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, H, H}},
        {"stack with one beside the middle",
         {"2 .", "2 2", "2 ."},
         16,
         {1, 0},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, V, H}},
        {"stack with one right of the top",
         {"2 2", "2 .", "2 ."},
         16,
         {1, 0},
         0.4f * std::max(H, V),
         std::max(H, V) + 0.01f,
         {V, V, H}},
        {"two on top, one column right of two below", {". 2 2", "2 2 ."}, 16, {0, 1}, 0, 0.01f, {0, H, 0}},
        {"square of four", {"2 2", "2 2"}, 16, {0, 0}, 0, 0.01f, {0, H, 0}},
    };
    for (const ShapeCase& c : cases) {
        merge::Board board = boardFromRows(c.rows);
        merge::PassResult pass = merge::runPass(board, std::nullopt, std::nullopt, kGeometry);
        // The loop reads the first plan, so exactly one merge must exist before it goes on.
        ASSERT_EQ(pass.merges.size(), 1u) << c.shape;
        const merge::MergePlan& plan = pass.merges.front();
        EXPECT_EQ(plan.value, c.value) << c.shape;
        EXPECT_EQ(plan.target, c.target) << c.shape;
        EXPECT_NEAR(plan.compoundAt, c.compoundAt, 1e-4) << c.shape;
        EXPECT_NEAR(plan.writeAt, c.writeAt, 1e-4) << c.shape;
        ASSERT_EQ(plan.slides.size(), c.slideDurations.size()) << c.shape;
        for (size_t i = 0; i < plan.slides.size(); ++i) {
            EXPECT_NEAR(plan.slides[i].duration, c.slideDurations[i], 1e-4) << c.shape << " slide " << i;
            // In a two-stage plan a slide may end at another cell on the way. The last slide has
            // to reach the target in both kinds.
            if (!plan.twoStage) {
                EXPECT_EQ(plan.slides[i].to, c.target) << c.shape << " slide " << i;
            }
        }
        EXPECT_EQ(plan.slides.back().to, c.target) << c.shape;
    }
}

// The cells keep the order in which they are given, since the resolver depends on it. Each is
// paired with its centre, which the slide distances are measured from.
std::vector<merge::GroupEntry> entries(std::initializer_list<CellPos> cells) {
    std::vector<merge::GroupEntry> list;
    for (CellPos cell : cells) list.push_back({cell, kGeometry.cellPos(cell.row, cell.col)});
    return list;
}

TEST(MergeResolutionTest, AVerticalPairMergesUpwardInEitherOrder) {
    for (auto list : {entries({{3, 1}, {4, 1}}), entries({{4, 1}, {3, 1}})}) {
        // The shot landed on the lower cell, yet the upper one is the target: the landing cell
        // does not decide a vertical pair.
        auto plan = merge::resolveGroup(list, 4, CellPos{4, 1});
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->target, (CellPos{3, 1}));
        EXPECT_EQ(plan->value, 8);
    }
}

TEST(MergeResolutionTest, ASidewaysPairMergesIntoTheLeftOneOnlyWhenTheShotWentIntoItsColumn) {
    const auto list = entries({{2, 1}, {2, 2}});
    // Only the column of the shot counts: {6, 1} picks the left cell although its row is 6. No
    // shot, {-1, -1} or a shot into another column all pick the right cell.
    const std::pair<std::optional<CellPos>, CellPos> cases[] = {{std::nullopt, {2, 2}},
                                                                {CellPos{-1, -1}, {2, 2}},
                                                                {CellPos{2, 3}, {2, 2}},
                                                                {CellPos{2, 1}, {2, 1}},
                                                                {CellPos{6, 1}, {2, 1}}};
    for (const auto& [fire, target] : cases) {
        auto plan = merge::resolveGroup(list, 2, fire);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->target, target);
    }
}

TEST(MergeResolutionTest, ARowOfThreeListedAnyWayMergesIntoItsMiddle) {
    for (auto list : {entries({{0, 0}, {0, 1}, {0, 2}}), entries({{0, 1}, {0, 2}, {0, 0}}),
                      entries({{0, 2}, {0, 0}, {0, 1}})}) {
        auto plan = merge::resolveGroup(list, 2, std::nullopt);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->target, (CellPos{0, 1}));
    }
}

TEST(MergeResolutionTest, FourInOneRowMergeIntoTheAverageColumnWithTheFirstArrivingAtOnce) {
    auto plan = merge::resolveGroup(entries({{0, 0}, {0, 1}, {0, 2}, {0, 3}}), 2, std::nullopt);
    ASSERT_TRUE(plan);
    // The columns average (0 + 1 + 2 + 3) / 4 = 1.5, which rounds up to 2.
    EXPECT_EQ(plan->target, (CellPos{0, 2}));
    EXPECT_EQ(plan->slides.front().from, (CellPos{0, 0}));
    EXPECT_FLOAT_EQ(plan->slides.front().duration, 0);
    // Columns 0, 1, 3 and 4 average 2, where the group has no cell, so there is no merge.
    EXPECT_FALSE(merge::resolveGroup(entries({{0, 0}, {0, 1}, {0, 3}, {0, 4}}), 2, std::nullopt));
}

TEST(MergeResolutionTest, AStackWithASideCellMergesOnlyWhenTheTopIsListedFirst) {
    // Both lists hold the same four cells. Starting with the top of the stack gives a plan,
    // starting with the side cell gives none, so sorting or reordering a list before this call
    // would change results.
    EXPECT_TRUE(merge::resolveGroup(entries({{0, 1}, {0, 2}, {1, 1}, {2, 1}}), 2, std::nullopt));
    EXPECT_FALSE(merge::resolveGroup(entries({{0, 2}, {0, 1}, {1, 1}, {2, 1}}), 2, std::nullopt));
}

TEST(MergeResolutionTest, ListsOfOneOrOfFiveAndMoreAndUnknownShapesMergeNothing) {
    EXPECT_FALSE(merge::resolveGroup(entries({{0, 0}}), 2, std::nullopt));
    // These five cells form a plus. The two lists after it have three cells each but do not
    // connect: one is a diagonal, the other has a gap in its row.
    EXPECT_FALSE(merge::resolveGroup(entries({{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}}), 2, std::nullopt));
    EXPECT_FALSE(merge::resolveGroup(entries({{0, 0}, {1, 1}, {2, 2}}), 2, std::nullopt));
    EXPECT_FALSE(merge::resolveGroup(entries({{0, 0}, {0, 3}, {0, 4}}), 2, std::nullopt));
}

}  // namespace
