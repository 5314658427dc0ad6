/*
 * Checks the rules of the classic props: how a rotation or a use of the pliers is paid, when
 * rotate mode may be on, the magnet's cooldown and gravity, and which bomb the pliers take. The
 * charging functions get a wallet handed in, so the tests pass that of a Purse and read its
 * balance afterwards. Both use an owned prop before coins, and a refusal takes nothing. Gravity
 * and bomb choice work on plain values: gravityPass returns the stage after the fall together with
 * the list of moves.
 */
#include "blockmodes/classic/rules/classic_props.h"

#include <gtest/gtest.h>

#include "tests/hub/rules/block_test_support.h"
#include "tests/support/log_capture.h"
#include "tests/support/purse.h"

using block_test::board;

namespace {

struct ChargeCase {
    const char* name;
    int props;
    int coins;
    int price;
    bool useProp;
    int coinsPaid;
    bool refused;
    int coinsAfter;
    // Whether rotate mode may stay on with the props and coins left after the charge.
    bool staysOn;
};

class ClassicRotationCharge : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(ClassicRotationCharge, PropFirstThenCoinsElseRefusedAndOffWhenNothingIsLeft) {
    const ChargeCase& c = GetParam();
    eng::test::LogCapture log;
    kit::test::Purse purse{c.coins};
    const classic::RotationCharge charge = classic::chargeRotation(c.props, purse.wallet(), c.price);
    EXPECT_EQ(charge.useProp, c.useProp);
    EXPECT_EQ(charge.coinsPaid, c.coinsPaid);
    EXPECT_EQ(charge.refused, c.refused);
    EXPECT_EQ(purse.balance, c.coinsAfter) << "taken now, and never below 0";
    EXPECT_EQ(purse.taken, c.coinsPaid);
    // Coins are taken during the charge, but the use of a prop is only reported, so the test
    // subtracts it here.
    const int propsLeft = c.useProp ? c.props - 1 : c.props;
    EXPECT_EQ(classic::mayTurnRotateOn(propsLeft, purse.balance, false, c.price), c.staysOn);
}

// At a price of 150, 200 coins leave 50, too few for another turn, so the mode goes off; 300 leave
// 150 and it stays on. A negative price is refused, so it can't add coins to the balance.
INSTANTIATE_TEST_SUITE_P(
    Charges, ClassicRotationCharge,
    ::testing::Values(ChargeCase{"LastPropAndFewCoinsSwitchesOff", 1, 100, 150, true, 0, false, 100, false},
                      ChargeCase{"LastPropAndEnoughCoinsStaysOn", 1, 200, 150, true, 0, false, 200, true},
                      ChargeCase{"CoinsLeavingTooFewSwitchOff", 0, 200, 150, false, 150, false, 50, false},
                      ChargeCase{"CoinsLeavingEnoughStayOn", 0, 300, 150, false, 150, false, 150, true},
                      ChargeCase{"ExactlyThePrice", 0, 150, 150, false, 150, false, 0, false},
                      ChargeCase{"OneCoinShortIsRefused", 0, 149, 150, false, 0, true, 149, false},
                      ChargeCase{"NoCoinsIsRefused", 0, 0, 150, false, 0, true, 0, false},
                      ChargeCase{"AFreeTurn", 0, 0, 0, false, 0, false, 0, true},
                      ChargeCase{"ADamagedNegativePriceIsRefused", 0, 500, -150, false, 0, true, 500, true},
                      ChargeCase{"PropsLeftStayOn", 3, 0, 150, true, 0, false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassicPliers, PaidFreeInTheTutorialThenByAnOwnedPairThenByCoins) {
    struct Case {
        const char* what;
        int owned;
        bool tutorial;
        int coins, price;
        kit::UsePaid paid;
        int coinsAfter;
    };
    // An owned pair spares the 500 coins. A price of 0 still counts as paid by Coins; Free is the
    // tutorial's result.
    for (const Case& c : {
             Case{"the tutorial", 0, true, 0, classic::kPliersPrice, kit::UsePaid::Free, 0},
             Case{"an owned pair", 2, false, 500, classic::kPliersPrice, kit::UsePaid::Owned, 500},
             Case{"exactly the price", 0, false, 150, classic::kPliersPrice, kit::UsePaid::Coins, 0},
             Case{"one coin short", 0, false, 149, classic::kPliersPrice, kit::UsePaid::Refused, 149},
             Case{"free", 0, false, 0, 0, kit::UsePaid::Coins, 0},
             Case{"a damaged negative price", 0, false, 20, -150, kit::UsePaid::Refused, 20},
         }) {
        kit::test::Purse purse{c.coins};
        EXPECT_EQ(classic::chargePliers(c.owned, c.tutorial, purse.wallet(), c.price), c.paid) << c.what;
        EXPECT_EQ(purse.balance, c.coinsAfter) << c.what;
    }
}

TEST(ClassicRotateMode, TurningOnNeedsAPropTheCoinsOrTheTutorial) {
    EXPECT_TRUE(classic::mayTurnRotateOn(1, 0, false));
    // Called without a price, the check behaves as for 150: 150 coins are enough, 149 are not.
    EXPECT_TRUE(classic::mayTurnRotateOn(0, 150, false));
    EXPECT_FALSE(classic::mayTurnRotateOn(0, 149, false));
    EXPECT_TRUE(classic::mayTurnRotateOn(0, 0, true));
}

TEST(ClassicMagnet, CoolsDownForEightSecondsAndWorksFromTheNinth) {
    // The arguments are the present time and the last use: 1000 - 992 = 8 is still cooling, 1000 -
    // 991 = 9 is ready.
    EXPECT_FALSE(classic::magnetCooledDown(1000, 992));
    EXPECT_TRUE(classic::magnetCooledDown(1000, 991));
    EXPECT_TRUE(classic::magnetCooledDown(1700000000, 0));
}

TEST(ClassicMagnet, BlocksRestingOnTheFloorOrOnEachOtherDoNotFall) {
    // The block at [1, 1] rests on [2, 1], and the bottom row has nowhere to go.
    const BlockStage stage = board({"...", ".#.", "##*"});
    const classic::GravityPass pass = classic::gravityPass(stage);
    EXPECT_FALSE(pass.anyFell());
    EXPECT_EQ(pass.after, stage);
}

TEST(ClassicMagnet, EveryBlockFallsByTheGapsBelowIt) {
    // In column 0 the lower block has one gap below it and the upper one two, so they end in rows
    // 3 and 2 with their order kept.
    const BlockStage stage = board({"#.B", "..*", "#..", "..."});
    const classic::GravityPass pass = classic::gravityPass(stage);
    EXPECT_EQ(pass.after, board({"...", "...", "#.B", "#.*"}));
    // Bottom row first: the star at [1, 2] before the bomb above it.
    ASSERT_EQ(pass.moves.size(), 4u);
    EXPECT_EQ(pass.moves[0].from, (BlockCell{2, 0}));
    EXPECT_EQ(pass.moves[0].rows, 1);
    EXPECT_EQ(pass.moves[1].from, (BlockCell{1, 2}));
    EXPECT_EQ(pass.moves[1].rows, 2);
    // Within a row the moves run from left to right: [0, 0] comes third and the bomb at [0, 2]
    // last.
    EXPECT_EQ(pass.moves[3].from, (BlockCell{0, 2}));
    EXPECT_EQ(pass.moves[3].rows, 2);
}

TEST(ClassicPliers, TakeTheBombWithTheFewestSteps) {
    const std::vector<classic::BombState> bombs{{7, true, true}, {3, true, true}, {5, true, true}};
    // The result is an index into the list, not a number of steps.
    EXPECT_EQ(classic::choosePliersBomb(bombs), 1u);
}

TEST(ClassicPliers, SkipBombsBeingRemovedOrHidden) {
    const std::vector<classic::BombState> bombs{
        {7, true, true}, {2, false, true}, {3, true, false}, {6, true, true}};
    // Indexes 1 and 2 have fewer steps but are passed over, so 6 steps at index 3 win against 7.
    EXPECT_EQ(classic::choosePliersBomb(bombs), 3u);
    // With no bomb to choose the result is empty, so it must be tested before use.
    EXPECT_FALSE(classic::choosePliersBomb({{2, false, true}}));
    EXPECT_FALSE(classic::choosePliersBomb({}));
}

TEST(ClassicPliers, AmongEqualStepsTheLastOnTheBoardGoes) {
    const std::vector<classic::BombState> bombs{{4, true, true}, {4, true, true}, {9, true, true}};
    // Indexes 0 and 1 tie at 4 steps and the later one wins, as when two bombs detonate together
    // in stepBombs.
    EXPECT_EQ(classic::choosePliersBomb(bombs), 1u);
}

}  // namespace
