/*
 * Checks Haptics through its list of recent pulses, which fills whether or not the machine can
 * rumble. The tests cover how a requested duration is resolved, how defaults and magnitudes grow
 * with strength, how the list is bounded, and what the enabled and recording switches do.
 */
#include "engine/audio/haptics.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A pulse request and the duration that should be recorded for it.
struct PulseCase {
    HapticStrength strength;
    int requestedMs;
    int recordedMs;
};

class HapticsPulse : public ::testing::TestWithParam<PulseCase> {};

TEST_P(HapticsPulse, IsRecordedWithItsStrengthAndDuration) {
    Haptics haptics;
    haptics.openDevice();  // whether or not this machine can rumble, the sink records
    haptics.pulse(GetParam().strength, GetParam().requestedMs);
    ASSERT_EQ(haptics.recent().size(), 1u);
    EXPECT_EQ(haptics.recent().back().strength, GetParam().strength);
    EXPECT_EQ(haptics.recent().back().durationMs, GetParam().recordedMs);
}

// A duration of zero or below selects the default for the strength, 100 is kept as it is, and
// 99999 is cut to kMaxDurationMs.
INSTANTIATE_TEST_SUITE_P(
    Strengths, HapticsPulse,
    ::testing::Values(PulseCase{HapticStrength::Light, 0, defaultHapticDurationMs(HapticStrength::Light)},
                      PulseCase{HapticStrength::Medium, -5, defaultHapticDurationMs(HapticStrength::Medium)},
                      PulseCase{HapticStrength::Heavy, 0, defaultHapticDurationMs(HapticStrength::Heavy)},
                      PulseCase{HapticStrength::Heavy, 100, 100},
                      PulseCase{HapticStrength::Light, 99999, Haptics::kMaxDurationMs}));

TEST(Haptics, DefaultsGrowWithStrength) {
    EXPECT_LT(defaultHapticDurationMs(HapticStrength::Light),
              defaultHapticDurationMs(HapticStrength::Medium));
    EXPECT_LT(defaultHapticDurationMs(HapticStrength::Medium),
              defaultHapticDurationMs(HapticStrength::Heavy));
    EXPECT_LT(hapticMagnitude(HapticStrength::Light), hapticMagnitude(HapticStrength::Medium));
    EXPECT_LT(hapticMagnitude(HapticStrength::Medium), hapticMagnitude(HapticStrength::Heavy));
    // The strongest pulse must stay within a full-scale magnitude of 1.
    EXPECT_LE(hapticMagnitude(HapticStrength::Heavy), 1.0f);
}

TEST(Haptics, KeepsOnlyTheLastPulsesOldestFirst) {
    Haptics haptics(3);
    // With room for three, pulses 1 and 2 are pushed out and 3, 4, 5 remain, oldest at index 0.
    for (int ms = 1; ms <= 5; ++ms) haptics.pulse(HapticStrength::Medium, ms);
    ASSERT_EQ(haptics.recent().size(), 3u);
    EXPECT_EQ(haptics.recent()[0].durationMs, 3);
    EXPECT_EQ(haptics.recent()[2].durationMs, 5);
    haptics.clearRecent();
    EXPECT_TRUE(haptics.recent().empty());
}

TEST(Haptics, DisabledDropsPulsesAndRecordingOffOnlyStopsTheSink) {
    Haptics haptics;
    haptics.setEnabled(false);
    haptics.pulse(HapticStrength::Heavy);
    EXPECT_TRUE(haptics.recent().empty());

    haptics.setEnabled(true);
    // Pulses are enabled again here, so the empty list that follows comes from the recording
    // switch alone.
    haptics.setRecording(false);
    haptics.pulse(HapticStrength::Heavy);
    EXPECT_TRUE(haptics.recent().empty());

    haptics.setRecording(true);
    haptics.pulse(HapticStrength::Light);
    // A single Light entry shows that the two Heavy pulses were dropped for good and not held back
    // until recording resumed.
    ASSERT_EQ(haptics.recent().size(), 1u);
    EXPECT_EQ(haptics.recent()[0].strength, HapticStrength::Light);
}

}  // namespace
}  // namespace eng
