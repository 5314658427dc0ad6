// The shipped tutorial: on every board the finger swipes the wood on the road nearest the hero downward;
// each such swipe must be a move that works (the wood slides down clear of the exit row), until the road
// is clear and the hero can leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "blockmodes/savewood/rules/wood_geometry.h"
#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/rules/wood_solver.h"

namespace savewood {
namespace {

bool coversExitRow(const WoodRecord& wood) {
    return wood.axis == Axis::Su && wood.row <= kExitRow && kExitRow < wood.row + wood.length;
}

std::vector<WoodBox> restBoxes(const std::vector<WoodRecord>& woods) {
    std::vector<WoodBox> boxes;
    for (const WoodRecord& wood : woods) boxes.push_back(restBox(wood));
    return boxes;
}

TEST(WoodTutorialContent, EverySwipeTheFingerShowsClearsTheRoad) {
    std::ifstream in(std::filesystem::path(TEST_SOURCE_DIR) / "resources/Q5_BSaveWood/config/guide.json");
    const auto steps = nlohmann::json::parse(in);
    ASSERT_TRUE(steps.is_array());
    int moveSteps = 0;
    for (const auto& step : steps) {
        if (step["type"] != "move") continue;
        ++moveSteps;
        SCOPED_TRACE(step["stage"].get<std::string>());
        LevelParse level = parseLevel(step["stage"].get<std::string>());
        ASSERT_TRUE(level.ok()) << level.error;
        std::vector<WoodRecord> woods = level.woods;
        for (int swipe = 0; swipe < 6; ++swipe) {
            const auto road = woodsOnRoad(restBoxes(woods));
            if (road.empty()) break;
            const size_t pointed = road.front();
            // The nearest place below that clears the exit row.
            std::optional<int> clearAt;
            const WoodPuzzle puzzle(woods);
            puzzle.forEachMove(puzzle.start(), [&](uint64_t state, const WoodMove& move) {
                if (move.wood != pointed || move.to <= move.from) return;
                if (coversExitRow(puzzle.woodsAt(state)[pointed])) return;
                if (!clearAt || move.to < *clearAt) clearAt = move.to;
            });
            ASSERT_TRUE(clearAt) << "the pointed wood " << pointed << " cannot slide down off the road";
            woods[pointed].row = *clearAt;
        }
        EXPECT_TRUE(woodsOnRoad(restBoxes(woods)).empty());
    }
    EXPECT_GE(moveSteps, 2);
}

}  // namespace
}  // namespace savewood
