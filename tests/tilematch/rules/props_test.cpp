#include "tilematch/rules/props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tile_fixture.h"
#include "tilematch/rules/cover.h"

namespace zapi {
namespace {

// A bar written as letters, one per tile: upper case a tile at rest, lower case a member of the pending
// triple, '*' a tile being removed (kind Z). E.g. "AAb" is two A at rest and one B in a triple.
std::vector<BarEntry> barOf(const std::string& text) {
    std::vector<BarEntry> bar;
    for (char c : text) {
        BarEntry e;
        e.arrived = true;
        if (c == '*') {
            e.kind = 'Z' - 'A';
            e.willEliminate = e.eliminating = true;
        } else if (c >= 'a' && c <= 'z') {
            e.kind = c - 'a';
            e.willEliminate = true;
        } else {
            e.kind = c - 'A';
        }
        bar.push_back(e);
    }
    return bar;
}

// Board kinds written as letters, '.' for a tile that is not on the board.
std::vector<int> boardOf(const std::string& text) {
    std::vector<int> kinds;
    for (char c : text) kinds.push_back(c == '.' ? -1 : c - 'A');
    return kinds;
}

CollectionBar landedBar(const std::string& kinds) {
    CollectionBar bar;
    for (char c : kinds) {
        const auto added = bar.add(c - 'A');
        bar.fresh();
        bar.land(added.index);
    }
    return bar;
}

TEST(Undo, TakesBackTheRightmostTileThatIsNotBeingRemoved) {
    struct Case {
        const char* taps;
        int target;
    };
    // "ABA" lands as A A B: the rightmost live tile is B at 2, though A was tapped last.
    for (const Case& c : {Case{"", -1}, Case{"A", 0}, Case{"ABA", 2}, Case{"BAAA", 0}, Case{"AAA", -1}}) {
        EXPECT_EQ(undoTarget(landedBar(c.taps)), c.target) << c.taps;
    }
}

TEST(Undo, ATripleStillFadingOnTheRightIsPassedOver) {
    auto bar = landedBar("BC");
    for (int i = 0; i < 3; ++i) {
        const auto added = bar.add(0);
        bar.fresh();
        bar.land(added.index);
    }
    // B C A A A, the A triple being removed: the undo takes C.
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(undoTarget(bar), 1);
}

TEST(Hint, FetchesWhatTheFirstFittingCandidateLacksInBoardOrder) {
    struct Case {
        const char* bar;
        const char* board;
        int candidate;
        char kind;
        std::vector<int> tiles;
    };
    const Case cases[] = {
        // empty bar: a whole triple of the first board tile's kind, lowest layers first
        {"", "BACBB.B", -1, 'B', {0, 3, 4}},
        // a pair at the front: its third
        {"AAB", "BCAAA", 0, 'A', {2}},
        // a single at the front: two more of it
        {"AB", "ABCA", 0, 'A', {0, 3}},
        // six tiles, the first of a single kind needs two: the next candidate, B of a pair, fits
        {"ACDEBB", "BAA", 4, 'B', {0}},
        // the pending triple's tiles give no kind: a whole triple from the board
        {"aaa", "CC.C", -1, 'C', {0, 1, 3}},
        // the front kind's tiles are all on their way back: the next candidate
        {"AB", "..BB", 1, 'B', {2, 3}},
    };
    for (const Case& c : cases) {
        const auto plan = planHint(barOf(c.bar), boardOf(c.board));
        SCOPED_TRACE(std::string(c.bar) + " / " + c.board);
        EXPECT_EQ(plan.refusal, HintRefusal::None);
        EXPECT_EQ(plan.candidate, c.candidate);
        EXPECT_EQ(plan.kind, c.kind - 'A');
        EXPECT_EQ(plan.tiles, c.tiles);
    }
}

TEST(Hint, IsRefusedAtAFullBarAndWhenNoCandidateFits) {
    struct Case {
        const char* bar;
        const char* board;
        HintRefusal refusal;
    };
    for (const Case& c :
         {Case{"ABCDEFG", "ABCDEFG", HintRefusal::BarFull},
          Case{"aaaBCDE", "BCDE", HintRefusal::BarFull},  // the cleared ones count
          Case{"ABCDEF", "ABCDEFABCDEF", HintRefusal::NoWay}, Case{"AB", "....", HintRefusal::NoWay}}) {
        const auto plan = planHint(barOf(c.bar), boardOf(c.board));
        EXPECT_EQ(plan.refusal, c.refusal) << c.bar;
        EXPECT_TRUE(plan.tiles.empty()) << c.bar;
    }
}

TEST(Shuffle, RedealsTheBoardFacesAndKeepsPositionsAndCoverage) {
    // Two layers: the upper tile covers the two lower ones; tile 3 lies apart and free.
    const std::vector<BoardTile> tiles{testing::tileAt(0, 0, 0), testing::tileAt(0, 60, 0),
                                       testing::tileAt(1, 30, 0), testing::tileAt(0, 400, 0),
                                       testing::tileAt(1, 800, 0)};
    const CoverGraph graph(tiles);
    std::vector<uint8_t> onBoard{1, 1, 1, 1, 0};  // tile 4 sits in the bar
    std::vector<int> faces{1, 2, 3, 4, 9};
    std::vector<bool> freeBefore;
    for (int i = 0; i < 5; ++i) freeBefore.push_back(graph.isFree(i, onBoard));

    DealRandom random(7);
    bool changed = false;
    for (int round = 0; round < 20; ++round) {
        auto after = faces;
        shuffleBoardFaces(after, onBoard, [&](int n) { return random.below(n); });
        EXPECT_EQ(after[4], 9);  // the bar keeps its face
        auto a = std::vector<int>(after.begin(), after.begin() + 4);
        std::sort(a.begin(), a.end());
        EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
        changed = changed || after != faces;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(graph.isFree(i, onBoard), freeBefore[i]);
    }
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace zapi
