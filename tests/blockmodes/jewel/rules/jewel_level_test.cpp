/*
 * Checks how a level number leads to a stored record and which records are accepted. A number is
 * first held to the valid range, then split into a file and an entry in it; parseLevelEntry takes
 * that file's text and the entry and gives a level or nothing. The helpers build record text from
 * a head and a content part, so a test can spoil one and keep the other valid. Refusals are
 * checked through the captured log.
 */
#include "blockmodes/jewel/rules/jewel_level.h"

#include <gtest/gtest.h>

#include "tests/blockmodes/jewel/rules/jewel_fixture.h"

namespace {

struct AddressCase {
    int level;
    int file;
    int entry;
};

class JewelLevelAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(JewelLevelAddress, LevelLiesInTheFileRoundedUpToFifty) {
    const AddressCase& c = GetParam();
    // The file number is the level rounded up to a multiple of 50, and the entry is its zero-based
    // place there: 137 gives file 150 and entry 136 - 100 = 36. Level 50 is the last entry of its
    // file and 51 the first of the next.
    EXPECT_EQ(jewel::levelFileNumber(c.level), c.file);
    EXPECT_EQ(jewel::levelEntry(c.level), c.entry);
    EXPECT_EQ(jewel::levelFilePath(c.level), "Q5_BTarget/config/level" + std::to_string(c.file));
}

// Numbers outside 1 to 5000 are held to the nearest end, so 0 reads the entry of level 1.
INSTANTIATE_TEST_SUITE_P(Levels, JewelLevelAddress,
                         ::testing::Values(AddressCase{1, 50, 0}, AddressCase{50, 50, 49},
                                           AddressCase{51, 100, 0}, AddressCase{137, 150, 36},
                                           AddressCase{5000, 5000, 49},
                                           // Past the last level: the last one plays.
                                           AddressCase{5001, 5000, 49}, AddressCase{99999, 5000, 49},
                                           AddressCase{0, 50, 0}));

TEST(JewelLevelAddress, PastTheLastLevelIsLogged) {
    jewel_test::LogCapture log;
    // A reference, so it also shows lines captured after this point. The capture has to exist
    // before clampLevel runs, or the line would go to the previous sink.
    const auto& lines = log.lines;
    EXPECT_EQ(jewel::clampLevel(5200), 5000);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("5200"), std::string::npos);
}

// Wraps one record in an array. The head is a run of key and value pairs without braces, so a test
// can drop or alter a key without touching the board.
std::string recordWith(const std::string& content,
                       const std::string& head = R"("level":7,"step":20,"jewelType":2,"jewelNumber":1)") {
    return "[{" + head + ",\"content\":" + content + "}]";
}

// Adds rows - 1 empty rows under the given one, so passing 8 makes a board one row short. The
// first row goes in as raw text and may be malformed on purpose.
std::string rowsWith(const std::string& firstRow, int rows = 9) {
    std::string text = "[" + firstRow;
    for (int n = 1; n < rows; ++n) text += ",[-1,-1,-1,-1,-1,-1,-1,-1,-1]";
    return text + "]";
}

TEST(JewelLevelRecord, ReadsAWellFormedRecord) {
    // Two rows of 12 make the square whole.
    std::string rows = "[[12,12,-1,-1,-1,-1,-1,-1,21],[12,12,-1,-1,-1,-1,-1,2,1]";
    for (int n = 2; n < 9; ++n) rows += ",[-1,-1,-1,-1,-1,-1,-1,-1,-1]";
    rows += "]";
    auto level = jewel::parseLevelEntry(recordWith(rows), "level50", 0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(level->jewelType, 2);
    EXPECT_EQ(level->content.at(1, 1), 12);
    EXPECT_EQ(level->content.at(0, 8), 21);
    EXPECT_EQ(level->content.at(1, 7), 2);
}

TEST(JewelLevelRecord, ARecordWithoutAStepCountTakesOne) {
    // This head has no step key. An absent step is accepted and read as 1, whereas a written 0 is
    // refused in the cases below.
    auto level = jewel::parseLevelEntry(
        recordWith(rowsWith("[-1,-1,-1,-1,-1,-1,-1,-1,-1]"), R"("level":7,"jewelType":2,"jewelNumber":1)"),
        "level50", 0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->step, 1);
    EXPECT_EQ(level->level, 7);
}

struct BadCase {
    const char* name;
    std::string text;
    int entry;
};

class JewelLevelRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(JewelLevelRefused, LogsTheFileAndTheRecord) {
    jewel_test::LogCapture log;
    const auto& lines = log.lines;
    EXPECT_FALSE(jewel::parseLevelEntry(GetParam().text, "level150", GetParam().entry));
    ASSERT_FALSE(lines.empty());
    // Only the last line is checked, so the parser may log others before it, but the final one has
    // to name both the file and the record index.
    const std::string& last = lines.back();
    EXPECT_NE(last.find("level150"), std::string::npos) << last;
    EXPECT_NE(last.find("record " + std::to_string(GetParam().entry)), std::string::npos) << last;
}

// The faults run from broken text to boards that are valid JSON but not playable. NoSuchRecord
// asks for index 36 of a one-record array, and HalfAJewel holds a single 12 where a 2x2 jewel
// needs four cells.
INSTANTIATE_TEST_SUITE_P(
    Faults, JewelLevelRefused,
    ::testing::Values(BadCase{"NotJson", "[{\"level\":", 0},
                      BadCase{"NoSuchRecord", recordWith(rowsWith("[-1,-1,-1,-1,-1,-1,-1,-1,-1]")), 36},
                      BadCase{"EightRows", recordWith(rowsWith("[-1,-1,-1,-1,-1,-1,-1,-1,-1]", 8)), 0},
                      BadCase{"ShortRow", recordWith(rowsWith("[-1,-1,-1]")), 0},
                      BadCase{"UnknownCode", recordWith(rowsWith("[7,-1,-1,-1,-1,-1,-1,-1,-1]")), 0},
                      BadCase{"HalfAJewel", recordWith(rowsWith("[12,-1,-1,-1,-1,-1,-1,-1,-1]")), 0},
                      BadCase{"TextCell", recordWith(rowsWith("[\"x\",-1,-1,-1,-1,-1,-1,-1,-1]")), 0},
                      BadCase{"StepOutOfRange",
                              recordWith(rowsWith("[-1,-1,-1,-1,-1,-1,-1,-1,-1]"),
                                         R"("level":7,"step":0,"jewelType":2,"jewelNumber":1)"),
                              0},
                      BadCase{"JewelColourOutOfRange",
                              recordWith(rowsWith("[-1,-1,-1,-1,-1,-1,-1,-1,-1]"),
                                         R"("level":7,"step":20,"jewelType":4,"jewelNumber":1)"),
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
