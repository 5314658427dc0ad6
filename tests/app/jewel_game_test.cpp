// The jewel-target scene played in the program: levels chosen from the store and from the daily challenge,
// boards drawn from the level files, a level won by dragging pieces as a player would, the result dialogs
// and what they store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/common/block_level_pages.h"
#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/jewel/rules/jewel_level.h"
#include "blockmodes/jewel/rules/jewel_proof.h"
#include "blockmodes/jewel/target_block_item.h"
#include "blockmodes/jewel/target_game.h"
#include "blockmodes/jewel/target_global.h"
#include "blockmodes/jewel/target_result_dialogs.h"
#include "engine/core/file_io.h"
#include "engine/sys/clock.h"
#include "engine/sys/screen.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_open_gift.h"
#include "hub/rules/block_check.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/program_run.h"
#include "tests/support/log_capture.h"

namespace {

// Left edge of the drawn board: nine scaled cells centred on x 360. With a cell width of 82.5,
// which fits the positions the drawing test expects, the board is 742.5 * 0.852 = 632.6 wide and
// starts near 43.7.
constexpr float kBoardLeft = 360.0f - jewel::kItemWidth * 9 * 0.852f / 2;  // reference screen, y down
constexpr float kBoardTop = 640.0f - 330.0f;
constexpr float kBoardScale = 0.852f;
// How far below the landing point a drag lets go, since y runs down here. dragPiece adds it to the
// target's y; without it the pieces would come down about two cells too high.
constexpr float kLift = 160.0f;

// Reads the expected level straight from the resources, so a test can compare the running board
// with the file. A missing or unreadable file records a failure and yields an empty level instead
// of stopping, because gtest's ASSERT macros can't be used in a function that returns a value.
jewel::JewelLevel levelFromFile(int level) {
    const std::string path =
        std::string(TEST_SOURCE_DIR) + "/resources/" + jewel::levelFilePath(level) + ".json";
    auto text = eng::readFile(path);
    EXPECT_TRUE(text) << path;
    auto record = jewel::parseLevelEntry(text ? *text.bytes : "", path, jewel::levelEntry(level));
    EXPECT_TRUE(record);
    return record ? *record : jewel::JewelLevel{};
}

// Fixture for one jewel game per test. The order matters: seedStore writes the files before
// startJewel launches the program, and game() may be used only after that. A test then either
// plays the dealt level with playUntil or swaps in its own board with craft and plays it with
// dragPiece.
class JewelGameProgram : public HubProgramTest {
  protected:
    void SetUp() override {
        HubProgramTest::SetUp();
        // These are statics, so they outlive the program of one test and would carry its level,
        // count and stars into the next.
        Q5_BTarget_Global::curLevel = 1;
        Q5_BTarget_Global::targetColl = {};
        Q5_BTarget_Global::stageStarNum = 0;
        Q5_BTarget_Global::cubeRotating = false;
    }
    void TearDown() override {
        // The tests install lambdas that hold references to their own local vectors. A failed
        // ASSERT returns before the test clears them, so clearing here keeps a dangling handler
        // from being called by a later test.
        block_mode::Analytics::gameFinish = nullptr;
        block_mode::Analytics::gameFail = nullptr;
        HubProgramTest::TearDown();
    }

    // The tutorial counts as done unless the test says otherwise.
    void seedStore(std::map<std::string, std::string> values) {
        // try_emplace leaves an entry the test supplied itself alone: the tutorial test passes
        // "{}" for this key and so gets the tutorial.
        values.try_emplace("KAVUTG_bool_record", R"({"KAVUTG_game_guide":true})");
        program_test::seedStore(data_.path(), values);
    }

    // Opens the jewel scene directly, without passing through the home screen, and gives it 30
    // frames to settle. They are counted, so a drag made right afterwards is recorded at frame 31.
    void startJewel() {
        start("Q5_BTarget_Game");
        step(30);
        ASSERT_NE(Q5_BTarget_Game::instance, nullptr);
    }

    // Looks the instance up on each call, so it still gives the current game after the scene is
    // loaded again. A reference kept across a scene change would not.
    Q5_BTarget_Game& game() { return *Q5_BTarget_Game::instance; }

    // Frames stepped since the start, as the program's script counts them.
    void step(int frames) {
        // Use this instead of the base steps() in a test that replays dragScript_. Frames run
        // through steps() are not added to frames_, and drags recorded after them would carry
        // frame numbers that are too low.
        steps(frames);
        frames_ += frames;
    }
    int frames_ = 0;
    // Every drag made so far as program script lines, and the frame the last one started.
    std::string dragScript_;
    int lastDragFrame_ = 0;

    bool playUntil(const std::string& dialog);

    // Gathers the visible cell views that sit directly under the stage; hidden ones and children
    // without the component are skipped, and a missing stage gives an empty list. The pointers are
    // not owned, so take a new list after stepping or redrawing.
    std::vector<Q5_BTarget_BlockItem*> activeViews() {
        std::vector<Q5_BTarget_BlockItem*> views;
        if (auto* wrap = find("Canvas/stage/stageWrap"))
            for (const auto& child : wrap->children())
                if (child->activeSelf())
                    if (auto* view = child->getComponent<Q5_BTarget_BlockItem>()) views.push_back(view);
        return views;
    }

    // Counts direct children that are both active and exactly so named; a missing parent counts as
    // 0. Returning a number rather than a yes or no lets the tests show that a dialog opened once
    // and not twice.
    int activeChildren(const std::string& path, const std::string& name) {
        int count = 0;
        if (auto* parent = find(path))
            for (const auto& child : parent->children())
                count += child->activeSelf() && child->name() == name;
        return count;
    }

    // A crafted board and a tray of single cells, drawn as a level start draws them.
    void craft(const BlockStage& board) {
        // The model comes first and the drawing last: start takes the board, the three seats are
        // then overwritten with the single cell, and only then are the stage and tray views built,
        // so the screen shows the crafted pieces.
        game().model().start(board);
        const BlockItem* single = &Q5_BLOCK_Check::typeBlockList.front();
        for (int k = 0; k < 3; ++k)
            game().model().slot(k) = classic::TrayPiece{single, single->id, std::nullopt, true};
        game().renderStage(false);
        game().initBasketViews();
        // Only the collected count is reset. The total is left as the calls above set it, which
        // the drawing test relies on when it expects 3 for its three jewels.
        Q5_BTarget_Global::targetColl.cur = 0;
    }

    // Turns reference coordinates with y down into screen coordinates with y up. At scale 1 and a
    // height of 1280, the tray's y of 1080 becomes 200.
    static eng::Vec2 toScreen(float x, float y) {
        const float scale = eng::Screen::referenceScale();
        return {x * scale, static_cast<float>(eng::Screen::height()) - y * scale};
    }

    // Drags tray seat `slot` so that a piece of rows x cols lands with its top-left on `cell`; the tray sits
    // `trayShift` from the middle (centred in the tutorial).
    void dragPiece(int slot, BlockCell cell, int rows, int cols, float trayShift = -84.4f) {
        const float w = jewel::kItemWidth;
        // Aims at the middle of the piece's footprint plus a quarter cell right and down. For a
        // 1x1 piece on row 8, column 0 and a width of 82.5 this gives x 61.9 and y 721.9 on the
        // board, which is about (96, 1085) in reference coordinates once scaled, offset and
        // lifted.
        const float centreX = w * (cell.m + cols / 2.0f) + 0.25f * w;
        const float centreY = w * (cell.n + rows / 2.0f) + 0.25f * w;
        // Seats are 150 apart. With the default shift they lie at x 125.6, 275.6 and 425.6; with
        // the tutorial's shift of 0, at 210, 360 and 510.
        const eng::Vec2 from = toScreen(360 + trayShift - 150 + 150 * slot, 1080);
        const eng::Vec2 to =
            toScreen(kBoardLeft + kBoardScale * centreX, kBoardTop + kBoardScale * centreY + kLift);
        eng::UiRuntime::find(world())->script().dragScreen(from, to, 20);
        // The same drag as a line of a program script (the program replays it on the same seed).
        lastDragFrame_ = frames_ + 1;
        // The script line holds reference coordinates, not the converted screen ones, cut to whole
        // units. Its numbers must follow the same formulas as `from` and `to` above, or the replay
        // would drop pieces elsewhere than the game it copies.
        const std::string line =
            "at " + std::to_string(lastDragFrame_) + " drag-at " +
            std::to_string(static_cast<int>(360 + trayShift - 150 + 150 * slot)) + " 1080 " +
            std::to_string(static_cast<int>(kBoardLeft + kBoardScale * centreX)) + " " +
            std::to_string(static_cast<int>(kBoardTop + kBoardScale * centreY + kLift)) + " 20\n";
        dragScript_ += line;
        // PB_JEWEL_SCRIPT keeps the drags as a program script, to replay the game with screenshots.
        if (const char* keep = std::getenv("PB_JEWEL_SCRIPT"); keep && *keep)
            std::ofstream(keep, std::ios::app) << line;
        // The piece is let go 21 frames after the drag starts, so 24 frames take the game just
        // past the drop. What the drop sets off, such as clears and dialogs, needs further steps
        // from the caller.
        step(24);
    }
};

// SetUp left curLevel at 1, so the 13 can only come from the stored 12. The board, the jewel
// views, the total and the label are each checked against the level file.
TEST_F(JewelGameProgram, PlaysTheLevelAfterTheHighestWonOneFromItsFile) {
    seedStore({{"KAVUTG_unlock_level", "12"}});
    startJewel();
    EXPECT_EQ(Q5_BTarget_Global::curLevel, 13);
    const jewel::JewelLevel level = levelFromFile(13);
    EXPECT_EQ(game().model().stage(), level.content);
    int jewels = 0;
    for (auto* view : activeViews()) jewels += view->isJewel();
    EXPECT_EQ(jewels, level.jewelNumber);
    EXPECT_EQ(Q5_BTarget_Global::targetColl.total, level.jewelNumber);
    EXPECT_EQ(component<eng::Text>("Canvas/top/target/targetText")->text,
              "0/" + std::to_string(level.jewelNumber));
    EXPECT_TRUE(find("Canvas/top/level")->activeSelf());
}

// One calendar entry: the level the challenge asks for and the level whose file should be on the
// board. They differ when the request lies past the last level, as with 6000 and 5000.
struct ChallengeCase {
    int level;
    int played;
};

class JewelChallengeLevel : public JewelGameProgram, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(JewelChallengeLevel, PlaysTheCalendarsLevelWhateverTheCurrentLevel) {
    seedStore({{"KAVUTG_unlock_level", "3"}});
    // Set before the scene starts, because the level is chosen while it loads. The current level
    // still follows the store, 3 + 1 = 4, while the board comes from the challenge.
    Q5_BLOCK_TargetChallenge::ChallengeMode = true;
    Q5_BLOCK_TargetChallenge::TargetChallenge.level = GetParam().level;
    startJewel();
    EXPECT_EQ(Q5_BTarget_Global::curLevel, 4);
    EXPECT_EQ(game().model().stage(), levelFromFile(GetParam().played).content);
    EXPECT_FALSE(find("Canvas/top/level")->activeSelf()) << "the level number is hidden in the challenge";
    EXPECT_EQ(Q5_BTarget_Global::TargetChallenge.cur, 0);
    EXPECT_EQ(Q5_BTarget_Global::TargetChallenge.total, Q5_BTarget_Global::targetColl.total);
}

// 137 is entry 36 of the file ending in 150; a level past the last plays the last.
INSTANTIATE_TEST_SUITE_P(Levels, JewelChallengeLevel,
                         ::testing::Values(ChallengeCase{137, 137}, ChallengeCase{6000, 5000}));

// The board has nine jewel cells but three jewels: two 2x2 squares and a single cell. Views and
// total must count jewels, not cells, while ice is counted by the cell, so one iced 2x2 square
// gives four frozen items.
TEST_F(JewelGameProgram, DrawsAJewelOnceCentredOnItsSquareWithIceOnEveryCell) {
    seedStore({});
    startJewel();
    BlockStage board(9, 9);
    for (auto [n, m] : {std::pair{3, 4}, {3, 5}, {4, 4}, {4, 5}}) board.at(n, m) = 12;
    for (auto [n, m] : {std::pair{6, 0}, {6, 1}, {7, 0}, {7, 1}}) board.at(n, m) = 22;
    board.at(0, 8) = 11;
    craft(board);
    std::vector<Q5_BTarget_BlockItem*> jewels;
    for (auto* view : activeViews())
        if (view->isJewel()) jewels.push_back(view);
    ASSERT_EQ(jewels.size(), 3u);
    // A jewel's view carries the row and column of its top-left cell, so the square on rows 3-4
    // and columns 4-5 is found as (3, 4).
    auto at34 = std::find_if(jewels.begin(), jewels.end(), [](auto* v) { return v->n == 3 && v->m == 4; });
    ASSERT_NE(at34, jewels.end());
    const eng::Vec3 position = (*at34)->transform().localPosition();
    // The centre of that square is 5 cells from the left and 4 from the top: 5 * 82.5 = 412.5 and
    // 4 * 82.5 = 330, negative because local y runs up. The scale of 2 makes one view cover both
    // cells each way.
    EXPECT_FLOAT_EQ(position.x, 412.5f);
    EXPECT_FLOAT_EQ(position.y, -330.0f);
    EXPECT_FLOAT_EQ((*at34)->transform().localScale().x, 2.0f);
    EXPECT_EQ(activeChildren("Canvas/stage/topBox", "frozenItem"), 4);
    EXPECT_EQ(Q5_BTarget_Global::targetColl.total, 3);
}

// Row 8 holds a free jewel and blocks but for its first cell; a single cell there frees the jewel.
BlockStage lastJewelBoard() {
    BlockStage board(9, 9);
    for (int m = 1; m < 9; ++m) board.at(8, m) = BlockCode::Block;
    // Must follow the loop, which writes a block into this cell too; the other way round the jewel
    // would be overwritten and there would be nothing to collect.
    board.at(8, 6) = 11;
    return board;
}

// Level 5 is the first one past the stored 4, so winning it moves the stored level to 5 and the
// gold from 100 to 150. The crafted board stands in for the level's own, so one drop wins it.
TEST_F(JewelGameProgram, TheFirstWinPaysFiftyUnlocksTheNextLevelAndOpensOneResult) {
    seedStore({{"KAVUTG_unlock_level", "4"}, {"Key_Gold", "100"}});
    startJewel();
    ASSERT_EQ(Q5_BTarget_Global::curLevel, 5);
    std::vector<std::string> reports;
    // The handlers write into the local vector, so a second report or a fail report after the win
    // would show up in the exact comparison below.
    block_mode::Analytics::gameFinish = [&](const std::string& mode, int level) {
        reports.push_back("finish " + mode + " " + std::to_string(level));
    };
    block_mode::Analytics::gameFail = [&](const std::string& mode, int level) {
        reports.push_back("fail " + mode + " " + std::to_string(level));
    };
    craft(lastJewelBoard());
    dragPiece(0, {8, 0}, 1, 1);
    steps(240);
    EXPECT_EQ(Q5_BTarget_Global::targetColl.cur, 1);
    EXPECT_EQ(activeChildren("Canvas", "gameover"), 1);
    EXPECT_EQ(activeChildren("Canvas", "challOver"), 0);
    // A late game-over test changes nothing once the level is decided.
    game().checkGameover();
    // Gives a second dialog time to appear, if the late test had opened one, before the count is
    // taken again.
    steps(200);
    EXPECT_EQ(activeChildren("Canvas", "gameover"), 1);
    EXPECT_EQ(pref("KAVUTG_unlock_level"), "5");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 150) << "the award is stored with the win";
    EXPECT_EQ(Q5_BTarget_Global::curLevel, 6);
    EXPECT_EQ(reports, (std::vector<std::string>{"finish jewel 5"})) << "the won level, before it advances";
    block_mode::Analytics::gameFinish = nullptr;
    block_mode::Analytics::gameFail = nullptr;
    EXPECT_TRUE(find("Canvas/gameover/panel/btns/btnNext")->activeSelf());
    EXPECT_FALSE(find("Canvas/gameover/panel/btns/btnRestart")->activeSelf());
    // Next plays level 6 in the same scene.
    ASSERT_TRUE(eng::UiRuntime::find(world())->script().tap("Canvas/gameover/panel/btns/btnNext"));
    steps(90);
    EXPECT_EQ(activeChildren("Canvas", "gameover"), 0);
    EXPECT_EQ(game().model().stage(), levelFromFile(6).content);
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 150) << "leaving pays nothing twice";
}

TEST_F(JewelGameProgram, WinningAWonLevelAgainPaysNothing) {
    seedStore({{"KAVUTG_unlock_level", "9"}, {"Key_Gold", "100"}});
    startJewel();
    // Set after the start, which had chosen level 10 from the stored 9. Level 3 lies below the
    // highest won, so the win leaves the stored level and the gold as they were and still moves on
    // to level 4.
    Q5_BTarget_Global::curLevel = 3;
    craft(lastJewelBoard());
    dragPiece(0, {8, 0}, 1, 1);
    steps(240);
    ASSERT_EQ(activeChildren("Canvas", "gameover"), 1);
    EXPECT_EQ(pref("KAVUTG_unlock_level"), "9");
    EXPECT_EQ(Q5_BLOCK_CoinMgr::getVal(), 100);
    EXPECT_EQ(Q5_BTarget_Global::curLevel, 4);
    EXPECT_EQ(component<eng::Text>("Canvas/gameover/panel/award/value")->text, "+0");
}

TEST_F(JewelGameProgram, ALostChallengeFillsTheBarToTheShareCollected) {
    seedStore({});
    Q5_BLOCK_TargetChallenge::ChallengeMode = true;
    Q5_BLOCK_TargetChallenge::TargetChallenge.level = 500;
    startJewel();
    std::vector<int> failed;
    block_mode::Analytics::gameFail = [&](const std::string&, int level) { failed.push_back(level); };
    // A board with no empty cell: nothing fits, so the next test ends the level with 3 of 4 collected.
    BlockStage full(9, 9);
    for (int n = 0; n < 9; ++n)
        for (int m = 0; m < 9; ++m) full.at(n, m) = (n + m) % 2 ? BlockCode::Block : jewel::kHoleCode;
    craft(full);
    // Comes after craft, which sets the collected count back to 0. The 3 of 4 put here is what the
    // bar must show: 3 / 4 = 0.75.
    Q5_BTarget_Global::targetColl = {3, 4};
    // The fits are worked out again before the game-over test, so that it judges the three single
    // cells against the full board.
    game().model().refreshFits();
    game().checkGameover();
    steps(400);
    ASSERT_EQ(activeChildren("Canvas", "challOver"), 1);
    EXPECT_EQ(activeChildren("Canvas", "gameover"), 0);
    EXPECT_EQ(Q5_BTarget_Global::TargetChallenge.cur, 3);
    EXPECT_EQ(Q5_BTarget_Global::TargetChallenge.total, 4);
    EXPECT_FLOAT_EQ(component<eng::UiImage>("Canvas/challOver/panel/barBg/bar")->fill.amount, 0.75f);
    EXPECT_TRUE(find("Canvas/challOver/panel/titleFail")->activeSelf());
    // A lost challenge shows the smaller home button beside restart in place of the single large
    // one.
    EXPECT_FALSE(find("Canvas/challOver/panel/btns/btnHome")->activeSelf());
    EXPECT_TRUE(find("Canvas/challOver/panel/btns/btnHomeMin")->activeSelf());
    EXPECT_TRUE(find("Canvas/challOver/panel/btns/btnRestart")->activeSelf());
    EXPECT_TRUE(Q5_BLOCK_TargetChallenge::ChallengeMode) << "only the calendar ends the challenge";
    // The failure is reported once, with the scene's current level and not the challenge's 500.
    EXPECT_EQ(failed, (std::vector<int>{Q5_BTarget_Global::curLevel}));
    block_mode::Analytics::gameFail = nullptr;
}

// A player's level: the tray as dealt, each drop chosen as the level search would, until the jewels are in.
TEST_F(JewelGameProgram, ALevelIsWonByDraggingPiecesAndTheStoreKeepsTheWin) {
    seedStore({{"Key_Gold", "20"}});
    startJewel();
    ASSERT_EQ(Q5_BTarget_Global::curLevel, 1);
    // Stops as soon as the result dialog shows. The limit of 60 moves keeps a level that never
    // finishes from looping forever; the ASSERT after the loop then fails the test.
    for (int move = 0; move < 60 && activeChildren("Canvas", "gameover") == 0; ++move) {
        auto next = jewel::bestMove(game().model());
        ASSERT_TRUE(next) << "no piece fits at move " << move;
        const BlockItem* shape = game().model().slot(next->slot)->shape;
        dragPiece(next->slot, next->landing, shape->height(), shape->width());
        // Lets the drop and its clears finish, so that the next move is chosen from a settled
        // board and a newly opened dialog is seen by the loop's condition.
        step(120);
    }
    ASSERT_EQ(activeChildren("Canvas", "gameover"), 1);
    steps(200);
    ASSERT_TRUE(eng::UiRuntime::find(world())->script().tap("Canvas/gameover/panel/btns/home"));
    steps(200);
    const auto store = program_test::currentStore();
    EXPECT_EQ(store.at("KAVUTG_unlock_level"), "1");
    // The 20 seeded plus the first win's 50, read from the store after going home.
    EXPECT_EQ(store.at("Key_Gold"), "70");
    EXPECT_EQ(store.count("KAVUTG_game_archive") ? store.at("KAVUTG_game_archive") : "", "");
}

// A kill in the frame the winning piece is let go, before the win's dialog shows, keeps the win and its
// award: the executable replays the moves of an in-process game on the same seed and store.
TEST_F(JewelGameProgram, AKillRightAfterTheWinningMoveKeepsTheWinAndItsAward) {
    // The tutorial flag is written out here because the second folder is seeded without the
    // fixture's helper, which would have added it. Both games must start from the same store for
    // the moves to match.
    const program_test::StoreValues seeded{{"Key_Gold", "20"},
                                           {"KAVUTG_bool_record", R"({"KAVUTG_game_guide":true})"}};
    seedStore(seeded);
    startJewel();
    // This game is played only to record its drags: playUntil fills dragScript_ and leaves
    // lastDragFrame_ at the start of the winning drag.
    ASSERT_TRUE(playUntil("gameover"));
    program_.reset();

    // A separate folder, so that the win saved by the in-process game can't be mistaken for one
    // saved by the killed process.
    eng::test::TempFolder killed("jewel_kill");
    const std::filesystem::path data = killed.path() / "data";
    program_test::seedStore(data, seeded);
    // A drag of 20 steps lets go 21 frames after it starts; the marker is written in that frame.
    const std::filesystem::path marker = killed.path() / "let_go.json";
    const std::filesystem::path script = killed.path() / "script.txt";
    // The stream is a temporary, so the script is flushed and closed by the end of this statement,
    // before the process reads it. If the last drag starts at frame 175, the marker is written at
    // 196.
    std::ofstream(script) << dragScript_ << "at " << lastDragFrame_ + 21 << " dump-tree " << marker.string()
                          << "\n";
    {
        // The huge frame count keeps the process from ending by itself before the kill. The inner
        // block ends this process object's life before the next run opens the same data folder.
        program_test::ProgramProcess game({"--headless", "--frames", "100000000", "--scene",
                                           "Q5_BTarget_Game", "--seed", "7", "--lang", "en", "--data-dir",
                                           data.string(), "--script", script.string()});
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(program_test::waitForFile(marker, std::chrono::seconds(60)));
        // kill() has to succeed on a process that is still running; after a normal exit the test
        // would prove nothing about what was stored at the moment of the drop.
        ASSERT_TRUE(game.kill()) << "the game had ended before it was killed";
    }
    const std::filesystem::path dump = killed.path() / "store.json";
    // A short second run on the home scene loads what the killed one left on disk and dumps it,
    // without playing anything.
    program_test::ProgramProcess next({"--headless", "--frames", "20", "--scene", "Q5_BLOCK_Home",
                                       "--data-dir", data.string(), "--dump-store", dump.string()});
    ASSERT_EQ(next.waitExit(std::chrono::seconds(60)), 0);
    const auto store = program_test::readStoreDump(dump);
    EXPECT_EQ(program_test::valueOf(store, "KAVUTG_unlock_level"), "1");
    EXPECT_EQ(program_test::valueOf(store, "Key_Gold"), "70") << "the first win's award";
}

// Plays the running level as the level search would until `dialog` opens; false when it never did.
bool JewelGameProgram::playUntil(const std::string& dialog) {
    // Each move goes through dragPiece and step, so the whole game is also recorded for replay.
    // When no piece fits it gives up at once, and after 60 moves without the dialog the final
    // count makes the result false. That count must be exactly 1, so a dialog opened twice is a
    // failure too.
    for (int move = 0; move < 60 && activeChildren("Canvas", dialog) == 0; ++move) {
        auto next = jewel::bestMove(game().model());
        if (!next) return false;
        const BlockItem* shape = game().model().slot(next->slot)->shape;
        dragPiece(next->slot, next->landing, shape->height(), shape->width());
        step(120);
    }
    return activeChildren("Canvas", dialog) == 1;
}

TEST_F(JewelGameProgram, ALevelChosenOnTheLevelPageIsPlayedAndWon) {
    // The stored 2 starts the game on level 3, so playing level 1 afterwards can only come from
    // the choice on the page.
    seedStore({{"KAVUTG_unlock_level", "2"}, {"Key_Gold", "40"}});
    startJewel();
    ASSERT_EQ(Q5_BTarget_Global::curLevel, 3);
    auto& script = eng::UiRuntime::find(world())->script();
    ASSERT_TRUE(script.tap("Canvas/top/pause"));
    step(60);
    ASSERT_TRUE(find("Canvas/setting/panel/btns/btnLevel"));
    EXPECT_TRUE(find("Canvas/setting/panel/btns/btnLevel")->activeSelf());
    ASSERT_TRUE(script.tap("Canvas/setting/panel/btns/btnLevel"));
    step(60);
    ASSERT_TRUE(find("Canvas/levelPage"));
    EXPECT_FALSE(find("Canvas/setting")) << "the settings close once the page is open";
    // The first level's button, already won.
    eng::GameObject* first = nullptr;
    // The button is found by its level number rather than by its place in the list, so the test
    // doesn't depend on how the page orders its items. `first` stays null if none matches.
    if (auto* content = find("Canvas/levelPage/scroll/viewport/content"))
        for (const auto& child : content->children())
            if (auto* item = child->getComponent<Q5_BTarget_LevelItem>(); item && item->levelNum == 1)
                first = child.get();
    ASSERT_TRUE(first);
    ASSERT_TRUE(script.tapObject(*first));
    step(60);
    EXPECT_FALSE(find("Canvas/levelPage"));
    EXPECT_EQ(game().model().stage(), levelFromFile(1).content);
    ASSERT_TRUE(playUntil("gameover"));
    step(200);
    ASSERT_TRUE(script.tap("Canvas/gameover/panel/btns/home"));
    step(200);
    EXPECT_EQ(world().activeSceneName(), "Q5_BLOCK_Home");
    const auto store = program_test::currentStore();
    EXPECT_EQ(store.at("KAVUTG_unlock_level"), "2") << "a level won before stays the highest";
    EXPECT_EQ(store.at("Key_Gold"), "40") << "and pays nothing";
}

TEST_F(JewelGameProgram, AChallengeDayIsWonFromTheCalendar) {
    // This month's calendar with level 1 on every day.
    nlohmann::json map = nlohmann::json::object();
    // All 31 days get the same easy level, so the test plays a known board whatever day it runs
    // on.
    for (int d = 1; d <= 31; ++d)
        map[std::to_string(d)] = {{"level", 1}, {"cur", 0}, {"total", 0}, {"isGet", false}};
    seedStore({{"target_mode_day_level_new", map.dump()},
               {"rabuno_sign_create_time", Q5_BLOCK_Global::currentMonthText()},
               {"Key_Gold", "0"}});
    // Starts without naming a scene, unlike startJewel, because the challenge has to be entered
    // through the home screen and its calendar.
    start();
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    step(60);
    auto& script = eng::UiRuntime::find(world())->script();
    ASSERT_TRUE(script.tap("Canvas/btns/btnSign"));
    step(60);
    ASSERT_TRUE(script.tap("Canvas/signPage/panel/btnGo"));
    ASSERT_TRUE(stepUntilScene("Q5_BTarget_Game"));
    step(90);
    ASSERT_TRUE(Q5_BTarget_Global::ChallengeMode);
    EXPECT_EQ(game().model().stage(), levelFromFile(1).content);
    ASSERT_TRUE(playUntil("challOver"));
    step(150);
    EXPECT_TRUE(find("Canvas/challOver/panel/titleWin")->activeSelf());
    ASSERT_TRUE(script.tap("Canvas/challOver/panel/btns/btnHome"));
    ASSERT_TRUE(stepUntilScene("Q5_BLOCK_Home"));
    step(120);
    // Back home the calendar opens by itself, marks the day and pays it.
    EXPECT_TRUE(find("Canvas/signPage"));
    EXPECT_FALSE(Q5_BTarget_Global::ChallengeMode);
    const auto store = program_test::currentStore();
    // The gold starts at 0, so the 100 is the day's pay alone; the 50 of a first level win is not
    // in it.
    EXPECT_EQ(store.at("Key_Gold"), "100");
    const auto days = nlohmann::json::parse(store.at("target_mode_day_level_new"));
    EXPECT_TRUE(days.at(std::to_string(eng::localNow().day)).at("isGet").get<bool>());
    // A store without the key counts as 0 here, so the check holds whether the game leaves the key
    // out or writes a zero.
    EXPECT_EQ(store.count("KAVUTG_unlock_level") ? store.at("KAVUTG_unlock_level") : "0", "0")
        << "a challenge win is not a level win";
}

TEST_F(JewelGameProgram, AFullStarBarOpensTheGiftBoxWithItsPropAlreadyStored) {
    seedStore({{"KAVUTG_unlock_level", "3"}, {"KAVUSD_goal_star", "[0,6]"}, {"HOMBA_props", "{}"}});
    startJewel();
    step(120);
    auto* gift = component<Q5_BLOCK_OpenGift>("Canvas/openGift");
    ASSERT_TRUE(gift) << "the star gift opens the hub's gift box";
    EXPECT_TRUE(Q5_BTarget_Global::isPause) << "the game waits behind the box";
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("rotateCube"), 1) << "stored before the box shows";
    EXPECT_EQ(Q5_BTarget_Global::goalStar()[0], 1);
    step(60);
    // Calls the box's handler directly instead of tapping a button. The prop count was already 1
    // before this, and the same count afterwards shows that the click only closes the box and
    // resumes the game.
    gift->getClick();
    step(120);
    EXPECT_FALSE(find("Canvas/openGift"));
    EXPECT_FALSE(Q5_BTarget_Global::isPause);
    EXPECT_EQ(Q5_BLOCK_Global::getPropNumByKey("rotateCube"), 1) << "taking it adds nothing more";
}

// The first game is the tutorial: each step's single cell goes where the finger points, its clear sends the
// step's jewel flying, and the next step's board comes once that jewel has landed, whole and playable.
TEST_F(JewelGameProgram, TheTutorialIsPlayedThroughStepByStep) {
    seedStore({{"KAVUTG_bool_record", "{}"}});
    startJewel();
    // Created after the start, so it covers the messages from the tutorial's moves and not those
    // from loading.
    eng::test::LogCapture log;
    const BlockCell goals[] = {{8, 5}, {4, 4}, {8, 2}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(game().guideIndex, k);
        int slot = -1;
        // Scans all the seats because the step's piece may lie in any of them; -1 means the tray
        // was empty.
        for (int s = 0; s < classic::kTraySeats; ++s)
            if (game().model().slot(s)) slot = s;
        ASSERT_GE(slot, 0) << "the step deals its piece";
        // The shift of 0 matches the tutorial's centred tray; with the default the drag would
        // begin 84.4 units left of the seat.
        dragPiece(slot, goals[k], 1, 1, 0);
        step(20);
        // The index moves on soon after the drop, within 44 frames, while the next board needs the
        // longer wait below.
        EXPECT_EQ(game().guideIndex, k + 1) << "the piece went down where the finger pointed";
        if (k == 2) break;
        step(240);
        // The next board is drawn whole: every filled cell of the model has its view on the board.
        int filled = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const int code = game().model().stage().at(r, c);
                filled +=
                    code == BlockCode::Block || code == BlockCode::Star || code > BlockCode::JewelsAbove;
            }
        int drawn = 0;
        // Views whose row lies outside 0 to 8 are not part of the board and would spoil the
        // comparison with the model.
        for (auto* view : activeViews()) drawn += view->n >= 0 && view->n < 9;
        EXPECT_EQ(drawn, filled);
    }
    EXPECT_FALSE(log.contains("--error")) << "every placement was accepted";
    step(300);
    // The third placement brought the index to 3; it drops to -1 once the tutorial is over, and
    // the flag is then in the store, so the next start plays a normal level.
    EXPECT_EQ(game().guideIndex, -1) << "the tutorial ended";
    EXPECT_EQ(program_test::currentStore().at("KAVUTG_bool_record"), R"({"KAVUTG_game_guide":true})");
}

}  // namespace
