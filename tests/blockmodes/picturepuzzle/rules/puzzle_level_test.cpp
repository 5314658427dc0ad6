/*
 * Checks the puzzle level format and then the shipped levels themselves. parseLevel turns JSON
 * text into a stage and its pieces, or gives nothing when the pieces do not cover the open cells
 * exactly. The sweep over the shipped files takes each piece to its home through homeOf,
 * anchorCell and fitCells, the functions that place a piece, and carries the size of one level
 * over to the next to check that levels do not get smaller.
 */
#include "blockmodes/picturepuzzle/rules/puzzle_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"

namespace puzzle {
namespace {

// Codes of 2 and up are open cells. A piece repeats the codes of the cells it covers, with 0 as
// padding: the second piece covers only cell 4, and its lower row would lie below the two-row
// stage without making the record invalid.
constexpr const char* kGood =
    R"({"level":"move","stage":[[2,3,0],[4,1,5]],"block":[[[2,3]],[[4,0],[0,0]],[[5]]]})";

TEST(PuzzleLevel, ReadsAWellFormedLevel) {
    const auto level = parseLevel(kGood, "good");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, "move");
    EXPECT_EQ(level->rows(), 2);
    EXPECT_EQ(level->cols(), 3);
    EXPECT_EQ(level->block.size(), 3u);
    // Writing the level out and reading it again must give equal grids, padding included.
    const auto again = parseLevel(levelToJson(*level), "again");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->stage, level->stage);
    EXPECT_EQ(again->block, level->block);
}

TEST(PuzzleLevel, RefusesRecordsThatCannotBePlayed) {
    struct Case {
        const char* why;
        const char* text;
    };
    // The pieces must name each open cell once and keep the stage's layout. In the case drawn
    // unlike the stage, 2 and 5 are side by side in the piece, while on the stage 5 lies
    // diagonally below 2. The empty piece holds nothing but padding.
    const Case cases[] = {
        {"not JSON", R"({"stage":[[2)"},
        {"not an object", R"([1,2])"},
        {"no stage", R"({"block":[[[2]]]})"},
        {"ragged stage", R"({"stage":[[2,3],[4]],"block":[[[2,3]],[[4]]]})"},
        {"duplicate open cell", R"({"stage":[[2,2]],"block":[[[2,2]]]})"},
        {"piece overlaps another", R"({"stage":[[2,3]],"block":[[[2,3]],[[3]]]})"},
        {"piece overlaps itself", R"({"stage":[[2,3]],"block":[[[2,2]],[[3]]]})"},
        {"names a missing cell", R"({"stage":[[2,3]],"block":[[[2,3]],[[9]]]})"},
        {"leaves a cell open", R"({"stage":[[2,3,4]],"block":[[[2,3]]]})"},
        {"drawn unlike the stage", R"({"stage":[[2,3],[4,5]],"block":[[[2,5]],[[3],[4]]]})"},
        {"no pieces", R"({"stage":[[2]],"block":[]})"},
        {"empty piece", R"({"stage":[[2]],"block":[[[0]],[[2]]]})"},
        {"negative code", R"({"stage":[[-1,2]],"block":[[[2]]]})"},
        {"fractional code", R"({"stage":[[2.5]],"block":[[[2]]]})"},
    };
    for (const Case& c : cases) EXPECT_FALSE(parseLevel(c.text, c.why)) << c.why;
}

TEST(PuzzleLevel, LevelNumbersWrapAfterTheLast) {
    EXPECT_EQ(wrapLevel(1), 1);
    EXPECT_EQ(wrapLevel(300), 300);
    // With 300 levels, 301 starts again at 1. Zero and negative numbers are not wrapped but give
    // no value, so a caller has to test the result before using it.
    EXPECT_EQ(wrapLevel(301), 1);
    EXPECT_FALSE(wrapLevel(0));
    EXPECT_FALSE(wrapLevel(-4));
    EXPECT_EQ(levelPath(12), "Q5_BPuzzle/config/level12");
}

// A file that cannot be opened gives an empty string, not an error, so a missing level shows up as
// a failed parse in the caller.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every shipped level: it parses, each piece placed at its home fits and the pieces together cover the
// open cells exactly once; stages never shrink, run from 5 x 5 to 10 x 10, and piece counts never fall.
TEST(PuzzleLevel, EveryShippedLevelIsSolvableAndGrows) {
    const std::filesystem::path folder =
        std::filesystem::path(TEST_SOURCE_DIR) / "resources/Q5_BPuzzle/config";
    // Both start at 0 so that level 1 passes the comparisons with the level before it.
    int lastSide = 0;
    size_t lastPieces = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        const auto file = folder / ("level" + std::to_string(n) + ".json");
        const auto level = parseLevel(readText(file), file.string());
        ASSERT_TRUE(level) << file;
        ASSERT_EQ(level->rows(), level->cols()) << n;
        const float w = woodWidth(level->rows(), level->cols());
        std::set<std::pair<int, int>> covered;
        int open = 0;
        for (const auto& row : level->stage)
            for (int code : row) open += code >= 2;
        for (const Grid& piece : level->block) {
            // The home is found from the codes alone, then confirmed in two ways: by dropping the
            // piece at the centre of that cell and by fitting it to the stage there.
            const auto home = homeOf(level->stage, piece);
            ASSERT_TRUE(home) << n;
            // Dropped with its anchor on the home cell's centre, the piece lands at home.
            const auto anchor = anchorCell(cellCentre(*home, w), w);
            ASSERT_TRUE(anchor) << n;
            EXPECT_EQ(*anchor, *home) << n;
            const auto cells = fitCells(level->stage, *home, piece);
            ASSERT_TRUE(cells) << n;
            // insert reports false for a cell already in the set, so two pieces sharing a cell
            // fail here. The size check after the loop then shows that as many cells are covered
            // as are open.
            for (const Cell& c : *cells) EXPECT_TRUE(covered.insert({c.row, c.col}).second) << n;
        }
        EXPECT_EQ(static_cast<int>(covered.size()), open) << n;
        EXPECT_GE(level->rows(), lastSide) << n;
        EXPECT_GE(level->block.size(), lastPieces) << n;
        lastSide = level->rows();
        lastPieces = level->block.size();
        if (n == 1) {
            EXPECT_EQ(lastSide, 5);
        }
    }
    // After the loop these hold the values of the last level.
    EXPECT_EQ(lastSide, 10);
    EXPECT_GT(lastPieces, 12u);
    // wrapLevel sends 301 back to 1, so a file with that number would not be reached through it.
    EXPECT_FALSE(std::filesystem::exists(folder / "level301.json"));
}

TEST(PuzzleLevel, TutorialLevelIsMarkedAndPlayable) {
    const auto file = std::filesystem::path(TEST_SOURCE_DIR) / "resources/Q5_BPuzzle/config/guideData.json";
    // The tutorial board goes through the same parser as the numbered levels, so its pieces have
    // to meet the same covering rules.
    const auto level = parseLevel(readText(file), "guideData");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, "move");
}

}  // namespace
}  // namespace puzzle
