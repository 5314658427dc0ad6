// Stored levels past the last level, near the integer's end or below zero: each game reads a level it has
// (clamped with a log line), so the next level to play neither overflows nor names a level that does not
// exist.
#include <gtest/gtest.h>

#include <string>

#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/jewel/rules/jewel_level.h"
#include "blockmodes/jewel/target_global.h"
#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/savewood_global.h"
#include "engine/prefs/preferences.h"
#include "tests/support/log_capture.h"

namespace {

struct StoredLevel {
    const char* text;
    int jewel;  // the highest unlocked jewel level read back
    int wood;   // the highest cleared save-the-wood level read back
    bool logged;
};

const StoredLevel kCases[] = {
    {"12", 12, 12, false},
    {"2147483647", jewel::kMaxLevel, savewood::kLevelCount, true},
    {"99999999999", jewel::kMaxLevel, savewood::kLevelCount, true},
    {"-9223372036854775808", 0, 0, true},
    {"-3", 0, 0, true},
};

class StoredLevelTest : public ::testing::TestWithParam<StoredLevel> {
  protected:
    void SetUp() override { eng::preferences().deleteAll(); }
    void TearDown() override { eng::preferences().deleteAll(); }
};

TEST_P(StoredLevelTest, ReadsWithinTheGamesLevels) {
    const StoredLevel& c = GetParam();
    block_store::setString(Q5_BTarget_Global::localKey::UNLOCK_LEVEL, c.text);
    block_store::setString(Q5_BSaveWood_Global::localKey::LEVEL, c.text);
    eng::test::LogCapture log;
    EXPECT_EQ(Q5_BTarget_Global::unlockLevel(), c.jewel);
    EXPECT_EQ(Q5_BSaveWood_Global::clearedLevel(), c.wood);
    EXPECT_EQ(!log.lines.empty(), c.logged);
    // The level after the highest one is computed without overflow.
    EXPECT_GE(Q5_BTarget_Global::unlockLevel() + 1, 1);
    EXPECT_GE(Q5_BSaveWood_Global::clearedLevel() + 1, 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredLevelTest, ::testing::ValuesIn(kCases));

}  // namespace
