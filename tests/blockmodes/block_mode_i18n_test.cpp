/*
 * Checks the block modes' translation managers against the real resource tables: which folder each
 * one reads, that each keeps its own language, and that label components can be built by name from
 * a template. The managers hold their state in static catalogues, so the fixture resets all five
 * around each test and puts the shared game name back. Unless a test sets a language, lookups
 * follow the Chinese system language set up by the fixture.
 */
#include "blockmodes/common/block_mode_i18n.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "framework/global_value.h"
#include "hub/i18n/label_keys.h"
#include "hub/i18n/q5_block_i18n.h"
#include "tests/framework/i18n/i18n_test_support.h"

namespace {

// Expands to one reset per listed manager; one left out would carry its loaded language into the
// next test.
template <class... Managers>
void resetAll() {
    (Managers::catalogue().reset(), ...);
}

// The real tables of the repository's resources, with every copy back to a fresh process.
class BlockModeCopies : public ::testing::Test {
  protected:
    BlockModeCopies() { reset(); }
    ~BlockModeCopies() override {
        // This body runs before the members are destroyed, so the world still exists during the
        // reset.
        reset();
        VoskarSDK_GlobalValue::GameName = savedGameName;
    }
    static void reset() {
        resetAll<Q5_BLOCK_i18nMgr, Q5_BNormal_i18nMgr, Q5_BPuzzle_i18nMgr, Q5_BSaveWood_i18nMgr,
                 Q5_BSudoku_i18nMgr>();
    }
    // Copied before a test body can change the global, so the destructor can write it back.
    std::string savedGameName = VoskarSDK_GlobalValue::GameName;
    i18n_test::SystemLanguage system{"Chinese (Simplified)"};
    eng::World world{std::filesystem::path(TEST_SOURCE_DIR) / "resources"};
};

TEST_F(BlockModeCopies, EachCopyReadsItsOwnFolder) {
    EXPECT_STREQ(Q5_BNormal_i18nMgr::baseName, "Q5_BNormal");
    EXPECT_STREQ(Q5_BPuzzle_i18nMgr::baseName, "Q5_BPuzzle");
    EXPECT_STREQ(Q5_BSaveWood_i18nMgr::baseName, "Q5_BSaveWood");
    // The same key holds a different price in each folder, 400 and 50, so mixed-up tables would
    // show here.
    EXPECT_EQ(Q5_BPuzzle_i18nMgr::getLabel("skip_desc", {}), "花费400金币跳过本关？");
    EXPECT_EQ(Q5_BSaveWood_i18nMgr::getLabel("skip_desc", {}), "花费50金币跳过本关？");
    // Keys of another module are not found through this one.
    EXPECT_EQ(Q5_BNormal_i18nMgr::getLabel("skip_desc", {}), "skip_desc");
}

TEST_F(BlockModeCopies, EachCopyKeepsItsOwnLanguage) {
    Q5_BNormal_i18nMgr::checkInit();
    EXPECT_EQ(Q5_BNormal_i18nMgr::language(), "zh");
    // Still empty, since loading one manager does not load the others.
    EXPECT_TRUE(Q5_BPuzzle_i18nMgr::language().empty());
    Q5_BPuzzle_i18nMgr::setLanguage("en");
    EXPECT_EQ(Q5_BNormal_i18nMgr::language(), "zh");
    EXPECT_EQ(Q5_BPuzzle_i18nMgr::getLabel("btn_next", {}), "Next");
}

TEST_F(BlockModeCopies, ReviveLinesNameEveryClassicPropInBothLanguages) {
    for (const char* language : {"zh", "en"}) {
        Q5_BNormal_i18nMgr::setLanguage(language);
        for (const char* prop : {"singleCube", "rotateCube", "magnet"})
            EXPECT_FALSE(Q5_BNormal_i18nMgr::getString(std::string("prop_desc_") + prop).empty())
                << language << " " << prop;
    }
}

TEST_F(BlockModeCopies, ToastTextsNeedTheHubTableLoadedFirst) {
    // getString does not load the table: this key gives an empty string until checkInit has run.
    EXPECT_EQ(Q5_BLOCK_i18nMgr::getString("notcoin"), "");
    Q5_BLOCK_i18nMgr::checkInit();
    EXPECT_EQ(Q5_BLOCK_i18nMgr::getString("notcoin"), "金币不足");
    EXPECT_EQ(Q5_BLOCK_i18nMgr::getString("add_coin", {"50"}), "获得50金币");
}

TEST_F(BlockModeCopies, NineGridCopyReadsTheCurrentGamesFolder) {
    VoskarSDK_GlobalValue::GameName = "Q5_BLOCK";
    EXPECT_EQ(Q5_BSudoku_i18nMgr::getLabel("over_tip_desc", {}), "没有空间了！");
    EXPECT_EQ(Q5_BSudoku_i18nMgr::catalogue().rootFolder(), "Q5_BLOCK");
}

TEST_F(BlockModeCopies, TemplatesBuildEveryModesLabelByName) {
    // Types are registered first because the template names them only as strings.
    eng::registerUiComponents();
    registerBlockModeI18nComponents();
    registerQ5_BLOCK_i18nComponents();
    struct Case {
        const char* type;
        const char* key;
        const char* expected;
    };
    VoskarSDK_GlobalValue::GameName = "Q5_BLOCK";
    for (const Case& c :
         {Case{"Q5_BLOCK_i18nLabel", "home_normal", "经典模式"}, Case{"Q5_BNormal_i18nLabel", "time", "时间"},
          Case{"Q5_BPuzzle_i18nLabel", "hint", "提示"},
          Case{"Q5_BSaveWood_i18nLabel", "win_title", "成功救出！"},
          Case{"Q5_BSudoku_i18nLabel", "gameover_title", "游戏结束"}}) {
        nlohmann::json description = {
            {"name", c.type},
            {"components", {{{"type", "Text"}}, {{"type", c.type}, {"key", c.key}}}},
        };
        auto* object = world.instantiate(description);
        ASSERT_NE(object, nullptr) << c.type;
        // One frame runs before the label's text is read from the Text beside it.
        world.step(1 / 60.f);
        ASSERT_NE(object->getComponent<eng::Text>(), nullptr) << c.type;
        EXPECT_EQ(object->getComponent<eng::Text>()->text, c.expected) << c.type;
    }
}

}  // namespace
