/*
 * Checks the static state behind the classic game: variant switching, prop counts, goal stars, the
 * game counter, flags and prices. That state is static and the preference store is shared, so each
 * test starts and ends with the store emptied and the variant back at normal. The parameterised
 * test stores one damaged record and checks that reads fall back to defaults without rewriting it.
 */
#include "blockmodes/classic/normal_global.h"

#include <gtest/gtest.h>

#include "blockmodes/common/block_mode_store.h"
#include "engine/prefs/preferences.h"
#include "hub/rules/block_check.h"
#include "tests/support/log_capture.h"

namespace {

class NormalGlobalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::preferences().deleteAll();
        Q5_BNormal_Global::initGame("normal");
    }
    void TearDown() override {
        // The variant outlives the test, and the goal star test ends on timeMode, so it is set
        // back here.
        Q5_BNormal_Global::initGame("normal");
        eng::preferences().deleteAll();
    }
    static std::string stored(std::string_view key) { return eng::preferences().getString(key); }
};

TEST_F(NormalGlobalTest, TheVariantSwitchSetsKeysNamesAndTheScoreCheck) {
    Q5_BNormal_Global::initGame("difficult");
    EXPECT_EQ(Q5_BNormal_Global::curGameMode, ClassicVariant::Difficult);
    EXPECT_EQ(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "KAVU_difficult_game_archive_new");
    EXPECT_EQ(Q5_BNormal_Global::dotName, "1010_kunnan");
    EXPECT_FALSE(Q5_BLOCK_Check::scoreCheck);
    Q5_BNormal_Global::initGame("classic");  // not a variant: nothing moves
    EXPECT_EQ(Q5_BNormal_Global::dotName, "1010_kunnan");
    EXPECT_FALSE(Q5_BLOCK_Check::scoreCheck);
    // A detour through another variant: normal must show its own key, name and score check
    // afterwards.
    Q5_BNormal_Global::initGame("bomb");
    Q5_BNormal_Global::initGame("normal");
    EXPECT_EQ(Q5_BNormal_Global::localKey::GAME_GUIDE, "KAVU_game_guide");
    EXPECT_EQ(Q5_BNormal_Global::dotName, "1010");
    EXPECT_TRUE(Q5_BLOCK_Check::scoreCheck);
}

TEST_F(NormalGlobalTest, ReadingAPropCountWritesNothingAndCountsNeverGoNegative) {
    // The second argument is a change to the stored count; 0 only reads, so no record appears.
    EXPECT_EQ(Q5_BNormal_Global::getPropNumByKey("magnet", 0), 0);
    EXPECT_FALSE(eng::preferences().hasKey("HOMBA_props"));
    // 0 - 1 is held at 0, but as a change it does write the record.
    EXPECT_EQ(Q5_BNormal_Global::getPropNumByKey("magnet", -1), 0);
    EXPECT_EQ(stored("HOMBA_props"), "{\"magnet\":0}");
    EXPECT_EQ(Q5_BNormal_Global::getPropNumByKey("rotateCube", 2), 2);
    EXPECT_EQ(Q5_BNormal_Global::getPropNumByKey("magnet", 0), 0);
}

TEST_F(NormalGlobalTest, GoalStarsAreCountedPerVariant) {
    EXPECT_EQ(Q5_BNormal_Global::addGoalStar(0), (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(eng::preferences().hasKey("KAVU_goal_star"));
    EXPECT_EQ(Q5_BNormal_Global::addGoalStar(1), (std::array<int, 2>{0, 1}));
    EXPECT_EQ(stored("KAVU_goal_star"), "[0,1]");
    // The first number goes up by one and the star count returns to 0, so [0,1] becomes [1,0].
    Q5_BNormal_Global::nextGoalCycle();
    EXPECT_EQ(stored("KAVU_goal_star"), "[1,0]");
    Q5_BNormal_Global::initGame("timeMode");
    EXPECT_EQ(Q5_BNormal_Global::goalStar(), (std::array<int, 2>{0, 0}));
}

TEST_F(NormalGlobalTest, TheGameCounterStartsAtOneAndAdvancesAtEachGameEnd) {
    // With no record the counter stands at 1, so the first game end stores 2.
    Q5_BNormal_Global::gameEndDot();
    EXPECT_EQ(stored("KAVU_dot_level"), "2");
    Q5_BNormal_Global::gameEndDot();
    EXPECT_EQ(stored("KAVU_dot_level"), "3");
}

struct DamagedCase {
    const char* key;
    const char* text;
};

class NormalGlobalDamaged : public NormalGlobalTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(NormalGlobalDamaged, ADamagedRecordReadsAsItsDefaultAndLeavesTheRestOfTheStore) {
    eng::preferences().setString(GetParam().key, GetParam().text);
    eng::preferences().setString("Key_Gold", "900");
    eng::test::LogCapture log;
    // All three records are read whichever one is damaged; the other two are absent and give the
    // same defaults.
    EXPECT_FALSE(Q5_BNormal_Global::getBool("KAVU_game_guide"));
    EXPECT_EQ(Q5_BNormal_Global::getPropNumByKey("pliers", 0), 0);
    EXPECT_EQ(Q5_BNormal_Global::goalStar(), (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(stored("Key_Gold"), "900");
    EXPECT_EQ(stored(GetParam().key), GetParam().text);
}

// Each record fails differently: cut-off JSON, an array where the props object belongs, an object
// where the star array belongs.
INSTANTIATE_TEST_SUITE_P(Records, NormalGlobalDamaged,
                         ::testing::Values(DamagedCase{"KAVU_bool_record", "{\"KAVU_game_guide\":tru"},
                                           DamagedCase{"HOMBA_props", "[1,2,3]"},
                                           DamagedCase{"KAVU_goal_star", "{\"a\":1}"}));

TEST_F(NormalGlobalTest, FlagsSurviveBesideEachOther) {
    Q5_BNormal_Global::setBool("KAVU_game_guide", true);
    // Flags share one JSON record, so this second write must keep the first flag.
    Q5_BNormal_Global::setBool("other", false);
    EXPECT_TRUE(Q5_BNormal_Global::getBool("KAVU_game_guide"));
    EXPECT_FALSE(Q5_BNormal_Global::getBool("KAVU_bomb_game_guide"));
}

TEST_F(NormalGlobalTest, PricesOfTheClassicProps) {
    Q5_BNormal_Global::init();
    EXPECT_EQ(Q5_BNormal_Global::propPrice("rotateCube"), 150);
    EXPECT_EQ(Q5_BNormal_Global::propPrice("singleCube"), 50);
    EXPECT_EQ(Q5_BNormal_Global::propPrice("pliers"), 0);
}

}  // namespace
