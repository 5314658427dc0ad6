// The colour-block game played through the program as a player would: opened from the hub's more-games
// dialog, pieces dragged by screen position onto the board, the store and the object tree as the program
// dumps them, a second start restoring the board, then turns until the game ends and the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "colourblock/rules/aim.h"
#include "colourblock/rules/board_record.h"
#include "colourblock/rules/tray_record.h"
#include "tests/app/program_run.h"
#include "tests/app/task_rows.h"
#include "tests/colourblock/chain_board.h"

namespace {

namespace fs = std::filesystem;
using namespace colourblock;
using test_boards::chainBoard;

// The scene's camera: 4.62 units of half height centred on y = 0.1, so 1280 / 9.24 reference units a unit.
constexpr float kUnit = 1280.0f / 9.24f;

std::pair<int, int> screenOf(float x, float y) {
    return {static_cast<int>(360 + x * kUnit), static_cast<int>(640 - (y - 0.1f) * kUnit)};
}

// The pointer over the left half of board cell (column, row).
std::pair<int, int> overCell(int column, int row) {
    return screenOf(column * 0.55f - 2.23f - 0.12f, row * 0.55f - 2.17f);
}

std::pair<int, int> selectSlot(int k) {
    return screenOf(k * 1.1f - 1.9f, -3.79f);
}

// A drag over 30 frames.
std::string dragLine(int frame, std::pair<int, int> from, std::pair<int, int> to) {
    return program_test::dragLine(frame, from, to, 30);
}

Piece coloured(int mode, ItemColor color) {
    Piece piece = pieceShape(mode);
    for (auto& c : piece.selectArray)
        if (!c.hole()) c.color = color;
    return piece;
}

// The tray the chain board is played with: a yellow pair that completes the chain, a red and a blue piece.
Tray chainTray() {
    Tray tray;
    tray.select[0] = coloured(1, ItemColor::Yellow);
    tray.select[1] = coloured(1, ItemColor::Red);
    tray.select[2] = coloured(2, ItemColor::Blue);
    tray.SelectColorNum = 3;
    return tray;
}

class ColourGameProgram : public program_test::ProgramRun {
  protected:
    ColourGameProgram() {
        options_.seed = 5;
        options_.lang = "en";
    }

    // Coloured cells the scene draws: (column, row) of every cell view on the board whose picture shows, a
    // single cell right under the board parent or a bar's cell under its bar (a hole shows no picture).
    static std::set<std::pair<int, int>> drawnCells(const fs::path& treeFile) {
        std::set<std::pair<int, int>> cells;
        for (const auto& bar : boardObjects(treeFile))
            for (const auto& cell : bar) cells.insert(cell);
        return cells;
    }

    // The board parent's children as the tree lists them: each bar's shown cells, and every single cell on
    // its own. Bars share their template's name, so a bar is told by where its entry starts.
    static std::vector<std::set<std::pair<int, int>>> boardObjects(const fs::path& treeFile) {
        const std::string prefix = "Game/CenterPanel/";
        auto tree = nlohmann::json::parse(std::ifstream(treeFile));
        std::map<std::string, bool> shown;
        for (const auto& object : tree["objects"])
            shown[object["path"].get<std::string>()] = object["activeInHierarchy"].get<bool>();
        std::vector<std::set<std::pair<int, int>>> objects;
        for (const auto& object : tree["objects"]) {
            const std::string path = object["path"];
            if (path.rfind(prefix, 0) != 0) continue;
            const std::string rest = path.substr(prefix.size());
            const size_t slash = rest.find('/');
            const std::string name = slash == std::string::npos ? rest : rest.substr(slash + 1);
            if (slash == std::string::npos && name.find(':') == std::string::npos) {
                objects.emplace_back();  // a bar, its cells follow
                continue;
            }
            const size_t colon = name.find(':');
            if (colon == std::string::npos || name.find('/') != std::string::npos || !shown[path + "/Square"])
                continue;
            const std::pair<int, int> cell{std::stoi(name.substr(0, colon)),
                                           std::stoi(name.substr(colon + 1))};
            if (slash == std::string::npos)
                objects.push_back({cell});
            else if (!objects.empty())
                objects.back().insert(cell);
        }
        return objects;
    }

    // The same from the rules' reading of a saved board: each bar's shape cells, every single cell on its
    // own.
    static std::vector<std::set<std::pair<int, int>>> savedObjects(const std::string& text) {
        std::vector<std::set<std::pair<int, int>>> objects;
        std::optional<Board> board = boardFromJson(text);
        EXPECT_TRUE(board) << text;
        if (!board) return objects;
        for (const Bar& bar : board->bars()) {
            if (!bar.alive) continue;
            objects.emplace_back();
            for (int i = 0; i < bar.w; ++i)
                for (int j = 0; j < bar.h; ++j)
                    if (bar.joint(i, j) != 0) objects.back().insert({bar.x + i, bar.y + j});
        }
        for (int x = 0; x < xColumn; ++x)
            for (int y = 0; y < yRow; ++y)
                if (board->at(x, y).type == ColorItemType::Normal) objects.push_back({{x, y}});
        std::sort(objects.begin(), objects.end());
        return objects;
    }

    // The board objects the tree shows that hold cells (an emptied bar holds none), in a fixed order.
    static std::vector<std::set<std::pair<int, int>>> shownObjects(const fs::path& treeFile) {
        std::vector<std::set<std::pair<int, int>>> objects = boardObjects(treeFile);
        std::erase_if(objects, [](const auto& cells) { return cells.empty(); });
        std::sort(objects.begin(), objects.end());
        return objects;
    }

    static std::set<std::pair<int, int>> savedCells(const std::string& text) {
        std::set<std::pair<int, int>> cells;
        std::optional<Board> board = boardFromJson(text);
        EXPECT_TRUE(board) << text;
        if (!board) return cells;
        for (int x = 0; x < xColumn; ++x)
            for (int y = 0; y < yRow; ++y)
                if (!board->at(x, y).empty()) cells.insert({x, y});
        return cells;
    }

    static std::string sceneOf(const fs::path& treeFile) {
        return nlohmann::json::parse(std::ifstream(treeFile))["scene"].get<std::string>();
    }
};

TEST_F(ColourGameProgram, AChainFromTheHubIsRestoredOnTheNextStartThenTheGameEndsAndGoesHome) {
    const Tray tray = chainTray();
    seedStore({{"CenterAreaDatajson", boardToJson(chainBoard())},
               {"SelectAreaDatajson", selectAreaToJson(tray)},
               {"HolderAreaDataJson", "[]"}},
              {{"selectColorNum", 3}, {"CurrentScore", 0}});

    // From the hub's more-games dialog into the game; the yellow pair onto columns 1 and 2.
    std::string script =
        "at 120 tap Canvas/btns/btnMore\n"
        "at 170 tap Canvas/moreGameDia/panel/btn_momv\n"
        "at 330 expect Game/CenterPanel\n";
    script += dragLine(360, selectSlot(0), overCell(2, 3));
    script += "at 640 quit\n";
    ASSERT_EQ(run(script, ""), 0);
    auto store = dumpedStore();
    EXPECT_EQ(sceneOf(treeFile()), "Q5_H_BlockColor_Game");
    EXPECT_EQ(store["CurrentScore"], "14") << "four yellows and three greens, two points a cell";
    EXPECT_EQ(store["TopScore"], "14");
    EXPECT_EQ(store["selectColorNum"], "2");
    const std::string saved = store["CenterAreaDatajson"];
    const std::set<std::pair<int, int>> cells = savedCells(saved);
    EXPECT_EQ(drawnCells(treeFile()), cells) << "the views settle where the rules put the cells";
    EXPECT_FALSE(cells.count({1, 1})) << "the yellow pair cleared";
    EXPECT_TRUE(cells.count({3, 9})) << "the stack rose a row";

    // The next start draws the same board and pieces; turns then raise the stack into the top row.
    script = "at 100 dump-tree " + (dir() / "restored.json").string() + "\n";
    script += "at 101 dump-store " + (dir() / "restored_store.json").string() + "\n";
    script += dragLine(120, selectSlot(1), overCell(1, 5));
    script += dragLine(400, selectSlot(2), overCell(1, 5));
    script += dragLine(680, selectSlot(0), overCell(1, 5));
    script += "at 1200 expect Canvas/BG/ResetPanel/ResetButton\n";
    script += "at 1201 tap Canvas/BG/BGPanel/SettingButton\n";
    script += "at 1240 tap Canvas2/SettingPanel/Card/HomeButton\n";
    script += "at 1400 quit\n";
    ASSERT_EQ(run(script, "Q5_H_BlockColor_Game"), 0);
    EXPECT_EQ(drawnCells(dir() / "restored.json"), cells);
    auto restored = program_test::readStoreDump(dir() / "restored_store.json");
    EXPECT_EQ(restored["CenterAreaDatajson"], saved);
    EXPECT_EQ(restored["SelectAreaDatajson"], store["SelectAreaDatajson"]);

    store = dumpedStore();
    EXPECT_EQ(sceneOf(treeFile()), "Q5_BLOCK_Home");
    EXPECT_EQ(store["CurrentScore"], "0") << "game over starts the next game from zero";
    EXPECT_EQ(store["CenterAreaDatajson"], "[]");
    EXPECT_EQ(store["SelectAreaDatajson"], "[]");
    EXPECT_EQ(store["selectColorNum"], "0");
    EXPECT_GE(std::stoi(store["TopScore"]), 14);
    EXPECT_EQ(store["Q5_H_BlockColor"], "2") << "the play counter grows with the ended game";
}

// A quit or a kill moments after a piece is let go keeps the turn: the stored board is the one a clean run
// stores once everything has played.
TEST_F(ColourGameProgram, AQuitOrAKillRightAfterADropKeepsTheTurn) {
    const Tray tray = chainTray();
    auto seed = [&] {
        clearData();
        seedStore({{"CenterAreaDatajson", boardToJson(chainBoard())},
                   {"SelectAreaDatajson", selectAreaToJson(tray)},
                   {"HolderAreaDataJson", "[]"}},
                  {{"selectColorNum", 3}, {"CurrentScore", 0}});
    };
    // The drag lasts 30 frames from frame 200: the piece is let go on frame 230.
    const std::string drop = dragLine(200, selectSlot(0), overCell(2, 3));
    seed();
    ASSERT_EQ(run(drop + "at 600 quit\n", "Q5_H_BlockColor_Game"), 0);
    const std::string settled = dumpedStore()["CenterAreaDatajson"];
    ASSERT_NE(settled, boardToJson(chainBoard()));
    for (int framesAfter : {1, 4}) {
        SCOPED_TRACE(framesAfter);
        seed();
        ASSERT_EQ(run(drop + "at " + std::to_string(230 + framesAfter) + " quit\n", "Q5_H_BlockColor_Game"),
                  0);
        EXPECT_EQ(dumpedStore()["CenterAreaDatajson"], settled);
    }
    for (int after : {0, 20}) {
        SCOPED_TRACE(after);
        seed();
        const fs::path marker = dir() / "let_go.json";
        fs::remove(marker);
        options_.scene = "Q5_H_BlockColor_Game";
        ASSERT_TRUE(runAndKillAfter(drop + "at 231 dump-tree " + marker.string() + "\n", marker,
                                    std::chrono::milliseconds(after)));
        options_.scene.clear();
        ASSERT_EQ(run("at 5 quit\n", "Q5_H_BlockColor_Game"), 0);
        EXPECT_EQ(dumpedStore()["CenterAreaDatajson"], settled);
    }
}

// A game of bars killed after a settled turn loads as it was: the same bars holding the same cells, the same
// stored text, and it plays on.
TEST_F(ColourGameProgram, ABoardOfBarsKilledAfterATurnLoadsAsItWasAndPlaysOn) {
    // No single cell, so no board scan clears anything: row 0 a three-cell bar, and beside it a placed
    // piece's bar with holes at (4, 0) and (5, 2).
    Board board;
    const int row[] = {1, 2, 3};
    const ItemColor rowColours[] = {ItemColor::Red, ItemColor::Yellow, ItemColor::Blue};
    ASSERT_GE(board.addBar(0, 0, 3, 1, row, rowColours), 0);
    const int zigzag[] = {0, 7, 6, 4, 15, 0};
    const ItemColor zigzagColours[] = {ItemColor::Empty, ItemColor::Yellow, ItemColor::Yellow,
                                       ItemColor::Red,   ItemColor::Red,    ItemColor::Empty};
    ASSERT_GE(board.addBar(4, 0, 2, 3, zigzag, zigzagColours), 0);
    // A mode-8 piece, greens below and reds above: it lands on the row bar with a hole over an empty slot.
    Tray tray = chainTray();
    Piece steps = pieceShape(8);
    steps.at(0, 0).color = steps.at(1, 0).color = ItemColor::Green;
    steps.at(1, 1).color = steps.at(2, 1).color = ItemColor::Red;
    tray.select[0] = steps;
    seedStore({{"CenterAreaDatajson", boardToJson(board)},
               {"SelectAreaDatajson", selectAreaToJson(tray)},
               {"HolderAreaDataJson", "[]"}},
              {{"selectColorNum", 3}, {"CurrentScore", 0}});

    const fs::path settledTree = dir() / "settled.json", settledStore = dir() / "settled_store.json";
    options_.scene = "Q5_H_BlockColor_Game";
    ASSERT_TRUE(runAndKillAfter(dragLine(120, selectSlot(0), overCell(1, 6)) + "at 480 dump-tree " +
                                    settledTree.string() + "\nat 481 dump-store " + settledStore.string() +
                                    "\n",
                                settledStore, std::chrono::milliseconds(300)));
    options_.scene.clear();
    const std::string saved = program_test::readStoreDump(settledStore)["CenterAreaDatajson"];
    ASSERT_NE(saved, boardToJson(board)) << "the turn was stored";
    const auto before = shownObjects(settledTree);
    EXPECT_EQ(before, savedObjects(saved)) << "each bar holds its own cells";
    EXPECT_GE(std::count_if(before.begin(), before.end(), [](const auto& cells) { return cells.size() > 1; }),
              3)
        << "the row bar, the zigzag, the piece and the new bar";

    // The next start: the same objects and text; then a piece more, and again the objects are the stored
    // board.
    const fs::path loadedTree = dir() / "loaded.json", loadedStore = dir() / "loaded_store.json";
    ASSERT_EQ(run("at 100 dump-tree " + loadedTree.string() + "\nat 101 dump-store " + loadedStore.string() +
                      "\n" + dragLine(120, selectSlot(1), overCell(2, 8)) + "at 480 quit\n",
                  "Q5_H_BlockColor_Game"),
              0);
    EXPECT_EQ(shownObjects(loadedTree), before);
    EXPECT_EQ(program_test::readStoreDump(loadedStore)["CenterAreaDatajson"], saved) << "byte for byte";
    const auto store = dumpedStore();
    ASSERT_NE(store.at("CenterAreaDatajson"), saved) << "the next turn played";
    EXPECT_EQ(shownObjects(treeFile()), savedObjects(store.at("CenterAreaDatajson")));
}

TEST_F(ColourGameProgram, ADamagedSnapshotStartsAFreshGameAndKeepsTheRestOfTheStore) {
    seedStore({{"CenterAreaDatajson", R"([{"MX":0,"MY":0,"MSpriteIndex":0,"MType":0,"MColor":9}])"},
               {"SelectAreaDatajson", "[]"}},
              {{"TopScore", 320}, {"CurrentScore", 40}, {"Q5_H_BlockColor", 7}});
    ASSERT_EQ(run("at 120 quit\n", "Q5_H_BlockColor_Game"), 0);
    auto store = dumpedStore();
    EXPECT_EQ(store["TopScore"], "320");
    EXPECT_EQ(store["Q5_H_BlockColor"], "7");
    const std::set<std::pair<int, int>> cells = savedCells(store["CenterAreaDatajson"]);
    EXPECT_FALSE(cells.empty()) << "new start rows";
    for (const auto& [x, y] : cells) EXPECT_LT(y, 2);
    EXPECT_EQ(drawnCells(treeFile()), cells);
    EXPECT_EQ(store["selectColorNum"], "3");
}

// A seeded player from a new game (no saved one) to the game's end: each run of the program is one move,
// dragged as a finger would; the player reads the board and the pieces from the store the run leaves, picks a
// slot and a column where the piece fits with its own random source, and plays until the game-over panel
// shows. Home then, and the best and the task rows are read.
TEST_F(ColourGameProgram, ASeededPlayerPlaysANewGameToTheEnd) {
    std::mt19937 player(2026);
    const fs::path tree = dir() / "move.json";
    // The game-over panel is up, or the ended game has already cleared its saved board.
    auto over = [&](const program_test::StoreValues& saved) {
        // The parsed tree lives through the loop (a member of a temporary would not).
        const auto dumped = nlohmann::json::parse(std::ifstream(tree));
        for (const auto& object : dumped["objects"])
            if (object["path"] == "Canvas/BG/ResetPanel/ResetButton" &&
                object["activeInHierarchy"].get<bool>())
                return true;
        const auto board = saved.find("CenterAreaDatajson");
        return board != saved.end() && board->second == "[]";
    };
    // Into the game from the hub, on an empty store.
    ASSERT_EQ(run("at 120 tap Canvas/btns/btnMore\nat 170 tap Canvas/moreGameDia/panel/btn_momv\n"
                  "at 330 expect Game/CenterPanel\nat 340 dump-tree " +
                      tree.string() + "\nat 341 quit\n",
                  ""),
              0);
    auto store = dumpedStore();
    ASSERT_FALSE(savedCells(store["CenterAreaDatajson"]).empty()) << "a new game deals its opening rows";
    int moves = 0;
    for (; moves < 200 && !over(store); ++moves) {
        std::optional<Board> board = boardFromJson(store["CenterAreaDatajson"]);
        Tray tray;
        ASSERT_TRUE(board);
        ASSERT_TRUE(trayFromJson(store["SelectAreaDatajson"], std::stoi(store["selectColorNum"]),
                                 store["HolderAreaDataJson"], tray));
        struct Option {
            int slot, column;
        };
        std::vector<Option> options;
        const int hoverRow = yRow - 3;
        for (int slot = 0; slot < kSelectSlots; ++slot)
            if (const Piece* piece = tray.piece(slot))
                for (int column = 0; column < xColumn; ++column)
                    if (ghostRow(*board, *piece,
                                 aimFor(piece->w, piece->h, column, hoverRow, ItemDirection::Left)))
                        options.push_back({slot, column});
        ASSERT_FALSE(options.empty()) << "no move left, yet no game-over panel after " << moves << " moves";
        const Option move = options[player() % options.size()];
        ASSERT_EQ(run(dragLine(120, selectSlot(move.slot), overCell(move.column, hoverRow)) +
                          "at 400 dump-tree " + tree.string() + "\nat 401 quit\n",
                      "Q5_H_BlockColor_Game"),
                  0);
        store = dumpedStore();
    }
    ASSERT_TRUE(over(store)) << moves << " moves";
    EXPECT_GT(moves, 3);
    // The ended game leaves no board to resume and keeps its best.
    EXPECT_EQ(store["CenterAreaDatajson"], "[]");
    EXPECT_EQ(store["CurrentScore"], "0");
    const int best = std::stoi(store["TopScore"]);
    EXPECT_GT(best, 0);
    // The next visit deals a new game; its settings take the player home.
    ASSERT_EQ(
        run("at 120 tap Canvas/BG/BGPanel/SettingButton\nat 160 tap Canvas2/SettingPanel/Card/HomeButton\n"
            "at 320 quit\n",
            "Q5_H_BlockColor_Game"),
        0);
    store = dumpedStore();
    EXPECT_EQ(sceneOf(treeFile()), "Q5_BLOCK_Home");
    EXPECT_EQ(std::stoi(store["TopScore"]), best);
    // The hub's tasks count the block modes only: the login, nothing from this game.
    const auto tasks = program_test::taskCounts(store["rabuno_my_task"]);
    EXPECT_EQ(tasks.at("day/login"), 1);
    EXPECT_EQ(tasks.at("achieve/clear_50"), 0);
}

}  // namespace
