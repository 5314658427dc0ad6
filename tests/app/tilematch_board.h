#pragma once
// A dealt tile-match board as the program's object tree shows it, and the taps that play it: the layout comes
// from the level's committed cube file, each tile's face from the sprite its icon shows in the dumped tree
// (the deal is seeded), and the solver works out a winning line over the tiles still on the board.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tilematch/rules/cover.h"
#include "tilematch/rules/layout.h"
#include "tilematch/rules/solver.h"

namespace tilematch_test {

// Frames between taps: a fast player's six taps a second, quicker than a tile's flight into the bar, so taps
// come while earlier tiles still fly and earlier triples still fade out.
inline constexpr int kTapGap = 10;

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Board {
    std::vector<zapi::BoardTile> tiles;
    std::vector<std::string> paths;
    std::vector<int> faces;
    std::vector<uint8_t> present;  // still on the board (a cleared or fetched tile has left it)
};

// A winning line for the tiles still on the board, as indices of the whole board.
inline zapi::SolveResult solveRemaining(const Board& board) {
    std::vector<zapi::BoardTile> tiles;
    std::vector<int> faces, index;
    for (size_t i = 0; i < board.tiles.size(); ++i)
        if (board.present[i]) {
            tiles.push_back(board.tiles[i]);
            faces.push_back(board.faces[i]);
            index.push_back(static_cast<int>(i));
        }
    const zapi::CoverGraph graph(tiles);
    zapi::SolveResult solved = zapi::solveDeal(graph, faces);
    for (int& move : solved.moves) move = index[static_cast<size_t>(move)];
    return solved;
}

// The board of level `dotLevel` in the tree dumped to `tree`; no tiles when its layout does not read.
inline Board readBoard(int dotLevel, const std::filesystem::path& tree) {
    Board board;
    auto layout = zapi::parseCubePathTxt(
        readText(std::filesystem::path(TEST_SOURCE_DIR) / "resources/ZaPi/config/CubePathTxt" /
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
        board.present.push_back(face != sprites.end());
        board.faces.push_back(kinds.emplace(name, static_cast<int>(kinds.size())).first->second);
    }
    return board;
}

// Script lines tapping `tiles` by their object paths from `frame`, `gap` frames apart; `frame` moves past
// them.
inline std::string tapLines(const Board& board, const std::vector<int>& tiles, int& frame,
                            int gap = kTapGap) {
    std::string lines;
    for (int tile : tiles) {
        lines += "at " + std::to_string(frame) + " tap " + board.paths[static_cast<size_t>(tile)] + "\n";
        frame += gap;
    }
    return lines;
}

}  // namespace tilematch_test
