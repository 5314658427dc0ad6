// Save the wood played through the program as a player would: from the hub's home screen through the
// more-games dialog into the mode, level 1 solved by drags that follow the solver's moves, the
// level-complete dialog's home button, then the store as the program dumps it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "blockmodes/savewood/rules/wood_geometry.h"
#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"
#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;

// The board's top-left corner on the canvas (origin at the centre, y up) and the board's scale.
constexpr float kBoardLeft = -324;
constexpr float kBoardTop = 344;
constexpr float kBoardScale = 0.8f;

// A board point as a script point (reference units, y down).
std::pair<int, int> toScript(eng::Vec2 board) {
    const float x = kBoardLeft + kBoardScale * board.x;
    const float y = kBoardTop + kBoardScale * board.y;
    return {static_cast<int>(std::lround(360 + x)), static_cast<int>(std::lround(640 - y))};
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<savewood::WoodRecord> levelOne() {
    const auto file = savewood::parseLevelFile(
        readText(fs::path(TEST_SOURCE_DIR) / "resources/Q5_BSaveWood/config/1_240.json"), "1_240");
    return savewood::parseLevel(file.boards.at(0)).woods;
}

// One drag per solver move, every 40 frames from `frame`; returns the frame after the last.
int solveByDrags(std::vector<savewood::WoodRecord> woods, int frame, std::string& script) {
    const savewood::WoodSolution solution = savewood::solveLevel(woods);
    for (const savewood::WoodMove& move : solution.path) {
        savewood::WoodRecord& wood = woods[move.wood];
        const savewood::WoodBox box = savewood::restBox(wood);
        const bool heng = wood.axis == savewood::Axis::Heng;
        // The hero's last drag runs well past the edge; the others a fifth of a cell past their cell.
        const float cells = static_cast<float>(move.to - move.from);
        const float along = wood.hero ? 5 * savewood::kWoodWidth
                                      : cells * savewood::kWoodWidth + 25 * cells / std::abs(cells);
        const eng::Vec2 to = heng ? eng::Vec2{box.centre.x + along, box.centre.y}
                                  : eng::Vec2{box.centre.x, box.centre.y - along};
        const auto a = toScript(box.centre);
        const auto b = toScript(to);
        script += program_test::dragLine(frame, a, b);
        (heng ? wood.col : wood.row) = move.to;
        frame += 40;
    }
    return frame;
}

// From the home screen through the more-games dialog into level one, solved by the solver's drags; the frame
// after the last move.
int openAndSolveLevelOne(std::string& script) {
    script += "at 1 await Canvas/btns/btnMore\nat 31 tap Canvas/btns/btnMore\n";
    script += "at 32 await Canvas/moreGameDia/panel/btn_wuvo\nat 62 tap Canvas/moreGameDia/panel/btn_wuvo\n";
    script += "at 63 await Canvas/stage/stageWrap/blockItem\n";
    return solveByDrags(levelOne(), 123, script);
}

class SaveWoodGameProgram : public program_test::ProgramRun {
  protected:
    SaveWoodGameProgram() {
        options_.seed = 5;
        options_.lang = "en";
    }
};

TEST_F(SaveWoodGameProgram, LevelOneSolvedFromTheHomeScreenByTheSolversMoves) {
    seedStore({{"KAVU_bool_record", R"({"VOPR_game_guide":true})"}, {"Key_Gold", "120"}});
    std::string script;
    const int solved = openAndSolveLevelOne(script);
    // The hero's exit, the dialog and its celebration come after the last move.
    const int dialog = solved + 1;
    script += "at " + std::to_string(dialog) + " await Canvas/gameover/panel/btns/btnHome\n";
    script += "at " + std::to_string(dialog + 1) + " dump-store " + (dir() / "open.json").string() + "\n";
    script += "at " + std::to_string(dialog + 160) + " tap Canvas/gameover/panel/btns/btnHome\n";
    script += "at " + std::to_string(dialog + 161) + " await Canvas/btns/btnMore\n";
    script += "at " + std::to_string(dialog + 162) + " quit\n";
    ASSERT_EQ(run(script), 0);
    auto open = program_test::readStoreDump(dir() / "open.json");
    EXPECT_EQ(open["VOPR_cur_level"], "1");
    EXPECT_EQ(open["Key_Gold"], "170");
    auto store = dumpedStore();
    EXPECT_EQ(store["VOPR_cur_level"], "1");
    EXPECT_EQ(store["Key_Gold"], "170") << "the award is paid once";
}

// A kill right after the move that frees the hero, before its exit and the dialog have played, keeps the
// cleared level and its award (both were stored only when the dialog opened).
TEST_F(SaveWoodGameProgram, AKillRightAfterTheSolvingMoveKeepsTheClearedLevel) {
    seedStore({{"KAVU_bool_record", R"({"VOPR_game_guide":true})"}, {"Key_Gold", "120"}});
    std::string script;
    const int solved = openAndSolveLevelOne(script);
    const std::filesystem::path marker = dir() / "solved.json";
    script += "at " + std::to_string(solved) + " dump-tree " + marker.string() + "\n";
    ASSERT_TRUE(runAndKillAfter(script, marker, std::chrono::milliseconds(0)));
    ASSERT_EQ(run("at 20 quit\n", "Q5_BLOCK_Home"), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["VOPR_cur_level"], "1");
    EXPECT_EQ(store["Key_Gold"], "170") << "the first clear's award";
}

}  // namespace
