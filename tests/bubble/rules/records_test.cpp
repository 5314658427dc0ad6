// Level files, configuration files and stored records read from text: sound input, and damaged input that
// gives the caller's fallback or the record's default with a log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bubble/rules/level_file.h"
#include "bubble/rules/props.h"
#include "bubble/rules/stored_records.h"
#include "engine/core/log.h"

namespace bubble {
namespace {

// Counts the warning lines written while it lives.
struct WarningCounter {
    // Counts lines of exactly the Warning level; lines of other levels add nothing.
    int warnings = 0;
    eng::LogSink previous;
    WarningCounter() {
        // The sink captures this, so the counter must stay where it was built, and the destructor
        // must put the previous sink back before the object is gone. While it lives, lines are
        // counted and not passed on to the previous sink.
        previous = eng::setLogSink(
            [this](eng::LogLevel level, std::string_view) { warnings += level == eng::LogLevel::Warning; });
    }
    ~WarningCounter() { eng::setLogSink(previous); }
};

const std::string kFull = "1,1,1,1,1,1,1,1,1,1,1";
const std::string kOffset = "2,2,2,2,2,2,2,2,2,2";

// Builds a file with the single level 7, which is why the cases ask for 7. The extra text is
// pasted in raw after the data and so must begin with a comma; a case that passes its own replaces
// num and rec together.
std::string fileWith(const std::string& data, const std::string& extra = R"(,"num":20,"rec":[1,2,3])") {
    return R"({"7":{"data":")" + data + "\"" + extra + "}}";
}

struct LoadCase {
    const char* name;
    std::string text;
    int level;
    bool loads;
};

class LevelLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LevelLoading, GivesTheLevelOrNothingWithALogLine) {
    const auto& c = GetParam();
    WarningCounter counter;
    auto level = loadLevel(c.text, c.level, "config/level/1");
    EXPECT_EQ(level.has_value(), c.loads);
    // A refused level must leave a warning and a sound one must leave none. The number of lines is
    // left open.
    EXPECT_EQ(counter.warnings > 0, !c.loads);
}

// A full row needs eleven cells and an offset row ten; an eleventh text in an offset row is
// accepted, while a row that is too short refuses the whole level. The empty top row is refused
// even with a sound row under it. The sound case has no array, so that field may be absent, but as
// text it is refused. The case names become test names, hence letters only.
INSTANTIATE_TEST_SUITE_P(
    BubbleRecords, LevelLoading,
    ::testing::Values(LoadCase{"sound", fileWith(kFull + "|" + kOffset), 7, true},
                      LoadCase{"offsetRowWithEleventhText", fileWith(kFull + "|" + kOffset + ",2"), 7, true},
                      LoadCase{"absentLevel", fileWith(kFull), 8, false},
                      LoadCase{"notJson", "{\"7\": {", 7, false},
                      LoadCase{"notAnObject", "[1,2,3]", 7, false},
                      LoadCase{"shortFullRow", fileWith("1,1,1|" + kOffset), 7, false},
                      LoadCase{"shortOffsetRow", fileWith(kFull + "|2,2"), 7, false},
                      LoadCase{"emptyBoard", fileWith(""), 7, false},
                      LoadCase{"emptyTopRow", fileWith("0,0,0,0,0,0,0,0,0,0,0|" + kOffset), 7, false},
                      LoadCase{"unknownCell", fileWith("1,1,1,1,1,1,1,1,1,1,77"), 7, false},
                      LoadCase{"noShots", fileWith(kFull, R"(,"num":0,"rec":[1,2,3])"), 7, false},
                      LoadCase{"twoThresholds", fileWith(kFull, R"(,"num":5,"rec":[1,2])"), 7, false},
                      LoadCase{"wrongArray", fileWith(kFull, R"(,"num":5,"rec":[1,2,3],"array":"3")"), 7,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BubbleRecords, ALevelRecordKeepsItsFixedColoursAndThresholds) {
    auto level =
        loadLevel(fileWith(kFull, R"(,"num":12,"array":[3,3,5],"rec":[10,20,30],"isBoss":true)"), 7, "x");
    // Stops the test here when nothing was loaded, since the lines below dereference the optional.
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->num, 12);
    EXPECT_EQ(level->array, (std::vector<int>{3, 3, 5}));
    EXPECT_EQ(level->rec, (std::vector<int>{10, 20, 30}));
    EXPECT_TRUE(level->isBoss);
}

struct StockCase {
    const char* name;
    const char* text;
    PropStock expected;
    bool warns;
};

class PropInfoReading : public ::testing::TestWithParam<StockCase> {};

TEST_P(PropInfoReading, ReadsOrFallsBackToTheEmptyStock) {
    const auto& c = GetParam();
    WarningCounter counter;
    EXPECT_EQ(parsePropInfo(c.text), c.expected);
    EXPECT_EQ(counter.warnings > 0, c.warns);
}

// An empty text means no record yet and stays silent; the other fallbacks must warn. A count of 0
// is valid and its record is kept, while -4 is refused, and the text "2" is not converted to a
// number.
INSTANTIATE_TEST_SUITE_P(
    BubbleRecords, PropInfoReading,
    ::testing::Values(StockCase{"absent", "", {}, false},
                      StockCase{
                          "sound", R"([{"type":14,"num":2},{"type":13,"num":0}])", {{14, 2}, {13, 0}}, false},
                      StockCase{"notJson", "[{", {}, true}, StockCase{"notAList", R"({"type":14})", {}, true},
                      StockCase{"unknownKind", R"([{"type":3,"num":2}])", {}, true},
                      StockCase{"negativeCount", R"([{"type":14,"num":-4}])", {}, true},
                      StockCase{"textCount", R"([{"type":14,"num":"2"}])", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BubbleRecords, StockCountsTheLastRecordAndAddsToTheFirst) {
    PropStock stock = {{14, 1}, {14, 5}};
    EXPECT_EQ(Q5_07_MoTaVe_propData::getPropNum(stock, BallType::bomb), 5);
    // With two records of one type the reading and the adding use different ones: getPropNum gave
    // the 5 of the last, and this raises the first from 1 to 3.
    Q5_07_MoTaVe_propData::addProp(stock, BallType::bomb, 2);
    EXPECT_EQ(stock[0].num, 3);
    // The stock has no record of this type, so one is appended at the end with the added amount as
    // its count.
    Q5_07_MoTaVe_propData::addProp(stock, BallType::fireBall, -1);
    EXPECT_EQ(stock.back(), (Q5_07_MoTaVe_Strct_propNumInfo{15, -1}));
    EXPECT_EQ(parsePropInfo(dumpPropInfo({{14, 3}, {13, 1}})), (PropStock{{14, 3}, {13, 1}}));
}

TEST(BubbleRecords, PropTableHoldsTheFourProps) {
    const auto& table = Q5_07_MoTaVe_propData::propArr();
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].id, 904);
    // Comparing vectors is exact, so the table must hold the same float as the literal 1.6f; the
    // gold below is compared with a small tolerance.
    EXPECT_EQ(Q5_07_MoTaVe_propData::getPropInfo(BallType::bomb).iconPos, (std::vector<float>{1.6f, 4}));
    EXPECT_FLOAT_EQ(Q5_07_MoTaVe_propData::getPropInfo(BallType::fireBall).gold, 3.5f);
    // A type that is not in the table gives a record with id 0.
    EXPECT_EQ(Q5_07_MoTaVe_propData::getPropInfo(BallType::metal).id, 0);
}

struct UnlockCase {
    const char* name;
    const char* text;
    bool isDefault;
};

class UnlockReading : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(UnlockReading, DamagedProgressGivesTheDefaultWithALogLine) {
    WarningCounter counter;
    auto info = parseUnlockLVInfo(GetParam().text);
    EXPECT_EQ(info == defaultUnlockLVInfo(), GetParam().isDefault);
    // Only damage is reported; an absent record is simply new progress.
    EXPECT_EQ(counter.warnings > 0, GetParam().isDefault && std::string_view(GetParam().text) != "");
}

// One bad entry gives up the whole record: stars above three, a key that is no number, level 0 or
// a missing flag all lead to the default progress.
INSTANTIATE_TEST_SUITE_P(
    BubbleRecords, UnlockReading,
    ::testing::Values(UnlockCase{"absent", "", true},
                      UnlockCase{"sound",
                                 R"({"1":{"starNum":3,"isUnlock":true},"2":{"starNum":0,"isUnlock":true}})",
                                 false},
                      UnlockCase{"notJson", "{", true}, UnlockCase{"notAMap", "[1]", true},
                      UnlockCase{"fourStars", R"({"1":{"starNum":4,"isUnlock":true}})", true},
                      UnlockCase{"badKey", R"({"x":{"starNum":1,"isUnlock":true}})", true},
                      UnlockCase{"levelZero", R"({"0":{"starNum":1,"isUnlock":true}})", true},
                      UnlockCase{"missingFlag", R"({"1":{"starNum":1}})", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BubbleRecords, ProgressRoundTripsAndTempLevelReadsSafely) {
    // Includes a locked level without stars, so both values of the flag must survive the round
    // trip.
    UnlockLVInfo info = {{1, {3, true}}, {2, {1, true}}, {3, {0, false}}};
    EXPECT_EQ(parseUnlockLVInfo(dumpUnlockLVInfo(info)), info);
    EXPECT_EQ(parseTempLV("17"), 17);
    EXPECT_EQ(parseTempLV(""), 1);
    {
        WarningCounter counter;
        // Text after the digits makes the value damaged: it gives 1, not the leading 3.
        EXPECT_EQ(parseTempLV("3x"), 1);
        EXPECT_EQ(counter.warnings, 1);
    }
    EXPECT_EQ(parseTempLV("abc"), 1);
    EXPECT_EQ(parseTempLV("0"), 1);
    EXPECT_EQ(parseTempLV("-5"), 1);
    // Far above the range of a 32-bit int; it must fall back to 1 and not wrap round to some other
    // level.
    EXPECT_EQ(parseTempLV("99999999999999"), 1);
    EXPECT_EQ(nextTempLV(1, 2160), 2161);  // the endless map goes past the last data level
    // Winning 12 would open 13, which is below 40, so 40 stays.
    EXPECT_EQ(nextTempLV(40, 12), 40);     // replaying an old level keeps the newest
}

TEST(BubbleRecords, ConfigurationStoreReadsOnceAndFallsBackWhenMissing) {
    int loads = 0;
    // The store is static and outlives a test, so values cached earlier are dropped before loads
    // are counted.
    Q5_07_MoTaVe_ConfigManager::reset();
    Q5_07_MoTaVe_ConfigManager::setLoader([&](const std::string& path) -> std::optional<std::string> {
        ++loads;
        if (path == "config/bossLv") return R"(["20","40"])";
        if (path == "config/gameSystemConfig") return R"({"giveBallNum":5})";
        return std::nullopt;
    });
    // The file lists the levels as text, yet they are matched against a number.
    EXPECT_TRUE(Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(40));
    EXPECT_FALSE(Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(41));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Q5_07_MoTaVe_ConfigManager::GetGameSystemConfig().giveBallNum, 5);
    EXPECT_EQ(Q5_07_MoTaVe_ConfigManager::GetGameSystemConfig().giveBallNum, 5);
    // Four queries on two files make two loads: the second query on each file is answered from the
    // cache.
    EXPECT_EQ(loads, 2);
    {
        WarningCounter counter;
        // The loader gives nothing for this path, so the record keeps its default target of 0.
        EXPECT_EQ(Q5_07_MoTaVe_ConfigManager::GetSuccessBoxConfig().starTarget, 0);
        EXPECT_GT(counter.warnings, 0);
    }
    // The loader holds a reference to the local loads, so it must be removed before this test
    // returns; the reset then keeps the test values out of later tests.
    Q5_07_MoTaVe_ConfigManager::setLoader({});
    Q5_07_MoTaVe_ConfigManager::reset();
}

TEST(LevelRecord, StarsGoToTheBoxOnceAndTheNextLevelOpens) {
    struct Case {
        const char* name;
        UnlockLVInfo before;
        int level;
        int stars;
        bool success;
        UnlockLVInfo after;
        // Stars for the box are those above the level's earlier best, and only on a success: a
        // replay going from 1 to 3 gives 2, from 3 to 1 gives 0. A failed level still records its
        // 2 stars but gives the box none.
        int gain;
        // True when the record differs afterwards, even without a gain: a replay with the same 2
        // stars still unlocks level 6. A win with 0 stars changes nothing when level 2 is already
        // open.
        bool changed;
    } cases[] = {
        {"a first win", {{1, {0, true}}}, 1, 2, true, {{1, {2, true}}, {2, {0, true}}}, 2, true},
        {"a first win without stars",
         {{1, {0, true}}, {2, {0, true}}},
         1,
         0,
         true,
         {{1, {0, true}}, {2, {0, true}}},
         0,
         false},
        {"a better replay",
         {{3, {1, true}}, {4, {0, true}}},
         3,
         3,
         true,
         {{3, {3, true}}, {4, {0, true}}},
         2,
         true},
        {"a worse replay",
         {{3, {3, true}}, {4, {2, true}}},
         3,
         1,
         true,
         {{3, {3, true}}, {4, {2, true}}},
         0,
         false},
        {"a level never recorded",
         {{1, {0, true}}},
         7,
         1,
         true,
         {{1, {0, true}}, {7, {1, true}}, {8, {0, true}}},
         1,
         true},
        {"the next level locked",
         {{5, {2, true}}, {6, {0, false}}},
         5,
         2,
         true,
         {{5, {2, true}}, {6, {0, true}}},
         0,
         true},
        {"not a success: stars kept, none for the box",
         {{5, {0, true}}, {6, {0, true}}},
         5,
         2,
         false,
         {{5, {2, true}}, {6, {0, true}}},
         0,
         true},
    };
    for (const Case& c : cases) {
        // recordLevelEnd edits the map in place, so it works on a copy, and both the map and the
        // returned change are checked.
        UnlockLVInfo info = c.before;
        LevelRecordChange change = recordLevelEnd(info, c.level, c.stars, c.success);
        EXPECT_EQ(info, c.after) << c.name;
        EXPECT_EQ(change.starBoxGain, c.gain) << c.name;
        EXPECT_EQ(change.changed, c.changed) << c.name;
    }
}

}  // namespace
}  // namespace bubble
