/*
 * Checks text lookup through ZaPi_i18nMgr: how values fill a text, what a key without a text gives
 * back, and whether a list of keys is covered in two languages. The catalogue and the system
 * language override are shared by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../framework/framework_fixture.h"
#include "engine/sys/language.h"
#include "tilematch/economy/zapi_i18n.h"

namespace {

class TileLabels : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        world.resources().setRoot(std::string(TEST_SOURCE_DIR) + "/resources");
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        // Dropped after the root and game name are set, so nothing loaded under an earlier test's
        // settings carries over.
        ZaPi_i18nMgr::catalogue().reset();
    }
    void TearDown() override {
        eng::setSystemLanguageOverride("");
        ZaPi_i18nMgr::catalogue().reset();
        FrameworkTest::TearDown();
    }
};

TEST_F(TileLabels, TextsForCodeFillTheirPlaceholdersAndAMissingKeyShowsItselfWithALogLine) {
    eng::setSystemLanguageOverride("English");
    // The values fill the text in order, "2" before "7".
    EXPECT_EQ(ZaPi_i18nMgr::getString("levelx", {"2", "7"}), "Level 2-7");
    EXPECT_EQ(ZaPi_i18nMgr::getString("todayGotStar", {"12"}), "Earn 12 stars");
    EXPECT_EQ(ZaPi_i18nMgr::getString("no_such_key"), "no_such_key");
    EXPECT_TRUE(warned("no_such_key"));
}

TEST_F(TileLabels, EveryKeyTheModulePassesHasATextInBothTables) {
    const char* keys[] = {"levelx",
                          "noVideo",
                          "failVdeo",
                          "goldNotEnought",
                          "getFreeSucc",
                          "getPropDes",
                          "haveNoWay",
                          "noRecalCube",
                          "recall",
                          "tip",
                          "reset",
                          "fightTicket",
                          "recallx",
                          "tipx",
                          "resetx",
                          "ticketX",
                          "goldx",
                          "getNewSkin",
                          "theHightestScore",
                          "comeTomorrow",
                          "hasSigned",
                          "todayUseRecall",
                          "todayUseTip",
                          "todayUseReset",
                          "todayAD",
                          "todayPassLV",
                          "todayExpendCube",
                          "todayGotStar",
                          "todayExpendGold"};
    for (const char* language : {"Chinese (Simplified)", "English"}) {
        // Dropped on each pass, so texts loaded for the first language cannot answer for the
        // second.
        ZaPi_i18nMgr::catalogue().reset();
        eng::setSystemLanguageOverride(language);
        // A lookup without a text returns the key itself, so a result equal to the key marks a
        // gap.
        for (const char* key : keys) EXPECT_NE(ZaPi_i18nMgr::getString(key), key) << language << ": " << key;
    }
    // Checked after both passes, so a warning from either language fails the test.
    EXPECT_FALSE(warned("no text"));
}

}  // namespace
