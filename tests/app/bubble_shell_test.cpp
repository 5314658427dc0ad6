// The bubble shooter's shell played through the program as a player would: from the hub into level 1,
// won, home through the pause panel, the map scrolled, level 2 opened from its node and played with a bomb
// (its guide shown the first time it is loaded), the full star chest opened, and home to the hub; then the
// store as the program dumps it.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/bubble_program.h"

namespace {

using BubbleShellProgram = BubbleProgram;

TEST_F(BubbleShellProgram, FromTheHubThroughAWonLevelTheMapALevelNodeAndTheChestBackToTheHub) {
    // Seventeen stars in the chest: level 1's three fill it.
    seedStore({{"Q5_07_MoTaVepropInfo", R"([{"num":1,"type":14}])"}}, {{"Q5_07_MoTaVestarBoxNum", 17}});
    ASSERT_EQ(runBubbleScript("bubble_shell.txt"), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["Q5_07_MoTaVetempLV"], "2");
    EXPECT_EQ(values["Q5_07_MoTaVenewestLV"], "2");
    EXPECT_EQ(values["Q5_07_MoTaVeunlockLVInfo"],
              R"({"1":{"isUnlock":true,"starNum":3},"2":{"isUnlock":true,"starNum":0}})");
    // The chest paid its 100 coins once and is empty again.
    EXPECT_EQ(values["Q5_07_MoTaVestarBoxNum"], "0");
    EXPECT_EQ(values["Key_Gold"], "600");
    // The first shot ended the aiming guide; the guides of later levels are still to come.
    const std::string guide = values["Q5_07_MoTaVeguide"];
    EXPECT_NE(guide.find(R"("normalBall1":true)"), std::string::npos) << guide;
    EXPECT_NE(guide.find(R"("normalBall2":false)"), std::string::npos) << guide;
    // The bomb's guide showed when it was first loaded and its shot ended it; the bomb is spent.
    EXPECT_NE(guide.find(R"("bomb":true)"), std::string::npos) << guide;
    EXPECT_NE(guide.find(R"("fireBall":false)"), std::string::npos) << guide;
    EXPECT_EQ(values["Q5_07_MoTaVepropInfo"], R"([{"num":0,"type":14}])");
}

}  // namespace
