#include "blockmodes/classic/rules/classic_props.h"

#include <gtest/gtest.h>

#include "tests/hub/rules/block_test_support.h"

using block_test::board;

namespace {

struct ChargeCase {
    const char* name;
    int props;
    int coins;
    bool useProp;
    int coinsPaid;
    bool switchOff;
};

class ClassicRotationCharge : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(ClassicRotationCharge, PropFirstThenCoinsAndOffWhenNothingIsLeft) {
    const ChargeCase& c = GetParam();
    const classic::RotationCharge charge = classic::chargeRotation(c.props, c.coins);
    EXPECT_EQ(charge.useProp, c.useProp);
    EXPECT_EQ(charge.coinsPaid, c.coinsPaid);
    EXPECT_EQ(charge.switchOff, c.switchOff);
}

INSTANTIATE_TEST_SUITE_P(
    Charges, ClassicRotationCharge,
    ::testing::Values(ChargeCase{"LastPropAndFewCoinsSwitchesOff", 1, 100, true, 0, true},
                      ChargeCase{"LastPropAndEnoughCoinsStaysOn", 1, 200, true, 0, false},
                      ChargeCase{"CoinsLeavingTooFewSwitchOff", 0, 200, false, 150, true},
                      ChargeCase{"CoinsLeavingEnoughStayOn", 0, 300, false, 150, false},
                      ChargeCase{"PropsLeftStayOn", 3, 0, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassicRotateMode, TurningOnNeedsAPropTheCoinsOrTheTutorial) {
    EXPECT_TRUE(classic::mayTurnRotateOn(1, 0, false));
    EXPECT_TRUE(classic::mayTurnRotateOn(0, 150, false));
    EXPECT_FALSE(classic::mayTurnRotateOn(0, 149, false));
    EXPECT_TRUE(classic::mayTurnRotateOn(0, 0, true));
}

TEST(ClassicMagnet, CoolsDownForEightSecondsAndWorksFromTheNinth) {
    EXPECT_FALSE(classic::magnetCooledDown(1000, 992));
    EXPECT_TRUE(classic::magnetCooledDown(1000, 991));
    EXPECT_TRUE(classic::magnetCooledDown(1700000000, 0));
}

TEST(ClassicMagnet, BlocksRestingOnTheFloorOrOnEachOtherDoNotFall) {
    const BlockStage stage = board({"...", ".#.", "##*"});
    const classic::GravityPass pass = classic::gravityPass(stage);
    EXPECT_FALSE(pass.anyFell());
    EXPECT_EQ(pass.after, stage);
}

TEST(ClassicMagnet, EveryBlockFallsByTheGapsBelowIt) {
    const BlockStage stage = board({"#.B", "..*", "#..", "..."});
    const classic::GravityPass pass = classic::gravityPass(stage);
    EXPECT_EQ(pass.after, board({"...", "...", "#.B", "#.*"}));
    // Bottom row first: the star at [1, 2] before the bomb above it.
    ASSERT_EQ(pass.moves.size(), 4u);
    EXPECT_EQ(pass.moves[0].from, (BlockCell{2, 0}));
    EXPECT_EQ(pass.moves[0].rows, 1);
    EXPECT_EQ(pass.moves[1].from, (BlockCell{1, 2}));
    EXPECT_EQ(pass.moves[1].rows, 2);
    EXPECT_EQ(pass.moves[3].from, (BlockCell{0, 2}));
    EXPECT_EQ(pass.moves[3].rows, 2);
}

TEST(ClassicPliers, TakeTheBombWithTheFewestSteps) {
    const std::vector<classic::BombState> bombs{{7, true, true}, {3, true, true}, {5, true, true}};
    EXPECT_EQ(classic::choosePliersBomb(bombs), 1u);
}

TEST(ClassicPliers, SkipBombsBeingRemovedOrHidden) {
    const std::vector<classic::BombState> bombs{
        {7, true, true}, {2, false, true}, {3, true, false}, {6, true, true}};
    EXPECT_EQ(classic::choosePliersBomb(bombs), 3u);
    EXPECT_FALSE(classic::choosePliersBomb({{2, false, true}}));
    EXPECT_FALSE(classic::choosePliersBomb({}));
}

TEST(ClassicPliers, AmongEqualStepsTheLastOnTheBoardGoes) {
    const std::vector<classic::BombState> bombs{{4, true, true}, {4, true, true}, {9, true, true}};
    EXPECT_EQ(classic::choosePliersBomb(bombs), 1u);
}

}  // namespace
