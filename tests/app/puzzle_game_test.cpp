// The picture puzzle played through the program as a player would: from the hub's home screen through the
// more-games dialog into the mode, every piece of level 1 dragged from the basket onto its place, the
// level-complete dialog's home button, then the store as the program dumps it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "blockmodes/picturepuzzle/rules/puzzle_level.h"
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"
#include "tests/app/program_run.h"

namespace {

namespace fs = std::filesystem;

// Layout of the scene on the 720 x 1280 reference screen (canvas origin at the centre, y up).
constexpr float kStageRootX = -51;
constexpr float kStageRootY = 110;
constexpr float kBasketY = -330;

// Script coordinates are reference units with y down.
std::pair<int, int> toScript(float x, float y) {
    return {static_cast<int>(std::lround(360 + x)), static_cast<int>(std::lround(640 - y))};
}

// Where the finger lets go so that the piece's anchor rests on the centre of its home cell.
std::pair<int, int> fingerForHome(const puzzle::PuzzleLevel& level, const puzzle::Grid& piece) {
    const float w = puzzle::woodWidth(level.rows(), level.cols());
    const auto home = *puzzle::homeOf(level.stage, piece);
    const eng::Vec2 origin = puzzle::stageOrigin(level.rows(), level.cols(), w);
    const eng::Vec2 centre = puzzle::cellCentre(home, w);
    const eng::Vec2 anchor =
        puzzle::pieceAnchor(static_cast<int>(piece.size()), static_cast<int>(piece.front().size()), w);
    const float s = puzzle::kDragScale;
    const float x = kStageRootX + s * (origin.x + centre.x) - s * anchor.x;
    const float y = kStageRootY + s * (origin.y + centre.y) - s * anchor.y - puzzle::kLiftAboveFinger;
    return toScript(x, y);
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PuzzleGameProgram : public program_test::ProgramRun {
  protected:
    PuzzleGameProgram() {
        options_.seed = 5;
        options_.lang = "en";
    }

    // One drag a piece from the basket's first slot to its home, every 60 frames from `frame`.
    static std::string solveLevel(const puzzle::PuzzleLevel& level, int frame) {
        std::string script;
        const auto slot = toScript(puzzle::kSlotGap - 360, kBasketY);
        for (const puzzle::Grid& piece : level.block) {
            const auto to = fingerForHome(level, piece);
            script += program_test::dragLine(frame, slot, to);
            frame += 60;
        }
        return script;
    }
};

const puzzle::PuzzleLevel& levelOne() {
    static const puzzle::PuzzleLevel level = *puzzle::parseLevel(
        readText(fs::path(TEST_SOURCE_DIR) / "resources/Q5_BPuzzle/config/level1.json"), "level1");
    return level;
}

TEST_F(PuzzleGameProgram, LevelOneSolvedFromTheHomeScreenPaysItsFirstClear) {
    seedStore({{"KAVU_bool_record", R"({"KAVUPZ_game_guide":true})"}, {"Key_Gold", "120"}});
    std::string script = "at 1 await Canvas/btns/btnMore\nat 31 tap Canvas/btns/btnMore\n";
    script +=
        "at 32 await Canvas/moreGameDia/panel/btn_puzzle\nat 62 tap Canvas/moreGameDia/panel/btn_puzzle\n";
    script += "at 63 await Canvas/basketNd/basket/viewport/content/basketItem\n";
    const int solved = 73 + 60 * static_cast<int>(levelOne().block.size());
    script += solveLevel(levelOne(), 73);
    // Photo, shine, banner and dialog come after the last piece.
    const int dialog = solved + 1;
    script += "at " + std::to_string(dialog) + " await Canvas/gameover/panel/btns/home\n";
    script += "at " + std::to_string(dialog + 1) + " dump-store " + (dir() / "open.json").string() + "\n";
    script += "at " + std::to_string(dialog + 90) + " tap Canvas/gameover/panel/btns/home\n";
    script += "at " + std::to_string(dialog + 91) + " await Canvas/btns/btnMore\n";
    script += "at " + std::to_string(dialog + 92) + " quit\n";
    ASSERT_EQ(run(script), 0);
    // Stored when the dialog opened, before any button.
    auto open = program_test::readStoreDump(dir() / "open.json");
    EXPECT_EQ(open["KAVUPZ_cur_level"], "1");
    EXPECT_EQ(open["Key_Gold"], "170");
    auto store = dumpedStore();
    EXPECT_EQ(store["KAVUPZ_cur_level"], "1");
    EXPECT_EQ(store["Key_Gold"], "170") << "the award is paid once";
}

TEST_F(PuzzleGameProgram, TheFirstPlayIsTheTutorialAndCompletingItStartsTheRealLevel) {
    seedStore({{"Key_Gold", "120"}});
    const auto guide = *puzzle::parseLevel(
        readText(fs::path(TEST_SOURCE_DIR) / "resources/Q5_BPuzzle/config/guideData.json"), "guideData");
    std::string script = "at 10 expect Canvas/top/skip\n";
    script += solveLevel(guide, 30);
    const int done = 30 + 60 * static_cast<int>(guide.block.size()) + 120;
    script += "at " + std::to_string(done) + " expect Canvas/basketNd/basket/viewport/content/basketItem\n";
    script += "at " + std::to_string(done + 1) + " quit\n";
    ASSERT_EQ(run(script, "Q5_BPuzzle_Game"), 0);
    auto store = dumpedStore();
    EXPECT_NE(store["KAVU_bool_record"].find(R"("KAVUPZ_game_guide":true)"), std::string::npos);
    EXPECT_EQ(store.count("KAVUPZ_cur_level") ? store["KAVUPZ_cur_level"] : "0", "0")
        << "the tutorial clears no level";
    EXPECT_EQ(store["Key_Gold"], "120") << "the tutorial pays nothing";
}

}  // namespace
