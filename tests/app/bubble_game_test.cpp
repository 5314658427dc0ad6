// The bubble shooter played through the program as a player would: from the hub's more-games dialog into
// level 1, shots by drags, the won level and the next one played out of shots, the offers declined, then
// the store as the program dumps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/program_run.h"

namespace {

class BubbleProgram : public program_test::ProgramRun {
  protected:
    BubbleProgram() {
        options_.seed = 5;
        options_.lang = "en";
    }
};

TEST_F(BubbleProgram, FromTheMoreGamesDialogLevelOneIsWonAndLevelTwoLostWithTheOffersDeclined) {
    ASSERT_EQ(runScriptFile(std::filesystem::path(TEST_SOURCE_DIR) / "tests/app/scripts/bubble_game.txt"), 0);
    auto values = dumpedStore();
    // Level 1 is recorded once with its stars, level 2 is open and is where the module starts next time.
    EXPECT_EQ(values["Q5_07_MoTaVetempLV"], "2");
    EXPECT_EQ(values["Q5_07_MoTaVenewestLV"], "2");
    EXPECT_EQ(values["Q5_07_MoTaVeunlockLVInfo"],
              R"({"1":{"isUnlock":true,"starNum":3},"2":{"isUnlock":true,"starNum":0}})");
    EXPECT_EQ(values["Q5_07_MoTaVestarBoxNum"], "3");
    // The revive offer was shown once (its prop cycle moved on) and declined: no prop, no coins spent.
    EXPECT_EQ(values["Q5_07_MoTaVeresurgenceAwardInd"], "1");
    EXPECT_EQ(values["Q5_07_MoTaVepropInfo"], "[]");
    EXPECT_EQ(values["Key_Gold"], "500");
}

}  // namespace
