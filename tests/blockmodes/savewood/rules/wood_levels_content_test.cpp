// Every shipped level: ten files of 240 boards, each a playable board that the solver solves, with fewest
// moves that never fall from one level to the next and climb well over the whole run, and no board twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"

namespace savewood {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string canonical(std::vector<WoodRecord> woods) {
    std::sort(woods.begin(), woods.end(), [](const WoodRecord& a, const WoodRecord& b) {
        return std::tie(a.row, a.col, a.axis, a.length, a.hero) <
               std::tie(b.row, b.col, b.axis, b.length, b.hero);
    });
    return levelText(woods);
}

TEST(WoodLevelsContent, EveryLevelIsSolvedAndTheyGrowHarder) {
    const std::filesystem::path folder =
        std::filesystem::path(TEST_SOURCE_DIR) / "resources/Q5_BSaveWood/config";
    std::vector<int> moves;
    std::set<std::string> boards;
    for (int level = 1; level <= kLevelCount; level += kLevelsPerFile) {
        const std::string name = levelFileName(level);
        const LevelFile file = parseLevelFile(readFile(folder / (name + ".json")), name);
        ASSERT_TRUE(file.error.empty()) << file.error;
        ASSERT_EQ(file.boards.size(), static_cast<size_t>(kLevelsPerFile)) << name;
        for (const std::string& board : file.boards) {
            const int number = level + static_cast<int>(moves.size()) % kLevelsPerFile;
            const LevelParse parse = parseLevel(board);
            ASSERT_TRUE(parse.ok()) << "level " << number << ": " << parse.error;
            // Every record of a shipped level is a wood.
            EXPECT_EQ(static_cast<size_t>(std::count(board.begin(), board.end(), ',')),
                      parse.woods.size() * 4)
                << "level " << number;
            const WoodSolution solution = solveLevel(parse.woods);
            ASSERT_TRUE(solution.solved()) << "level " << number;
            ASSERT_GE(solution.moves, 2) << "level " << number << " starts with the road open";
            if (!moves.empty()) {
                ASSERT_GE(solution.moves, moves.back()) << "level " << number;
            }
            moves.push_back(solution.moves);
            EXPECT_TRUE(boards.insert(canonical(parse.woods)).second) << "level " << number << " repeats";
        }
    }
    ASSERT_EQ(moves.size(), static_cast<size_t>(kLevelCount));
    EXPECT_LE(moves.front(), 3);
    EXPECT_GE(moves.back(), 20);
    // The climb is spread over the run, not made at one end.
    EXPECT_LT(moves[kLevelCount / 4], moves[kLevelCount / 2]);
    EXPECT_LT(moves[kLevelCount / 2], moves[3 * kLevelCount / 4]);
}

}  // namespace
}  // namespace savewood
