/*
 * Drives a seeded tray through its whole life: filling the select slots, parking a piece in the
 * hold slot, playing from either place, then game over and restart. The tests watch SelectColorNum
 * beside the slots themselves, because a refill happens when the last select piece leaves, whether
 * it was played or held.
 */
#include "colourblock/rules/tray.h"

#include <gtest/gtest.h>

namespace colourblock {
namespace {

// Counts the filled slots directly, so it shows up a SelectColorNum that has drifted from them.
// The hold slot is not included.
int pieces(const Tray& tray) {
    int n = 0;
    for (const auto& slot : tray.select) n += slot ? 1 : 0;
    return n;
}

TEST(ColourBlockTray, HoldSlotTakesOneSelectPieceAndCountsItAsUsed) {
    eng::Random random(3);
    Tray tray;
    tray.CreateSelectBorder(0, random);
    ASSERT_EQ(tray.SelectColorNum, 3);
    // A copy, because the move below takes the piece out of slot 0.
    const Piece first = *tray.piece(0);
    EXPECT_TRUE(tray.moveToHold(0, 0, random));
    EXPECT_EQ(tray.SelectColorNum, 2);
    EXPECT_EQ(tray.hold->selectArray.size(), first.selectArray.size());
    EXPECT_FALSE(tray.canHold(1)) << "an occupied hold slot takes no second piece";
    EXPECT_FALSE(tray.moveToHold(1, 0, random));
    EXPECT_FALSE(tray.canHold(kHoldSlot)) << "the held piece is not swapped with itself";
    // Placing the held piece leaves the count alone and empties the slot.
    EXPECT_TRUE(tray.take(kHoldSlot, 0, random));
    EXPECT_EQ(tray.SelectColorNum, 2);
    EXPECT_FALSE(tray.hold);
    EXPECT_TRUE(tray.canHold(1));
}

TEST(ColourBlockTray, LastSelectPieceIntoTheHoldRefillsAtOnce) {
    eng::Random random(4);
    Tray tray;
    tray.CreateSelectBorder(0, random);
    EXPECT_TRUE(tray.take(0, 0, random));
    EXPECT_TRUE(tray.take(2, 0, random));
    EXPECT_EQ(pieces(tray), 1);
    EXPECT_TRUE(tray.piece(1)) << "a slot keeps its place when the others are used";
    // The two takes brought the count from 3 to 1; this move uses the last piece, so three new
    // ones arrive beside the held one.
    EXPECT_TRUE(tray.moveToHold(1, 0, random));
    EXPECT_EQ(tray.SelectColorNum, 3);
    EXPECT_EQ(pieces(tray), 3);
    EXPECT_TRUE(tray.hold) << "four pieces are available";
}

TEST(ColourBlockTray, GameOverStopsRefillsUntilRestart) {
    eng::Random random(5);
    Tray tray;
    tray.CreateSelectBorder(0, random);
    tray.moveToHold(0, 0, random);
    tray.clearForGameOver();
    EXPECT_EQ(pieces(tray), 0);
    EXPECT_FALSE(tray.hold);
    EXPECT_EQ(tray.SelectColorNum, 0);
    EXPECT_FALSE(tray.take(1, 0, random));
    tray.restart(0, random);
    EXPECT_EQ(pieces(tray), 3);
    EXPECT_EQ(tray.SelectColorNum, 3);
    EXPECT_TRUE(tray.isCreateSelect);
}

}  // namespace
}  // namespace colourblock
