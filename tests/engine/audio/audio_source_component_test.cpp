/*
 * Drives AudioSourceComponent through a World, so that clip loading, play on awake, activation and
 * the playback clock are tested as a game object meets them. The fixture installs the audio
 * service into a fresh world for each test, and make() builds an object from a JSON template and
 * hands back its component. Time moves when world.step() is called, so playback lengths are
 * counted in frames of 1/60 s. The service is reached through audioService() and is shared by the
 * tests.
 */
#include "engine/audio/audio_source_component.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio_fixture.h"
#include "engine/audio/audio_service.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceComponentTest : public ::testing::Test {
  protected:
    // The component type has to be registered before make() can instantiate a template that names
    // it.
    static void SetUpTestSuite() { registerAudioComponents(); }
    // Other suites in this program open the one device for themselves.
    static void TearDownTestSuite() { audioService().system().close(); }

    AudioSourceComponentTest() {
        AudioSettings settings;
        settings.driver = "dummy";
        installAudio(world, settings);
    }
    // Takes the JSON by value because it adds the type field. make({}) passes a null value, which
    // the first assignment turns into an object. The result is null when the object or its
    // component could not be created.
    AudioSourceComponent* make(nlohmann::json component) {
        component["type"] = "AudioSource";
        GameObject* object =
            world.instantiate(nlohmann::json{{"name", "Sound"}, {"components", {component}}});
        return object ? object->getComponent<AudioSourceComponent>() : nullptr;
    }
    // Frames until the source stops, at most maxFrames.
    int framesUntilStopped(AudioSourceComponent& sound, World& clock, int maxFrames = 600) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            clock.step(kFrame);
            if (!sound.isPlaying()) return frame;
        }
        // Zero means still playing after maxFrames. Real results start at 1, so a source that
        // never stops fails the comparison instead of hanging the test.
        return 0;
    }

    World world{TEST_SOURCE_DIR "/resources"};
};

TEST_F(AudioSourceComponentTest, PlaysOnTheWorldClockAndStopsAfterTheClip) {
    auto* sound = make({});
    sound->setClip(test::silentClip(0.5f));
    sound->play();
    // 15 frames are 0.25 s, half of the clip, so another 15 must reach the end.
    for (int i = 0; i < 15; ++i) world.step(kFrame);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_NEAR(sound->time(), 0.25f, 1e-3);
    EXPECT_EQ(framesUntilStopped(*sound, world), 15);
}

TEST_F(AudioSourceComponentTest, TemplateFieldsLoadTheClipAndPlayOnAwake) {
    auto* music = make({{"clip", "common/audio/bg"},
                        {"loop", true},
                        {"volume", 0.5},
                        {"kind", "music"},
                        {"playOnAwake", true}});
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_GT(music->clipLength(), 0.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->kind(), SoundKind::Music);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    // Runs about half a second past one lap, where a clip that did not loop would have stopped.
    int frames = static_cast<int>(music->clipLength() * 60) + 30;
    for (int i = 0; i < frames; ++i) world.step(kFrame);
    EXPECT_TRUE(music->isPlaying()) << "a looping clip wraps";
}

TEST_F(AudioSourceComponentTest, SameClipPathIsLoadedOnce) {
    auto* a = make({{"clip", "common/audio/coin"}});
    // The path differs from the first in case alone, and both must give the same clip pointer.
    auto* b = make({{"clip", "Common/Audio/coin"}});
    ASSERT_NE(a->clip(), nullptr);
    EXPECT_EQ(a->clip(), b->clip());
}

TEST_F(AudioSourceComponentTest, SoundKeepsPlayingWhileTheGameIsPaused) {
    auto* sound = make({});
    sound->setClip(test::silentClip(0.5f));
    sound->play();
    world.setTimeScale(0);
    // With the time scale at 0 the 0.5 s clip still ends after 30 frames, so the sound follows
    // unscaled time.
    EXPECT_EQ(framesUntilStopped(*sound, world), 30);
}

TEST_F(AudioSourceComponentTest, DisablingOrDestroyingStopsTheSound) {
    auto* sound = make({{"clip", "common/audio/bg"}, {"loop", true}, {"playOnAwake", true}});
    sound->gameObject().setActive(false);
    EXPECT_FALSE(sound->isPlaying());
    sound->gameObject().setActive(true);
    EXPECT_TRUE(sound->isPlaying()) << "playOnAwake starts it again on enable";
    // A looping sound does not end by itself, so a voice count of zero has to come from the
    // destruction.
    world.destroy(&sound->gameObject());
    world.step(kFrame);
    EXPECT_EQ(audioService().system().voicesInUse(), 0);
}

TEST_F(AudioSourceComponentTest, UnknownClipLogsAndStaysSilent) {
    test::LogCapture log;
    auto* sound = make({{"clip", "common/audio/no_such_sound"}, {"playOnAwake", true}});
    EXPECT_TRUE(log.contains("no_such_sound"));
    EXPECT_EQ(sound->clip(), nullptr);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FLOAT_EQ(sound->clipLength(), 0.0f);
}

TEST_F(AudioSourceComponentTest, InstallingAgainNeverStepsTheClockTwice) {
    // The constructor has already installed audio into this world, so this is a repeat. Were the
    // clock hooked up twice, each frame would count double and the 0.5 s clip would end after 15
    // frames instead of 30.
    installAudio(world);
    World other;
    installAudio(other);
    installAudio(world);  // back to the first world
    auto* sound = make({});
    sound->setClip(test::silentClip(0.5f));
    sound->play();
    other.step(kFrame);
    EXPECT_FLOAT_EQ(sound->time(), 0.0f) << "the world left behind no longer drives the clock";
    EXPECT_EQ(framesUntilStopped(*sound, world), 30);
}

TEST_F(AudioSourceComponentTest, HapticsComeWithTheService) {
    // The service may still hold pulses from earlier use, so the list is emptied before counting.
    audioService().haptics().clearRecent();
    audioService().haptics().pulse(HapticStrength::Heavy);
    ASSERT_EQ(audioService().haptics().recent().size(), 1u);
    EXPECT_EQ(audioService().haptics().recent().back().strength, HapticStrength::Heavy);
}

}  // namespace
}  // namespace eng
