/*
 * Checks the positions and timings that kit::planFlight draws for two coin shapes. Spread puts
 * coins on evenly spaced rays around a point, and scatter puts them into distinct cells of a grid.
 * Both take their randomness from the source passed in, so fixed seeds make the runs repeatable,
 * and the last test makes sure the shared generator is left alone.
 */
#include "framework/kit/rules/flight_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// degreesApart is 360 divided by count: 15 coins give 24, 5 give 72.
struct SpreadCase {
    int count;
    float radiusMin, radiusMax;
    int degreesApart;
};

class SpreadPlan : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadPlan, PutsOneCoinOnEachRayWithinTheRadiiAndStaggersThem) {
    const SpreadCase c = GetParam();
    eng::Random source(3);
    const eng::Vec3 from{10, -20, 0};
    const auto moves =
        kit::planFlight(kit::FlightShape::spread(c.count, c.radiusMin, c.radiusMax), from, source);
    ASSERT_EQ(static_cast<int>(moves.size()), c.count);
    for (int i = 0; i < c.count; ++i) {
        const kit::CoinMove& move = moves[static_cast<std::size_t>(i)];
        EXPECT_EQ(move.start, from);
        const float dx = move.burst.x - from.x, dy = move.burst.y - from.y;
        const float r = std::hypot(dx, dy);
        EXPECT_GE(r, c.radiusMin - 0.01f);
        EXPECT_LE(r, c.radiusMax + 0.01f);
        float degrees = std::atan2(dy, dx) * 180 / 3.14159265f;
        // atan2 gives -180 to 180, so coin 10 of 15, at 240 degrees, arrives as -120 and is turned
        // back. The limit is -0.5 and not 0 so that rounding just below zero on coin 0 does not
        // become nearly 360.
        if (degrees < -0.5f) degrees += 360;
        EXPECT_NEAR(degrees, static_cast<float>(c.degreesApart * i), 0.05f) << "coin " << i;
        EXPECT_FLOAT_EQ(move.stagger, kit::kSpreadStaggerSeconds * static_cast<float>(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpreadPlan,
                         ::testing::Values(SpreadCase{15, 100, 200, 24}, SpreadCase{15, 120, 120, 24},
                                           SpreadCase{5, 50, 100, 72}, SpreadCase{1, 10, 10, 360}));

TEST(ScatterPlan, UsesTenToFourteenDistinctCellsAndStaysInsideEachCell) {
    // Sixty seeds are run so that all five sizes come up. Cells -2 to 1 on both axes make 16,
    // enough for 14 coins.
    std::set<std::size_t> counts;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        eng::Random source(seed);
        const eng::Vec3 from{100, 200, 0};
        const auto moves = kit::planFlight(kit::FlightShape::scatter(), from, source);
        counts.insert(moves.size());
        std::set<std::pair<int, int>> cells;
        for (const kit::CoinMove& move : moves) {
            // Jitter of -10..9 keeps a coin inside its cell once shifted by 10.
            const int cx = static_cast<int>(std::floor((move.start.x - from.x + 10) / kit::kScatterCell));
            const int cy = static_cast<int>(std::floor((move.start.y - from.y + 10) / kit::kScatterCell));
            EXPECT_GE(cx, -2);
            EXPECT_LE(cx, 1);
            EXPECT_GE(cy, -2);
            EXPECT_LE(cy, 1);
            cells.insert({cx, cy});
            EXPECT_GE(move.rise, 20);
            EXPECT_LE(move.rise, 40);
            EXPECT_GE(move.popDelay, 0);
            EXPECT_LE(move.popDelay, kit::kScatterPopWindowSeconds);
        }
        EXPECT_EQ(cells.size(), moves.size()) << "no two coins share a cell, seed " << seed;
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{10, 11, 12, 13, 14}));
}

TEST(FlightPlans, DrawOnlyFromTheSourceTheyAreGiven) {
    eng::random().seed(42);
    // The first draw of a fresh generator with the same seed. Had planning taken a value from the
    // shared one, its next draw would be a later one in the sequence.
    const int expected = eng::Random(42).range(0, 1 << 30);
    for (auto shape : {kit::FlightShape::spread(15, 100, 200), kit::FlightShape::scatter()})
        kit::planFlight(shape, {}, kit::cosmeticRandom());
    EXPECT_EQ(eng::random().range(0, 1 << 30), expected);
}

}  // namespace
