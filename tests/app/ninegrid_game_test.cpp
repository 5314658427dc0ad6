// The nine-grid block game played through the program as a player would: from the home screen's nine-grid
// button into the scene, a scripted drag that clears a line, game over, the revive offer declined, the
// game-over dialog and home, then the store as the program dumps it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "blockmodes/classic/rules/game_archive.h"
#include "blockmodes/ninegrid/rules/ninegrid_rules.h"
#include "tests/app/block_board_points.h"
#include "tests/app/program_run.h"

namespace {

using block_points::fingerFor;
using block_points::traySeat;
using program_test::dragLine;

// The board's top-left corner on the 720 x 1280 reference screen.
constexpr block_points::BoardPlace kBoard{43.7f, ninegrid::kItemWidth};

// Rows 0-7 a checkerboard (no bar and no square fits there), row 8 full but for its last three cells with a
// star at column 3; the tray holds a bar of three and two 3x3 squares. The bar clears row 8, after which
// neither square fits anywhere.
classic::GameArchive endgameArchive() {
    classic::GameArchive archive;
    archive.stage = BlockStage(9, 9);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 9; ++c)
            if ((r + c) % 2 == 0) archive.stage.at(r, c) = BlockCode::Block;
    for (int c = 0; c < 6; ++c) archive.stage.at(8, c) = BlockCode::Block;
    archive.stage.at(8, 3) = BlockCode::Star;
    archive.score = 500;
    archive.basket = {{10, std::nullopt}, {31, std::nullopt}, {31, std::nullopt}};
    return archive;
}

class NineGridProgram : public program_test::ProgramRun {
  protected:
    NineGridProgram() {
        options_.seed = 11;
        options_.lang = "en";
    }
};

TEST_F(NineGridProgram, FromTheHomeScreenToGameOverAndBackWithTheAwardPaid) {
    seedStore({{"KAVUSD_bool_record", R"({"KAVUSD_game_guide":true})"},
               {"KAVUSD_game_archive", endgameArchive().toJson()},
               {"Key_Gold", "1000"}});
    // Each screen is awaited; the lines after an await count from it.
    std::string script = "at 1 await Canvas/GameBtns/btnSudoku\nat 31 tap Canvas/GameBtns/btnSudoku\n";
    script += "at 32 await Canvas/stage/stageWrap\n";
    script += dragLine(62, traySeat(0), fingerFor(kBoard, 8, 6, 1, 3));
    script += "at 83 await Canvas/revive2\n";
    script += "at 113 tap Canvas/revive2/panel/btnCancel\n";
    script += "at 114 await Canvas/gameover\n";
    script += "at 294 tap Canvas/gameover/panel/btns/home\n";
    script += "at 295 await Canvas/GameBtns/btnSudoku\n";
    script += "at 296 quit\n";
    ASSERT_EQ(run(script), 0);

    auto values = dumpedStore();
    // 500 + three cells (30) + one line (100) = 630; the award is 630 / 200 = 3.15, so 3 coins.
    EXPECT_EQ(values["KAVUSD_best_score"], "630");
    EXPECT_EQ(values["Key_Gold"], "1003");
    EXPECT_EQ(values["KAVUSD_game_archive"], "");
    EXPECT_EQ(values["KAVUSD_goal_star"], "[0,1]");  // the star of row 8 reached the bar
    EXPECT_EQ(values["KAVUSD_dot_level"], "2");
    // The classic mode's records are its own.
    EXPECT_EQ(values.count("KAVU_best_score"), 0u);
    EXPECT_EQ(values.count("KAVU_game_archive_new"), 0u);
}

TEST_F(NineGridProgram, AScoreEqualToTheBestIsNoNewBestAndADamagedSaveStartsFresh) {
    auto archive = endgameArchive();
    archive.score = 500;
    seedStore({{"KAVUSD_bool_record", R"({"KAVUSD_game_guide":true})"},
               {"KAVUSD_game_archive", archive.toJson()},
               {"KAVUSD_best_score", "630"},
               {"Key_Gold", "10"}});
    std::string script = dragLine(30, traySeat(0), fingerFor(kBoard, 8, 6, 1, 3));
    script += "at 270 expect Canvas/revive2\n";
    script += "at 290 tap Canvas/revive2/panel/btnCancel\n";
    script += "at 330 expect Canvas/gameover\n";
    const auto dialogTree = dir() / "gameover.json";
    script += "at 400 dump-tree " + dialogTree.string() + "\n";
    script += "at 500 tap Canvas/gameover/panel/btns/restart\n";
    script += "at 700 quit\n";
    ASSERT_EQ(run(script, "Q5_BSudoku_Game"), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["KAVUSD_best_score"], "630");
    EXPECT_EQ(values["Key_Gold"], "13");
    bool bannerShown = false, dialogFound = false;
    const auto tree = nlohmann::json::parse(std::ifstream(dialogTree));
    for (const auto& object : tree["objects"]) {
        if (object["path"] == "Canvas/gameover") dialogFound = true;
        if (object["path"] == "Canvas/gameover/panel/newBest")
            bannerShown = object["activeInHierarchy"].get<bool>();
    }
    EXPECT_TRUE(dialogFound);
    EXPECT_FALSE(bannerShown) << "a score equal to the best is no new best";

    seedStore({{"KAVUSD_game_archive", R"({"stage":[[1,1]],"score":5})"}});
    ASSERT_EQ(run("at 30 quit\n", "Q5_BSudoku_Game"), 0);
    EXPECT_EQ(dumpedStore()["KAVUSD_best_score"], "630");
}

// A kill while a reward's dialog shows: the next start finds the reward stored.
TEST_F(NineGridProgram, AKillWhileTheGameOverDialogShowsKeepsItsAward) {
    options_.scene = "Q5_BSudoku_Game";
    seedStore({{"KAVUSD_bool_record", R"({"KAVUSD_game_guide":true})"},
               {"KAVUSD_game_archive", endgameArchive().toJson()},
               {"Key_Gold", "1000"}});
    const auto marker = dir() / "dialog.json";
    std::string script = dragLine(30, traySeat(0), fingerFor(kBoard, 8, 6, 1, 3));
    script += "at 270 expect Canvas/revive2\n";
    script += "at 290 tap Canvas/revive2/panel/btnCancel\n";
    script += "at 330 expect Canvas/gameover\n";
    script += "at 335 dump-store " + marker.string() + "\n";
    ASSERT_TRUE(runAndKillAfter(script, marker));

    ASSERT_EQ(run("at 20 quit\n"), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["Key_Gold"], "1003");
    EXPECT_EQ(values["KAVUSD_game_archive"], "");
}

TEST_F(NineGridProgram, AKillWhileTheStarGiftShowsKeepsItsProp) {
    options_.scene = "Q5_BSudoku_Game";
    seedStore({{"KAVUSD_bool_record", R"({"KAVUSD_game_guide":true})"},
               {"KAVUSD_goal_star", "[0,6]"},
               {"HOMBA_props", "{}"}});
    const auto marker = dir() / "gift.json";
    ASSERT_TRUE(runAndKillAfter("at 150 expect Canvas/openGift\nat 151 dump-store " + marker.string() + "\n",
                                marker));
    ASSERT_EQ(run("at 20 quit\n"), 0);
    auto values = dumpedStore();
    EXPECT_EQ(values["HOMBA_props"], R"({"rotateCube":1})");
    EXPECT_EQ(values["KAVUSD_goal_star"], "[1,0]");
}

}  // namespace
