/*
 * Runs I18nCatalogue against real files in a scratch folder and checks which language it picks,
 * which table it reads and what a lookup gives when something is missing. The shared fixture
 * writes a zh and an en label table under Mod, sets the system language to English and opens a
 * world on that folder. Tests let the first label lookup choose the language, call checkInit, or
 * name one with setLanguage, then read texts and pictures back and inspect the captured log.
 */
#include "framework/i18n/i18n_catalogue.h"

#include <gtest/gtest.h>

#include "tests/framework/i18n/i18n_test_support.h"

namespace {

constexpr const char* kZhTable = R"({"notcoin": "金币不足", "add_coin": "获得#0金币", "pair": "#0/#1"})";
constexpr const char* kEnTable = R"({"notcoin": "Not enough coins", "add_coin": "You got #0 coins"})";

class Catalogue : public ::testing::Test {
  protected:
    Catalogue() {
        files.write("Mod/i18n/res/label/zh.json", kZhTable);
        files.write("Mod/i18n/res/label/en.json", kEnTable);
    }
    i18n_test::ScratchResources files;
    i18n_test::LogCapture log;
    i18n_test::SystemLanguage system{"English"};
    // Held by pointer so that a test can take the world away while the catalogue lives on.
    std::unique_ptr<eng::World> world = std::make_unique<eng::World>(files.root());
    I18nCatalogue catalogue{"TestMgr", [] { return std::string("Mod"); }};
};

TEST_F(Catalogue, GetLabelChoosesTheLanguageAndFillsParameters) {
    EXPECT_EQ(catalogue.getLabel("add_coin", {"100"}), "You got 100 coins");
    EXPECT_EQ(catalogue.language(), "en");
}

TEST_F(Catalogue, ChineseSystemLanguageReadsTheZhTable) {
    // Replaces the fixture's English before the first load. Its destructor clears the override and
    // does not go back to English, so nothing after it in the same test may count on English.
    i18n_test::SystemLanguage chinese{"Chinese (Traditional)"};
    catalogue.checkInit();
    EXPECT_EQ(catalogue.language(), "zh");
    EXPECT_EQ(catalogue.getString("notcoin"), "金币不足");
}

TEST_F(Catalogue, LanguageStaysOnceChosen) {
    catalogue.checkInit();
    i18n_test::SystemLanguage chinese{"Chinese"};
    catalogue.checkInit();
    EXPECT_EQ(catalogue.language(), "en");
}

// Three lookups of the missing key leave a single line, so repeats are not reported again, not
// even through the other method.
TEST_F(Catalogue, MissingKeyGivesTheKeyToLabelsAndEmptyToCodeAndLogsOnce) {
    catalogue.checkInit();
    EXPECT_EQ(catalogue.getLabel("no_such_key", {}), "no_such_key");
    EXPECT_EQ(catalogue.getString("no_such_key"), "");
    EXPECT_EQ(catalogue.getString("no_such_key", {"1"}), "");
    EXPECT_TRUE(log.contains("no_such_key"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// getLabel loads the table on first use, but getString only reads what is there: before checkInit
// it gives an empty text, and the language and the table stay unset.
TEST_F(Catalogue, GetStringNeverLoadsTheTable) {
    EXPECT_EQ(catalogue.getString("notcoin"), "");
    EXPECT_TRUE(catalogue.language().empty());
    EXPECT_EQ(catalogue.labelData(), nullptr);
    catalogue.checkInit();
    EXPECT_EQ(catalogue.getString("notcoin"), "Not enough coins");
}

TEST_F(Catalogue, GetStringWithoutParametersKeepsPlaceholders) {
    catalogue.setLanguage("zh");
    EXPECT_EQ(catalogue.getString("pair"), "#0/#1");
    EXPECT_EQ(catalogue.getString("pair", {"3", "9"}), "3/9");
}

// From here language() and the table disagree: fr is remembered as the choice while the en texts
// are still served.
TEST_F(Catalogue, MissingTableForTheNewLanguageKeepsThePreviousOne) {
    catalogue.setLanguage("en");
    catalogue.setLanguage("fr");
    EXPECT_EQ(catalogue.language(), "fr");
    EXPECT_EQ(catalogue.getString("notcoin"), "Not enough coins");
    EXPECT_TRUE(log.contains("Mod/i18n/res/label/fr"));
}

TEST_F(Catalogue, MissingTableWithNoneLoadedShowsKeys) {
    I18nCatalogue elsewhere{"OtherMgr", [] { return std::string("NoSuchRoot"); }};
    EXPECT_EQ(elsewhere.getLabel("notcoin", {}), "notcoin");
    EXPECT_EQ(elsewhere.getString("notcoin"), "");
    EXPECT_EQ(elsewhere.language(), "en");
}

struct BadTable {
    const char* name;
    const char* text;
    const char* logPart;
};

class MalformedTable : public Catalogue, public ::testing::WithParamInterface<BadTable> {};

// A malformed table counts as loaded, unlike an absent one: it replaces the en table with an empty
// one, so notcoin falls back to its key and not to "Not enough coins".
TEST_P(MalformedTable, LogsAndLeavesAnEmptyTable) {
    catalogue.setLanguage("en");
    files.write("Mod/i18n/res/label/zh.json", GetParam().text);
    // The en load was already a lookup, and only files written before the first one are sure to be
    // seen without a refresh.
    world->resources().refresh();
    catalogue.setLanguage("zh");
    ASSERT_NE(catalogue.labelData(), nullptr);
    EXPECT_TRUE(catalogue.labelData()->empty());
    EXPECT_EQ(catalogue.getLabel("notcoin", {}), "notcoin");
    EXPECT_EQ(catalogue.getString("notcoin"), "");
    EXPECT_TRUE(log.contains(GetParam().logPart)) << GetParam().logPart;
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedTable,
                         ::testing::Values(BadTable{"Truncated", R"({"notcoin": "金币)", "not valid JSON"},
                                           BadTable{"Empty", "", "not valid JSON"},
                                           BadTable{"Array", R"(["notcoin"])", "not an object"},
                                           BadTable{"Text", R"("notcoin")", "not an object"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Catalogue, RootIsAskedAtEveryLoad) {
    files.write("Other/i18n/res/label/en.json", R"({"notcoin": "other"})");
    std::string root = "Mod";
    // The lambda holds root by reference, so the assignment below changes what the catalogue is
    // told at its next load.
    I18nCatalogue following{"FollowMgr", [&root] { return root; }};
    following.setLanguage("en");
    EXPECT_EQ(following.getString("notcoin"), "Not enough coins");
    root = "Other";
    following.setLanguage("zh");  // no zh table in Other: the en table of Mod stays
    following.setLanguage("en");
    EXPECT_EQ(following.getString("notcoin"), "other");
}

TEST_F(Catalogue, NoWorldMeansNoTableAndNoCrash) {
    world.reset();
    EXPECT_EQ(catalogue.getLabel("notcoin", {}), "notcoin");
    EXPECT_FALSE(catalogue.getSprite("set").has_value());
    EXPECT_TRUE(log.contains("no world"));
}

TEST_F(Catalogue, PictureComesFromTheLanguageFolder) {
    files.write("Mod/i18n/res/sprite/zh/set.png", i18n_test::pngBytes(3, 2));
    files.write("Mod/i18n/res/sprite/en/broken.png", "not a picture");
    world->resources().refresh();
    catalogue.setLanguage("zh");
    const auto picture = catalogue.getSprite("set");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->resourcePath, "Mod/i18n/res/sprite/zh/set");
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_FALSE(catalogue.getSprite("missing").has_value());
    // The zh picture is no fallback for en, and a file that exists but cannot be decoded gives the
    // same empty result as no file.
    catalogue.setLanguage("en");
    EXPECT_FALSE(catalogue.getSprite("set").has_value());
    EXPECT_FALSE(catalogue.getSprite("broken").has_value());
}

}  // namespace
