// The home map's numbers: which levels a page's nodes show (from level 1, past the last authored level and
// far along the endless map), the window of pages kept around a page, and how a node looks for the stored
// progress, the newest level and the boss list.
#include "bubble/rules/level_map.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/log_capture.h"

namespace {

using namespace bubble;

// With six nodes a page, the level is page * 6 + slot + 1, so page 359, slot 5 gives 2154 + 5 + 1
// = 2160. The way back is (level - 1) / 6, and 2159 / 6 is 359 again. Each case checks both
// directions, because the map would open on the wrong page if they disagreed.
TEST(BubbleLevelMap, NodesShowTheirLevelsOnEveryPageAndTheLevelsFindTheirPage) {
    const MapLayout layout;
    struct Case {
        int page, slot, level;
    } cases[] = {
        {0, 0, 1},        {0, 5, 6}, {1, 0, 7}, {359, 5, 2160},  // the last authored level closes its page
        {360, 0, 2161},                                          // the map goes on past it with the numbers
        {700, 3, 4204},                                          // far along
        {1999, 5, 12000},                                        // the map's last node
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapLevelAt(c.page, c.slot, layout), c.level) << c.level;
        EXPECT_EQ(mapPageOf(c.level, layout), c.page) << c.level;
    }
    // Levels below 1 have no node and fall back to the first page instead of giving a negative
    // one.
    EXPECT_EQ(mapPageOf(0, layout), 0);
    EXPECT_EQ(mapPageOf(-5, layout), 0);
}

// The window starts one page below the given page and is then held between 0 and pages - window,
// here 2000 - 4 = 1996. Page 700 starts at 699, page 0 cannot go below 0, and page 1999 would
// start at 1998 but is pulled back to 1996.
TEST(BubbleLevelMap, TheWindowHoldsThePageWithOneBelowItAndStaysInsideTheMap) {
    const MapLayout layout{.perPage = 6, .pages = 2000, .window = 4};
    struct Case {
        int page, first;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {700, 699}, {1996, 1995}, {1997, 1996}, {1999, 1996}};
    for (const auto& c : cases) {
        int first = mapWindowStart(c.page, layout);
        EXPECT_EQ(first, c.first) << c.page;
        // These two bounds hold for each case whatever the table says: the page asked for must lie
        // inside its own window, even after clamping.
        EXPECT_LE(first, c.page);
        EXPECT_GT(first + layout.window, c.page);
    }
}

TEST(BubbleLevelMap, ANodeLooksLockedOpenOrNewestWithItsStarsAndTheBossLogo) {
    // Each record holds the stars and then the unlocked flag. Level 4 has 2 stars but is not
    // unlocked, so its look must show 0 stars.
    UnlockLVInfo progress{{1, {3, true}}, {2, {1, true}}, {3, {0, true}}, {4, {2, false}}, {51, {2, true}}};
    std::set<int> bosses{20, 51};
    // The callback is given the number of the level data, which past the last authored level is
    // not the map level. 2161 is not in the set, yet its node must carry the boss logo.
    auto isBoss = [&](int data) { return bosses.count(data) > 0; };
    struct Case {
        const char* name;
        int level;
        int newest;
        NodeLook look;
    } cases[] = {
        {"won with three stars", 1, 3, {1, NodeState::Open, 3, false}},
        {"won with one star", 2, 3, {2, NodeState::Open, 1, false}},
        {"the newest level", 3, 3, {3, NodeState::Newest, 0, false}},
        {"the newest keeps its stars", 2, 2, {2, NodeState::Newest, 1, false}},
        {"a record that is not unlocked is locked, its stars unshown",
         4,
         3,
         {4, NodeState::Locked, 0, false}},
        {"beyond the progress", 9, 3, {9, NodeState::Locked, 0, false}},
        {"a locked boss level", 20, 3, {20, NodeState::Locked, 0, true}},
        {"an open boss level", 51, 3, {51, NodeState::Open, 2, true}},
        {"past the last authored level the boss list is read for the level behind it",
         2161,
         3,
         {2161, NodeState::Locked, 0, true}},
        {"the newest level with no record of its own", 7, 7, {7, NodeState::Newest, 0, false}},
    };
    for (const auto& c : cases) {
        NodeLook look = mapNodeLook(c.level, progress, c.newest, isBoss);
        EXPECT_EQ(look, c.look) << c.name;
        // Open and newest nodes can be tapped, locked ones cannot, and the boss logo has no say in
        // it.
        EXPECT_EQ(look.tappable(), c.look.state != NodeState::Locked) << c.name;
    }
    EXPECT_STREQ(mapNodeOutline(NodeState::Newest), "#401382");
    EXPECT_STREQ(mapNodeOutline(NodeState::Open), "#123D8C");
    EXPECT_STREQ(mapNodeOutline(NodeState::Locked), "#555556");
}

// An unreadable value gives level 1, the same result as a stored "1", so the log line is what
// tells the two apart. The whole text has to be a number: "12x" is refused, not read as 12.
TEST(BubbleLevelMap, AStoredNewestLevelThatDoesNotReadIsLevelOneWithALogLine) {
    struct Case {
        const char* text;
        int level;
        bool logged;
    } cases[] = {{"1", 1, false}, {"2161", 2161, false}, {"", 1, true},   {"abc", 1, true},
                 {"0", 1, true},  {"-3", 1, true},       {"12x", 1, true}};
    for (const auto& c : cases) {
        eng::test::LogCapture log;
        EXPECT_EQ(parseNewestLV(c.text), c.level) << c.text;
        EXPECT_EQ(log.contains("newest level"), c.logged) << c.text;
    }
}

// Typed text has no fallback level: what does not read gives nullopt, so the caller can tell it
// from a real 1. Spaces around the number are accepted, and a number too large for an int, such as
// 99999999999, is refused, not wrapped.
TEST(BubbleLevelMap, ALevelTypedIntoTheDeveloperOverlayIsAPositiveWholeNumberOrNothing) {
    struct Case {
        const char* text;
        std::optional<int> level;
    } cases[] = {{"1", 1},
                 {"2161", 2161},
                 {" 40 ", 40},
                 {"", std::nullopt},
                 {"0", std::nullopt},
                 {"-3", std::nullopt},
                 {"12x", std::nullopt},
                 {"abc", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(parseTypedLevel(c.text), c.level) << c.text;
}

}  // namespace
