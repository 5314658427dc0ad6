#include "blockmodes/savewood/rules/wood_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace savewood {
namespace {

// Plays a solution on the cell model: every move must be one the puzzle offers, and the last board solved.
void expectPlayable(const std::vector<WoodRecord>& woods, const WoodSolution& solution) {
    const WoodPuzzle puzzle(woods);
    uint64_t state = puzzle.start();
    for (const WoodMove& move : solution.path) {
        bool found = false;
        puzzle.forEachMove(state, [&](uint64_t next, const WoodMove& offered) {
            if (!found && offered.wood == move.wood && offered.from == move.from && offered.to == move.to) {
                found = true;
                state = next;
            }
        });
        ASSERT_TRUE(found) << "wood " << move.wood << " " << move.from << " -> " << move.to;
    }
    EXPECT_TRUE(puzzle.isGoal(state));
}

TEST(WoodSolver, FindsTheFewestMoves) {
    struct Case {
        const char* level;
        int moves;
    };
    const Case cases[] = {
        {"0,2,1,1,2", 1},                       // the road is clear: one drag out
        {"0,2,1,1,2 3,1,0,0,2", 2},             // one upright wood slides down, then the hero goes
        {"0,2,1,1,2 3,1,0,0,3 3,4,1,0,2", 3},   // the wood below must move aside first
        {"0,2,1,1,2 3,0,0,0,3 3,3,0,0,3", -1},  // two woods fill the column
        {"1,2,1,1,2 3,4,1,0,3 0,5,1,0,2 3,5,1,0,2 0,1,0,0,2 2,4,0,0,2 4,0,0,0,3 5,0,0,0,3 \n", -2},
    };
    for (const Case& c : cases) {
        const LevelParse parse = parseLevel(c.level);
        ASSERT_TRUE(parse.ok()) << parse.error;
        const WoodSolution solution = solveLevel(parse.woods);
        if (c.moves == -1) {
            EXPECT_FALSE(solution.solved()) << c.level;
            continue;
        }
        ASSERT_TRUE(solution.solved()) << c.level;
        if (c.moves > 0) {
            EXPECT_EQ(solution.moves, c.moves) << c.level;
        }
        EXPECT_EQ(solution.path.size(), static_cast<size_t>(solution.moves));
        expectPlayable(parse.woods, solution);
    }
}

TEST(WoodSolver, ComponentDistancesAgreeWithTheSolver) {
    const LevelParse parse =
        parseLevel("1,2,1,1,2 3,4,1,0,3 0,5,1,0,2 3,5,1,0,2 0,1,0,0,2 2,4,0,0,2 4,0,0,0,3");
    ASSERT_TRUE(parse.ok()) << parse.error;
    const WoodPuzzle puzzle(parse.woods);
    const WoodComponent component = exploreComponent(puzzle);
    ASSERT_GT(component.states.size(), 1u);
    // Each state's distance is the fewest moves the solver finds from it.
    for (size_t k = 0; k < component.states.size(); k += std::max<size_t>(1, component.states.size() / 25)) {
        const WoodSolution from = solveLevel(puzzle.woodsAt(component.states[k]));
        EXPECT_EQ(from.moves, component.distance[k]) << k;
    }
}

}  // namespace
}  // namespace savewood
