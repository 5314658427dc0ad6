#include "blockmodes/classic/rules/classic_bombs.h"

#include <gtest/gtest.h>

namespace {

// Plays a list of placements ('c' clears a line, '.' does not) and lists after which ones a bomb comes.
std::vector<int> bombsAfter(std::string_view placements) {
    classic::BombSchedule schedule;
    std::vector<int> due;
    for (size_t k = 0; k < placements.size(); ++k) {
        if (placements[k] == 'c') schedule.cleared();
        schedule.placed();
        if (schedule.bombDue()) due.push_back(static_cast<int>(k) + 1);
    }
    return due;
}

TEST(ClassicBombSchedule, EveryFifthPlacementThatClearsNothingAddsABomb) {
    EXPECT_EQ(bombsAfter("..........."), (std::vector<int>{5, 10}));
}

TEST(ClassicBombSchedule, ClearingPlacementsOnAMultipleOfFiveAddAnotherBomb) {
    // After the fifth plain placement every clearing one adds a bomb; the next plain one does not.
    EXPECT_EQ(bombsAfter(".....cc."), (std::vector<int>{5, 6, 7}));
}

TEST(ClassicBombSchedule, AClearingFirstPlacementAddsOne) {
    EXPECT_EQ(bombsAfter("c."), (std::vector<int>{1}));
}

TEST(ClassicBombCountDown, ABombAddedExplodesOnTheTenthPlacementAfterIt) {
    std::vector<classic::BombState> bombs{{classic::kBombSteps, true, true}};
    for (int placement = 1; placement < 10; ++placement) {
        EXPECT_FALSE(classic::stepBombs(bombs)) << placement;
        EXPECT_EQ(bombs[0].steps, 10 - placement);
    }
    EXPECT_EQ(classic::stepBombs(bombs), 0u);
}

TEST(ClassicBombCountDown, TwoBombsReachingZeroDetonateAsTheLaterOne) {
    std::vector<classic::BombState> bombs{{1, true, true}, {4, true, true}, {1, true, true}};
    EXPECT_EQ(classic::stepBombs(bombs), 2u);
    EXPECT_EQ(bombs[1].steps, 3);
}

TEST(ClassicBombCountDown, BombsBeingRemovedOrHiddenDoNotCount) {
    std::vector<classic::BombState> bombs{{1, false, true}, {1, true, false}};
    EXPECT_FALSE(classic::stepBombs(bombs));
    EXPECT_EQ(bombs[0].steps, 1);
    EXPECT_EQ(bombs[1].steps, 1);
}

TEST(ClassicBombCodes, SavedCodesCarryTheSteps) {
    EXPECT_EQ(classic::savedBombCode(7), 11);
    EXPECT_EQ(classic::bombStepsOfSavedCode(11), 7);
    EXPECT_EQ(classic::bombStepsOfSavedCode(5), 1);
    EXPECT_EQ(classic::bombStepsOfSavedCode(4), 10);  // a bare bomb gets full steps
    EXPECT_FALSE(classic::bombStepsOfSavedCode(15));
    EXPECT_FALSE(classic::bombStepsOfSavedCode(3));
}

}  // namespace
