// The tile-match game played through the program as a player would: from the hub's more-games dialog into
// level 1, every level's taps worked out from the faces the seeded deal shows in the object tree, levels 1
// and 2 won by tapping tiles by their object paths (each win panel's next level tapped), level 3 lost by
// filling the bar with seven tiles that complete nothing (level 2 has three kinds, so its bar cannot fill
// without a triple), then the store. A second run plays level 2 with each prop once, wins it with two stars
// and takes the gold five times over for a video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/app/tilematch_board.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPanelWait = 260;  // frames from the win panel's arrival to its buttons taking taps
constexpr int kLevelGap = 330;   // frames from the next-level tap to the next level's board in play
const std::string kWinPanel = "Canvas/successPanel/Window/";
const std::string kHud = "Canvas/GameUI/GameUI/down/";

using tilematch_test::Board;
using tilematch_test::readBoard;
using tilematch_test::readText;
using tilematch_test::solveRemaining;

// Seven free tiles, at most two of a kind: the seventh completes nothing and loses.
std::vector<int> losingTaps(const Board& board) {
    const zapi::CoverGraph graph(board.tiles);
    std::vector<uint8_t> onBoard(board.tiles.size(), 1);
    std::map<int, int> inBar;
    std::vector<int> taps;
    bool progress = true;
    while (taps.size() < 7 && progress) {
        progress = false;
        for (int i = 0; i < graph.size() && taps.size() < 7; ++i)
            if (onBoard[i] && graph.isFree(i, onBoard) && inBar[board.faces[i]] < 2) {
                onBoard[i] = 0;
                ++inBar[board.faces[i]];
                taps.push_back(i);
                progress = true;
                break;
            }
    }
    return taps;
}

class TileMatchProgram : public program_test::ProgramRun {
  protected:
    TileMatchProgram() {
        options_.seed = 11;
        options_.lang = "en";
    }

    // The entry script, the taps so far, and at `frame` the tree and the store dumped, then the end.
    std::string script(const std::string& taps, int frame) const {
        std::string text =
            readText(fs::path(TEST_SOURCE_DIR) / "tests/app/scripts/tilematch_game.txt") + taps;
        text += "at " + std::to_string(frame) + " dump-tree " + (dir() / "board.json").string() + "\n";
        text += "at " + std::to_string(frame + 1) + " quit\n";
        return text;
    }
    // Plays the script from a fresh install and reads the board then on screen as level `dotLevel`'s.
    Board boardAfter(const std::string& taps, int frame, int dotLevel) {
        freshData();
        EXPECT_EQ(run(script(taps, frame)), 0);
        return readBoard(dotLevel, dir() / "board.json");
    }
    // A first launch, with the store the test seeds.
    void freshData() {
        clearData();
        if (!seeds_.empty()) seedStore(seeds_);
    }
    program_test::StoreValues seeds_;

    // The win panel of the level just won: awaited, then one of its buttons tapped once it takes taps.
    static std::string winPanelLines(const std::string& button, int& frame) {
        std::string lines = "at " + std::to_string(frame) + " await " + kWinPanel + button + " 600\n";
        frame += kPanelWait;
        lines += "at " + std::to_string(frame) + " tap " + kWinPanel + button + "\n";
        return lines;
    }
    static std::string tapLines(const Board& board, const std::vector<int>& tiles, int& frame) {
        return tilematch_test::tapLines(board, tiles, frame);
    }
};

TEST_F(TileMatchProgram, FromTheMoreGamesDialogTwoLevelsAreWonByTapsAndTheThirdLostWithAFullBar) {
    // The finger guides of levels 1 to 3 are taken as seen, so their dimmers do not hold the solver's taps
    // (tests/app/tile_shell_guide_test.cpp plays the basic move's guide).
    seeds_ = {{"ZaPiguide_0", "1"}, {"ZaPiguide_1", "1"}, {"ZaPiguide_2", "1"}};
    // The board accepts taps once the level controller has waited behind the curtain and the layers have
    // slid in; the tree is read a little later.
    int frame = 63 + 200;
    std::string taps;
    for (int dot : {1, 2}) {
        const Board board = boardAfter(taps, frame, dot);
        ASSERT_FALSE(board.tiles.empty()) << "level " << dot;
        const zapi::CoverGraph graph(board.tiles);
        const zapi::SolveResult solved = zapi::solveDeal(graph, board.faces);
        ASSERT_TRUE(solved.won) << "level " << dot << " deal has no winning line";
        taps += tapLines(board, solved.moves, frame);
        taps += winPanelLines("btn_next", frame);
        frame += kLevelGap;
    }
    const Board third = boardAfter(taps, frame, 3);
    const std::vector<int> losing = losingTaps(third);
    ASSERT_EQ(losing.size(), 7u) << "no seven tiles without a triple on level 3";
    taps += tapLines(third, losing, frame);
    freshData();
    ASSERT_EQ(run(script(taps, frame + 120)), 0);

    auto values = dumpedStore();
    // Levels 1 and 2 are won once each, with their stars, and level 3 is open but not won.
    EXPECT_EQ(values["ZaPicurrentLevel"], R"({"level":2,"mapID":1})");
    const auto stars = nlohmann::json::parse(values["ZaPistarInfo"], nullptr, false);
    ASSERT_TRUE(stars.is_object()) << values["ZaPistarInfo"];
    const auto& map1 = stars["1"]["levelStar"];
    int sum = 0;
    for (const char* level : {"1", "2"}) {
        const int got = map1.value(level, -1);
        EXPECT_GE(got, 1) << "level " << level;
        EXPECT_LE(got, 3) << "level " << level;
        sum += got;
    }
    EXPECT_EQ(map1.value("3", -1), 0);
    EXPECT_EQ(stars["1"].value("mapStar", -1), sum);
    EXPECT_EQ(values["ZaPitotleStar"], std::to_string(sum));
    EXPECT_EQ(values["ZaPiOpenInfo"], R"({"1":true,"2":true,"3":true})");
    // The furthest level ended is the lost one; the newest unlock is the one level 2's win opened.
    EXPECT_EQ(values["ZaPihaveNoPlayLevel"], "3");
    EXPECT_EQ(values["ZaPiunlockNewLevelInfo"], R"({"dotLevel":2,"isShow":false})");
}

TEST_F(TileMatchProgram, LevelTwoIsWonWithEachPropOnceAndTwoStarsAndItsGoldFiveTimesOverForAVideo) {
    // A player who has seen the tutorial steps: the prop buttons are open and no guide dims the board.
    seeds_ = {{"ZaPiguide_0", "1"}, {"ZaPiguide_1", "1"}, {"ZaPiguide_2", "1"}, {"ZaPiguide_3", "1"}};
    int frame = 63 + 200;
    const Board first = boardAfter("", frame, 1);
    ASSERT_FALSE(first.tiles.empty());
    const zapi::SolveResult solvedFirst = solveRemaining(first);
    ASSERT_TRUE(solvedFirst.won);
    std::string taps = tapLines(first, solvedFirst.moves, frame);
    taps += winPanelLines("btn_next", frame);
    frame += kLevelGap;

    // Level 2: a hint (an empty bar fetches a whole triple, which clears), then a shuffle of the rest.
    taps += "at " + std::to_string(frame) + " tap " + kHud + "btn_hint\n";
    frame += 90;
    taps += "at " + std::to_string(frame) + " tap " + kHud + "btn_refresh\n";
    frame += 120;
    const Board shuffled = boardAfter(taps, frame, 2);
    ASSERT_FALSE(shuffled.tiles.empty());
    auto before = dumpedStore();
    EXPECT_EQ(before["ZaPipropValue"], R"({"0":1,"1":0,"2":0})");
    int onBoard = 0;
    for (uint8_t here : shuffled.present) onBoard += here;
    EXPECT_EQ(onBoard, static_cast<int>(shuffled.tiles.size()) - 3) << "the hint's triple left the board";
    const zapi::SolveResult line = solveRemaining(shuffled);
    ASSERT_TRUE(line.won) << "the shuffled board has no winning line";

    // The first tap taken back with the undo, then the whole line; the last tap waits 42 s, so the star
    // bar has drained to two stars when the last triple clears.
    taps += tapLines(shuffled, {line.moves.front()}, frame);
    frame += 40;
    taps += "at " + std::to_string(frame) + " tap " + kHud + "btn_recall\n";
    frame += 100;
    std::vector<int> allButLast(line.moves.begin(), line.moves.end() - 1);
    taps += tapLines(shuffled, allButLast, frame);
    frame += 42 * 60;
    taps += tapLines(shuffled, {line.moves.back()}, frame);
    taps += winPanelLines("btn_double", frame);
    freshData();
    ASSERT_EQ(run(script(taps, frame + 360)), 0);

    auto after = dumpedStore();
    EXPECT_EQ(after["ZaPipropValue"], R"({"0":0,"1":0,"2":0})");
    const auto stars = nlohmann::json::parse(after["ZaPistarInfo"], nullptr, false);
    ASSERT_TRUE(stars.is_object()) << after["ZaPistarInfo"];
    EXPECT_EQ(stars["1"]["levelStar"].value("2", -1), 2);
    // Level 2's gold: base 20 and the first two stars' 5 and 10, five times over.
    EXPECT_EQ(std::stoll(after["Key_Gold"]) - std::stoll(before["Key_Gold"]), 5 * (20 + 5 + 10));
    // The next level is in play: the panel paid once and moved on.
    EXPECT_EQ(after["ZaPicurrentLevel"], R"({"level":2,"mapID":1})");
}

// Level 1's gold is stored at the press of the win panel's next-level button, before it flies: a kill right
// after the press keeps it, once, as a run that plays on stores it.
TEST_F(TileMatchProgram, AKillRightAfterTheWinPanelsPressKeepsTheGoldOnce) {
    seeds_ = {{"ZaPiguide_0", "1"}, {"ZaPiguide_1", "1"}, {"ZaPiguide_2", "1"}, {"ZaPiguide_3", "1"}};
    int frame = 63 + 200;
    const Board first = boardAfter("", frame, 1);
    ASSERT_FALSE(first.tiles.empty());
    const std::string before = dumpedStore()["Key_Gold"];
    const zapi::SolveResult solved = solveRemaining(first);
    ASSERT_TRUE(solved.won);
    std::string taps = tapLines(first, solved.moves, frame);
    taps += winPanelLines("btn_next", frame);
    freshData();
    ASSERT_EQ(run(script(taps, frame + 360)), 0);
    const std::string played = dumpedStore()["Key_Gold"];
    ASSERT_GT(std::stoll(played), std::stoll(before)) << "level 1 pays gold";

    for (int after : {0, 100}) {
        SCOPED_TRACE(after);
        freshData();
        const fs::path marker = dir() / "pressed.json";
        fs::remove(marker);
        const std::string entry =
            readText(fs::path(TEST_SOURCE_DIR) / "tests/app/scripts/tilematch_game.txt");
        ASSERT_TRUE(runAndKillAfter(
            entry + taps + "at " + std::to_string(frame + 1) + " dump-store " + marker.string() + "\n",
            marker, std::chrono::milliseconds(after)));
        ASSERT_EQ(run("at 5 quit\n"), 0);
        EXPECT_EQ(dumpedStore()["Key_Gold"], played);
    }
}

// The tiles sitting in the collection bar in a dumped tree (its "cubeParent" holds them).
int barTiles(const fs::path& tree) {
    std::ifstream in(tree);
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    int count = 0;
    if (!dump.is_object()) return -1;
    const std::string parent = "Canvas/BoxManager/cubeParent/";
    for (const auto& object : dump["objects"]) {
        const std::string path = object.value("path", "");
        if (path.rfind(parent, 0) == 0 && path.find('/', parent.size()) == std::string::npos &&
            object.value("activeInHierarchy", false))
            ++count;
    }
    return count;
}

bool hasObject(const fs::path& tree, const std::string& wanted) {
    std::ifstream in(tree);
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    if (!dump.is_object()) return false;
    for (const auto& object : dump["objects"])
        if (object.value("path", "") == wanted && object.value("activeInHierarchy", false)) return true;
    return false;
}

TEST_F(TileMatchProgram, ALostLevelIsRevivedForAVideoWithThreeTilesBackOnTheBoard) {
    seeds_ = {{"ZaPiguide_0", "1"}, {"ZaPiguide_1", "1"}, {"ZaPiguide_2", "1"}, {"ZaPiguide_3", "1"}};
    int frame = 63 + 200;
    std::string taps;
    for (int dot : {1, 2}) {
        const Board board = boardAfter(taps, frame, dot);
        ASSERT_FALSE(board.tiles.empty()) << "level " << dot;
        const zapi::SolveResult solved = solveRemaining(board);
        ASSERT_TRUE(solved.won) << "level " << dot;
        taps += tapLines(board, solved.moves, frame);
        taps += winPanelLines("btn_next", frame);
        frame += kLevelGap;
    }
    const Board third = boardAfter(taps, frame, 3);
    const std::vector<int> losing = losingTaps(third);
    ASSERT_EQ(losing.size(), 7u);
    taps += tapLines(third, losing, frame);
    // The fail panel's first button is the revive; the simulated host grants the video.
    taps += "at " + std::to_string(frame) + " await Canvas/failPanel/Window/btn_revive 900\n";
    frame += 120;
    taps += "at " + std::to_string(frame) + " tap Canvas/failPanel/Window/btn_revive\n";
    frame += 240;
    freshData();
    ASSERT_EQ(run(script(taps, frame)), 0);
    const fs::path tree = dir() / "board.json";
    EXPECT_FALSE(hasObject(tree, "Canvas/failPanel")) << "the panel closes for the revive";
    EXPECT_EQ(barTiles(tree), 4) << "the bar's last three tiles went back to the board";
    // The level goes on: it is neither recorded as won nor ended again.
    const auto values = dumpedStore();
    EXPECT_EQ(values.at("ZaPihaveNoPlayLevel"), "3");
}

TEST_F(TileMatchProgram, TheUndoAndTheHintDuringTheirGuidesAreFreeAndEndTheGuides) {
    // Level 2 of map 1 opens the undo's guide with its first tile in the bar, level 3 the hint's.
    seeds_ = {{"ZaPiguide_0", "1"}, {"ZaPiguide_3", "1"}};
    int frame = 63 + 200;
    std::string taps;
    for (int dot : {1, 2}) {
        const Board board = boardAfter(taps, frame, dot);
        ASSERT_FALSE(board.tiles.empty()) << "level " << dot;
        const zapi::SolveResult solved = solveRemaining(board);
        ASSERT_TRUE(solved.won) << "level " << dot;
        if (dot == 2) {
            // The first tap, then the lit undo takes it back; the line is played again from the start.
            taps += tapLines(board, {solved.moves.front()}, frame);
            frame += 60;
            taps += "at " + std::to_string(frame) + " tap " + kHud + "btn_recall\n";
            frame += 100;
        }
        taps += tapLines(board, solved.moves, frame);
        taps += winPanelLines("btn_next", frame);
        frame += kLevelGap;
    }
    taps += "at " + std::to_string(frame) + " tap " + kHud + "btn_hint\n";
    frame += 150;
    const Board third = boardAfter(taps, frame, 3);
    int onBoard = 0;
    for (uint8_t here : third.present) onBoard += here;
    EXPECT_EQ(onBoard, static_cast<int>(third.tiles.size()) - 3) << "the hint fetched a triple";
    const auto values = dumpedStore();
    EXPECT_EQ(values.at("ZaPipropValue"), R"({"0":1,"1":1,"2":1})") << "no prop is used during its guide";
    EXPECT_EQ(values.at("ZaPiguide_1"), "1");
    EXPECT_EQ(values.at("ZaPiguide_2"), "1");
}

}  // namespace
