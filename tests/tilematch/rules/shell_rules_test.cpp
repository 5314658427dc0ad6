/*
 * Tests the rules around the board itself: jumping to a typed level, keeping written files inside
 * the data folder, check-in rewards, the tutorial guides with their demo board, and what the map
 * screen shows. The rules are called as plain functions with their state passed in, so no screen
 * or saved game is needed. Random draws come from generators with fixed seeds that are carried
 * from call to call.
 */
#include <gtest/gtest.h>

#include <set>

#include "tilematch/rules/check_in.h"
#include "tilematch/rules/data_path.h"
#include "tilematch/rules/guides.h"
#include "tilematch/rules/level_jump.h"
#include "tilematch/rules/map_view.h"

namespace {

// Shared by the jump cases and never changed. Dot levels 1 to 10 lie in map 1 and 11 to 25 in map
// 2; the jump needs no level rows.
const zapi::LevelTables kTables({{1, 1, 30, 10}, {2, 2, 45, 25}}, {});

TEST(TileLevelJump, TypedDotLevelsJumpAndEverythingElseIsRefused) {
    struct Case {
        const char* typed;
        bool canJump;
        const char* info;
    };
    // The info reads map, then level: 12 is 10 levels of map 1 plus 2, so "2-2". Numbers from 26
    // to 1549 are accepted although these tables end at 25, and show "0-0"; 0 and 1550 are just
    // outside the accepted range. A null info stands for the refusal text.
    const std::vector<Case> cases = {{"12", true, "2-2"},
                                     {" 3 ", true, "1-3"},
                                     {"+25", true, "2-15"},
                                     {"26", true, "0-0"},
                                     {"1549", true, "0-0"},
                                     {"0", false, nullptr},
                                     {"1550", false, nullptr},
                                     {"-3", false, nullptr},
                                     {"abc", false, nullptr},
                                     {"12abc", false, nullptr},
                                     {"1.5", false, nullptr},
                                     {"", false, nullptr},
                                     {"99999999999", false, nullptr},
                                     {"+-4", false, nullptr}};
    for (const auto& c : cases) {
        const auto jump = zapi::parseLevelJump(c.typed, kTables);
        EXPECT_EQ(jump.canJump, c.canJump) << c.typed;
        EXPECT_EQ(jump.info, c.info ? c.info : zapi::kJumpRefused) << c.typed;
    }
}

TEST(TileTextWriter, WritesOnlyInsideTheDataFolder) {
    const std::filesystem::path data = "/home/player/.local/share/puzzlebox";
    EXPECT_EQ(zapi::insideDataFolder(data, "maps/pos.txt"), data / "maps/pos.txt");
    // The leading "./" is gone from the result, so equal targets give equal paths.
    EXPECT_EQ(zapi::insideDataFolder(data, "./pos.txt"), data / "pos.txt");
    // A path is refused when it is empty or absolute, climbs out, names no file, or holds a
    // backslash, a drive prefix or a line break. "maps/../../x" enters one folder and leaves two,
    // so it ends above the data folder.
    for (const char* refused : {"", "/etc/passwd", "../pos.txt", "maps/../../x", "a\\..\\b", "maps/", ".",
                                "C:pos.txt", "line\nbreak"})
        EXPECT_FALSE(zapi::insideDataFolder(data, refused)) << refused;
}

TEST(TileCheckIn, CoinDaysPayTheirCoinsTimesTheMultiplier) {
    eng::Random random(7);
    // Indexed by day - 1. Day 2 pays props instead of coins, so the loop skips it and the next
    // test covers it.
    const int coins[] = {10, 0, 30, 50, 60, 70, 100};
    for (int day = 1; day <= 7; ++day) {
        if (day == 2) continue;
        EXPECT_EQ(zapi::checkInPayment(day, 1, random).coins, coins[day - 1]);
        EXPECT_EQ(zapi::checkInPayment(day, 2, random).coins, 2 * coins[day - 1]);
        EXPECT_TRUE(zapi::checkInPayment(day, 1, random).props.empty());
    }
}

TEST(TileCheckIn, ThePropDayDrawsOneToThreeDifferentPropsOfOneToFiveEach) {
    eng::Random random(11);
    std::set<std::size_t> counts;
    for (int run = 0; run < 300; ++run) {
        // Alternates between 1 and 2, so each multiplier gets 150 of the 300 runs.
        const int multiplier = run % 2 + 1;
        const auto payment = zapi::checkInPayment(2, multiplier, random);
        EXPECT_EQ(payment.coins, 0);
        counts.insert(payment.props.size());
        std::set<int> kinds;
        for (const auto& prop : payment.props) {
            kinds.insert(prop.ID);
            EXPECT_GE(prop.ID, zapi::kAwardRecall);
            EXPECT_LE(prop.ID, zapi::kAwardRefresh);
            EXPECT_GE(prop.Num, multiplier);
            EXPECT_LE(prop.Num, 5 * multiplier);
            // The amount is drawn first and then multiplied: a draw of 3 pays 6 when doubled, and
            // an odd amount would be wrong there.
            EXPECT_EQ(prop.Num % multiplier, 0);
        }
        // The set drops repeated IDs, so the sizes match only if no prop was drawn twice.
        EXPECT_EQ(kinds.size(), payment.props.size());
    }
    // Over all the runs each of the three sizes has to turn up, and no other.
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
}

TEST(TileGuides, OnlyTheFirstLevelsOfTheFirstMapStartAGuideUntilItsFlagIsStored) {
    using G = ZaPi_ENUM_GuideType;
    // These two stand in for the stored flags: one says that no guide has been done, the other
    // that all have.
    auto none = [](G) { return false; };
    auto all = [](G) { return true; };
    struct Case {
        int map, level;
        G expected;
    };
    for (const Case c :
         {Case{1, 1, G::OPERATE}, Case{1, 2, G::NONE}, Case{1, 3, G::HINT}, Case{1, 4, G::REFRESH},
          Case{1, 5, G::NONE}, Case{2, 1, G::NONE}, Case{2, 3, G::NONE}}) {
        EXPECT_EQ(zapi::levelGuide(c.map, c.level, none), c.expected) << c.map << "-" << c.level;
        EXPECT_EQ(zapi::levelGuide(c.map, c.level, all), G::NONE) << c.map << "-" << c.level;
    }
    // Level 2 of map 1 has no guide of its own in the table above; the recall guide has a separate
    // rule, and either of its two flags stops it.
    EXPECT_TRUE(zapi::startsRecallGuide(1, 2, false, false));
    EXPECT_FALSE(zapi::startsRecallGuide(1, 2, true, false));
    EXPECT_FALSE(zapi::startsRecallGuide(1, 2, false, true));
    EXPECT_FALSE(zapi::startsRecallGuide(2, 2, false, false));
    EXPECT_EQ(zapi::guideFlagKey(G::REFRESH), "guide_3");
    // NONE has no flag, so its key is empty.
    EXPECT_EQ(zapi::guideFlagKey(G::NONE), "");
}

TEST(TileGuides, TheDemoBoardHoldsAtMostEighteenTilesInTriples) {
    const auto board = zapi::demoBoardFrom(
        R"({"l":[{"p":[0,0,0],"t":[[-100,0,0],[0,0,0],[100,0,0]]},{"p":[60,-120,-100],"t":[[0,0,0],[50,0,0],[-50,55,0]]}]})");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 2u);
    EXPECT_EQ((*board)[0].tiles[0][0], -84);  // two full 50s: two half cuts toward the origin
    // Layer origins are pulled in like tiles: 60 holds one full 50 and becomes 52, and -120 holds
    // two and becomes -110. Depth stays as it is.
    EXPECT_EQ((*board)[1].x, 52);
    EXPECT_EQ((*board)[1].y, -110);
    EXPECT_EQ((*board)[1].z, -100);
    EXPECT_EQ((*board)[1].tiles[2][1], 50);
    // The text ends up with 21 tiles, one here and 20 from the loop. That is a multiple of three,
    // so only the limit of 18 can refuse it, as the error text confirms.
    std::string nineteen = R"({"l":[{"p":[0,0,0],"t":[[0,0,0])";
    for (int i = 1; i < 21; ++i) nineteen += ",[0,0,0]";
    nineteen += "]}]}";
    std::string error;
    EXPECT_FALSE(zapi::demoBoardFrom(nineteen, &error));
    EXPECT_NE(error.find("more than 18"), std::string::npos);
    EXPECT_FALSE(zapi::demoBoardFrom(R"({"l":[{"p":[0,0,0],"t":[[0,0,0],[1,1,0]]}]})"));
    EXPECT_FALSE(zapi::demoBoardFrom(R"({"l":[]})"));
    EXPECT_FALSE(zapi::demoBoardFrom("not a layout"));
}

TEST(TileMapView, PicturesNameOpenAndLockedMaps) {
    EXPECT_EQ(zapi::mapPictureName(3, true), "bg_map_03");
    EXPECT_EQ(zapi::mapPictureName(12, true), "bg_map_12");
    // A locked map appends its plain number to a fixed name, while open maps pad theirs to two
    // digits.
    EXPECT_EQ(zapi::mapPictureName(4, false), "bg_map_01_4");
}

TEST(TileMapView, OpenMapsShowTheirStarsAndOnlyTheNextLevelsMapHasTheFlag) {
    // The three points are the map's own position, the star text's and the flag's, in that order.
    const zapi::ZaPi_MapInfoPos row{{0, 1280, 0}, {-150, 420, 0}, {150, -80, 0}};
    const auto open = zapi::mapPicture(2, {true, 7, 30}, &row, 2);
    EXPECT_TRUE(open.showStars);
    EXPECT_EQ(open.starText, "7/30");
    EXPECT_EQ(open.starPos.x, -150);
    EXPECT_TRUE(open.showFlag);
    EXPECT_EQ(open.flagPos.y, -80);
    EXPECT_FALSE(zapi::mapPicture(1, {true, 30, 30}, &row, 2).showFlag);
    // The next level's map is 3 here as well, yet the flag stays hidden because the map is locked.
    // A locked map may come without a position row.
    const auto locked = zapi::mapPicture(3, {false, 0, 30}, nullptr, 3);
    EXPECT_FALSE(locked.showStars);
    EXPECT_FALSE(locked.showFlag);
    EXPECT_EQ(locked.picture, "bg_map_01_3");
}

TEST(TileMapView, LevelButtonsShowLocksNumbersStarsAndTheDueAnimation) {
    EXPECT_EQ(zapi::levelGridHeight(10), 520);
    EXPECT_EQ(zapi::levelGridHeight(15), 650);
    struct Case {
        zapi::LevelButtonInput in;
        bool number, stars;
        int lit;
        bool animate;
    };
    // The third and fourth rows differ only in the sixth input, which makes the animation due. The
    // fifth has it set too, but level 8 lights its stars at once. A count of 9 is held to 3 lit
    // stars.
    const std::vector<Case> cases = {
        {{false, 14, 0, 20, 4, false, 0}, false, false, 0, false},  // locked
        {{true, 15, 0, 14, 5, false, 0}, true, false, 0, false},    // open, not played yet
        {{true, 15, 3, 15, 5, true, 15}, true, true, 3, true},      // first win of level 5: animated
        {{true, 15, 3, 15, 5, false, 15}, true, true, 3, false},    // shown already
        {{true, 18, 2, 18, 8, true, 18}, true, true, 2, false},     // level 8: lit at once
        {{true, 12, 9, 18, 2, true, 18}, true, true, 3, false},     // a damaged star count
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto b = zapi::levelButton(cases[i].in);
        EXPECT_EQ(b.showNumber, cases[i].number) << i;
        EXPECT_EQ(b.showStars, cases[i].stars) << i;
        EXPECT_EQ(b.litStars, cases[i].lit) << i;
        EXPECT_EQ(b.animateStars, cases[i].animate) << i;
    }
}

TEST(TileMapView, ThePrintedPositionsReadBackAsTheSameRows) {
    // 150.5 has an exact binary form, so it can be compared for equality after the trip through
    // text.
    const std::vector<zapi::ZaPi_MapInfoPos> rows = {{{0, 0, 0}, {-150, 420, 0}, {150, -80, 0}},
                                                     {{0, 1280, 0}, {150.5f, 420, 0}, {-150, -80, 0}}};
    const auto back = zapi::parseMapThingPos(zapi::printMapThingPos(rows), "printed");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].mapPos.y, 1280);
    EXPECT_EQ((*back)[1].starInfoPos.x, 150.5f);
    EXPECT_EQ((*back)[0].flagPos.y, -80);
}

}  // namespace
