// The tile-match game's shell played through the program as a player would: from the hub's more-games
// dialog into the module (a returning player: the loading scene goes on to the home), a finished daily task
// claimed, the day's check-in taken, a theme chosen, the map and its level page visited, back to the hub;
// then into level 3 from the level page. The store the program dumps shows what was paid, once, and the theme
// chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/program_run.h"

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

}  // namespace
