/*
 * Checks the text rules of localisation as plain functions, with no world and no files. Tables of
 * cases cover placeholder filling and the choice of language from a system name, and two plain
 * tests cover reading a member of a label table and building resource paths.
 */
#include "framework/i18n/i18n_text.h"

#include <gtest/gtest.h>

namespace {

struct FillCase {
    const char* name;
    std::string text;
    I18nParams params;
    std::string expected;
};

class PlaceholderFill : public ::testing::TestWithParam<FillCase> {};

// A parameter can be a value, an empty string or absent, and the last two differ. {"5", "", "7"}
// on "#0 #1 #2" fills #0, stops at the empty second value and leaves #1 and #2, though 7 was
// given. An absent value deletes its placeholder and filling goes on, so an absent first value and
// "x" turn "#0-#1" into "-x".
TEST_P(PlaceholderFill, ReplacesInOrderUntilTheFirstEmptyValue) {
    EXPECT_EQ(i18n_text::fillPlaceholders(GetParam().text, GetParam().params), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholderFill,
    ::testing::Values(FillCase{"Both", "#0 of #1", {"3", "5"}, "3 of 5"},
                      FillCase{"Repeated", "#0+#0=#1", {"2", "4"}, "2+2=4"},
                      FillCase{"OutOfOrder", "#1 before #0", {"a", "b"}, "b before a"},
                      FillCase{"MissingArgumentStays", "#0 and #1", {"50"}, "50 and #1"},
                      FillCase{"EmptySecondStopsThere", "#0 and #1", {"50", ""}, "50 and #1"},
                      FillCase{"EmptyFirstLeavesBoth", "#0 and #1", {"", "7"}, "#0 and #1"},
                      FillCase{"EmptyMiddleStopsLater", "#0 #1 #2", {"5", "", "7"}, "5 #1 #2"},
                      FillCase{"AbsentRemoves", "[#0][#1]", {std::nullopt, std::nullopt}, "[][]"},
                      FillCase{"AbsentDoesNotStop", "#0-#1", {std::nullopt, "x"}, "-x"},
                      FillCase{"NoPlaceholders", "Not enough coins", {"9"}, "Not enough coins"},
                      FillCase{"NoParams", "#0 coins", {}, "#0 coins"},
                      FillCase{"ValueHoldingAPlaceholderIsNotRefilled", "#0", {"#0#0"}, "#0#0"},
                      FillCase{"Utf8Text", "获得#0金币", {"100"}, "获得100金币"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
    const char* systemName;
    const char* expected;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

// The match is case sensitive, so "chinese" gets en, as does an empty name.
TEST_P(LanguageChoice, ChineseOfAnyKindIsZhEverythingElseEn) {
    EXPECT_EQ(i18n_text::languageForSystem(GetParam().systemName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LanguageChoice,
    ::testing::Values(LanguageCase{"Chinese", "zh"}, LanguageCase{"ChineseSimplified", "zh"},
                      LanguageCase{"ChineseTraditional", "zh"}, LanguageCase{"Chinese (Simplified)", "zh"},
                      LanguageCase{"Chinese (Traditional)", "zh"}, LanguageCase{"English", "en"},
                      LanguageCase{"Japanese", "en"}, LanguageCase{"Korean", "en"},
                      LanguageCase{"chinese", "en"}, LanguageCase{"", "en"}));

// Numbers and flags come back as JSON text, strings without their quotes. An absent key and a
// table that is not an object both give nullopt; "text" as an array element is not a member.
TEST(LabelMember, NonStringValuesReadAsTheirJsonText) {
    const auto table = nlohmann::json::parse(R"({"count": 5, "flag": true, "text": "hi"})");
    EXPECT_EQ(i18n_text::memberText(table, "count"), "5");
    EXPECT_EQ(i18n_text::memberText(table, "flag"), "true");
    EXPECT_EQ(i18n_text::memberText(table, "text"), "hi");
    EXPECT_EQ(i18n_text::memberText(table, "absent"), std::nullopt);
    EXPECT_EQ(i18n_text::memberText(nlohmann::json::array({"text"}), "text"), std::nullopt);
}

TEST(ResourcePaths, FollowTheModuleRootAndLanguage) {
    // Neither path carries a file extension.
    EXPECT_EQ(i18n_text::labelTablePath("Q5_BLOCK", "zh"), "Q5_BLOCK/i18n/res/label/zh");
    EXPECT_EQ(i18n_text::picturePath("Q5_BPuzzle", "en", "win_logo"),
              "Q5_BPuzzle/i18n/res/sprite/en/win_logo");
}

}  // namespace
