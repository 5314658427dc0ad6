// The classic block scene played through the program as a player would: scripted drags by screen position,
// taps on dialog buttons by path, then the store and the object tree as the program dumps them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/game_archive.h"
#include "engine/core/log.h"
#include "engine/sys/screen.h"
#include "engine/ui/input_script.h"
#include "engine/ui/ui_runtime.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"
#include "tests/app/block_board_points.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/program_run.h"
#include "tests/app/task_rows.h"

namespace {

using block_points::fingerFor;
using block_points::traySeat;
using program_test::dragLine;

namespace fs = std::filesystem;

// The board's top-left corner on the 720 x 1280 reference screen.
constexpr block_points::BoardPlace kBoard{43.5f, classic::kItemWidth};

// Rows 0-8 a checkerboard, row 9 filled but for its last three cells and holding a star at column 3: a bar
// of three clears row 9, after which no 3x3 square fits anywhere.
classic::GameArchive endgameArchive() {
    classic::GameArchive archive;
    archive.stage = BlockStage(10, 10);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 10; ++c)
            if ((r + c) % 2 == 0) archive.stage.at(r, c) = BlockCode::Block;
    for (int c = 0; c < 7; ++c) archive.stage.at(9, c) = BlockCode::Block;
    archive.stage.at(9, 3) = BlockCode::Star;
    archive.score = 500;
    archive.basket = {{12, std::nullopt}, {31, std::nullopt}, {31, std::nullopt}};
    return archive;
}

// Row 9 holds blocks in columns 0-3 (a star at 3) and the tray two bars of three and a 3x3 square, with a
// second square parked: the first bar goes down without a clear, the second completes row 9, and then
// neither square fits anywhere.
classic::GameArchive twoBarsArchive() {
    classic::GameArchive archive = endgameArchive();
    for (int c = 4; c < 10; ++c) archive.stage.at(9, c) = BlockCode::Empty;
    archive.basket = {{12, std::nullopt}, {12, std::nullopt}, {31, std::nullopt}};
    archive.staging = classic::ArchiveEntry{31, std::nullopt};
    return archive;
}

// On endgameArchive(): the bar completes row 9, nothing fits after it, the revive is declined and the
// game-over dialog is open by frame 330.
std::string endgameToGameOver() {
    std::string script = dragLine(30, traySeat(0), fingerFor(kBoard, 9, 7, 1, 3));
    script += "at 270 expect Canvas/revive2\n";
    script += "at 300 tap Canvas/revive2/panel/btnCancel\n";
    script += "at 330 expect Canvas/gameover\n";
    return script;
}

class ClassicGameProgram : public program_test::ProgramRun {
  protected:
    ClassicGameProgram() {
        // The running variant is process-wide, as in the program: a test that played the bomb variant from
        // the hub must not hand it to the next one opening the scene directly.
        Q5_BNormal_Global::initGame("normal");
        options_.scene = "Q5_BNormal_Game";
        options_.seed = 11;
        options_.lang = "en";
    }

    // The tutorial counts as done unless the test says otherwise.
    void seedStore(program_test::StoreValues values) {
        values.try_emplace("KAVU_bool_record", R"({"KAVU_game_guide":true})");
        ProgramRun::seedStore(values);
    }

    // Board cells a stored game holds: [row, col] of every cell that is not empty.
    static std::set<std::pair<int, int>> storedCells(const nlohmann::json& record) {
        std::set<std::pair<int, int>> cells;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if (record["stage"][r][c].get<int>() != -1) cells.insert({r, c});
        return cells;
    }

    // Board cells drawn by the scene: [row, col] of every active cell view under the board.
    static std::set<std::pair<int, int>> drawnCells(const fs::path& treeFile) {
        std::set<std::pair<int, int>> cells;
        auto tree = nlohmann::json::parse(std::ifstream(treeFile));
        const float w = classic::kItemWidth;
        for (const auto& object : tree["objects"]) {
            if (object["path"] != "Canvas/stage/stageWrap/blockItem" ||
                !object["activeInHierarchy"].get<bool>())
                continue;
            // rect: x, top, width, height on the reference screen.
            const auto& rect = object["rect"];
            const float centreX = rect[0].get<float>() + rect[2].get<float>() / 2;
            const float centreY = rect[1].get<float>() + rect[3].get<float>() / 2;
            const float cell = w * kBoard.scale;
            cells.insert({static_cast<int>(std::floor((centreY - kBoard.top) / cell)),
                          static_cast<int>(std::floor((centreX - kBoard.left) / cell))});
        }
        return cells;
    }
};

TEST_F(ClassicGameProgram, ALineClearThenGameOverReviveDeclinedAndTheAwardPaidOnRestart) {
    seedStore({{"KAVU_game_archive_new", endgameArchive().toJson()}, {"Key_Gold", "1000"}});
    std::string script = endgameToGameOver();
    script += "at 500 tap Canvas/gameover/panel/btns/restart\n";
    script += "at 600 quit\n";
    ASSERT_EQ(run(script), 0);

    auto store = dumpedStore();
    // 500 + three cells (30) + one line (100); the award is 630 / 200 = 3.15, so 3 coins.
    EXPECT_EQ(store["KAVU_best_score"], "630");
    EXPECT_EQ(store["Key_Gold"], "1003");
    EXPECT_EQ(store["KAVU_game_archive_new"], "");
    EXPECT_EQ(store["KAVU_goal_star"], "[0,1]");  // the star of row 9 reached the bar
    EXPECT_EQ(store["KAVU_dot_level"], "2");
    // The restart dealt a fresh board.
    EXPECT_TRUE(drawnCells(treeFile()).empty());
}

// Frames of the road from the home screen: the loading bar and the home screen's entrance, then the curtain
// around each scene switch.
constexpr int kHomeReady = 120;
constexpr int kGameReady = 260;

TEST_F(ClassicGameProgram, FromTheHomeScreenThroughAGameOverAndBackHome) {
    seedStore({{"KAVU_game_archive_new", twoBarsArchive().toJson()}, {"Key_Gold", "1000"}});
    // Each screen is awaited; the lines after an await count from it.
    const int go = 32;
    std::string script =
        "at 1 await Canvas/GameBtns/btnNormal\nat 31 tap Canvas/GameBtns/btnNormal\n"
        "at 32 await Canvas/top/pro\n";
    script += dragLine(go + 30, traySeat(0), fingerFor(kBoard, 9, 4, 1, 3));
    script += dragLine(go + 80, traySeat(1), fingerFor(kBoard, 9, 7, 1, 3));
    script += eng::cat("at ", go + 101, " await Canvas/revive2\n", "at ", go + 131,
                       " tap Canvas/revive2/panel/btnCancel\n", "at ", go + 132, " await Canvas/gameover\n",
                       "at ", go + 302, " tap Canvas/gameover/panel/btns/home\n", "at ", go + 303,
                       " await Canvas/GameBtns/btnNormal\n", "at ", go + 304, " quit\n");
    ASSERT_EQ(run(script, ""), 0);

    auto store = dumpedStore();
    // 500 + two bars (60) + one line (100); the award is 660 / 200 = 3.3, so 3 coins.
    EXPECT_EQ(store["KAVU_best_score"], "660");
    EXPECT_EQ(store["Key_Gold"], "1003");
    EXPECT_EQ(store["KAVU_game_archive_new"], "");
    EXPECT_EQ(store["KAVU_goal_star"], "[0,1]");
    EXPECT_EQ(store["KAVU_dot_level"], "2");
}

// Each variant is entered from its own home button and plays on its own records: the saved game under the
// variant's key is the one resumed, and the game it ends pays and scores only there.
TEST_F(ClassicGameProgram, EachVariantIsEnteredFromTheHomeScreenOnItsOwnRecords) {
    struct Case {
        std::string name;
        std::vector<std::string> taps;  // from the home screen to the game
        std::string prefix;             // of the variant's storage keys
        std::string shown;              // a HUD object only this variant shows
    };
    const std::vector<Case> cases{
        {"normal", {"Canvas/GameBtns/btnNormal"}, "KAVU_", "Canvas/top/pro"},
        {"difficult", {"Canvas/GameBtns/btnDifficult"}, "KAVU_difficult_", "Canvas/top/pro"},
        {"time", {"Canvas/GameBtns/btnTime"}, "KAVU_time_", "Canvas/top/timePro"},
        {"bomb",
         {"Canvas/btns/btnMore", "Canvas/moreGameDia/panel/btn_bomb"},
         "KAVU_bomb_",
         "Canvas/btnPliers"},
    };
    for (const Case& variant : cases) {
        SCOPED_TRACE(variant.name);
        clearData();
        std::map<std::string, std::string> seeded{
            {"KAVU_bool_record", R"({"KAVU_game_guide":true,"KAVU_bomb_game_guide":true})"},
            {"Key_Gold", "1000"}};
        for (const Case& other : cases) seeded[other.prefix + "best_score"] = "50";
        classic::GameArchive saved = endgameArchive();
        if (variant.name == "time") saved.timeModeValue = 60;
        seeded[variant.prefix + "game_archive_new"] = saved.toJson();
        seedStore(seeded);

        int frame = kHomeReady;
        std::string script = eng::cat("at ", frame, " expect Canvas/GameBtns/btnNormal\n");
        for (const std::string& tap : variant.taps) {
            frame += 60;
            script += eng::cat("at ", frame, " tap ", tap, "\n");
        }
        const int go = frame + kGameReady - kHomeReady;
        script += eng::cat("at ", go, " expect ", variant.shown, "\n");
        script += dragLine(go + 10, traySeat(0), fingerFor(kBoard, 9, 7, 1, 3));
        script += eng::cat("at ", go + 300, " expect Canvas/revive2\n", "at ", go + 330,
                           " tap Canvas/revive2/panel/btnCancel\n", "at ", go + 530,
                           " tap Canvas/gameover/panel/btns/home\n", "at ", go + 800,
                           " expect Canvas/GameBtns/btnNormal\n", "at ", go + 801, " quit\n");
        ASSERT_EQ(run(script, ""), 0);

        auto store = dumpedStore();
        EXPECT_EQ(store["Key_Gold"], "1003");
        EXPECT_EQ(store[variant.prefix + "game_archive_new"], "");
        for (const Case& other : cases)
            EXPECT_EQ(store[other.prefix + "best_score"], other.name == variant.name ? "630" : "50")
                << other.name;
    }
}

TEST_F(ClassicGameProgram, AKilledGameComesBackWithTheSameBoard) {
    seedStore({});
    const fs::path before = dir() / "before.json";
    ASSERT_TRUE(runAndKillAfter(dragLine(30, traySeat(0), fingerFor(kBoard, 4, 3, 3, 3)) +
                                    dragLine(80, traySeat(1), fingerFor(kBoard, 8, 0, 2, 3)) +
                                    "at 140 dump-store " + before.string() + "\n",
                                before));

    const std::string saved = program_test::readStoreDump(before)["KAVU_game_archive_new"];
    ASSERT_FALSE(saved.empty());
    const auto record = nlohmann::json::parse(saved);

    ASSERT_EQ(run("at 20 quit\n"), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["KAVU_game_archive_new"], saved);
    const std::set<std::pair<int, int>> expected = storedCells(record);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(drawnCells(treeFile()), expected);
    EXPECT_GT(record["score"].get<int>(), 0);
}

// A quit moments after a piece is let go, while it still glides onto the board and before any animation
// ends, keeps that piece: the next start draws the board with it.
TEST_F(ClassicGameProgram, AQuitRightAfterAPlacementKeepsThePlacedPiece) {
    // The drag lasts 20 frames from frame 30: the piece is let go on frame 50.
    for (int framesAfterDrop : {1, 3, 8, 12, 25}) {
        SCOPED_TRACE(framesAfterDrop);
        clearData();
        seedStore({});
        ASSERT_EQ(run(dragLine(30, traySeat(0), fingerFor(kBoard, 4, 3, 3, 3)) + "at " +
                      std::to_string(50 + framesAfterDrop) + " quit\n"),
                  0);
        const std::string saved = dumpedStore()["KAVU_game_archive_new"];
        ASSERT_FALSE(saved.empty()) << "the placement was not stored";
        const auto record = nlohmann::json::parse(saved);
        const std::set<std::pair<int, int>> stored = storedCells(record);
        EXPECT_FALSE(stored.empty());
        ASSERT_EQ(run("at 20 quit\n"), 0);
        EXPECT_EQ(drawnCells(treeFile()), stored);
    }
}

// A kill moments after a piece is let go (the program writes its marker in the frame it lets go, after that
// frame's commit: a drag of 20 steps from frame 30 lifts the finger in frame 51) keeps that piece: the next
// start draws it.
TEST_F(ClassicGameProgram, AKillRightAfterAPlacementKeepsThePlacedPiece) {
    for (int after : {0, 10, 40}) {
        SCOPED_TRACE(after);
        clearData();
        seedStore({});
        const fs::path marker = dir() / "let_go.json";
        fs::remove(marker);
        ASSERT_TRUE(runAndKillAfter(dragLine(30, traySeat(0), fingerFor(kBoard, 4, 3, 3, 3)) +
                                        "at 51 dump-tree " + marker.string() + "\n",
                                    marker, std::chrono::milliseconds(after)));
        ASSERT_EQ(run("at 20 quit\n"), 0);
        const std::string saved = dumpedStore()["KAVU_game_archive_new"];
        ASSERT_FALSE(saved.empty()) << "the placement was lost";
        const auto record = nlohmann::json::parse(saved);
        const std::set<std::pair<int, int>> stored = storedCells(record);
        EXPECT_EQ(stored.size(), 3u);
        EXPECT_EQ(drawnCells(treeFile()), stored);
    }
}

TEST_F(ClassicGameProgram, ADamagedSavedGameStartsFreshAndKeepsTheRestOfTheStore) {
    seedStore({{"KAVU_game_archive_new", "{\"stage\":[[1,2,3]],\"score\":9"},
               {"KAVU_best_score", "4200"},
               {"Key_Gold", "321"}});
    ASSERT_EQ(run("at 20 quit\n"), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["KAVU_best_score"], "4200");
    EXPECT_EQ(store["Key_Gold"], "321");
    EXPECT_TRUE(drawnCells(treeFile()).empty());
}

TEST_F(ClassicGameProgram, TheFirstGameIsTheTutorialAndSkippingItStartsARealGame) {
    seedStore({{"KAVU_bool_record", "{}"}});
    // Step one: a bar of three completes row 9.
    std::string script =
        "at 20 expect Canvas/top/skip\n" + dragLine(40, {210, 1080}, fingerFor(kBoard, 9, 3, 1, 3));
    script += "at 90 dump-store " + (dir() / "during.json").string() + "\n";
    script += "at 120 tap Canvas/top/skip\n";
    script += "at 200 quit\n";
    ASSERT_EQ(run(script), 0);
    auto during = program_test::readStoreDump(dir() / "during.json");
    EXPECT_EQ(during["KAVU_game_archive_new"], "") << "the tutorial saves nothing";
    EXPECT_EQ(during["KAVU_bool_record"], "{}");
    auto store = dumpedStore();
    EXPECT_EQ(store["KAVU_bool_record"], R"({"KAVU_game_guide":true})");
    EXPECT_TRUE(drawnCells(treeFile()).empty()) << "the real game starts on an empty board";
}

// A kill while a reward's dialog shows: the next start finds the reward stored, and the dialog paid it once.
TEST_F(ClassicGameProgram, AKillWhileTheGameOverDialogShowsKeepsItsAward) {
    seedStore({{"KAVU_game_archive_new", endgameArchive().toJson()}, {"Key_Gold", "1000"}});
    const fs::path marker = dir() / "dialog.json";
    std::string script = endgameToGameOver();
    script += "at 335 dump-store " + marker.string() + "\n";
    ASSERT_TRUE(runAndKillAfter(script, marker));

    ASSERT_EQ(run("at 20 quit\n"), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["Key_Gold"], "1003") << "630 points pay 3 coins, stored when the dialog opened";
    EXPECT_EQ(store["KAVU_game_archive_new"], "");
    EXPECT_EQ(store["KAVU_best_score"], "630");
}

TEST_F(ClassicGameProgram, TheGameOverAwardIsPaidOnceAndItsVideoStoresTheDoubledPart) {
    seedStore({{"KAVU_game_archive_new", endgameArchive().toJson()}, {"Key_Gold", "1000"}});
    std::string script = endgameToGameOver();
    script += "at 340 dump-store " + (dir() / "open.json").string() + "\n";
    script += "at 520 tap Canvas/gameover/panel/panel/p2/videoBtn\n";
    script += "at 560 dump-store " + (dir() / "doubled.json").string() + "\n";
    script += "at 600 tap Canvas/gameover/panel/btns/home\n";
    script += "at 900 quit\n";
    options_.hostSettings = {"video_delay=0.2"};
    ASSERT_EQ(run(script), 0);
    EXPECT_EQ(program_test::readStoreDump(dir() / "open.json")["Key_Gold"], "1003");
    EXPECT_EQ(program_test::readStoreDump(dir() / "doubled.json")["Key_Gold"], "1006");
    EXPECT_EQ(dumpedStore()["Key_Gold"], "1006") << "leaving flies the coins and pays nothing more";
}

TEST_F(ClassicGameProgram, AKillWhileTheStarGiftShowsKeepsItsPropAndTakingItAddsNothingMore) {
    // A full star bar: the gift box opens on its own about a second into the game.
    seedStore({{"KAVU_goal_star", "[0,6]"}, {"HOMBA_props", "{}"}});
    const fs::path marker = dir() / "gift.json";
    ASSERT_TRUE(runAndKillAfter("at 150 expect Canvas/openGift\nat 151 dump-store " + marker.string() + "\n",
                                marker));
    ASSERT_EQ(run("at 20 quit\n"), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["HOMBA_props"], R"({"rotateCube":1})");
    EXPECT_EQ(store["KAVU_goal_star"], "[1,0]");

    seedStore({{"KAVU_goal_star", "[0,6]"}, {"HOMBA_props", "{}"}});
    ASSERT_EQ(run("at 150 expect Canvas/openGift\nat 200 tap Canvas/openGift/btnGet\nat 320 quit\n"), 0);
    store = dumpedStore();
    EXPECT_EQ(store["HOMBA_props"], R"({"rotateCube":1})");
    EXPECT_EQ(store["KAVU_goal_star"], "[1,0]");
}

// A bomb game from the home screen: the pliers take a bomb, a bar clears a line, the game ends on a new best;
// the task rows count each of them.
TEST_F(ClassicGameProgram, ABombGameWithPliersALineAndANewBestCountsItsTasks) {
    classic::GameArchive saved = endgameArchive();
    saved.stage.at(0, 1) = BlockCode::Bomb + 6;  // a bomb six placements from going off
    seedStore({{"KAVU_bool_record", R"({"KAVU_game_guide":true,"KAVU_bomb_game_guide":true})"},
               {"KAVU_bomb_game_archive_new", saved.toJson()},
               {"KAVU_bomb_best_score", "50"},
               {"HOMBA_props", R"({"pliers":1})"},
               {"Key_Gold", "1000"}});
    int frame = kHomeReady;
    std::string script = eng::cat("at ", frame, " expect Canvas/GameBtns/btnNormal\n", "at ", frame + 60,
                                  " tap Canvas/btns/btnMore\n", "at ", frame + 120,
                                  " tap Canvas/moreGameDia/panel/btn_bomb\n");
    const int go = frame + 120 + kGameReady - kHomeReady;
    script += eng::cat("at ", go, " expect Canvas/btnPliers\n", "at ", go + 5, " tap Canvas/btnPliers\n");
    script += dragLine(go + 90, traySeat(0), fingerFor(kBoard, 9, 7, 1, 3));
    script += eng::cat("at ", go + 380, " expect Canvas/revive2\n", "at ", go + 410,
                       " tap Canvas/revive2/panel/btnCancel\n", "at ", go + 610,
                       " tap Canvas/gameover/panel/btns/home\n", "at ", go + 880,
                       " expect Canvas/GameBtns/btnNormal\n", "at ", go + 881, " quit\n");
    ASSERT_EQ(run(script, ""), 0);

    auto store = dumpedStore();
    EXPECT_EQ(store["HOMBA_props"], R"({"pliers":0})");
    const auto tasks = program_test::taskCounts(store["rabuno_my_task"]);
    const std::map<std::string, int> expected{
        {"day/use_props_3", 1},  {"day/play_bomb_mode", 1},   {"day/new_record_every", 1},
        {"achieve/clear_50", 1}, {"achieve/clear_500", 1},    {"achieve/use_pliers_10", 1},
        {"day/login", 1},        {"achieve/coll_gem_100", 0},
    };
    for (const auto& [row, count] : expected) {
        ASSERT_TRUE(tasks.count(row)) << row << " in " << store["rabuno_my_task"];
        EXPECT_EQ(tasks.at(row), count) << row;
    }
}

// The time variant's clock runs out a second after the first placement: the board darkens, the banner shows
// once (1 + 0.8 + 0.5 s) and the revive offer follows, with the board still on the screen behind it.
TEST_F(ClassicGameProgram, ATimeOutShowsItsBannerOnceThenTheReviveOffer) {
    classic::GameArchive saved = twoBarsArchive();
    saved.timeModeValue = 1;
    seedStore({{"KAVU_time_game_archive_new", saved.toJson()}});
    const int go = kGameReady + 60;
    std::string script = eng::cat("at ", kHomeReady + 60, " tap Canvas/GameBtns/btnTime\n", "at ", go,
                                  " expect Canvas/top/timePro\n");
    // The bar goes down in row 9 without a clear; the clock starts with it and runs out a second later.
    script += dragLine(go + 10, traySeat(0), fingerFor(kBoard, 9, 4, 1, 3));
    script += eng::cat("at ", go + 100, " expect Canvas/overMask\n");
    script += eng::cat("at ", go + 250, " expect Canvas/revive2\n");
    script += eng::cat("at ", go + 251, " dump-tree ", (dir() / "revive.json").string(), "\n");
    script += eng::cat("at ", go + 252, " quit\n");
    ASSERT_EQ(run(script, ""), 0);
    const auto tree = nlohmann::json::parse(std::ifstream(dir() / "revive.json"));
    for (const auto& object : tree["objects"]) {
        if (object["path"] == "Canvas/overMask") {
            EXPECT_FALSE(object["activeInHierarchy"].get<bool>()) << "the banner has gone";
        }
    }
}

// A saved game left behind while the tutorial is still pending (its flag record was damaged and dropped): the
// tutorial runs on its own board with its own piece, and the saved game stays for later.
TEST_F(ClassicGameProgram, APendingTutorialDealsItsPieceOverAStoredGame) {
    struct Case {
        std::string scene, archiveKey, flagKey;
        int rows;
    };
    for (const Case& mode : {Case{"Q5_BNormal_Game", "KAVU_game_archive_new", "KAVU_bool_record", 10},
                             Case{"Q5_BSudoku_Game", "KAVUSD_game_archive", "KAVUSD_bool_record", 9}}) {
        SCOPED_TRACE(mode.scene);
        clearData();
        classic::GameArchive saved;
        saved.stage = BlockStage(mode.rows, mode.rows);
        saved.stage.at(0, 0) = BlockCode::Block;
        saved.score = 70;
        saved.basket = {{31, std::nullopt}};
        ProgramRun::seedStore({{mode.archiveKey, saved.toJson()}, {mode.flagKey, "{}"}});
        ASSERT_EQ(run("at 60 quit\n", mode.scene), 0);
        int trayPieces = 0;
        const auto tree = nlohmann::json::parse(std::ifstream(treeFile()));
        for (const auto& object : tree["objects"])
            trayPieces +=
                object["path"] == "Canvas/basketBox/basketItem" && object["activeInHierarchy"].get<bool>();
        EXPECT_EQ(trayPieces, 1) << "the tutorial step's one piece";
        EXPECT_FALSE(dumpedStore()[mode.archiveKey].empty());
    }
}

TEST_F(ClassicGameProgram, TheGameOverShowsTheEndOfGameAdAndFliesItsCoinsWithTheirToast) {
    seedStore({{"KAVU_game_archive_new", endgameArchive().toJson()}, {"Key_Gold", "1000"}});
    std::vector<std::string> lines;
    auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::string script = endgameToGameOver();
    script += "at 500 tap Canvas/gameover/panel/btns/restart\n";
    script += "at 501 await VoskarSDK_CanvasDontDestory/ToastNode 240\n";
    script += "at 502 dump-tree " + (dir() / "toast.json").string() + "\n";
    script += "at 503 quit\n";
    const int code = run(script);
    eng::setLogSink(previous);
    ASSERT_EQ(code, 0);
    bool ad = false;
    for (const auto& line : lines) ad = ad || line.find("showResultAd") != std::string::npos;
    EXPECT_TRUE(ad) << "the end-of-game interstitial is asked for";
    bool toast = false;
    const auto tree = nlohmann::json::parse(std::ifstream(dir() / "toast.json"));
    for (const auto& object : tree["objects"]) {
        const std::string path = object["path"];
        if (path.rfind("VoskarSDK_CanvasDontDestory/ToastNode", 0) == 0 && object.contains("text") &&
            object["text"].is_string())
            toast = toast || object["text"].get<std::string>().find("3") != std::string::npos;
    }
    EXPECT_TRUE(toast) << "the 'add_coin' toast names the 3 coins";
}

// Rotate mode on, a bar tapped upright and set down in column 0: the rotate prop pays for the turned landing,
// and the day's props task counts it.
TEST_F(ClassicGameProgram, ATurnedPieceSetDownUsesARotatePropAndCountsTheDaysPropsTask) {
    classic::GameArchive saved;
    saved.stage = BlockStage(10, 10);
    saved.basket = {{12, std::nullopt}, {31, std::nullopt}, {31, std::nullopt}};
    seedStore({{"KAVU_game_archive_new", saved.toJson()}, {"HOMBA_props", R"({"rotateCube":2})"}});
    const int go = kGameReady;
    std::string script =
        eng::cat("at ", kHomeReady + 1, " tap Canvas/GameBtns/btnNormal\n", "at ", go,
                 " expect Canvas/btnRotate\n", "at ", go + 5, " tap Canvas/btnRotate\n", "at ", go + 50,
                 " tap-at ", traySeat(0).first, " ", traySeat(0).second, "\n");
    script += dragLine(go + 110, traySeat(0), fingerFor(kBoard, 0, 0, 3, 1));
    script += eng::cat("at ", go + 220, " quit\n");
    ASSERT_EQ(run(script, ""), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["HOMBA_props"], R"({"rotateCube":1})");
    const auto record = nlohmann::json::parse(store["KAVU_game_archive_new"]);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(record["stage"][r][0], 1) << "row " << r << " of column 0";
    EXPECT_EQ(program_test::taskCounts(store["rabuno_my_task"]).at("day/use_props_3"), 1);
}

// The classic scene in process, so that the balance can change between turning rotate mode on and setting a
// turned piece down (coins spent elsewhere meanwhile, as the bomb variant's pliers may).
class ClassicGameInProcess : public HubProgramTest {
  protected:
    void SetUp() override {
        HubProgramTest::SetUp();
        Q5_BNormal_Global::initGame("normal");
        Q5_BNormal_Global::cubeRotating = false;
    }
    void TearDown() override {
        Q5_BNormal_Global::cubeRotating = false;
        HubProgramTest::TearDown();
    }

    void open(program_test::StoreValues store) {
        store.try_emplace("KAVU_bool_record", R"({"KAVU_game_guide":true})");
        program_test::seedStore(data_.path(), store);
        start();
        ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
        Q5_BLOCK_ServiceHooks::showToast = [this](const std::string& text) { toasts.push_back(text); };
        steps(60);
        ASSERT_TRUE(script().tap("Canvas/GameBtns/btnNormal"));
        ASSERT_TRUE(stepUntilScene("Q5_BNormal_Game"));
        steps(150);
        ASSERT_NE(Q5_BNormal_Game::instance, nullptr);
    }
    eng::InputScript& script() { return eng::UiRuntime::find(world())->script(); }
    static eng::Vec2 toScreen(program_test::ScriptPoint point) {
        const float scale = eng::Screen::referenceScale();
        return {static_cast<float>(point.first) * scale,
                static_cast<float>(eng::Screen::height()) - static_cast<float>(point.second) * scale};
    }
    std::vector<std::string> toasts;
};

// A bar of three dealt lying in seat 0, tapped upright in rotate mode and set down in column 0.
TEST_F(ClassicGameInProcess, ATurnedPieceLandsTurnedOnlyWhenItsChargeIsTaken) {
    struct Case {
        const char* what;
        const char* props;
        int coins;
        int spentMeanwhile;
        bool lands;
        int coinsAfter;
        const char* propsAfter;
    };
    for (const Case& c : {
             Case{"exactly the price in coins", "{}", 150, 0, true, 0, "{}"},
             Case{"the last rotate prop", R"({"rotateCube":1})", 0, 0, true, 0, R"({"rotateCube":0})"},
             Case{"coins gone short meanwhile", "{}", 150, 50, false, 100, "{}"},
         }) {
        SCOPED_TRACE(c.what);
        classic::GameArchive saved;
        saved.stage = BlockStage(10, 10);
        saved.basket = {{12, std::nullopt}, {31, std::nullopt}, {31, std::nullopt}};
        open({{"KAVU_game_archive_new", saved.toJson()},
              {"HOMBA_props", c.props},
              {"Key_Gold", std::to_string(c.coins)}});
        ASSERT_TRUE(script().tap("Canvas/btnRotate"));
        steps(10);
        ASSERT_TRUE(Q5_BNormal_Global::cubeRotating);
        if (c.spentMeanwhile) Q5_BLOCK_CoinMgr::add(-c.spentMeanwhile);
        script().tapScreen(toScreen(traySeat(0)));
        steps(40);
        script().dragScreen(toScreen(traySeat(0)), toScreen(fingerFor(kBoard, 0, 0, 3, 1)), 20);
        steps(120);
        const auto& stage = Q5_BNormal_Game::instance->model().stage();
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(stage.at(r, 0) != BlockCode::Empty, c.lands) << "row " << r << " of column 0";
        EXPECT_EQ(stage.at(0, 1), BlockCode::Empty)
            << "never lands lying, unpaid or after rotate mode went off";
        EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), c.coinsAfter) << "taken whole or not at all";
        EXPECT_EQ(pref("HOMBA_props"), c.propsAfter);
        EXPECT_FALSE(Q5_BNormal_Global::cubeRotating) << "nothing left to pay the next turn";
        EXPECT_EQ(toasts.empty(), c.lands) << "a refused turn offers the store";
        if (!c.lands) {
            const auto& seat = Q5_BNormal_Game::instance->model().slot(0);
            ASSERT_TRUE(seat);
            EXPECT_EQ(seat->shape ? seat->shape->id : -1, 12) << "back in the tray as dealt";
        }
        program_.reset();
        toasts.clear();
        Q5_BNormal_Global::cubeRotating = false;
        resetHubState();
    }
}

}  // namespace
