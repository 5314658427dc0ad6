#include "blockmodes/savewood/rules/wood_level.h"

#include <gtest/gtest.h>

namespace savewood {
namespace {

TEST(WoodLevelFiles, LevelsAreAddressedByFileOfTwoHundredFortyAndIndex) {
    struct Case {
        int level;
        const char* file;
        int index;
    };
    const Case cases[] = {{1, "1_240", 0},        {240, "1_240", 239},    {241, "241_480", 0},
                          {1000, "961_1200", 39}, {2161, "2161_2400", 0}, {2400, "2161_2400", 239}};
    for (const Case& c : cases) {
        EXPECT_EQ(levelFileName(c.level), c.file) << c.level;
        EXPECT_EQ(levelIndex(c.level), c.index) << c.level;
        EXPECT_TRUE(levelInRange(c.level));
    }
    EXPECT_FALSE(levelInRange(0));
    EXPECT_FALSE(levelInRange(2401));
}

TEST(WoodLevelText, ReadsFiveIntegerRecordsAndSkipsOthers) {
    const LevelParse parse =
        parseLevel("1,2,1,1,2 3,4,1,0,3 0,5,1,0,2 3,5,1,0,2 0,1,0,0,2 2,4,0,0,2 4,0,0,0,3 5,0,0,0,3 \n");
    ASSERT_TRUE(parse.ok()) << parse.error;
    ASSERT_EQ(parse.woods.size(), 8u);
    EXPECT_EQ(parse.woods[0], (WoodRecord{1, 2, Axis::Heng, true, 2}));
    EXPECT_EQ(parse.woods[7], (WoodRecord{5, 0, Axis::Su, false, 3}));
    // Records of another count are skipped, and so are empty parts of a record.
    const LevelParse loose = parseLevel("1,2,1,1,2 7,7 4,0,,0,0,3, 1,2,3,4,5,6");
    ASSERT_TRUE(loose.ok()) << loose.error;
    ASSERT_EQ(loose.woods.size(), 2u);
    EXPECT_EQ(loose.woods[1], (WoodRecord{4, 0, Axis::Su, false, 3}));
}

TEST(WoodLevelText, RefusesBoardsThatCannotBePlayed) {
    const char* refused[] = {
        "1,2,1,1,2 2,1,0,0,2",  // the vertical wood covers the hero's second cell
        "1,2,1,1,2 5,4,0,0,3",  // off the bottom edge
        "1,2,1,1,2 5,0,1,0,2",  // off the right edge
        "1,2,1,1,2 -1,0,0,0,2",
        "1,2,1,1,2 2147483647,0,1,0,3",  // a start whose far end is past the integer's end
        "1,2,1,1,2 0,2147483646,0,0,3",
        "1,2,1,1,2 x,0,0,0,2",  // not an integer
        "1,2,1,1,2 0,0,2,0,2",  // no such axis
        "1,2,1,1,2 0,0,0,0,4",  // no picture for that length
        "0,0,0,0,2",            // no hero
        "1,2,1,1,2 3,2,1,1,2",  // two heroes
        "0,0,0,1,2",            // an upright hero
        "0,3,1,1,2",            // a hero off the exit row
        "",
    };
    for (const char* text : refused) {
        const LevelParse parse = parseLevel(text);
        EXPECT_FALSE(parse.ok()) << '"' << text << '"';
        EXPECT_TRUE(parse.woods.empty()) << text;
    }
}

TEST(WoodLevelText, TextRoundTrips) {
    const std::vector<WoodRecord> woods{{0, 2, Axis::Heng, true, 2}, {3, 0, Axis::Su, false, 3}};
    EXPECT_EQ(levelText(woods), "0,2,1,1,2 3,0,0,0,3 ");
    EXPECT_EQ(parseLevel(levelText(woods)).woods, woods);
}

TEST(WoodLevelFiles, FileListsBoardsOrSaysWhyNot) {
    const LevelFile good = parseLevelFile(R"({"data":[{"board":"a"},{"board":"b"}]})", "t");
    EXPECT_TRUE(good.error.empty());
    EXPECT_EQ(good.boards, (std::vector<std::string>{"a", "b"}));
    for (const char* bad : {"[1]", "{\"data\":3}", "{\"data\":[{\"board\":1}]}", "not json"}) {
        const LevelFile file = parseLevelFile(bad, "bad.json");
        EXPECT_FALSE(file.error.empty()) << bad;
        EXPECT_TRUE(file.boards.empty()) << bad;
    }
}

}  // namespace
}  // namespace savewood
