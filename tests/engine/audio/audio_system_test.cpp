/*
 * Tests AudioSystem itself: opening and closing the device, running on without one, the voice
 * count and the master volumes. The device can be held by one system at a time, so a second one
 * falls back to silence. Sources appear where the clock has to carry on without a device or across
 * its opening.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio_fixture.h"
#include "engine/audio/audio_source.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

AudioSettings withDriver(const char* driver) {
    AudioSettings settings;
    settings.driver = driver;
    return settings;
}

TEST(AudioSystem, OpensTheDummyDeviceAndClosesIt) {
    AudioSystem audio;
    EXPECT_TRUE(audio.open(withDriver("dummy")));
    EXPECT_TRUE(audio.isDeviceOpen());
    audio.close();
    EXPECT_FALSE(audio.isDeviceOpen());
    EXPECT_TRUE(audio.open(withDriver("dummy")));  // the device can be had again
}

TEST(AudioSystem, UnopenableDeviceWarnsOnceAndEveryCallStillWorks) {
    test::LogCapture log;
    AudioSystem audio;
    EXPECT_FALSE(audio.open(withDriver("no-such-driver")));
    // The second failed attempt must return false again but add no second warning.
    EXPECT_FALSE(audio.open(withDriver("no-such-driver")));
    EXPECT_FALSE(audio.isDeviceOpen());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("silent"));

    AudioSource source(audio);
    source.setClip(test::silentClip(0.3f));
    source.setVolume(0.5f);
    source.play();
    audio.setMasterVolume(SoundKind::Effect, 0.2f);
    // The clip lasts 0.3 s: 0.2 s leaves it playing, and 0.2 s more after the pause ends it.
    // Volume, pause and clock calls must log nothing further either.
    audio.update(0.2f);
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    source.unpause();
    audio.update(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(AudioSystem, SecondSystemRunsSilentWhileTheFirstHoldsTheDevice) {
    test::LogCapture log;
    AudioSystem first;
    ASSERT_TRUE(first.open(withDriver("dummy")));
    AudioSystem second;
    // The refusal must leave the first system's device open, and the log must name the reason.
    EXPECT_FALSE(second.open(withDriver("dummy")));
    EXPECT_TRUE(first.isDeviceOpen());
    EXPECT_TRUE(log.contains("another audio system"));
}

TEST(AudioSystem, SourcesPlayingBeforeTheDeviceOpensCarryOnAfterwards) {
    AudioSystem audio;
    AudioSource source(audio);
    source.setClip(test::silentClip(1.0f));
    source.play();
    audio.update(0.4f);
    // The source started before there was a device. Opening one must neither restart it nor lose
    // its voice or its 0.4 s.
    ASSERT_TRUE(audio.open(withDriver("dummy")));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-5f);
    EXPECT_EQ(audio.voicesInUse(), 1);
}

TEST(AudioSystem, VoiceCountComesFromTheSettingsAndIsAtLeastOne) {
    AudioSystem audio;
    AudioSettings settings = withDriver("dummy");
    settings.voices = 0;
    audio.open(settings);
    EXPECT_EQ(audio.voiceCount(), 1);
    settings.voices = 48;
    // Opens again with no close() in between; the new settings replace the old voice count.
    audio.open(settings);
    EXPECT_EQ(audio.voiceCount(), 48);
}

// A requested master volume and the value that masterVolume() should report afterwards.
struct VolumeCase {
    float requested;
    float kept;
};

class MasterVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MasterVolume, IsClampedToTheUnitRangePerKind) {
    AudioSystem audio;
    // Music is set first, so a change to the effect volume that spilled over would show.
    audio.setMasterVolume(SoundKind::Music, 0.6f);
    audio.setMasterVolume(SoundKind::Effect, GetParam().requested);
    EXPECT_FLOAT_EQ(audio.masterVolume(SoundKind::Effect), GetParam().kept);
    EXPECT_FLOAT_EQ(audio.masterVolume(SoundKind::Music), 0.6f);
}

// Values outside 0 to 1 go to the nearer bound. NaN has no nearer bound and becomes full volume,
// 1.0.
INSTANTIATE_TEST_SUITE_P(Values, MasterVolume,
                         ::testing::Values(VolumeCase{0.3f, 0.3f}, VolumeCase{1.5f, 1.0f},
                                           VolumeCase{-1.0f, 0.0f},
                                           VolumeCase{std::numeric_limits<float>::quiet_NaN(), 1.0f}));

}  // namespace
}  // namespace eng
