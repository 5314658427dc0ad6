// The number-merge board played from the hub on a new game to its end by a seeded player: it taps a column
// whose pieces leave room for the card, picked by its own random source, closes the big-tile rewards as they
// come, declines the revive, leaves the game-over panel for home, and reads what the game and the hub stored.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/sys/screen.h"
#include "engine/ui/input_script.h"
#include "engine/ui/ui_runtime.h"
#include "numbermerge/board_game.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/rules/board.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/program_run.h"
#include "tests/app/task_rows.h"

namespace {

class NumberMergeSeededPlay : public HubProgramTest {
  protected:
    void SetUp() override {
        HubProgramTest::SetUp();
        Q5_3_2048_3_Config::isToghterGame = false;
        Q5_3_2048_3_Config::showRecord = true;
    }
    eng::InputScript& input() { return eng::UiRuntime::find(world())->script(); }
    bool shown(const std::string& path) {
        auto* object = find(path);
        return object && object->activeInHierarchy();
    }
    // A tap on column `col` of the board, where the script's shots go (reference units, y down).
    void shootInto(int col) {
        const float scale = eng::Screen::referenceScale();
        input().tapScreen({(136.0f + 112.0f * static_cast<float>(col)) * scale,
                           static_cast<float>(eng::Screen::height()) - 600.0f * scale});
    }
};

TEST_F(NumberMergeSeededPlay, ANewGameFromTheHubIsPlayedToItsEnd) {
    program_test::seedStore(data_.path(), {{"Q5_3_2048_3_firstsign", "0"}, {"Q5_3_2048_3_FirstSign", "0"}});
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(60);
    ASSERT_TRUE(input().tap("Canvas/btns/btnMore"));
    steps(50);
    ASSERT_TRUE(input().tap("Canvas/moreGameDia/panel/btn_2048"));
    for (int i = 0; i < 600 && !Q5_3_2048_3_Game1::instance; ++i) steps(1);
    ASSERT_TRUE(Q5_3_2048_3_Game1::instance);
    steps(120);

    std::mt19937 player(2026);
    int shots = 0;
    for (int turn = 0; turn < 600 && !shown("Canvas/Q5_3_2048_LoseLayer/Window/panel/layer1/backBtn");
         ++turn) {
        if (shown("Canvas/Q5_3_2048_GetAwardLayer/Window/closeNode")) {
            steps(60);
            ASSERT_TRUE(input().tap("Canvas/Q5_3_2048_GetAwardLayer/Window/closeNode"));
            steps(60);
            continue;
        }
        if (shown("Canvas/Q5_3_2048_Resurgence/Window/btns/next")) {
            steps(30);
            ASSERT_TRUE(input().tap("Canvas/Q5_3_2048_Resurgence/Window/btns/next"));
            steps(60);
            continue;
        }
        auto* game = Q5_3_2048_3_Game1::instance;
        ASSERT_TRUE(game);
        std::vector<int> open;
        for (int col = 0; col < merge::kCols; ++col)
            if (game->board().firstEmptyRow(col) >= 0) open.push_back(col);
        if (open.empty()) {
            steps(30);
            continue;
        }
        shootInto(open[player() % open.size()]);
        ++shots;
        steps(100);
    }
    ASSERT_TRUE(shown("Canvas/Q5_3_2048_LoseLayer/Window/panel/layer1/backBtn")) << shots << " shots";
    EXPECT_GT(shots, 10);
    for (int i = 0; i < 300 && shown("Canvas/Q5_3_2048_Resurgence"); ++i) steps(1);
    steps(120);  // the panel pops in
    ASSERT_TRUE(input().tap("Canvas/Q5_3_2048_LoseLayer/Window/panel/layer1/backBtn"));
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home", 900));
    steps(30);

    const auto store = program_test::currentStore();
    EXPECT_EQ(store.at("gameOverAllNum"), "1") << "one game ended";
    EXPECT_EQ(store.at("Q5_3_2048_3_AgainGame"), "1") << "the next visit starts a fresh board";
    EXPECT_GT(std::stoi(store.at("Q5_3_2048_3_RecordNum")), 0);
    // The hub's tasks count the block modes only: the login, nothing from this game.
    const auto tasks = program_test::taskCounts(store.at("rabuno_my_task"));
    EXPECT_EQ(tasks.at("day/login"), 1);
    EXPECT_EQ(tasks.at("achieve/clear_50"), 0);
}

}  // namespace
