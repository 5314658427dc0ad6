/*
 * Checks where breakLines ends its lines, and the UTF-8 conversion that feeds it. wrap() decodes a
 * string, gives every character an advance of 1 and turns the returned ranges back into strings,
 * so a table row can state a width as a number of characters. The tests after the table call
 * breakLines directly when they need the ranges, the measured widths or uneven advances.
 */
#include "engine/gfx/line_breaker.h"

#include <gtest/gtest.h>

#include "engine/gfx/utf8.h"

namespace eng {
namespace {

// Every character one unit wide, so widths read as character counts.
std::vector<std::string> wrap(std::string_view text, float width, bool* forced = nullptr) {
    std::u32string chars = decodeUtf8(text);
    std::vector<float> advances(chars.size(), 1.0f);
    LineBreakResult result = breakLines(chars, advances, width);
    if (forced) *forced = result.forcedBreak;
    std::vector<std::string> lines;
    // begin and end are a half-open range of characters in chars, not of bytes in text, so the
    // slice is taken from the decoded string and encoded afterwards. Spaces at a break lie outside
    // the range: "ab   cd" at width 2 gives "ab" and "cd".
    for (const auto& line : result.lines)
        lines.push_back(encodeUtf8(std::u32string_view(chars).substr(line.begin, line.end - line.begin)));
    return lines;
}

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class LineBreakerTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LineBreakerTable, BreaksWhereTheRulesAllow) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(wrap(c.text, c.width), c.lines);
}

// A width of 0 means no limit. "你好，世界" at 2 shows the punctuation rule: 你好 would fit, but ， may
// not start a line, so 好 moves down with it and the lines are 你, 好， and 世界.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerTable,
    ::testing::Values(
        WrapCase{"LatinAtSpaces", "hello world foo", 10, {"hello", "world foo"}},
        WrapCase{"TrailingSpacesTakeNoRoom", "ab   cd", 2, {"ab", "cd"}},
        WrapCase{"ChineseBetweenAnyCharacters", "我们在这里玩游戏", 3, {"我们在", "这里玩", "游戏"}},
        WrapCase{"ClosingCommaPullsItsCharacterDown", "你好，世界", 2, {"你", "好，", "世界"}},
        WrapCase{"FullStopNeverStartsALine", "一二三。四", 3, {"一二", "三。四"}},
        WrapCase{"ClosingQuoteAndBracketStayBehind", "他说：“好”）吗", 4, {"他说：", "“好”）", "吗"}},
        WrapCase{"OpeningBracketNeverEndsALine", "甲乙《丙丁》", 3, {"甲乙", "《丙", "丁》"}},
        WrapCase{"MixedScriptsBreakAtTheBoundary", "Level关卡", 6, {"Level关", "卡"}},
        WrapCase{"LatinWordBeforeChinese", "go 开始", 4, {"go 开", "始"}},
        WrapCase{"NewlinesAlwaysBreak", "a\nb c", 0, {"a", "b c"}},
        WrapCase{"TrailingNewlineLeavesAnEmptyLine", "ab\n", 10, {"ab", ""}},
        WrapCase{"EmptyTextIsOneEmptyLine", "", 10, {""}},
        WrapCase{"UnboundedWidthKeepsOneLine", "很长很长的一行字", 0, {"很长很长的一行字"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaker, LongLatinWordIsCutAndReportedForced) {
    bool forced = false;
    EXPECT_EQ(wrap("abcdefgh", 3, &forced), (std::vector<std::string>{"abc", "def", "gh"}));
    EXPECT_TRUE(forced);
    // wrap() overwrites the flag on each call; here the space offers a regular break, so it must
    // go back to false.
    wrap("ab cd", 3, &forced);
    EXPECT_FALSE(forced);
}

TEST(LineBreaker, ChineseParagraphNeverStartsALineWithClosingPunctuation) {
    const char* text =
        "欢迎来到游戏！今天，我们一起玩：消除、合并、连线。准备好了吗？“开始”吧。（提示）可以使用道具；加油"
        "！";
    std::u32string chars = decodeUtf8(text);
    // Widths start at 2 because a one-character line could not hold a character together with the
    // mark that closes it.
    for (float width = 2; width <= 12; ++width) {
        std::vector<float> advances(chars.size(), 1.0f);
        auto result = breakLines(chars, advances, width);
        for (size_t i = 1; i < result.lines.size(); ++i) {
            const auto& line = result.lines[i];
            // An empty line has no first character to look up, so this has to stop the test before
            // chars[line.begin].
            ASSERT_LT(line.begin, line.end);
            EXPECT_FALSE(isClosingPunctuation(chars[line.begin])) << "width " << width << " line " << i;
            EXPECT_FALSE(isOpeningPunctuation(chars[result.lines[i - 1].end - 1])) << "width " << width;
        }
        for (const auto& line : result.lines) EXPECT_LE(line.width, width) << "width " << width;
    }
}

TEST(LineBreaker, WidthCountsLetterSpacingBetweenCharactersOnly) {
    std::u32string chars = U"abc";
    std::vector<float> advances{2, 3, 4};
    auto result = breakLines(chars, advances, 0, 1.5f);
    // The advances add up to 9 and the two gaps to 2 * 1.5 = 3, giving 12; spacing after the last
    // character too would give 13.5.
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_FLOAT_EQ(result.lines[0].width, 9 + 3);
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("\xE4\xB8"), U"\uFFFD\uFFFD");  // cut-off sequence
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong form
    EXPECT_EQ(decodeUtf8("中文😀"), U"中文😀");
    EXPECT_EQ(encodeUtf8(U"中文😀"), "中文😀");
}

}  // namespace
}  // namespace eng
