// The number-merge board played through the program as a player would: opened from the hub's more-games
// dialog, shots by screen position, props and panels by path, then the store as the program dumps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "numbermerge/merge_board_config.h"
#include "numbermerge/rules/board_record.h"
#include "tests/app/program_run.h"
#include "tests/numbermerge/rules/board_rows.h"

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
    // A saved game of 5,000 points on `board`, 1,000 coins and no hammer, the board opened straight in.
    void seedSavedGame(const merge::Board& board) {
        seedStore({{"Q5_3_2048_3_MapInfo", merge::mapInfoJson(board)},
                   {"Q5_3_2048_3_MapHveCoinInfo", merge::coinInfoJson(board)},
                   {"Q5_3_2048_3_firstsign", "0"},
                   {"Q5_3_2048_3_FirstSign", "0"},
                   {"Key_Gold", "1000"}},
                  {{"Q5_3_2048_3_GameScoreNum", 5000},
                   {"Q5_3_2048_3_MainTypeNum", 2},
                   {"Q5_3_2048_3_SecondTypeNum", 2},
                   {"Q5_3_2048_HammerTool", 0}});
        options_.scene = "Q5_3_2048_3_Game";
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

// The store holds a settled board through the hammer's whole blow: the piece taken and its column risen, also
// in the frames where the view still shows the hole, so a game closed at any of them continues without one.
TEST_F(NumberMergeProgram, TheStoreHoldsTheRisenBoardInEveryFrameOfAHammerBlow) {
    seedSavedGame(boardFromRows({"2 4 8 . .", "16 32c . . .", "64 . . . ."}));
    // The blow lands 0.8 s (48 frames) after the press at 120; the column rises in the frames after it.
    std::string script =
        "at 1 await Canvas/Q5_3_2048_ContinueLayer/Window/yes 300\n"
        "at 30 tap Canvas/Q5_3_2048_ContinueLayer/Window/yes\n"
        "at 90 tap Canvas/allToolNode/tools/chuizi\n"
        "at 120 tap-at 136 240\n";
    std::vector<int> frames;
    for (int frame = 121; frame <= 200; frame += 1) frames.push_back(frame);
    for (int frame : frames)
        script += "at " + std::to_string(frame) + " dump-store " +
                  (dir() / ("at" + std::to_string(frame))).string() + "\n";
    ASSERT_EQ(run(script + "at 210 quit\n", "Q5_3_2048_3_Game"), 0);
    const std::string risen = merge::mapInfoJson(boardFromRows({"16 4 8 . .", "64 32c . . ."}));
    for (int frame : frames)
        EXPECT_EQ(program_test::readStoreDump(dir() / ("at" + std::to_string(frame)))["Q5_3_2048_3_MapInfo"],
                  risen)
            << "frame " << frame;
}

// A kill right after a press that pays or charges keeps it: the next start finds the coins the game-over
// panel pays (10 for 5,000 points) or the hammer's price and the piece it took, each once.
TEST_F(NumberMergeProgram, AKillRightAfterAPaidPressKeepsWhatItPaidOrCharged) {
    // Lost as soon as play resumes (no card of 2 fits); see the board scene's tests.
    const merge::Board full =
        boardFromRows({"2c 256 2 256 2", "4 512 4c 512 4", "8 1024 8 1024c 8", "16 2048 16 2048 16",
                       "32 4096c 32 4096 32", "64 8192 64 8192 64c", "128 16384 128 16384 128"});
    const merge::Board open = boardFromRows({"2 4 8 . .", "16 32c . . .", "64 . . . ."});
    struct Case {
        const char* what;
        const merge::Board& board;
        std::string presses;  // the last press at frame `pressAt` (frames after an await count from it)
        int pressAt;
        std::string gold;
    };
    const std::string resume =
        "at 1 await Canvas/Q5_3_2048_ContinueLayer/Window/yes 300\n"
        "at 30 tap Canvas/Q5_3_2048_ContinueLayer/Window/yes\n";
    const Case cases[] = {
        {"the game-over coins", full,
         resume + "at 31 await Canvas/Q5_3_2048_Resurgence/Window/btns/next 300\n"
                  "at 230 tap Canvas/Q5_3_2048_Resurgence/Window/btns/next\n"
                  "at 231 await Canvas/Q5_3_2048_LoseLayer/Window/panel/layer1/backBtn 300\n"
                  "at 400 tap Canvas/Q5_3_2048_LoseLayer/Window/panel/layer1/backBtn\n",
         400, "1010"},
        {"the hammer bought with coins", open,
         resume + "at 90 tap Canvas/allToolNode/tools/chuizi\n"
                  "at 120 tap-at 136 240\n",
         120, "850"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int after : {0, 100}) {
            SCOPED_TRACE(after);
            clearData();
            seedSavedGame(c.board);
            const std::filesystem::path marker = dir() / "pressed.json";
            std::filesystem::remove(marker);
            // The marker is written in the frame after the press.
            ASSERT_TRUE(runAndKillAfter(
                c.presses + "at " + std::to_string(c.pressAt + 1) + " dump-store " + marker.string() + "\n",
                marker, std::chrono::milliseconds(after)));
            ASSERT_EQ(run("at 5 quit\n", "Q5_BLOCK_Home"), 0);
            auto kept = dumpedStore();
            EXPECT_EQ(kept["Key_Gold"], c.gold) << "kept, and once";
            EXPECT_EQ(kept["Q5_3_2048_HammerTool"], "0");
            if (&c.board != &open) continue;
            // The board went into the store with the price: continued, the column rises and the piece
            // stays gone.
            ASSERT_EQ(run(resume + "at 200 quit\n", "Q5_3_2048_3_Game"), 0);
            EXPECT_EQ(dumpedStore()["Q5_3_2048_3_MapInfo"],
                      merge::mapInfoJson(boardFromRows({"16 4 8 . .", "64 32c . . ."})));
        }
    }
}

}  // namespace
