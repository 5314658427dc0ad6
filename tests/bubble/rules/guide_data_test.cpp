// The guide data and its done flags: a pending guide by key, one cookie shared by keys, the first entry
// that stores every cookie as not done, and damaged files and records.
#include "bubble/rules/guide_data.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace {

using namespace bubble;

// Four records but three cookies, since "bomb" and "univers" both use "props". The records leave
// out different members, so the defaults can be checked as well.
constexpr const char* kGuides = R"({
  "1": {"cookie": "aim", "isGuideInGame": true, "desKey": ["guide_aim"], "endsOn": "shot"},
  "3": {"cookie": "swap", "isGuideInGame": true, "target": "GameManager/shootCycleButton", "hole": "circle"},
  "bomb": {"cookie": "props", "imgUrl": ["a", "b"], "desKey": ["x", "y"]},
  "univers": {"cookie": "props", "imgUrl": ["c"]}
})";

// Record "1" has no boardY or isShowBg and record "3" has no endsOn, so 490, true and "tap" come
// from the defaults. The "shot" of record "1" shows that a given value wins over the default.
TEST(BubbleGuideData, ARecordReadsItsMembersAndKeepsDefaultsForTheRest) {
    GuideTable table = parseGuideData(kGuides, "test");
    ASSERT_EQ(table.size(), 4u);
    const auto& aim = table.at("1");
    EXPECT_TRUE(aim.isGuideInGame);
    EXPECT_EQ(aim.endsOn, "shot");
    EXPECT_EQ(aim.boardY, 490);
    EXPECT_TRUE(aim.isShowBg);
    EXPECT_EQ(table.at("3").hole, "circle");
    EXPECT_EQ(table.at("3").endsOn, "tap");
    EXPECT_EQ(table.at("bomb").imgUrl.size(), 2u);
}

TEST(BubbleGuideData, AFinishedCookieEndsEveryKeyThatSharesIt) {
    GuideBook book(parseGuideData(kGuides, "test"), {});
    // The return value tells whether flags were added. The book starts with none, so the first
    // call is true and the second, with nothing left to add, is false.
    EXPECT_TRUE(book.fillMissing());
    EXPECT_EQ(dumpGuideStatus(book.status()), R"({"aim":false,"props":false,"swap":false})");
    EXPECT_FALSE(book.fillMissing());  // flags there: left as they are
    ASSERT_NE(book.pending("bomb"), nullptr);
    // Finishing works on the cookie behind the key. Ending "bomb" sets "props", which also ends
    // "univers", while "1" keeps its own cookie "aim" and stays pending.
    EXPECT_TRUE(book.finish("bomb"));
    EXPECT_EQ(book.pending("bomb"), nullptr);
    EXPECT_EQ(book.pending("univers"), nullptr);
    EXPECT_NE(book.pending("1"), nullptr);
    EXPECT_FALSE(book.finish("no such key"));
    EXPECT_EQ(book.pending("no such key"), nullptr);
    // The flags read back give the same answers.
    GuideBook again(parseGuideData(kGuides, "test"), parseGuideStatus(dumpGuideStatus(book.status())));
    EXPECT_EQ(again.pending("univers"), nullptr);
    EXPECT_NE(again.pending("3"), nullptr);
}

// Damage is contained at the smallest level possible. An unreadable file gives an empty table, but
// a bad record is dropped alone: with "1" set to 5, record "2" is still read, hence 1 record.
TEST(BubbleGuideData, DamagedFilesRecordsAndFlagsGiveDefaultsWithALogLine) {
    struct Case {
        const char* name;
        const char* text;
        size_t records;
    } files[] = {
        {"not JSON", "{", 0},
        {"a list", "[1, 2]", 0},
        {"a record of the wrong type", R"({"1": 5, "2": {"cookie": "b"}})", 1},
        {"a member of the wrong type", R"({"1": {"cookie": "a", "desKey": "text"}, "2": {"cookie": "b"}})",
         1},
        {"no cookie", R"({"1": {"isGuideInGame": true}})", 0},
        {"an unknown hole", R"({"1": {"cookie": "a", "hole": "star"}})", 0},
    };
    for (const auto& c : files) {
        // Each case has its own capture, so a line logged for an earlier case cannot satisfy this
        // one.
        eng::test::LogCapture log;
        EXPECT_EQ(parseGuideData(c.text, "test").size(), c.records) << c.name;
        EXPECT_TRUE(log.contains("guide")) << c.name;
    }
    eng::test::LogCapture log;
    EXPECT_TRUE(parseGuideStatus("[true]").empty());
    EXPECT_TRUE(log.contains("guide flags"));
    // Flags are filtered one by one: "b" is a number and is dropped, "a" is kept.
    EXPECT_EQ(parseGuideStatus(R"({"a": true, "b": 3})"), (GuideStatus{{"a", true}}));
}

}  // namespace
