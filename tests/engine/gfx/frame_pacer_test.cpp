#include "engine/gfx/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

// Feeds the pacer frames that take `work` each (the time from one slot to the next frame being ready) and
// returns when each was shown.
std::vector<Clock::time_point> showFrames(FramePacer& pacer, const std::vector<microseconds>& work) {
    std::vector<Clock::time_point> shown;
    Clock::time_point now{};
    for (microseconds w : work) {
        now += w;
        Clock::time_point slot = pacer.slotFor(now);
        EXPECT_GE(slot, now) << "a frame is never shown before it is ready";
        shown.push_back(slot);
        now = slot;
    }
    return shown;
}

TEST(FramePacer, UnknownRatesPaceAtSixtyHertz) {
    for (double rate : {0.0, -1.0}) {
        FramePacer pacer(rate);
        EXPECT_DOUBLE_EQ(pacer.refreshRate(), 60);
    }
    EXPECT_DOUBLE_EQ(FramePacer(144).refreshRate(), 144);
}

TEST(FramePacer, QuickFramesLandOnAFixedGridThatDoesNotDrift) {
    FramePacer pacer(60);
    // Frames of uneven, short work: each waits for its slot, so the n-th present is n periods after the
    // first, however the work varied.
    std::vector<microseconds> work;
    for (int i = 0; i < 600; ++i) work.push_back(microseconds(200 + (i * 7919) % 9000));
    auto shown = showFrames(pacer, work);
    for (size_t i = 1; i < shown.size(); ++i)
        ASSERT_EQ(shown[i] - shown[0], static_cast<long>(i) * pacer.period()) << "frame " << i;
    // Ten seconds of frames at 60 Hz: never more presents than the refresh rate.
    EXPECT_GE(shown.back() - shown.front(), 599 * pacer.period());
}

TEST(FramePacer, ASlightlyLateFrameKeepsTheGridAndALongStallStartsItAgain) {
    FramePacer pacer(50);  // 20 ms slots
    const auto period = pacer.period();
    auto shown = showFrames(pacer, {microseconds(1000), microseconds(25000), microseconds(1000),
                                    microseconds(90000), microseconds(1000)});
    // The second frame was 5 ms late: shown at once, and the third goes back on the first one's grid.
    EXPECT_EQ(shown[1] - shown[0], microseconds(25000));
    EXPECT_EQ(shown[2] - shown[0], 2 * period);
    // After a 90 ms stall the grid restarts at the late frame rather than rushing through missed slots.
    EXPECT_EQ(shown[3] - shown[2], microseconds(90000));
    EXPECT_EQ(shown[4] - shown[3], period);
}

}  // namespace
}  // namespace eng
