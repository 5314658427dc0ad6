#include "tilematch/rules/bar.h"

#include <gtest/gtest.h>

#include <string>

namespace zapi {
namespace {

constexpr int X = 0, Y = 1;

// Builds a bar from kinds written as letters (all landed), e.g. "XXY".
CollectionBar landedBar(const std::string& kinds) {
    CollectionBar bar;
    for (char c : kinds) {
        const auto added = bar.add(c - 'A');
        bar.fresh();
        bar.land(added.index);
        bar.dropEliminated();
    }
    return bar;
}

std::string kindsOf(const CollectionBar& bar) {
    std::string s;
    for (const auto& e : bar.entries()) s += static_cast<char>('A' + e.kind);
    return s;
}

TEST(CollectionBar, ATileGoesBehindTheLastOfItsKind) {
    struct Case {
        const char* bar;
        char tap;
        int index;
        const char* after;
    };
    for (const Case& c : {Case{"", 'X', 0, "X"}, Case{"XY", 'X', 1, "XXY"}, Case{"XXY", 'Y', 3, "XXYY"},
                          Case{"XYZ", 'W', 3, "XYZW"}, Case{"YXZ", 'X', 2, "YXXZ"}}) {
        auto bar = landedBar(c.bar);
        EXPECT_EQ(bar.add(c.tap - 'A').index, c.index) << c.bar << " + " << c.tap;
        EXPECT_EQ(kindsOf(bar), c.after);
    }
}

TEST(CollectionBar, TheThirdOfAKindMarksThePendingTripleAndVanishesOnlyWhenAllThreeLanded) {
    auto bar = landedBar("AAB");  // A A B, all landed
    const auto added = bar.add(0);
    EXPECT_EQ(added.index, 2);
    const auto slots = bar.fresh();
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3}));  // the call that completes a triple still places it
    EXPECT_TRUE(bar.entries()[2].willEliminate);
    EXPECT_FALSE(bar.entries()[3].willEliminate);
    const auto landing = bar.land(2);
    EXPECT_EQ(landing.triples, 1);
    EXPECT_EQ(landing.removed, (std::vector<int>{0, 1, 2}));
    bar.dropEliminated();
    EXPECT_EQ(kindsOf(bar), "B");
    EXPECT_EQ(bar.fresh(), (std::vector<int>{0}));
}

TEST(CollectionBar, ATripleInFlightRemovesNothingAndPendingTilesGetNoSlot) {
    CollectionBar bar;
    bar.add(X);
    bar.fresh();
    bar.add(X);
    bar.fresh();
    const auto third = bar.add(X);
    bar.fresh();
    bar.add(Y);
    EXPECT_EQ(bar.fresh(), (std::vector<int>{-1, -1, -1, 0}));  // Y slides to slot 0 around the pending X
    EXPECT_EQ(bar.land(0).triples, 0);
    EXPECT_EQ(bar.land(1).triples, 0);
    EXPECT_EQ(bar.land(third.index).triples, 1);
}

TEST(CollectionBar, AFourthOfAKindGoesToTheEndAndStays) {
    CollectionBar bar;
    for (int i = 0; i < 3; ++i) bar.add(X), bar.fresh();
    EXPECT_EQ(bar.add(X).index, 3);
    bar.fresh();
    for (int i = 0; i < 4; ++i) bar.land(i);
    bar.dropEliminated();
    EXPECT_EQ(bar.size(), 1);
}

TEST(CollectionBar, ASeventhTileThatCompletesNothingLosesOnceItLands) {
    auto bar = landedBar("ABCDEF");
    const auto added = bar.add('G' - 'A');
    EXPECT_TRUE(added.loses);
    EXPECT_FALSE(bar.canMove());
    bar.fresh();
    EXPECT_TRUE(bar.land(added.index).lost);
}

TEST(CollectionBar, ASeventhTileThatCompletesATripleOrBesidePendingOnesDoesNotLose) {
    auto pair = landedBar("AABCDE");
    EXPECT_FALSE(pair.add(0).loses);

    CollectionBar pending;  // three pending X and three others; a new kind leaves only three open
    for (int i = 0; i < 3; ++i) pending.add(X), pending.fresh();
    for (int kind : {2, 3, 4}) pending.add(kind), pending.fresh();
    EXPECT_FALSE(pending.add(5).loses);
}

// A bar tapped faster than its tiles fly: every tile added and laid out, none landed yet.
CollectionBar flyingBar(const std::string& kinds) {
    CollectionBar bar;
    for (char c : kinds) bar.add(c - 'A'), bar.fresh();
    return bar;
}

TEST(CollectionBar, ASettledTripleStillFlyingInHoldsNoSlotForTheNextTap) {
    struct Case {
        const char* bar;  // all still flying
        int open;
        bool takes;
    };
    for (const Case& c : {Case{"XXXBCDE", 4, true}, Case{"BXCXDXE", 4, true}, Case{"XXXBCDEF", 5, true},
                          Case{"XXXYYYBCDEFG", 6, true}, Case{"BCDEFG", 6, true}}) {
        const auto bar = flyingBar(c.bar);
        EXPECT_EQ(bar.openCount(), c.open) << c.bar;
        EXPECT_EQ(bar.takesTile(), c.takes) << c.bar;
        EXPECT_TRUE(bar.canMove()) << c.bar;
    }
    auto full = flyingBar("BCDEFG");
    EXPECT_TRUE(full.add('H' - 'A').loses);
    EXPECT_FALSE(full.takesTile());
}

TEST(CollectionBar, ASeventhTileBesideASettledTripleLosesAndTheLossStandsWhenTheTripleVanishes) {
    for (const char* kinds : {"XXXBCDEFGH", "XXXBCDEFGX", "XXXXBCDEFX"}) {
        auto bar = flyingBar(std::string(kinds).substr(0, std::string(kinds).size() - 1));
        const auto added = bar.add(kinds[std::string(kinds).size() - 1] - 'A');
        EXPECT_TRUE(added.loses) << kinds;
        bar.fresh();
        // Everything lands in bar order: the triple goes first, the loss follows once the bar is settled.
        bool lost = false;
        for (int i = 0; i < bar.size(); ++i) lost = bar.land(i).lost || lost;
        bar.dropEliminated();
        EXPECT_FALSE(bar.canMove()) << kinds;
        EXPECT_EQ(bar.size(), 7) << kinds;
        bar.fresh();
        EXPECT_TRUE(lost || bar.land(0).lost) << kinds;
    }
}

TEST(CollectionBar, ATileTakenOutOfASettledTripleUnsettlesTheOtherTwo) {
    auto bar = flyingBar("BXXX");
    ASSERT_TRUE(bar.entries()[3].willEliminate);
    bar.remove(3);
    for (const auto& e : bar.entries()) EXPECT_FALSE(e.willEliminate);
    EXPECT_EQ(bar.openCount(), 3);
    EXPECT_EQ(bar.fresh(), (std::vector<int>{0, 1, 2}));  // the two X take slots again
    // A new third settles them again and the three vanish once landed.
    bar.add('X' - 'A');
    bar.fresh();
    for (int i = 0; i < bar.size(); ++i) bar.land(i);
    bar.dropEliminated();
    EXPECT_EQ(kindsOf(bar), "B");
}

TEST(CollectionBar, LastLiveSkipsTilesBeingRemoved) {
    CollectionBar bar;
    EXPECT_EQ(bar.lastLive(), -1);
    bar.add(Y), bar.fresh(), bar.land(0);
    for (int i = 0; i < 3; ++i) bar.add(X), bar.fresh();
    for (int i = 1; i < 4; ++i) bar.land(i);  // the X triple is now being removed
    EXPECT_EQ(bar.liveCount(), 1);
    EXPECT_EQ(bar.lastLive(), 0);
}

}  // namespace
}  // namespace zapi
