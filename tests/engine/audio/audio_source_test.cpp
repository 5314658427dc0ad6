/*
 * Checks AudioSource playback against an AudioSystem whose clock is moved by hand with
 * audio.update(seconds). The AudioSourceClock tests run both with the dummy device and with none,
 * and expect the same positions, stops and voice counts either way. The AudioSourceOnDevice tests
 * need the open device, because they ask SDL_mixer which channels play, at what volume, and what
 * reaches the mix. Most tests follow one path: set a clip, play, advance the clock, then compare
 * isPlaying(), time() and the voices in use.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "audio_fixture.h"

namespace eng {
namespace {

using test::silentClip;

class AudioSourceClock : public test::AudioWithAndWithoutDevice {};

TEST_P(AudioSourceClock, OneShotStopsAfterItsLengthAndRewinds) {
    AudioSource source(audio);
    source.setClip(silentClip(0.5f));
    source.play();
    audio.update(0.2f);
    audio.update(0.2f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.4f, 1e-5f);
    // The total of 0.6 s passes the 0.5 s end. The source stops, goes back to 0 and gives up its
    // voice.
    audio.update(0.2f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    EXPECT_EQ(audio.voicesInUse(), 0);
}

TEST_P(AudioSourceClock, LoopingSourceWrapsAndKeepsPlaying) {
    AudioSource source(audio);
    source.setClip(silentClip(0.5f));
    source.setLoop(true);
    source.play();
    for (int frame = 0; frame < 7; ++frame) audio.update(0.25f);  // 1.75 s: three and a half laps
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 1e-4f);
}

TEST_P(AudioSourceClock, LoopStartedFromTheMiddleWrapsToTheStart) {
    AudioSource source(audio);
    source.setClip(silentClip(0.5f));
    source.setLoop(true);
    source.play();
    source.setTime(0.3f);
    // 0.3 + 0.3 = 0.6 s, which is 0.1 s into the next lap. Wrapping to the seek point would give
    // 0.4 instead. The later step of 0.5 s is one whole lap and lands on 0.1 again.
    audio.update(0.3f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
    audio.update(0.5f);
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
}

TEST_P(AudioSourceClock, TurningLoopOffLetsTheCurrentLapBeTheLast) {
    AudioSource source(audio);
    source.setClip(silentClip(0.5f));
    source.setLoop(true);
    source.play();
    audio.update(0.6f);
    // The source is 0.1 s into its second lap here. Adding 0.3 reaches 0.4 and still plays; adding
    // 0.2 more passes 0.5 and ends it, with no third lap.
    source.setLoop(false);
    audio.update(0.3f);
    EXPECT_TRUE(source.isPlaying());
    audio.update(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceClock, PauseKeepsThePositionThroughTimeAndUnpauseContinues) {
    AudioSource source(audio);
    source.setClip(silentClip(0.5f));
    source.play();
    audio.update(0.2f);
    source.pause();
    // Time that passes during a pause must not count, even when it is far longer than the clip.
    // The voice is given up meanwhile, so a paused source takes none from the others.
    audio.update(5.0f);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-5f);
    EXPECT_EQ(audio.voicesInUse(), 0);

    source.unpause();
    audio.update(0.1f);
    EXPECT_NEAR(source.time(), 0.3f, 1e-5f);
    audio.update(0.25f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceClock, SeekWhilePausedIsWhereUnpauseContinues) {
    AudioSource source(audio);
    source.setClip(silentClip(1.0f));
    source.play();
    source.pause();
    source.setTime(0.8f);
    source.unpause();
    audio.update(0.1f);
    EXPECT_NEAR(source.time(), 0.9f, 1e-5f);
    // 0.8 + 0.1 + 0.1 arrives at the 1.0 s end, within float rounding, and reaching the end is
    // enough to stop.
    audio.update(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceClock, PlayRestartsAndStopRewinds) {
    AudioSource source(audio);
    source.setClip(silentClip(1.0f));
    source.play();
    audio.update(0.6f);
    // Without a restart the two steps of 0.6 s would add up to 1.2 s and the clip would be over.
    source.play();
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    audio.update(0.6f);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    source.unpause();  // only a paused source unpauses
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceClock, SourceWithoutAClipDoesNotPlay) {
    AudioSource source(audio);
    source.play();
    audio.update(0.1f);
    EXPECT_FALSE(source.isPlaying());
    // A clip with no samples is treated like no clip: play() neither starts the source nor takes a
    // voice.
    source.setClip(std::make_shared<AudioClip>("empty", std::vector<int16_t>{}));
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.voicesInUse(), 0);
}

TEST_P(AudioSourceClock, ChangingTheClipStopsTheSource) {
    AudioSource source(audio);
    source.setClip(silentClip(1.0f));
    source.play();
    audio.update(0.3f);
    // The old position of 0.3 s would fit into the new clip, yet the change still stops and
    // rewinds.
    source.setClip(silentClip(2.0f));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_P(AudioSourceClock, BadTimeStepsAreIgnored) {
    AudioSource source(audio);
    source.setClip(silentClip(1.0f));
    source.play();
    // Each of these steps would corrupt the clock if added: a negative one moves it back, NaN
    // sticks in every later sum, and infinity ends the clip.
    audio.update(-1.0f);
    audio.update(std::numeric_limits<float>::quiet_NaN());
    audio.update(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_P(AudioSourceClock, ManySourcesPlayAtOnceUpToTheVoiceCount) {
    ClipPtr clip = silentClip(1.0f);
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < voices; ++i) {
        sources.push_back(std::make_unique<AudioSource>(audio));
        sources.back()->setClip(clip);
        sources.back()->play();
    }
    audio.update(0.5f);
    for (const auto& source : sources) EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio.voicesInUse(), voices);
    if (deviceOpen()) {
        // The channel count can be compared with the voice count just when a device is open, since
        // without one no mixer channels play.
        EXPECT_EQ(Mix_Playing(-1), voices);
    }
}

TEST_P(AudioSourceClock, WhenVoicesRunOutTheOldestEffectIsCutNeverTheMusic) {
    ClipPtr clip = silentClip(2.0f);
    AudioSource music(audio);
    music.setKind(SoundKind::Music);
    music.setClip(clip);
    music.play();
    std::vector<std::unique_ptr<AudioSource>> effects;
    // With 8 voices this starts 11 effects. Music keeps one voice, leaving 7 for effects 4 to 10.
    // The small update after each start gives the effects different ages, and 0.11 s in total is
    // too short for a 2 s clip to end by itself.
    for (int i = 0; i < voices + 3; ++i) {
        effects.push_back(std::make_unique<AudioSource>(audio));
        effects.back()->setClip(clip);
        effects.back()->play();
        audio.update(0.01f);
    }
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(audio.voicesInUse(), voices);
    // Music holds one voice, so the last voices - 1 effects play and the four before them were cut.
    for (int i = 0; i < static_cast<int>(effects.size()); ++i) {
        EXPECT_EQ(effects[i]->isPlaying(), i >= 4) << "effect " << i;
    }
}

TEST_P(AudioSourceClock, DestroyingAPlayingSourceFreesItsVoice) {
    {
        // The inner block ends the source's life while it is playing, so its destructor has to
        // release the voice.
        AudioSource source(audio);
        source.setClip(silentClip(1.0f));
        source.play();
        EXPECT_EQ(audio.voicesInUse(), 1);
    }
    EXPECT_EQ(audio.voicesInUse(), 0);
    audio.update(0.1f);  // nothing dangles
}

TEST_P(AudioSourceClock, SourcesOutliveTheSystemAndItsDevice) {
    // This system lives on the heap, apart from the fixture's, so that it can be destroyed before
    // the source. The source keeps its playing state, and the closing stop() and play() pass
    // simply by not crashing.
    auto system = std::make_unique<AudioSystem>();
    AudioSource source(*system);
    source.setClip(silentClip(1.0f));
    source.play();
    system->update(0.5f);
    system.reset();
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    source.play();
}

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceClock, ::testing::Bool(), test::deviceName);

// A fixture type of its own lets these tests be instantiated with true alone, while
// AudioSourceClock gets both values.
class AudioSourceOnDevice : public test::AudioWithAndWithoutDevice {};

TEST_P(AudioSourceOnDevice, ChannelFollowsPauseAndStop) {
    AudioSource a(audio), b(audio);
    for (AudioSource* source : {&a, &b}) {
        source->setClip(silentClip(1.0f));
        source->play();
    }
    EXPECT_EQ(Mix_Playing(-1), 2);
    a.pause();
    // Mix_Playing also counts channels that were paused with Mix_Pause, so a drop to 1 means that
    // pausing really halts the channel.
    EXPECT_EQ(Mix_Playing(-1), 1);
    a.unpause();
    b.stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_P(AudioSourceOnDevice, ChannelVolumeIsSourceVolumeTimesMasterOfItsKind) {
    AudioSource source(audio);  // the first source takes channel 0
    source.setClip(silentClip(1.0f));
    source.setVolume(0.8f);
    source.play();
    audio.setMasterVolume(SoundKind::Effect, 0.5f);
    // 0.8 * 0.5 = 0.4, and 0.4 * 128 rounds to 51. A volume of -1 makes Mix_Volume report without
    // changing anything.
    EXPECT_EQ(Mix_Volume(0, -1), std::lround(0.4f * MIX_MAX_VOLUME));
    audio.setMasterVolume(SoundKind::Music, 0.25f);  // not this source's kind
    EXPECT_EQ(Mix_Volume(0, -1), std::lround(0.4f * MIX_MAX_VOLUME));
    source.setKind(SoundKind::Music);
    // Changing the kind during playback switches to the music master at once: 0.8 * 0.25 = 0.2, or
    // 26 of 128.
    EXPECT_EQ(Mix_Volume(0, -1), std::lround(0.2f * MIX_MAX_VOLUME));
}

// Written by the mixer's thread in measureMix and read by the test's thread, hence atomic.
std::atomic<int> loudestMixed{0};

// Runs after each buffer is mixed and keeps the highest absolute sample. It reads the stream as
// 16-bit samples, so the device must be opened in that format. Using int for the level keeps the
// absolute value of -32768 in range.
void measureMix(void*, Uint8* stream, int bytes) {
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i < bytes / 2; ++i) {
        int level = std::abs(samples[i]);
        if (level > loudestMixed) loudestMixed = level;
    }
}

TEST_P(AudioSourceOnDevice, PlayingSourceIsHeardInTheMixAndPausedOneIsNot) {
    // Real time has to pass here: the device mixes on its own thread.
    auto loudestWithin = [](int ms) {
        loudestMixed = 0;
        // Polls every 10 ms and returns early once something was heard. When silence is expected,
        // the whole wait passes.
        for (int waited = 0; waited < ms && loudestMixed == 0; waited += 10) SDL_Delay(10);
        return loudestMixed.load();
    };
    Mix_SetPostMix(measureMix, nullptr);
    AudioSource source(audio);
    source.setClip(silentClip(5.0f));  // a constant quarter-scale level
    source.play();
    EXPECT_NEAR(loudestWithin(2000), 0.25 * 32767, 200);
    source.pause();
    SDL_Delay(100);  // let the buffer already mixed drain
    EXPECT_EQ(loudestWithin(150), 0);
    // The hook belongs to the mixer and not to the source, so it has to be removed before later
    // tests mix.
    Mix_SetPostMix(nullptr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceOnDevice, ::testing::Values(true), test::deviceName);

}  // namespace
}  // namespace eng
