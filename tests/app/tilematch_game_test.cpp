// The tile-match game played through the program as a player would: from the hub's more-games dialog into
// level 1, every level's taps worked out from the faces the seeded deal shows in the object tree, levels 1
// and 2 won by tapping tiles by their object paths, level 3 lost by filling the bar with seven tiles that
// complete nothing (level 2 has three kinds, so its bar cannot fill without a triple), then the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tilematch/rules/cover.h"
#include "tilematch/rules/layout.h"
#include "tilematch/rules/solver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTapGap = 20;     // frames between taps (a flight into the bar takes about 0.4 s)
constexpr int kLevelGap = 330;  // frames from a won level's last tap to the next level's board in play

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A dealt board as the object tree shows it: every tile's path and face, in the layout's order.
struct Board {
    std::vector<zapi::BoardTile> tiles;
    std::vector<std::string> paths;
    std::vector<int> faces;
};

Board readBoard(int dotLevel, const fs::path& tree) {
    Board board;
    auto layout =
        zapi::parseCubePathTxt(readText(fs::path(TEST_SOURCE_DIR) / "resources/ZaPi/config/CubePathTxt" /
                                        (std::to_string(dotLevel) + ".json")));
    if (!layout) return board;
    board.tiles = zapi::boardTiles(*layout);
    std::map<std::string, std::string> sprites;
    std::ifstream in(tree);
    const auto dump = nlohmann::json::parse(in, nullptr, false);
    if (dump.is_object())
        for (const auto& object : dump["objects"])
            if (object.contains("sprite")) sprites[object["path"]] = object["sprite"];
    std::map<std::string, int> kinds;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const std::string path =
            "Canvas/CubeManager/layer" + std::to_string(board.tiles[i].layer) + "/cube" + std::to_string(i);
        board.paths.push_back(path);
        const auto face = sprites.find(path + "/iconImg");
        const std::string name = face == sprites.end() ? "" : face->second;
        board.faces.push_back(kinds.emplace(name, static_cast<int>(kinds.size())).first->second);
    }
    return board;
}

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
        clearData();
        EXPECT_EQ(run(script(taps, frame)), 0);
        return readBoard(dotLevel, dir() / "board.json");
    }
    static std::string tapLines(const Board& board, const std::vector<int>& tiles, int& frame) {
        std::string lines;
        for (int tile : tiles) {
            lines += "at " + std::to_string(frame) + " tap " + board.paths[static_cast<size_t>(tile)] + "\n";
            frame += kTapGap;
        }
        return lines;
    }
};

TEST_F(TileMatchProgram, FromTheMoreGamesDialogTwoLevelsAreWonByTapsAndTheThirdLostWithAFullBar) {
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
        frame += kLevelGap;
    }
    const Board third = boardAfter(taps, frame, 3);
    const std::vector<int> losing = losingTaps(third);
    ASSERT_EQ(losing.size(), 7u) << "no seven tiles without a triple on level 3";
    taps += tapLines(third, losing, frame);
    clearData();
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

}  // namespace
