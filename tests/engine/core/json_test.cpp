/*
 * Checks how the JSON helpers turn text into documents, read single members out of them and write
 * them back as text. A fixture diverts the engine's log into a list, so a case can assert both the
 * value returned and the number of warnings raised on the way. Refused text must give an empty
 * result and one warning per call. Typed reads must give the caller's default, with a warning only
 * when something of the wrong kind was there, and they run over both the sorted and the ordered
 * document type.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Captures warnings so a test can tell "quiet default" from "default with a complaint".
class JsonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // setLogSink hands back the sink it replaces, which is kept for TearDown. The lambda
        // captures this, so it must not stay installed once the fixture is gone.
        previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view text) {
            if (level >= eng::LogLevel::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override { eng::setLogSink(std::move(previous_)); }

    std::vector<std::string> warnings_;
    eng::LogSink previous_;
};

TEST_F(JsonTest, MalformedTextGivesNothingAndNamesItsSource) {
    const char* bad[] = {"",    "   ",     "{",           "{\"a\":}", "[1,2",
                         "nul", "{'a':1}", "{\"a\":1} 2", "\xff\xfe", "{\"a\":1,}"};
    for (const char* text : bad) {
        warnings_.clear();
        EXPECT_FALSE(eng::parseJson(text, "levels/3.json")) << text;
        EXPECT_FALSE(eng::parseOrderedJson(text, "levels/3.json")) << text;
        // One warning from each of the two parsers. ASSERT stops the test here because the next
        // line indexes the list.
        ASSERT_EQ(warnings_.size(), 2u) << text;
        EXPECT_NE(warnings_[0].find("levels/3.json"), std::string::npos) << warnings_[0];
    }
}

TEST_F(JsonTest, OrderedParseKeepsMemberOrderThroughDump) {
    auto record = eng::parseOrderedJson(R"({"zeta":1,"alpha":[true,null],"mid":"x"})", "record");
    ASSERT_TRUE(record);
    EXPECT_EQ(eng::dumpJson(*record), R"({"zeta":1,"alpha":[true,null],"mid":"x"})");
    // The plain document type sorts its keys, so zeta, written first, comes out after alpha.
    auto sorted = eng::parseJson(R"({"zeta":1,"alpha":2})", "record");
    ASSERT_TRUE(sorted);
    EXPECT_EQ(eng::dumpJson(*sorted), R"({"alpha":2,"zeta":1})");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(JsonTest, DumpOfInvalidUtf8ReplacesInsteadOfThrowing) {
    // The literal is split after \xff because a hex escape swallows every hex digit that follows,
    // and c is one.
    nlohmann::json value = {{"name", std::string("ab\xff"
                                                 "c")}};
    std::string text;
    EXPECT_NO_THROW(text = eng::dumpJson(value));
    // EF BF BD is U+FFFD, the replacement character, in UTF-8: one bad byte becomes three and its
    // neighbours survive.
    EXPECT_EQ(text,
              "{\"name\":\"ab\xEF\xBF\xBD"
              "c\"}");
    EXPECT_EQ(eng::dumpJson(nlohmann::json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

template <class J>
class JsonGetTest : public JsonTest {};
using JsonKinds = ::testing::Types<nlohmann::json, nlohmann::ordered_json>;
TYPED_TEST_SUITE(JsonGetTest, JsonKinds);

TYPED_TEST(JsonGetTest, MatchingTypesAreRead) {
    auto j = TypeParam::parse(
        R"({"i":-7,"big":4294967295,"f":2.5,"whole":3.0,"b":true,"s":"\u91d1\u5e01","o":{"x":1}})");
    EXPECT_EQ(eng::jsonGet<int>(j, "i", 0), -7);
    // The largest 32-bit unsigned value, which would be lost if it passed through a signed int on
    // the way.
    EXPECT_EQ(eng::jsonGet<std::uint32_t>(j, "big", 0), 4294967295u);
    // 3.0 is stored as a float but has no fraction, so it is accepted as an int; 3.5 in the next
    // test is refused.
    EXPECT_EQ(eng::jsonGet<int>(j, "whole", 0), 3);
    EXPECT_FLOAT_EQ(eng::jsonGet<float>(j, "f", 0), 2.5f);
    EXPECT_DOUBLE_EQ(eng::jsonGet<double>(j, "i", 0), -7.0);
    EXPECT_TRUE(eng::jsonGet<bool>(j, "b", false));
    EXPECT_EQ(eng::jsonGet(j, "s", "none"), "\xE9\x87\x91\xE5\xB8\x81");
    EXPECT_EQ(eng::jsonGet<TypeParam>(j, "o", TypeParam()), TypeParam::parse(R"({"x":1})"));
    EXPECT_TRUE(this->warnings_.empty());
}

TYPED_TEST(JsonGetTest, WrongTypesAndOutOfRangeGiveDefaultWithWarning) {
    auto j = TypeParam::parse(
        R"({"s":"3","frac":3.5,"huge":1e10,"neg":-1,"num":1,"arr":[1],"nul":null,"i64":2147483648})");
    // 2147483648 is one more than a 32-bit int can hold and 1e10 is whole but far too big, so
    // these two fail on range, not on type. A null member counts as present with the wrong type.
    for (const char* key : {"s", "frac", "huge", "arr", "nul", "i64"}) {
        this->warnings_.clear();
        EXPECT_EQ(eng::jsonGet<int>(j, key, 42), 42) << key;
        EXPECT_EQ(this->warnings_.size(), 1u) << key;
    }
    EXPECT_EQ(eng::jsonGet<unsigned>(j, "neg", 9u), 9u);
    EXPECT_FALSE(eng::jsonGet<bool>(j, "num", false));
    EXPECT_EQ(eng::jsonGet(j, "num", "d"), "d");
    EXPECT_FLOAT_EQ(eng::jsonGet<float>(j, "s", 1.5f), 1.5f);
    // Each round of the loop clears the list, so one warning is left from its last round; the four
    // reads above add one each, which makes 5.
    EXPECT_EQ(this->warnings_.size(), 5u);
}

TYPED_TEST(JsonGetTest, MissingKeysAndNullDocumentsAreQuietDefaults) {
    auto j = TypeParam::parse(R"({"a":1})");
    EXPECT_EQ(eng::jsonGet<int>(j, "b", 5), 5);
    EXPECT_EQ(eng::jsonGet(TypeParam(), "a", "x"), "x");
    EXPECT_TRUE(this->warnings_.empty());
    // An array where an object belongs is a malformed record, not an absent one.
    EXPECT_EQ(eng::jsonGet<int>(TypeParam::parse("[1,2]"), "a", 5), 5);
    EXPECT_EQ(this->warnings_.size(), 1u);
}

std::string nested(int depth, std::string_view open, std::string_view close, std::string_view inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(JsonTest, NestingPastTheLimitIsRefusedWithOneLineNamingTheSource) {
    // The first two cases sit one level past the limit, with arrays and then with objects. The
    // third hides its depth in one member of a shallow object.
    const std::string cases[] = {
        nested(eng::kMaxJsonDepth + 1, "[", "]"), nested(eng::kMaxJsonDepth + 1, "{\"a\":", "}"),
        "{\"unused\":" + nested(100000, "[", "]") + ",\"name\":\"x\"}",
        nested(100000, "[", ""),  // unterminated as well
    };
    for (const auto& text : cases) {
        warnings_.clear();
        EXPECT_FALSE(eng::parseJson(text, "deep.json"));
        EXPECT_FALSE(eng::parseOrderedJson(text, "deep.json"));
        ASSERT_EQ(warnings_.size(), 2u);
        EXPECT_NE(warnings_[0].find("deep.json"), std::string::npos) << warnings_[0];
        EXPECT_NE(warnings_[0].find("nested"), std::string::npos) << warnings_[0];
    }
}

TEST_F(JsonTest, NestingAtTheLimitAndBracketsInsideStringsAreFine) {
    auto atLimit = eng::parseJson(nested(eng::kMaxJsonDepth, "[", "]"), "ok.json");
    ASSERT_TRUE(atLimit);
    auto copy = *atLimit;  // copies recurse; at the limit they must not overflow
    EXPECT_EQ(copy, *atLimit);
    // A depth count that missed the backslash would leave the string at the escaped quote and
    // count the 1000 braces after it. The right answer is 1, for the outer object.
    const std::string brackets =
        "{\"s\":\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"}";
    auto inString = eng::parseJson(brackets, "strings.json");
    ASSERT_TRUE(inString);
    EXPECT_EQ(eng::jsonNestingDepth(brackets), 1);
    EXPECT_TRUE(warnings_.empty());
}

}  // namespace
