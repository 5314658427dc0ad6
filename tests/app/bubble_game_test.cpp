// The bubble shooter played through the program as a player would: from the hub's more-games dialog into
// level 1, shots by drags, the won level and the next one played out of shots, the offers declined, then
// the store as the program dumps it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/bubble_program.h"

namespace {

TEST_F(BubbleProgram, FromTheMoreGamesDialogLevelOneIsWonAndLevelTwoLostWithTheOffersDeclined) {
    ASSERT_EQ(runBubbleScript("bubble_game.txt"), 0);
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

// The hub's more-games dialog into the bubble shooter, as the end-to-end script opens it.
constexpr const char* kIntoTheGame = R"(at 1 await Canvas/btns/btnMore
at 31 tap Canvas/btns/btnMore
at 32 await Canvas/moreGameDia/panel/btn_dunel
at 62 tap Canvas/moreGameDia/panel/btn_dunel
at 63 await Canvas/GameManager/shootBallInfo/ball 900
)";

// The text the level label shows in a dumped tree.
std::string levelLabel(const std::filesystem::path& tree) {
    std::ifstream in(tree);
    auto dump = nlohmann::json::parse(in, nullptr, false);
    if (!dump.is_object() || !dump.contains("objects")) return "<no tree>";
    for (const auto& object : dump["objects"])
        if (object.value("path", "") == "Canvas/gameUI/topObj/topFadeObj/lab_level")
            return object.value("text", "");
    return "<no label>";
}

TEST_F(BubbleProgram, AKillAfterAWonLevelKeepsItsRecordOnceAndTheNextStartOpensTheNextLevel) {
    const std::filesystem::path marker = dir() / "won.json";
    std::string script = kIntoTheGame;
    script +=
        "at 163 drag-at 360 960 829 938 12\n"
        "at 273 drag-at 360 960 829 938 12\n"
        "at 383 drag-at 360 960 805 883 12\n"
        "at 580 dump-store " +
        marker.string() + "\n";
    ASSERT_TRUE(runAndKillAfter(script, marker));
    EXPECT_EQ(program_test::readStoreDump(marker)["Q5_07_MoTaVestarBoxNum"], "3");

    ASSERT_EQ(run(std::string(kIntoTheGame) + "at 100 quit\n"), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["Q5_07_MoTaVetempLV"], "2");
    EXPECT_EQ(values["Q5_07_MoTaVestarBoxNum"], "3");
    EXPECT_EQ(values["Q5_07_MoTaVeunlockLVInfo"],
              R"({"1":{"isUnlock":true,"starNum":3},"2":{"isUnlock":true,"starNum":0}})");
    EXPECT_EQ(values["Key_Gold"], "500");
    EXPECT_EQ(levelLabel(treeFile()), "Level 2");
}

}  // namespace
