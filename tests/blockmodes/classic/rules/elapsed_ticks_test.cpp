/*
 * Checks that the time mode clock and the revive countdown follow elapsed seconds and not the
 * number of frames. Both are advanced with frame durations at several rates and must end at the
 * same moment. The rest walks their states: the clock needs a start and reports its time-out once,
 * and the offer freezes during a video, accepts one coin payment and ignores input after it.
 */
#include "blockmodes/classic/rules/elapsed_ticks.h"

#include <gtest/gtest.h>

#include "blockmodes/classic/rules/revive_offer.h"
#include "tests/support/log_capture.h"
#include "tests/support/purse.h"

namespace {

// Frames of 1/fps seconds until the clock runs out; the elapsed seconds.
float secondsUntilTimeOut(float fps) {
    classic::TimeModeClock clock;
    clock.start();
    float elapsed = 0;
    // The frame limit keeps a clock that never runs out from hanging the test; the -1 returned
    // then is far outside the tolerance around 60.
    for (int frame = 0; frame < 100000; ++frame) {
        elapsed += 1.0f / fps;
        if (clock.advance(1.0f / fps, false)) return elapsed;
    }
    return -1;
}

class ClassicClockRate : public ::testing::TestWithParam<float> {};

TEST_P(ClassicClockRate, TheMinuteLastsAMinuteAtAnyFrameRate) {
    EXPECT_NEAR(secondsUntilTimeOut(GetParam()), 60.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ClassicClockRate, ::testing::Values(20.0f, 30.0f, 60.0f, 144.0f));

TEST(ClassicTimeClock, StandsStillBeforeTheFirstPlacementAndWhilePaused) {
    classic::TimeModeClock clock;
    clock.advance(10, false);
    EXPECT_FLOAT_EQ(clock.secondsLeft(), 60);
    clock.start();
    clock.advance(10, true);
    EXPECT_FLOAT_EQ(clock.secondsLeft(), 60);
    clock.advance(1, false);
    EXPECT_NEAR(clock.secondsLeft(), 59, 0.02f);
}

// 58 + 3 * 5 = 73 is cut to 60. With 0.01 s left a half-second step overshoots the end: that call
// returns true, the clock stops on its timed-out value, and the next call returns false, so one
// time-out is reported once.
TEST(ClassicTimeClock, LinesAddFiveSecondsUpToTheMinuteAndTimeOutStops) {
    classic::TimeModeClock clock;
    clock.restore(58);
    clock.addLines(3);
    EXPECT_FLOAT_EQ(clock.secondsLeft(), 60);
    clock.restore(0.01f);
    clock.start();
    EXPECT_TRUE(clock.advance(0.5f, false));
    EXPECT_FALSE(clock.running());
    EXPECT_FLOAT_EQ(clock.secondsLeft(), classic::TimeModeClock::kTimedOutValue);
    EXPECT_FALSE(clock.advance(0.5f, false));
}

TEST(ClassicReviveOffer, CountsDownFiveSecondsAtAnyFrameRate) {
    for (float fps : {15.0f, 60.0f, 120.0f}) {
        classic::ReviveOffer offer;
        EXPECT_EQ(offer.shownSeconds(), 5);
        int frames = 0;
        while (!offer.advance(1.0f / fps) && frames < 10000) ++frames;
        // The call that ends the loop is not counted in frames, hence the + 1. At 60 fps five
        // seconds are about 300 calls. The tolerance allows one frame plus 0.02 s, since the end
        // can only be noticed on a frame.
        EXPECT_NEAR((frames + 1) / fps, 5.0f, 1.0f / fps + 0.02f) << fps;
        EXPECT_EQ(offer.shownSeconds(), 0);
        EXPECT_TRUE(offer.leaving());
    }
}

// 5 - 3.8 leaves about 1.2 s, and that value must survive the four seconds of video, which alone
// would have ended the offer. After the failure the countdown goes on from there, not from five.
TEST(ClassicReviveOffer, AFailedVideoResumesTheCountdownWhereItStood) {
    classic::ReviveOffer offer;
    offer.advance(3.8f);
    const float left = offer.secondsLeft();
    EXPECT_NEAR(left, 1.2f, 0.02f);
    ASSERT_TRUE(offer.requestVideo(false));
    offer.advance(4);  // the video runs: no time passes for the offer
    EXPECT_FLOAT_EQ(offer.secondsLeft(), left);
    EXPECT_FALSE(offer.cancel());  // a decline during the video does nothing
    kit::test::Purse purse{1000};
    EXPECT_EQ(offer.coinRevive(purse.wallet()), classic::ReviveOffer::CoinAnswer::Ignored);
    EXPECT_EQ(purse.balance, 1000) << "nothing is taken while the video runs";
    offer.videoFailed();
    EXPECT_FALSE(offer.requestVideo(true));  // the masked button cannot be tried again
    offer.advance(0.5f);
    EXPECT_NEAR(offer.secondsLeft(), left - 0.5f, 0.02f);
}

TEST(ClassicReviveOffer, TheCoinReviveIsTakenWholeOrNotAtAll) {
    using Answer = classic::ReviveOffer::CoinAnswer;
    struct Case {
        const char* what;
        int balance, price;
        Answer answer;
        int balanceAfter;
        bool logged;
    };
    // The price is 200 coins, so 200 pays down to 0 and 199 is refused untouched. A price of 0 is
    // valid even with an empty purse. A negative price must be refused and logged, because
    // subtracting -200 from 50 would hand out coins.
    for (const Case& c : {
             Case{"exactly the price", 200, classic::kReviveCoins, Answer::Paid, 0, false},
             Case{"more than the price", 1000, classic::kReviveCoins, Answer::Paid, 800, false},
             Case{"one coin short", 199, classic::kReviveCoins, Answer::TooFewCoins, 199, false},
             Case{"a free revive", 0, 0, Answer::Paid, 0, false},
             Case{"a damaged negative price", 50, -200, Answer::TooFewCoins, 50, true},
         }) {
        // The log, purse and offer are new for each case, so a payment or log line from one row
        // cannot satisfy the next.
        eng::test::LogCapture log;
        kit::test::Purse purse{c.balance};
        classic::ReviveOffer offer;
        EXPECT_EQ(offer.coinRevive(purse.wallet(), c.price), c.answer) << c.what;
        EXPECT_EQ(purse.balance, c.balanceAfter) << c.what;
        EXPECT_EQ(!log.lines.empty(), c.logged) << c.what;
        // A refused revive leaves the offer running: the video or a later press may still revive.
        EXPECT_EQ(offer.leaving(), c.answer == Answer::Paid) << c.what;
        // Once paid, the offer is closed to every route: no video, no second charge, and no expiry
        // reported even after ten more seconds.
        if (c.answer == Answer::Paid) {
            EXPECT_FALSE(offer.requestVideo(false)) << c.what;
            EXPECT_EQ(offer.coinRevive(purse.wallet(), c.price), Answer::Ignored) << c.what << ": paid once";
            EXPECT_EQ(purse.balance, c.balanceAfter) << c.what;
            EXPECT_FALSE(offer.advance(10)) << c.what;
        }
    }
}

struct ShownCase {
    float elapsed;
    int shown;
};

class ClassicReviveShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ClassicReviveShown, ShowsTheNearestWholeSecond) {
    classic::ReviveOffer offer;
    offer.advance(GetParam().elapsed);
    EXPECT_EQ(offer.shownSeconds(), GetParam().shown);
}

// 0.5 s gone leaves 4.5 (shows 4), 1.48 s leaves 3.52 (4), 4.6 s leaves 0.4 (0).
INSTANTIATE_TEST_SUITE_P(Times, ClassicReviveShown,
                         ::testing::Values(ShownCase{0.52f, 4}, ShownCase{1.48f, 4}, ShownCase{4.6f, 0},
                                           ShownCase{1.0f, 4}));

}  // namespace
