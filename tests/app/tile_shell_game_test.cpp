// The tile-match game's shell played through the program as a player would: from the hub's more-games
// dialog into the module (a returning player: the loading scene goes on to the home), a finished daily task
// claimed, the day's check-in taken, a theme chosen, the map and its level page visited, back to the hub;
// then into level 3 from the level page. The store the program dumps shows what was paid, once, and the theme
// chosen. A third run wins level 3 from the level page by tapping its tiles, goes back to the map, finds
// level 4 open, and finishes the day's errands on the home before the hub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/app/program_run.h"
#include "tests/app/tilematch_board.h"
#include "tilematch/shell/globe_val.h"

namespace {

namespace fs = std::filesystem;

class TileShellProgram : public program_test::ProgramRun {
  protected:
    TileShellProgram() {
        options_.seed = 5;
        options_.lang = "en";
        options_.hostSettings = {"clock=2026-12-29T12:00"};
    }
    // A returning player: levels 1 and 2 of map 1 won, level 3 open, today's first daily task done and not
    // claimed, the finger guides seen.
    void seedReturningPlayer() {
        seedStore({{"Key_Gold", "450"},
                   {"ZaPiFirstToGame", "1"},
                   {"ZaPicurrentLevel", R"({"level":2,"mapID":1})"},
                   {"ZaPiOpenInfo", R"({"1":true,"2":true,"3":true})"},
                   {"ZaPiOpenMapInfo", R"({"1":true})"},
                   {"ZaPistarInfo", R"({"1":{"levelStar":{"1":3,"2":2,"3":0},"mapStar":5}})"},
                   {"ZaPitotleStar", "5"},
                   {"ZaPihaveNoPlayLevel", "2"},
                   {"ZaPiunlockNewLevelInfo", R"({"dotLevel":2,"isShow":true})"},
                   {"ZaPiexistNormalTaskArr", R"(["daily01","daily02","daily03","daily04"])"},
                   {"ZaPicurrentNormalTaskArr",
                    R"({"arr":[{"ID":"daily01","taskType":1,"consumeID":5,"targetNum":1,"currentNum":1,)"
                    R"("isAchieve":false,"awardIDArr":[{"ID":4,"Num":30}]},)"
                    R"({"ID":"daily02","taskType":1,"consumeID":6,"targetNum":20,"currentNum":4,)"
                    R"("isAchieve":false,"awardIDArr":[{"ID":2,"Num":1}]}],"buildDate":20261229})"},
                   {"ZaPiguide_0", "1"},
                   {"ZaPiguide_1", "1"},
                   {"ZaPiguide_2", "1"},
                   {"ZaPiguide_3", "1"}});
    }
    static fs::path script(const char* name) {
        return fs::path(TEST_SOURCE_DIR) / "tests/app/scripts" / name;
    }
};

TEST_F(TileShellProgram, AReturningPlayerClaimsATaskChecksInVisitsTheMapAndGoesBackToTheHub) {
    seedReturningPlayer();
    ASSERT_EQ(runScriptFile(script("tile_shell_tour.txt")), 0);
    auto store = dumpedStore();
    // 30 coins from the task and 10 from check-in day 1, each paid once.
    EXPECT_EQ(store["Key_Gold"], "490");
    EXPECT_EQ(store["ZaPicheckinData_checkCount"], "1");
    auto daily = nlohmann::json::parse(store["ZaPicurrentNormalTaskArr"], nullptr, false);
    ASSERT_TRUE(daily.is_object());
    EXPECT_EQ(daily["buildDate"], 20261229);
    ASSERT_GE(daily["arr"].size(), 2u);
    EXPECT_EQ(daily["arr"][0]["ID"], "daily01");
    EXPECT_EQ(daily["arr"][0]["isAchieve"], true);
    EXPECT_EQ(daily["arr"][1]["isAchieve"], false);
    // The second theme, free, chosen on the home's side panel.
    EXPECT_EQ(store["ZaPiskinData_curThemeId"], "1");
    // The progress a visit reads is left as it was.
    EXPECT_EQ(store["ZaPicurrentLevel"], R"({"level":2,"mapID":1})");
}

TEST_F(TileShellProgram, TheLevelPageStartsAnOpenLevelOfItsMap) {
    seedReturningPlayer();
    ASSERT_EQ(runScriptFile(script("tile_shell_level.txt")), 0);
    std::ifstream in(treeFile());
    auto tree = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(tree.is_object());
    EXPECT_EQ(tree.value("scene", ""), "ZaPi_Game");
}

// Whether `path` is shown in the tree dumped to `tree`: "shown", "hidden", or "missing".
std::string lookIn(const fs::path& tree, const std::string& path) {
    std::ifstream in(tree);
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    if (!dump.is_object()) return "missing";
    for (const auto& object : dump["objects"])
        if (object.value("path", "") == path)
            return object.value("activeInHierarchy", false) ? "shown" : "hidden";
    return "missing";
}

TEST_F(TileShellProgram, LevelThreeWonFromTheLevelPageOpensLevelFourAndTheDayIsFinishedOnTheHome) {
    // The home counts its visits for the life of the process (every second one shows the day's check-in by
    // itself); the runs before this one in the same test process must not shift that count.
    ZaPi_GlobeVal::goHomeTimes = 0;
    // Into level 3 from the map's level page, as the second run goes.
    std::string entry;
    {
        std::istringstream lines(tilematch_test::readText(script("tile_shell_level.txt")));
        for (std::string line; std::getline(lines, line);)
            if (line.find(" quit") == std::string::npos) entry += line + "\n";
    }
    entry += "at 282 await Canvas/CubeManager/layer0/cube0 600\n";
    // The board takes taps once the layers have slid in.
    int frame = 282 + 400;
    const fs::path boardTree = dir() / "board.json";
    seedReturningPlayer();
    ASSERT_EQ(run(entry + "at " + std::to_string(frame) + " dump-tree " + boardTree.string() + "\nat " +
                  std::to_string(frame + 1) + " quit\n"),
              0);
    const tilematch_test::Board board = tilematch_test::readBoard(3, boardTree);
    ASSERT_FALSE(board.tiles.empty());
    const zapi::SolveResult solved = tilematch_test::solveRemaining(board);
    ASSERT_TRUE(solved.won) << "level 3's deal has no winning line";

    std::string text = entry + tilematch_test::tapLines(board, solved.moves, frame);
    const auto at = [&text, &frame](int gap, const std::string& action) {
        frame += gap;
        text += "at " + std::to_string(frame) + " " + action + "\n";
    };
    // The win panel's home button, once its buttons take taps, then the map from the home.
    at(0, "await Canvas/successPanel/Window/btn_home 600");
    at(260, "tap Canvas/successPanel/Window/btn_home");
    at(1, "await Canvas/body/btnMap 900");
    at(77, "tap Canvas/body/btnMap");
    at(1, "await Canvas/top/btnPlay 600");
    at(79, "tap Canvas/top/btnPlay");
    at(1, "await Canvas/levelPage/Window/scroll/viewport/grid/level4");
    const fs::path mapTree = dir() / "map.json";
    at(60, "dump-tree " + mapTree.string());
    at(1, "tap Canvas/levelPage/Window/BtnClose");
    at(39, "tap Canvas/top/btnReturn");
    // The home, a second visit: the day's check-in shows by itself after a moment; day 1 taken, then the
    // finished task claimed and the second theme chosen, then the hub.
    at(1, "await Canvas/body/btnTask 900");
    at(1, "await Canvas/checkinPanel/Window/cells/day1 300");
    at(59, "tap Canvas/checkinPanel/Window/cells/day1");
    at(80, "tap Canvas/checkinPanel/Window/BtnClose");
    at(40, "tap Canvas/body/btnTask");
    at(1, "await Canvas/taskPanel/Window/normalScroll/viewport/content/daily1/btnGet");
    at(59, "tap Canvas/taskPanel/Window/normalScroll/viewport/content/daily1/btnGet");
    at(40, "tap Canvas/taskPanel/Window/BtnClose");
    at(40, "tap Canvas/body/btnTheme");
    at(60, "tap Canvas/ThemeRight/scroll/viewport/content/theme1");
    at(80, "await Canvas/top/btnHub 600");
    at(79, "tap Canvas/top/btnHub");
    at(1, "await Canvas/btns/btnMore 900");
    at(40, "quit");
    clearData();
    seedReturningPlayer();
    ASSERT_EQ(run(text), 0);

    // Back on the map, the level page shows level 4 open and level 5 still locked.
    const std::string grid = "Canvas/levelPage/Window/scroll/viewport/grid/";
    EXPECT_EQ(lookIn(mapTree, grid + "level4/lock"), "hidden");
    EXPECT_EQ(lookIn(mapTree, grid + "level5/lock"), "shown");

    auto store = dumpedStore();
    const auto stars = nlohmann::json::parse(store["ZaPistarInfo"], nullptr, false);
    ASSERT_TRUE(stars.is_object()) << store["ZaPistarInfo"];
    const int third = stars["1"]["levelStar"].value("3", -1);
    EXPECT_GE(third, 1);
    EXPECT_LE(third, 3);
    EXPECT_EQ(stars["1"].value("mapStar", -1), 5 + third);
    EXPECT_EQ(store["ZaPitotleStar"], std::to_string(5 + third));
    EXPECT_EQ(store["ZaPiOpenInfo"], R"({"1":true,"2":true,"3":true,"4":true})");
    EXPECT_EQ(store["ZaPicurrentLevel"], R"({"level":3,"mapID":1})");
    // The win's gold on top of the task's 30 and check-in day 1's 10, each paid once.
    // Level 3 pays 20 and 5, 10, 15 for its stars (config/map/Level.json).
    const int starGold[] = {0, 5, 15, 30};
    if (third >= 1 && third <= 3) {
        EXPECT_EQ(store["Key_Gold"], std::to_string(490 + 20 + starGold[third]));
    }
    auto daily = nlohmann::json::parse(store["ZaPicurrentNormalTaskArr"], nullptr, false);
    ASSERT_TRUE(daily.is_object());
    EXPECT_EQ(daily["arr"][0]["ID"], "daily01");
    EXPECT_EQ(daily["arr"][0]["isAchieve"], true);
    EXPECT_EQ(store["ZaPicheckinData_checkCount"], "1");
    EXPECT_EQ(store["ZaPiskinData_curThemeId"], "1");
}

}  // namespace
