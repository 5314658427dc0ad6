// The number-merge board played through the program as a player would: opened from the hub's more-games
// dialog, shots by screen position, props and panels by path, then the store as the program dumps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "numbermerge/merge_board_config.h"
#include "numbermerge/rules/board_record.h"
#include "tests/app/program_run.h"

namespace {

// Column 0 a ladder that one 256 folds up; columns 1-4 alternate two large values each, no two neighbouring
// columns alike, so nothing there merges even after a column rises.
constexpr const char* kLadderBoard =
    "[[2048,8192,32768,8192,32768],[1024,16384,65536,16384,65536],[512,8192,32768,8192,32768],[256,16384,"
    "65536,16384,65536],[0,8192,32768,8192,32768],[0,16384,65536,16384,65536],[0,8192,32768,8192,32768],[0,0,"
    "0,0,0]]";

class NumberMergeProgram : public program_test::ProgramRun {
  protected:
    NumberMergeProgram() {
        options_.seed = 11;
        options_.lang = "en";
        // The board as the hub opens it, not as the module menu runs it (an earlier test may have opened it).
        Q5_3_2048_3_Config::isToghterGame = false;
        Q5_3_2048_3_Config::showRecord = true;
    }
};

TEST_F(NumberMergeProgram, FromTheMoreGamesDialogThroughAChainTheHammerAndGameOverBackHome) {
    seedStore({{"Q5_3_2048_3_MapInfo", kLadderBoard}, {"Q5_3_2048_3_firstsign", "0"}, {"Key_Gold", "1000"}},
              {{"Q5_3_2048_3_GameScoreNum", 100},
               {"Q5_3_2048_3_MainTypeNum", 256},
               {"Q5_3_2048_3_SecondTypeNum", 2}});
    ASSERT_EQ(
        runScriptFile(std::filesystem::path(TEST_SOURCE_DIR) / "tests/app/scripts/number_merge_game.txt"), 0);
    auto values = dumpedStore();
    // 100 saved, the chain 512 + 1024 + 2048 + 4096, then 4, 8, 8 and 16 from the shots into the first
    // column. The last shot, a 2 onto the 2 at the foot of the second column, adds 4 and fills the board:
    // it is on screen, so the saved board and score hold it too.
    EXPECT_EQ(values["Q5_3_2048_3_GameScoreNum"], "7824");
    EXPECT_EQ(values["Q5_3_2048_3_RecordNum"], "7824");
    // 1000 seeded, 2 x 24 for the first 4096 (closing pays the plain amount) and 7824 / 500 at game over.
    EXPECT_EQ(values["Key_Gold"], "1063");
    EXPECT_EQ(values["Q5_3_2048_HammerTool"], "9");
    EXPECT_EQ(values["useToolNum"], "1");
    EXPECT_EQ(values["gameOverAllNum"], "1");
    EXPECT_EQ(values["Q5_3_2048_3_CompoundomNumArr"], "[4096]");
    EXPECT_EQ(values["Q5_3_2048_3_AgainGame"], "1");  // the next visit starts a fresh board
}

// A kill while the chain a shot started still plays keeps the shot: the next start finds the board, the
// score and the cards the chain leaves, as a clean run stores them once it has played.
TEST_F(NumberMergeProgram, AKillWhileTheChainPlaysKeepsTheShot) {
    auto seed = [&] {
        clearData();
        seedStore(
            {{"Q5_3_2048_3_MapInfo", kLadderBoard}, {"Q5_3_2048_3_firstsign", "0"}, {"Key_Gold", "1000"}},
            {{"Q5_3_2048_3_GameScoreNum", 100},
             {"Q5_3_2048_3_MainTypeNum", 256},
             {"Q5_3_2048_3_SecondTypeNum", 2}});
    };
    const std::string open =
        "at 121 tap Canvas/btns/btnMore\n"
        "at 171 tap Canvas/moreGameDia/panel/btn_2048\n"
        "at 331 tap Canvas/Q5_3_2048_ContinueLayer/Window/yes\n"
        "at 480 tap-at 136 600\n";
    seed();
    ASSERT_EQ(run(open + "at 900 quit\n", ""), 0);
    auto settled = dumpedStore();
    ASSERT_NE(settled["Q5_3_2048_3_MapInfo"], kLadderBoard);
    // The card reaches the foot of the column within a few frames; the four merges take seconds.
    for (int after : {0, 150}) {
        SCOPED_TRACE(after);
        seed();
        const std::filesystem::path marker = dir() / "landed.json";
        std::filesystem::remove(marker);
        ASSERT_TRUE(runAndKillAfter(open + "at 520 dump-tree " + marker.string() + "\n", marker,
                                    std::chrono::milliseconds(after)));
        ASSERT_EQ(run("at 5 quit\n", "Q5_BLOCK_Home"), 0);
        auto kept = dumpedStore();
        EXPECT_EQ(kept["Q5_3_2048_3_MapInfo"], settled["Q5_3_2048_3_MapInfo"]);
        EXPECT_EQ(kept["Q5_3_2048_3_MapHaveCoin"], settled["Q5_3_2048_3_MapHaveCoin"]);
        EXPECT_EQ(kept["Q5_3_2048_3_GameScoreNum"], settled["Q5_3_2048_3_GameScoreNum"]);
        EXPECT_EQ(kept["Q5_3_2048_3_MainTypeNum"], settled["Q5_3_2048_3_MainTypeNum"]);
    }
}

// A stored score at the integer's end is damage: it is read clamped (with a log line), so the chain's points
// add up without overflowing into a negative score.
TEST_F(NumberMergeProgram, AStoredScoreAtTheIntegersEndIsClampedBeforeAChainAddsToIt) {
    seedStore({{"Q5_3_2048_3_MapInfo", kLadderBoard}, {"Q5_3_2048_3_firstsign", "0"}, {"Key_Gold", "1000"}},
              {{"Q5_3_2048_3_GameScoreNum", 2147483647},
               {"Q5_3_2048_3_MainTypeNum", 256},
               {"Q5_3_2048_3_SecondTypeNum", 2}});
    ASSERT_EQ(run("at 121 tap Canvas/btns/btnMore\n"
                  "at 171 tap Canvas/moreGameDia/panel/btn_2048\n"
                  "at 331 tap Canvas/Q5_3_2048_ContinueLayer/Window/yes\n"
                  "at 480 tap-at 136 600\n"
                  "at 900 quit\n",
                  ""),
              0);
    const long long score = std::stoll(dumpedStore()["Q5_3_2048_3_GameScoreNum"]);
    EXPECT_GE(score, merge::kMaxStoredScore) << "the chain was not added";
    EXPECT_LE(score, merge::kMaxStoredScore + 512 + 1024 + 2048 + 4096);
}

}  // namespace
