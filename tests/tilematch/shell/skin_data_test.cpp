/*
 * Tests which themes are usable, which one is chosen and what they cost, as ZaPi_SkinData keeps
 * them in static members and in the preferences store. Tests go through restart(), which empties
 * the members and runs Init, so whatever is found afterwards came from the store or from Init's
 * defaults. Unlocking by coins or video also chooses the theme, while unlockNewSkin puts it on the
 * usable and the new list until useThemeSkin chooses it.
 */
#include "tilematch/shell/skin_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "../../framework/framework_fixture.h"
#include "engine/prefs/preferences.h"
#include "framework/coin_data.h"
#include "tests/support/log_capture.h"

namespace {

class TileThemes : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        VoskarSDK_GlobalValue::GameName = "ZaPi";
        restart();
    }
    // A module start as after relaunching the app: nothing in memory, everything from the store.
    void restart() {
        ZaPi_SkinData::SkinConfig.clear();
        ZaPi_SkinData::SkinConfigList.clear();
        ZaPi_SkinData::skinUnlockList.clear();
        ZaPi_SkinData::newSkinUnlockList.clear();
        // No theme has the id -1, so a valid id after Init shows that Init set it.
        ZaPi_SkinData::curThemeId = -1;
        ZaPi_SkinData::Init();
    }
    static std::string stored(const std::string& key) { return eng::preferences().getString("ZaPi" + key); }
    static void store(const std::string& key, const std::string& text) {
        eng::preferences().setString("ZaPi" + key, text);
    }
    // Counts occurrences instead of testing for presence, so a theme entered twice is noticed.
    static int times(int id) {
        const auto& list = ZaPi_SkinData::skinUnlockList;
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
};

TEST_F(TileThemes, AFreshInstallChoosesTheFirstThemeWithTheFourFreeOnesUsable) {
    EXPECT_EQ(ZaPi_SkinData::curThemeId, 0);
    EXPECT_EQ(ZaPi_SkinData::skinUnlockList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(ZaPi_SkinData::newSkinUnlockList.empty());
    // Init also writes its defaults, so the first start leaves complete records in the store.
    EXPECT_EQ(stored(ZaPi_SkinData::CurThemeKey), "0");
    EXPECT_EQ(stored(ZaPi_SkinData::UnlockListKey), "[0,1,2,3]");
    EXPECT_EQ(stored(ZaPi_SkinData::NewUnlockListKey), "[]");
    ASSERT_EQ(ZaPi_SkinData::getSkinList().size(), 9u);
    // Ids start at 0 and picture names at 1, so id 5 uses picture "6".
    const ZaPi_SkinConfig sixth = ZaPi_SkinData::getCurSkinConfig(5);
    EXPECT_EQ(sixth.cubeUrl, "6");
    EXPECT_EQ(sixth.bgUrl, "6");
    EXPECT_EQ(sixth.gold, 500);
    EXPECT_EQ(ZaPi_SkinData::getCurSkinConfig(2).gold, 0);
}

TEST_F(TileThemes, BuyingWithCoinsSpendsThePriceOrIsRefusedWithNothingChanged) {
    struct Case {
        int balance, theme;
        bool bought;
        std::int64_t balanceAfter;
    };
    // The balances sit around the price of 500: 600 leaves 100, 500 is just enough and leaves 0,
    // and 499 is one short and stays as it is.
    for (const Case& c :
         {Case{600, 6, true, 100}, Case{500, 8, true, 0}, Case{499, 6, false, 499}, Case{0, 4, false, 0},
          Case{80, 2, true, 80} /* free and usable: nothing charged */}) {
        SCOPED_TRACE("balance " + std::to_string(c.balance) + ", theme " + std::to_string(c.theme));
        // The store is emptied before the restart; the other way round, Init would load the
        // previous case's purchase.
        eng::preferences().deleteAll();
        restart();
        // With an argument coin() sets the balance, without one it reads it.
        VoskarSDK_CoinData::coin(c.balance);
        const std::string listBefore = stored(ZaPi_SkinData::UnlockListKey);

        EXPECT_EQ(ZaPi_SkinData::unlockByCoins(c.theme), c.bought);
        EXPECT_EQ(VoskarSDK_CoinData::coin(), c.balanceAfter);
        EXPECT_EQ(ZaPi_SkinData::checkSkinUnlocked(c.theme), c.bought);
        EXPECT_EQ(ZaPi_SkinData::curThemeId, c.bought ? c.theme : 0);
        EXPECT_EQ(eng::preferences().getString("Key_Gold"), std::to_string(c.balanceAfter));
        if (c.bought) {
            EXPECT_EQ(times(c.theme), 1);
            EXPECT_EQ(stored(ZaPi_SkinData::CurThemeKey), std::to_string(c.theme));
            // True means that the theme is usable and chosen, not that coins were paid.
            EXPECT_TRUE(ZaPi_SkinData::unlockByCoins(c.theme)) << "bought: only chosen again";
            EXPECT_EQ(VoskarSDK_CoinData::coin(), c.balanceAfter) << "never charged twice";
            EXPECT_EQ(times(c.theme), 1);
        } else {
            EXPECT_EQ(stored(ZaPi_SkinData::UnlockListKey), listBefore);
            EXPECT_EQ(stored(ZaPi_SkinData::CurThemeKey), "0");
        }
    }
}

// A price from a damaged table is not charged: a negative one would pay coins, one past any balance or not a
// number cannot be taken.
TEST_F(TileThemes, AThemeWithADamagedPriceIsNotSoldAndSaysSo) {
    // Charging -300 would raise the balance from 1000 to 1300, and 3e9 is beyond a 32-bit int.
    // Ordered comparisons with NaN are false, so a test for "balance below price" alone would not
    // refuse it.
    for (const float gold : {-300.0f, 3e9f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(gold);
        restart();
        // Set after restart(), which clears the table and has Init fill it again.
        ZaPi_SkinData::SkinConfig[6].gold = gold;
        VoskarSDK_CoinData::coin(1000);
        // Capturing starts here so that only the refused purchase can add lines, and it must add
        // exactly one.
        eng::test::LogCapture log;
        EXPECT_FALSE(ZaPi_SkinData::unlockByCoins(6));
        EXPECT_EQ(VoskarSDK_CoinData::coin(), 1000);
        EXPECT_FALSE(ZaPi_SkinData::checkSkinUnlocked(6));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(TileThemes, TheChosenThemeAndTheUnlockedOnesComeBackAfterARestart) {
    ZaPi_SkinData::unlockByVideo(6);
    ZaPi_SkinData::unlockNewSkin(7);  // unlocked, not yet chosen
    // The repeated unlock must add nothing: 7 appears once in both lists after the restart.
    ZaPi_SkinData::unlockNewSkin(7);
    restart();
    EXPECT_EQ(ZaPi_SkinData::curThemeId, 6);
    EXPECT_EQ(ZaPi_SkinData::skinUnlockList, (std::vector<int>{0, 1, 2, 3, 6, 7}));
    EXPECT_EQ(ZaPi_SkinData::newSkinUnlockList, (std::vector<int>{7}));
    // Choosing the theme takes it off the new list, and the restart shows that the removal was
    // stored.
    ZaPi_SkinData::useThemeSkin(7);
    restart();
    EXPECT_EQ(ZaPi_SkinData::curThemeId, 7);
    EXPECT_TRUE(ZaPi_SkinData::newSkinUnlockList.empty());
}

TEST_F(TileThemes, ABadStoredRecordFallsBackToItsDefaultAndKeepsTheRestOfTheStore) {
    struct Case {
        const char* chosen;
        const char* unlocked;
        const char* fresh;
        int theme;
        std::vector<int> usable, notYetChosen;
    };
    // In the third case the usable list keeps the first 7 and the 1, drops the second 7, 99 and
    // -2, then gains the missing free themes 0, 2 and 3 at its end. In the fourth, 42 is no theme,
    // so the choice falls back to 0, and a JSON string in place of a list reads as an empty one.
    const Case cases[] = {
        {"abc", "[0,1,2,3,5]", "[5]", 0, {0, 1, 2, 3, 5}, {5}},
        {"5", "{oops", "[]", 0, {0, 1, 2, 3}, {}},  // the usable list lost: 5 is no longer usable
        {"7", "[7,7,1,99,-2]", "[7,7]", 7, {7, 1, 0, 2, 3}, {7}},  // repeats and unknown ids dropped
        {"42", "[0,1,2,3]", "\"text\"", 0, {0, 1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " " + c.unlocked + " " + c.fresh);
        eng::preferences().deleteAll();
        // Cleared for each case, so the check for a warning below cannot be met by an earlier
        // case.
        warnings_.clear();
        // A record that has nothing to do with themes; Init must leave it unchanged.
        store("OpenInfo", R"({"1":true})");
        store(ZaPi_SkinData::CurThemeKey, c.chosen);
        store(ZaPi_SkinData::UnlockListKey, c.unlocked);
        store(ZaPi_SkinData::NewUnlockListKey, c.fresh);
        restart();
        EXPECT_EQ(ZaPi_SkinData::curThemeId, c.theme);
        EXPECT_EQ(ZaPi_SkinData::skinUnlockList, c.usable);
        EXPECT_EQ(ZaPi_SkinData::newSkinUnlockList, c.notYetChosen);
        EXPECT_FALSE(warnings_.empty());
        EXPECT_EQ(stored("OpenInfo"), R"({"1":true})");
    }
}

}  // namespace
