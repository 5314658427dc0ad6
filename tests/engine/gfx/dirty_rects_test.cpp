// The patches a frame is painted again in: changes close together share one, changes far apart keep
// their own, never more than the cap, and every changed pixel lies in one of them.
#include "engine/gfx/dirty_rects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace eng::gfx_detail {
namespace {

// Adds changed rectangles to DirtyRects and checks the patches it answers with. A table of small
// layouts fixes how many patches each should give, and a random run checks the cap after each
// added change and the painted pixel count at the end of a round. Both rely on coversAll, which
// works out from the added bounds which pixels must be repainted and looks for each in the
// patches.
constexpr int kAreaW = 720;
constexpr int kAreaH = 1280;

// Right and bottom edges are exclusive: a patch at x 10 with width 5 holds pixels 10 to 14.
bool covers(const std::vector<PixelRect>& patches, int x, int y) {
    for (const PixelRect& r : patches)
        if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) return true;
    return false;
}

// Every pixel the bounds touch (and the pixel of margin around them) inside the area is in a patch; bounds
// that are not numbers touch everything.
::testing::AssertionResult coversAll(const DirtyRects& rects, const std::vector<PixelRect>& added) {
    for (PixelRect a : added) {
        // Comes before the check for broken numbers. A NaN size is not below zero, so it passes
        // this line and is widened to the whole area by the next.
        if (a.w < 0 || a.h < 0) continue;
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.w) || !std::isfinite(a.h))
            a = {0, 0, kAreaW, kAreaH};
        // Bounds from x 10.5 to 40.5 need pixels 9 to 41: rounded outwards to 10 and 41, then one
        // more on each side, with x1 exclusive at 42. Bounds wholly left of the area give an x1
        // below x0, so the loops ask for nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor(a.x)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(a.y)) - 1);
        const int x1 = std::min(kAreaW, static_cast<int>(std::ceil(a.right())) + 1);
        const int y1 = std::min(kAreaH, static_cast<int>(std::ceil(a.bottom())) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!covers(rects.rects(), x, y))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " in no patch";
    }
    for (const PixelRect& r : rects.rects())
        if (r.x < 0 || r.y < 0 || r.right() > kAreaW || r.bottom() > kAreaH || r.w <= 0 || r.h <= 0)
            return ::testing::AssertionFailure() << "a patch outside the area";
    return ::testing::AssertionSuccess();
}

// One row of the table: the changes in the order they are added and the number of patches
// expected. The name ends up in the test's name, so it is kept to letters and underscores.
struct PatchCase {
    std::string name;
    std::vector<PixelRect> added;
    size_t patches;
};

class Patches : public ::testing::TestWithParam<PatchCase> {};

TEST_P(Patches, GroupChangesByWhatPaintingThemCosts) {
    DirtyRects rects(kAreaW, kAreaH);
    for (const PixelRect& r : GetParam().added) rects.add(r);
    // The count and the coverage need each other: one patch over the whole area would cover
    // everything, and the right number of patches could still miss pixels.
    EXPECT_EQ(rects.rects().size(), GetParam().patches);
    EXPECT_TRUE(coversAll(rects, GetParam().added));
}

// Three tiles flying (old and new place each) from the board to the bar, and a clock in the top bar.
const std::vector<PixelRect> kFlights = {
    {120.5f, 400.25f, 88, 96}, {131.2f, 430.8f, 88, 96}, {400, 520, 88, 96},   {405.5f, 548.5f, 88, 96},
    {600, 300, 88, 96},        {590.5f, 333.1f, 88, 96}, {330.25f, 40, 60, 28}};

// Merging weighs extra pixels against extra patches. The small neighbours hold 100 pixels each and
// their common box 400, yet they share it. The bar and the column cross, but together hold 40000
// pixels against 921600 for a common box, so they stay apart. In the last case the third change
// fills the gap between the first two, 10 pixels from each, and all three must end as one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Patches,
    ::testing::Values(
        PatchCase{"nothing", {}, 0}, PatchCase{"one_change", {{10.5f, 20.5f, 30, 30}}, 1},
        PatchCase{"a_move_by_a_few_pixels_is_one_patch", {{100, 100, 60, 60}, {104, 103, 60, 60}}, 1},
        PatchCase{"changes_in_opposite_corners_stay_apart", {{5, 5, 40, 40}, {650, 1200, 40, 40}}, 2},
        PatchCase{"small_neighbours_share_a_patch", {{100, 100, 10, 10}, {130, 100, 10, 10}}, 1},
        PatchCase{"a_crossing_bar_and_column_stay_apart", {{0, 600, 720, 20}, {350, 0, 20, 1280}}, 2},
        PatchCase{"three_flights_and_a_clock", kFlights, 4},
        PatchCase{"outside_the_area_adds_nothing", {{-80, 20, 40, 40}, {100, 1300, 10, 10}}, 0},
        PatchCase{"negative_sizes_add_nothing", {{10, 10, -4, 5}, {10, 10, 4, -5}}, 0},
        PatchCase{"a_mesh_without_width_keeps_its_margin", {{10, 10, 0, 5}}, 1},
        PatchCase{"broken_bounds_take_the_whole_area", {{300, 300, 10, 10}, {std::nanf(""), 0, 10, 10}}, 1},
        PatchCase{"a_patch_grown_by_a_merge_takes_in_its_neighbour",
                  {{100, 100, 40, 40}, {200, 100, 40, 40}, {150, 100, 40, 40}},
                  1}),
    [](const auto& info) { return info.param.name; });

TEST(Patches, ManyScatteredChangesStayWithinTheCapAndCoverEverything) {
    std::mt19937 random(11);
    // Positions start at -20 and run up to the far edges, so some changes hang over the border or
    // miss the area.
    std::uniform_real_distribution<float> x(-20, kAreaW), y(-20, kAreaH), size(1, 90);
    for (int round = 0; round < 40; ++round) {
        DirtyRects rects(kAreaW, kAreaH, 6);
        std::vector<PixelRect> added;
        const int count = 1 + round;
        for (int i = 0; i < count; ++i) {
            added.push_back({x(random), y(random), size(random), size(random)});
            rects.add(added.back());
            // Checked after every add, since the cap has to hold while changes are still coming
            // in.
            ASSERT_LE(rects.rects().size(), 6u);
        }
        ASSERT_TRUE(coversAll(rects, added)) << "round " << round;
        long long area = 0;
        // A plain sum over the patches: a pixel lying in two of them counts twice.
        for (const PixelRect& r : rects.rects()) area += static_cast<long long>(r.w * r.h);
        EXPECT_EQ(rects.paintedPixels(), area);
    }
}

}  // namespace
}  // namespace eng::gfx_detail
