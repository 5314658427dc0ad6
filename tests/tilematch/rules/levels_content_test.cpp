// The committed level set: tables that agree with each other, a sound layout for every level, faces enough
// for every theme, difficulty that rises, and a replayed proof that every level's deals can be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tilematch/rules/cover.h"
#include "tilematch/rules/deal.h"
#include "tilematch/rules/layout.h"
#include "tilematch/rules/level_tables.h"
#include "tilematch/rules/solver.h"

namespace zapi {
namespace {

namespace fs = std::filesystem;
// Built from the source directory, so the tests find the data whatever the working directory is.
const fs::path kConfig = fs::path(TEST_SOURCE_DIR) / "resources/ZaPi/config";
constexpr int kMostKinds = 14;  // every theme has at least this many tile pictures

// A file that cannot be opened gives an empty text instead of an error here; the failure shows up
// later, when the text is parsed.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each move is two base-36 digits, the high one first: "1a" is 1 * 36 + 10 = 46. Letters must be
// lower case, and two digits reach up to 1295. A single character left at the end is ignored.
std::vector<int> decodeMoves(const std::string& text) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::vector<int> moves;
    for (size_t i = 0; i + 1 < text.size(); i += 2) moves.push_back(digit(text[i]) * 36 + digit(text[i + 1]));
    return moves;
}

class TileLevelSet : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, so the tables are read afresh every time. A failed
    // ASSERT here keeps the test body from running on empty tables.
    void SetUp() override {
        auto maps = parseMapTable(readText(kConfig / "map/Map.json"), "Map");
        auto levels = parseLevelTable(readText(kConfig / "map/Level.json"), "Level");
        ASSERT_TRUE(maps && levels);
        tables_ = LevelTables(*maps, *levels);
    }
    LevelTables tables_;
};

TEST_F(TileLevelSet, TablesAgreeWithEachOther) {
    ASSERT_GE(tables_.mapBiggest(), 20);
    int end = 0;
    for (int m = 1; m <= tables_.mapBiggest(); ++m) {
        // Rows are taken by position, so they must be sorted by MapID, starting at 1 and without
        // gaps.
        const auto& row = tables_.maps()[m - 1];
        EXPECT_EQ(row.MapID, m);
        EXPECT_EQ(row.MaxStar % 3, 0);
        // Three stars belong to each level, so a MaxStar of 30 adds 10 levels. EndLevel has to
        // equal this running sum, because the dot level lookups depend on it.
        end += row.MaxStar / 3;
        EXPECT_EQ(row.EndLevel, end) << "map " << m;
        for (int l = 1; l <= row.MaxStar / 3; ++l) {
            const auto count =
                std::count_if(tables_.levels().begin(), tables_.levels().end(),
                              [&](const ZaPi_LevelInfoOne& r) { return r.MapID == m && r.LevelID == l; });
            // Exactly one row: 0 would be a missing level and 2 a duplicate.
            EXPECT_EQ(count, 1) << "map " << m << " level " << l;
        }
    }
    // The loop above looks only for the levels it expects; comparing the totals also catches
    // surplus rows that belong to no map or lie past a map's end.
    EXPECT_EQ(static_cast<int>(tables_.levels().size()), end);
    for (const auto& level : tables_.levels()) {
        EXPECT_EQ(level.StarGold.size(), 3u);
        EXPECT_GT(level.BaseGold, 0);
    }
    auto positions = parseMapThingPos(readText(kConfig / "mapThingPos.json"), "mapThingPos");
    ASSERT_TRUE(positions);
    EXPECT_EQ(static_cast<int>(positions->size()), tables_.mapBiggest());
}

TEST_F(TileLevelSet, EveryLevelHasASoundLayoutWithFacesForEveryTheme) {
    for (const auto& level : tables_.levels()) {
        const int dot = tables_.readDotLevel(level.MapID, level.LevelID);
        std::string error;
        auto layout =
            parseCubePathTxt(readText(kConfig / "CubePathTxt" / (std::to_string(dot) + ".json")), &error);
        // Must stop the test, since the layout is dereferenced right below.
        ASSERT_TRUE(layout) << "dot level " << dot << ": " << error;
        EXPECT_EQ(layoutProblem(*layout), "") << "dot level " << dot;
        const int tiles = static_cast<int>(boardTiles(*layout).size());
        EXPECT_GE(level.Difficulty, 1);
        EXPECT_LE(level.Difficulty, kMostKinds) << "dot level " << dot;
        // Difficulty is the number of kinds, and each kind needs at least one triple: 5 kinds need
        // 15 tiles or more.
        EXPECT_LE(level.Difficulty * 3, tiles) << "dot level " << dot;
        // The board fits the usable area at a scale where tiles still read.
        EXPECT_GT(fitBoard(extentsOf(boardTiles(*layout)), 720, 1280).scale, 0.7f) << "dot level " << dot;
    }
}

TEST_F(TileLevelSet, TheFirstLevelLeavesTheTapGuideAKindOfThreeOnTheSecondLayerForEachPass) {
    auto layout = parseCubePathTxt(readText(kConfig / "CubePathTxt/1.json"));
    ASSERT_TRUE(layout);
    ASSERT_GE(layout->l.size(), 2u);
    const int kinds = tables_.readConfigByLevelAndMapID(1, 1).Difficulty;
    // After two passes took six of its tiles, pigeonholes still leave a kind with three.
    EXPECT_GE(static_cast<int>(layout->l[1].t.size()), 6 + 2 * kinds + 1);
}

TEST_F(TileLevelSet, DifficultyRisesFromMapToMap) {
    double previous = 0;
    for (int m = 1; m <= tables_.mapBiggest(); ++m) {
        double load = 0;
        int count = 0;
        for (const auto& level : tables_.levels()) {
            if (level.MapID != m) continue;
            auto layout = parseCubePathTxt(
                readText(kConfig / "CubePathTxt" /
                         (std::to_string(tables_.readDotLevel(m, level.LevelID)) + ".json")));
            ASSERT_TRUE(layout);
            // A level's load is its tiles times its kinds, so 60 tiles of 5 kinds weigh 300. Maps
            // are compared by the average, which keeps maps with more levels from looking harder.
            load += static_cast<double>(boardTiles(*layout).size()) * level.Difficulty;
            ++count;
        }
        load /= count;
        // Equal loads pass, so a map may be as hard as the one before it but not easier.
        EXPECT_GE(load, previous) << "map " << m;
        previous = load;
    }
}

TEST_F(TileLevelSet, EveryLevelsStoredDealsReplayToAWin) {
    auto proofs = nlohmann::json::parse(
        readText(fs::path(TEST_SOURCE_DIR) / "tools/tilematch_layouts/level_proofs.json"));
    for (const auto& level : tables_.levels()) {
        const int dot = tables_.readDotLevel(level.MapID, level.LevelID);
        // The JSON object is not const, so a level without an entry is inserted as null and then
        // caught by the check below.
        const auto& proof = proofs[std::to_string(dot)];
        ASSERT_TRUE(proof.is_object()) << "dot level " << dot;
        const int deals = proof["deals"], won = proof["won"];
        // At least nine in ten deals must be won, written without a division that would round: 18
        // of 20 gives 180 against 180 and passes.
        EXPECT_GE(won * 10, deals * 9) << "dot level " << dot;
        if (level.MapID == 1) {
            EXPECT_EQ(won, deals) << "dot level " << dot;
        }
        auto layout = parseCubePathTxt(readText(kConfig / "CubePathTxt" / (std::to_string(dot) + ".json")));
        ASSERT_TRUE(layout);
        const auto tiles = boardTiles(*layout);
        const CoverGraph graph(tiles);
        // With an empty list the loop below would check nothing and the level would pass unproved.
        ASSERT_FALSE(proof["proofs"].empty()) << "dot level " << dot;
        for (const auto& deal : proof["proofs"]) {
            // The kinds are passed as the number of pictures too, so the faces stay below
            // Difficulty. Only seeds and moves are stored, so any change to how a seed is dealt
            // makes the recorded moves meaningless and the proofs have to be made again.
            const auto faces = dealFaces(static_cast<int>(tiles.size()), level.Difficulty, level.Difficulty,
                                         deal["seed"].get<uint64_t>());
            EXPECT_TRUE(replayWins(graph, faces, decodeMoves(deal["moves"]))) << "dot level " << dot;
        }
    }
}

}  // namespace
}  // namespace zapi
