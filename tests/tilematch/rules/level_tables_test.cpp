/*
 * Exercises the lookups that turn a level within a map into a running dot level and back, step to
 * the next level, and choose the level to play. They rest on each map row's EndLevel, the dot
 * level at which that map ends. The later tests cover missing rows, damaged text and extreme
 * numbers, where the lookups fall back to defaults or end markers.
 */
#include "tilematch/rules/level_tables.h"

#include <gtest/gtest.h>

namespace zapi {
namespace {

// Map 1 ends at dot level 10 and map 2 at 25, so map 2 has 15 levels.
LevelTables twoMaps() {
    return LevelTables({{1, 1, 30, 10}, {2, 2, 45, 25}},
                       {{1, 1, 3, 20, {5, 10, 15}}, {2, 3, 5, 22, {5, 10, 15}}});
}

TEST(TileLevelTables, DotLevelsRunAcrossMaps) {
    const auto tables = twoMaps();
    // Level 3 of map 2 comes after the 10 levels of map 1: 10 + 3 = 13.
    EXPECT_EQ(tables.readDotLevel(2, 3), 13);
    EXPECT_EQ(tables.readDotLevel(1, 10), 10);
    EXPECT_EQ(tables.readLevelAndMapByDoLevel(13), (ZaPi_LevelAndMap{3, 2}));
    EXPECT_EQ(tables.readLevelAndMapByDoLevel(10), (ZaPi_LevelAndMap{10, 1}));
    EXPECT_EQ(tables.readLevelAndMapByDoLevel(11), (ZaPi_LevelAndMap{1, 2}));
    // 26 is one past the last map's end, and {0, 0} reports that no map holds it.
    EXPECT_EQ(tables.readLevelAndMapByDoLevel(26), (ZaPi_LevelAndMap{0, 0}));
}

TEST(TileLevelTables, TheNextLevelCrossesIntoTheNextMapAndStopsAfterTheLast) {
    const auto tables = twoMaps();
    EXPECT_EQ(tables.readNextLevel(3, 1), (ZaPi_LevelAndMap{4, 1}));
    EXPECT_EQ(tables.readNextLevel(10, 1), (ZaPi_LevelAndMap{1, 2}));
    // The end of the last map is reported as {-1, -1} here, while getNestLevelAndMap stays on the
    // last level.
    EXPECT_EQ(tables.readNextLevel(15, 2), (ZaPi_LevelAndMap{-1, -1}));
}

TEST(TileLevelTables, TheLevelToPlayFollowsTheFurthestWon) {
    const auto tables = twoMaps();
    struct Case {
        ZaPi_LevelAndMap current, next;
    };
    // {-1, -1} as the furthest win means nothing is won yet, so play starts at level 1 of map 1.
    for (const Case& c : {Case{{-1, -1}, {1, 1}}, Case{{4, 1}, {5, 1}}, Case{{10, 1}, {1, 2}},
                          Case{{15, 2}, {15, 2}},  // the last level of the last map stays
                          Case{{3, 9}, {15, 2}}})  // a map beyond the table: the last map's last level
        EXPECT_EQ(tables.getNestLevelAndMap(c.current), c.next) << c.current.level << "/" << c.current.mapID;
}

TEST(TileLevelTables, MissingRowsFallBackWithoutFailing) {
    const auto tables = twoMaps();
    EXPECT_EQ(tables.readMapInfo(7).MapID, 1);
    const auto missing = tables.readConfigByLevelAndMapID(5, 5);
    EXPECT_EQ(missing.Difficulty, 1);
    EXPECT_TRUE(missing.StarGold.empty());
    EXPECT_EQ(tables.readConfigByLevelAndMapID(2, 3).Difficulty, 5);
    // With no rows at all there is no first row to fall back to, and a default row with MaxStar 3
    // comes back.
    EXPECT_EQ(LevelTables{}.readMapInfo(1).MaxStar, 3);
}

TEST(TileLevelTables, ALevelIsNewWhenItLiesBeyondTheFurthestWon) {
    EXPECT_TRUE(LevelTables::isNewLevel({-1, -1}, 1, 1));
    EXPECT_TRUE(LevelTables::isNewLevel({10, 1}, 1, 2));
    EXPECT_TRUE(LevelTables::isNewLevel({4, 2}, 5, 2));
    EXPECT_FALSE(LevelTables::isNewLevel({4, 2}, 4, 2));
    // The map is compared before the level: level 9 of map 1 lies behind level 4 of map 2.
    EXPECT_FALSE(LevelTables::isNewLevel({4, 2}, 9, 1));
}

TEST(TileLevelTables, TablesParseWithWrongFieldsDefaultedAndBadTextRefused) {
    auto maps = parseMapTable(R"([{"ID":1,"MapID":1,"MaxStar":30,"EndLevel":10},{"MapID":"2"}])", "test");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 2u);
    EXPECT_EQ((*maps)[0].EndLevel, 10);
    EXPECT_EQ((*maps)[1].MapID, 0);
    auto levels = parseLevelTable(
        R"([{"MapID":1,"LevelID":2,"Difficulty":4,"BaseGold":20.5,"StarGold":[5,"x",15]}])", "test");
    ASSERT_TRUE(levels);
    // An entry of the wrong type is dropped from a list, which gets shorter, whereas a wrong
    // single field keeps its place with a default value.
    EXPECT_EQ((*levels)[0].StarGold, (std::vector<int>{5, 15}));
    EXPECT_FLOAT_EQ((*levels)[0].BaseGold, 20.5f);
    auto pos = parseMapThingPos(R"([{"starInfoPos":{"x":3,"y":4},"flagPos":7}])", "test");
    ASSERT_TRUE(pos);
    EXPECT_EQ((*pos)[0].starInfoPos.y, 4);
    EXPECT_EQ((*pos)[0].flagPos.x, 0);
    // Valid JSON is not enough: the outermost value must be an array.
    EXPECT_FALSE(parseMapTable("{}", "test"));
    EXPECT_FALSE(parseLevelTable("[", "test"));
}

}  // namespace
}  // namespace zapi

namespace zapi {
namespace {

TEST(TileLevelTables, NumbersAtTheEdgeOfTheIntegerRangeNeitherOverflowNorWrap) {
    // Taking map 1's end from map 2's end gives -4294967294, which does not fit an int, so plain
    // int arithmetic on these rows would overflow.
    const LevelTables damaged({{1, 1, 30, 2147483647}, {2, 2, 45, -2147483647}}, {});
    EXPECT_EQ(damaged.readDotLevel(1, 2147483647), 2147483647);
    EXPECT_EQ(damaged.readNextLevel(2147483647, 2), (ZaPi_LevelAndMap{-1, -1}));
    EXPECT_EQ(damaged.getNestLevelAndMap({2147483647, 2}), (ZaPi_LevelAndMap{2147483647, 2}));
    EXPECT_EQ(damaged.readLevelAndMapByDoLevel(-2147483647), (ZaPi_LevelAndMap{-2147483647, 1}));
}

}  // namespace
}  // namespace zapi
