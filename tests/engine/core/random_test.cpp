/*
 * Checks the random source for exact range ends and for an even shuffle. The sampling tests seed
 * their source with a constant, so their outcome repeats from run to run. Float ranges must be
 * able to return both ends, integer ranges leave the upper one out, and a compile-time check keeps
 * float arguments away from the integer call.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace {

TEST(RandomTest, FloatRangeReachesBothEndsAndNothingOutside) {
    struct Case {
        float min, max;
    };
    for (const Case& c : {Case{0, 1}, Case{-2.5f, 7.25f}, Case{100, 100.5f}}) {
        eng::Random source(42);
        bool sawMin = false, sawMax = false;
        // Stops once both ends have been seen. The cap is large because one exact float value may
        // come up only rarely.
        for (int i = 0; i < 8'000'000 && !(sawMin && sawMax); ++i) {
            float v = source.rangeF(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            sawMin |= v == c.min;
            sawMax |= v == c.max;
        }
        EXPECT_TRUE(sawMin) << c.min << ".." << c.max;
        EXPECT_TRUE(sawMax) << c.min << ".." << c.max;
    }
    eng::Random source;
    EXPECT_EQ(source.rangeF(3, 3), 3);
    // Reversed bounds give back the first argument, not a value between 1 and 3.
    EXPECT_EQ(source.rangeF(3, 1), 3);
}

// Float bounds would silently truncate to integers through range(); they must take rangeF.
template <typename Bound>
concept IntegerRangeTakes = requires(eng::Random random, Bound bound) {
    random.range(bound, bound);
};
static_assert(!IntegerRangeTakes<float>);
static_assert(!IntegerRangeTakes<double>);
static_assert(IntegerRangeTakes<int>);

TEST(RandomTest, IntegerRangeLeavesOutTheUpperEnd) {
    eng::Random source(7);
    std::map<int, int> seen;
    for (int i = 0; i < 10000; ++i) ++seen[source.range(-1, 2)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, -1);
    EXPECT_EQ(seen.rbegin()->first, 1);
    EXPECT_EQ(source.range(5, 5), 5);
}

// Every order of n items comes up equally often: a chi-square bound at the 0.1% level.
TEST(RandomTest, ShuffleGivesEveryOrderEquallyOften) {
    struct Case {
        int items;
        double bound;  // chi-square, (n! - 1) degrees of freedom, p = 0.001
    };
    for (const Case& c : {Case{3, 20.52}, Case{4, 49.73}}) {
        eng::Random source(2024);
        std::map<std::vector<int>, int> counts;
        int orders = 1;
        for (int k = 2; k <= c.items; ++k) orders *= k;
        const int draws = 1000 * orders;
        for (int i = 0; i < draws; ++i) {
            // Each draw starts from the same sorted order. Shuffling the last result again could
            // hide a bias, since repeated uneven shuffles tend to even out.
            std::vector<int> items(c.items);
            std::iota(items.begin(), items.end(), 0);
            source.shuffle(items);
            ++counts[items];
        }
        // An order that never came up has no entry in the map and would be missing from the sum
        // below, so all 6 or 24 must be present first.
        ASSERT_EQ(static_cast<int>(counts.size()), orders);
        const double expected = static_cast<double>(draws) / orders;
        double chi = 0;
        for (const auto& [order, count] : counts) chi += (count - expected) * (count - expected) / expected;
        EXPECT_LT(chi, c.bound) << c.items << " items";
    }
}

}  // namespace
