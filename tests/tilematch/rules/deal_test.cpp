/*
 * Checks how a deal is made up: the number of tiles per kind, the faces a seed produces, and the
 * exact swaps of the shuffle when its picks are scripted.
 */
#include "tilematch/rules/deal.h"

#include <gtest/gtest.h>

#include <map>

namespace zapi {
namespace {

TEST(TileDeal, EveryKindGetsEqualTriplesAndTheFirstKindsTheLeftOvers) {
    struct Case {
        int tiles, kinds;
        std::vector<int> counts;
    };
    // 30 tiles make 10 triples: each of 4 kinds gets 2, and the 2 left over go to the first two
    // kinds, hence 9, 9, 6, 6.
    for (const Case& c : {Case{30, 4, {9, 9, 6, 6}}, Case{9, 5, {3, 3, 3, 0, 0}}, Case{18, 3, {6, 6, 6}},
                          Case{150, 14, {12, 12, 12, 12, 12, 12, 12, 12, 9, 9, 9, 9, 9, 9}}, Case{3, 1, {3}}})
        EXPECT_EQ(dealCounts(c.tiles, c.kinds), c.counts) << c.tiles << " tiles, " << c.kinds << " kinds";
}

TEST(TileDeal, ADealGivesEveryTileAFaceInTriplesFromTheShuffledPictures) {
    const auto faces = dealFaces(30, 4, 14, 77);
    ASSERT_EQ(faces.size(), 30u);
    std::map<int, int> count;
    for (int f : faces) {
        EXPECT_GE(f, 0);
        EXPECT_LT(f, 14);
        ++count[f];
    }
    EXPECT_EQ(count.size(), 4u);
    for (auto [face, n] : count) EXPECT_EQ(n % 3, 0) << face;
    EXPECT_EQ(dealFaces(30, 4, 14, 77), faces);
    EXPECT_NE(dealFaces(30, 4, 14, 78), faces);
}

TEST(TileDeal, TheGamesShuffleSwapsEachElementWithAnyIndex) {
    std::vector<int> items{0, 1, 2, 3};
    std::vector<int> picks{3, 3, 0, 1};  // i=0<->3, i=1<->3, i=2<->0, i=3<->1
    size_t next = 0;
    randomList(items, [&](int n) {
        // The bound is the full size at each step, so a pick may point back at an element already
        // swapped. The list runs 3120, 3021, 2031, 2130.
        EXPECT_EQ(n, 4);
        return picks[next++];
    });
    EXPECT_EQ(items, (std::vector<int>{2, 1, 3, 0}));
}

}  // namespace
}  // namespace zapi
