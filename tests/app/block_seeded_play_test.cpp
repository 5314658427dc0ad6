// The classic and nine-grid games played from the home screen on an empty board to their end by a seeded
// player: it drags a piece of the tray onto a cell where it fits, picked by its own random source, until
// nothing fits; it declines the revive, goes home and reads the task rows the game counted.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/classic_tray.h"
#include "blockmodes/ninegrid/rules/ninegrid_rules.h"
#include "engine/core/log.h"
#include "engine/sys/screen.h"
#include "engine/ui/input_script.h"
#include "engine/ui/ui_runtime.h"
#include "hub/rules/block_check.h"
#include "tests/app/block_board_points.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/program_run.h"
#include "tests/app/task_rows.h"

namespace {

// The Hold box, where a parked piece waits, on the reference screen; a piece rides 160 units above the
// finger, so the finger parks it that far below the box.
constexpr std::pair<int, int> kHoldBox{610, 1080};
constexpr std::pair<int, int> kParkFinger{610, 1240};

struct Mode {
    std::string name;
    std::string homeButton;
    std::string prefix;  // of the mode's storage keys
    block_points::BoardPlace board;
};

class SeededBlockPlay : public HubProgramTest, public ::testing::WithParamInterface<Mode> {
  protected:
    eng::InputScript& input() { return eng::UiRuntime::find(world())->script(); }

    static eng::Vec2 toScreen(std::pair<int, int> point) {
        const float scale = eng::Screen::referenceScale();
        return {static_cast<float>(point.first) * scale,
                static_cast<float>(eng::Screen::height()) - static_cast<float>(point.second) * scale};
    }
    bool shown(const std::string& path) {
        auto* object = find(path);
        return object && object->activeInHierarchy();
    }
    static int filledCells(const BlockStage& stage) {
        int filled = 0;
        for (int r = 0; r < stage.rows(); ++r)
            for (int c = 0; c < stage.cols(); ++c) filled += blockCodeFilled(stage.at(r, c));
        return filled;
    }
};

TEST_P(SeededBlockPlay, FromAnEmptyBoardToGameOverWithTheTasksCounted) {
    const Mode& mode = GetParam();
    program_test::seedStore(
        data_.path(), {{mode.prefix + "bool_record", eng::cat(R"({")", mode.prefix, R"(game_guide":true})")},
                       {"Key_Gold", "0"}});
    Q5_BNormal_Global::initGame("normal");
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(60);
    ASSERT_TRUE(input().tap("Canvas/GameBtns/" + mode.homeButton));
    for (int i = 0; i < 600 && !(Q5_BNormal_Game::instance && shown("Canvas/basketBox")); ++i) steps(1);
    ASSERT_TRUE(Q5_BNormal_Game::instance);
    steps(120);
    auto& model = Q5_BNormal_Game::instance->model();
    EXPECT_EQ(filledCells(model.stage()), 0) << "a new game starts on an empty board";

    std::mt19937 player(2026);
    int placements = 0, clearing = 0;
    for (int turn = 0; turn < 2000 && !shown("Canvas/revive2") && !shown("Canvas/gameover"); ++turn) {
        if (shown("Canvas/openGift/btnGet")) {
            ASSERT_TRUE(input().tap("Canvas/openGift/btnGet"));
            steps(60);
            continue;
        }
        struct Option {
            int slot;
            BlockCell landing;
            const BlockItem* shape;
        };
        std::vector<Option> options;
        for (int slot = 0; slot <= classic::kStagingSlot; ++slot)
            if (const auto& piece = model.slot(slot); piece && piece->shape)
                for (BlockCell landing : Q5_BLOCK_Check::getCanSetNum(*piece->shape, model.stage()))
                    options.push_back({slot, landing, piece->shape});
        if (options.empty()) {
            // A lone piece that fits nowhere is parked in the Hold box, which brings a new tray.
            for (int slot = 0; slot < classic::kTraySeats; ++slot)
                if (model.slot(slot) && !model.slot(classic::kStagingSlot)) {
                    input().dragScreen(toScreen(block_points::traySeat(slot)), toScreen(kParkFinger), 12);
                    break;
                }
            steps(30);  // or nothing fits: the game-over sequence is on its way
            continue;
        }
        const Option& move = options[player() % options.size()];
        const int before = filledCells(model.stage()) + move.shape->blockNum();
        const auto from = move.slot == classic::kStagingSlot ? kHoldBox : block_points::traySeat(move.slot);
        input().dragScreen(toScreen(from),
                           toScreen(block_points::fingerFor(mode.board, move.landing.n, move.landing.m,
                                                            move.shape->height(), move.shape->width())),
                           12);
        steps(30);
        ++placements;
        clearing += filledCells(model.stage()) < before;
    }
    ASSERT_TRUE(shown("Canvas/revive2") || shown("Canvas/gameover")) << placements << " placements";
    EXPECT_GT(placements, 10);
    steps(30);
    if (shown("Canvas/revive2")) {
        ASSERT_TRUE(input().tap("Canvas/revive2/panel/btnCancel"));
    }
    for (int i = 0; i < 600 && (shown("Canvas/revive2") || !shown("Canvas/gameover/panel/btns/home")); ++i)
        steps(1);
    const int score = Q5_BNormal_Global::curScore;
    steps(60);  // the buttons fade in
    ASSERT_TRUE(input().tap("Canvas/gameover/panel/btns/home"));
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    steps(30);

    const auto store = program_test::currentStore();
    EXPECT_EQ(store.at(mode.prefix + "best_score"), std::to_string(score));
    EXPECT_EQ(store.at(mode.prefix + "game_archive" + (mode.prefix == "KAVU_" ? "_new" : "")), "");
    const auto tasks = program_test::taskCounts(store.at("rabuno_my_task"));
    EXPECT_EQ(tasks.at("achieve/clear_50"), std::min(clearing, 50)) << placements << " placements";
    EXPECT_EQ(tasks.at("achieve/clear_500"), clearing);
    EXPECT_EQ(tasks.at("day/new_record_every"), score > 0 ? 1 : 0);
    EXPECT_EQ(tasks.at("day/login"), 1);
    EXPECT_EQ(tasks.at("day/play_bomb_mode"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SeededBlockPlay,
    ::testing::Values(Mode{"Classic", "btnNormal", "KAVU_", {43.5f, classic::kItemWidth}},
                      Mode{"NineGrid", "btnSudoku", "KAVUSD_", {43.7f, ninegrid::kItemWidth}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
