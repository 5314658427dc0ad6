/*
 * Drives the audio manager through plays, pauses, switches and music that takes turns, and reads
 * the outcome from its list of sources and the logged warnings. The manager is a single shared
 * instance, so the fixture clears it before and after a test, and the first Init in a test acts on
 * an empty manager. Time moves by stepping frames. To flip a switch, a test stores the new value
 * and then triggers the matching event, which tells the manager to look at it.
 */
#include "framework/audio_mgr.h"

#include "engine/audio/audio_clip.h"
#include "framework/storage_mgr.h"
#include "tests/framework/overlay_fixture.h"

namespace {

// A silent clip of the given length: the audio clock, not the sound card, says when it ends.
eng::ClipPtr clipOf(const std::string& name, float seconds) {
    // 44100 samples make a second, so 0.5 s gives 22050 zeros.
    return eng::AudioClip::fromMono(name,
                                    std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.0f));
}

// Both flags are false for a sound effect, while the music entries in the tests below pass true
// for both. The volume comes last here but first in the entry, so that most tests can leave it
// out.
VoskarSDK_musInfo effect(float seconds, float interval = 0, float vol = 1) {
    return VoskarSDK_musInfo(vol, false, false, interval, clipOf("fx", seconds));
}

class AudioMgrTest : public OverlayTest {
  protected:
    void SetUp() override {
        OverlayTest::SetUp();
        audio().ClearAudioData();
    }
    void TearDown() override {
        // Clears before the base class tears down, while what it set up is still there.
        audio().ClearAudioData();
        OverlayTest::TearDown();
    }
    static VoskarSDK_AudioMgr& audio() { return VoskarSDK_AudioMgr::GetInstance(); }
    static VoskarSDK_StorageMgr& store() { return VoskarSDK_StorageMgr::GetInstance(); }
    // Names of the sources that sound now, in start order.
    static std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (const auto& p : audio().audioList) {
            if (p.source && p.source->isPlaying()) names.push_back(p.name);
        }
        return names;
    }
};

TEST_F(AudioMgrTest, AnIntervalHoldsANameBackUntilItHasPassed) {
    audio().Init({{"tick", effect(0.05f, 0.5f)}});
    audio().PlayAudio("tick");
    stepSeconds(0.2f);
    audio().PlayAudio("tick");
    EXPECT_EQ(audio().SourceCount("tick"), 0) << "the first one ended, the second was held back";
    // Now 0.55 s after the first play, past the interval of 0.5 s. The attempt at 0.2 s must not
    // have restarted the interval: counted from there just 0.35 s have passed, and the third play
    // would be held back as well.
    stepSeconds(0.35f);
    audio().PlayAudio("tick");
    EXPECT_EQ(playing(), std::vector<std::string>{"tick"});
}

TEST_F(AudioMgrTest, WithTheSoundSwitchOffAPlayNeitherSoundsNorStartsTheInterval) {
    store().SetBool(VoskarSDK_GlobalValue::SoundSwitch, false, false);
    audio().Init({{"tick", effect(1, 0.5f)}});
    audio().PlayAudio("tick");
    EXPECT_TRUE(playing().empty());
    store().SetBool(VoskarSDK_GlobalValue::SoundSwitch, true, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::soundTogChange);
    // No time has passed since the silent play, so if that one had started the 0.5 s interval,
    // this one would be held back.
    audio().PlayAudio("tick");
    EXPECT_EQ(playing(), std::vector<std::string>{"tick"});
}

// Playing an effect again adds a second source beside the first; a second play of the same music
// adds none.
TEST_F(AudioMgrTest, EffectsStackWhileOneMusicEntryHasOneSource) {
    audio().Init({{"tick", effect(1)}, {"bg", VoskarSDK_musInfo(1, true, true, 0, clipOf("bg", 2))}});
    audio().PlayAudio("tick");
    audio().PlayAudio("tick");
    audio().PlayAudio("bg");
    audio().PlayAudio("bg");
    EXPECT_EQ(audio().SourceCount("tick"), 2);
    EXPECT_EQ(audio().SourceCount("bg"), 1);
}

TEST_F(AudioMgrTest, EndedEffectsAreSweptAndPausedOnesKept) {
    audio().Init({{"short", effect(0.1f)}, {"held", effect(0.1f)}});
    audio().PlayAudio("short");
    audio().PlayAudio("held");
    audio().PauseSound("held");
    // Well past the 0.1 s both clips last. The ended source is removed, but a paused one does not
    // sound either and must not be taken for ended.
    stepSeconds(0.5f);
    EXPECT_EQ(audio().SourceCount("short"), 0);
    ASSERT_EQ(audio().SourceCount("held"), 1);
    audio().ResumeSound("held");
    EXPECT_EQ(playing(), std::vector<std::string>{"held"});
}

// "a" and "b" are neighbours in the list, so a loop that removed one and then stepped on would
// miss the other.
TEST_F(AudioMgrTest, StopAllMusicStopsNeighbouringMusicAndLeavesEffects) {
    audio().Init({{"a", VoskarSDK_musInfo(1, true, true, 0, clipOf("a", 2))},
                  {"b", VoskarSDK_musInfo(1, true, true, 0, clipOf("b", 2))},
                  {"tick", effect(2)}});
    audio().PlayAudio("a");
    audio().PlayAudio("b");
    audio().PlayAudio("tick");
    audio().StopAllAudio(VoskarSDK_AudioType::Mus);
    EXPECT_EQ(playing(), std::vector<std::string>{"tick"});
}

TEST_F(AudioMgrTest, TheMasterVolumeScalesEveryEntryVolume) {
    audio().Init({{"tick", effect(2, 0, 0.8f)}});
    audio().PlayAudio("tick");
    // Changed while the effect is sounding, so the new volume has to reach the live source: 0.8 *
    // 0.5 = 0.4.
    audio().ChangeAudioValue(0.5f);
    EXPECT_FLOAT_EQ(audio().FirstSource("tick")->volume(), 0.4f);
}

TEST_F(AudioMgrTest, TheStoredMasterVolumeAppliesFromTheStart) {
    // Stored before Init and with no event triggered, so Init itself has to read it; the entry's
    // own volume of 1 leaves 0.25.
    store().SetFloat(VoskarSDK_GlobalValue::AudioVolControl, 0.25f, false);
    audio().Init({{"tick", effect(2)}});
    audio().PlayAudio("tick");
    EXPECT_FLOAT_EQ(audio().FirstSource("tick")->volume(), 0.25f);
}

TEST_F(AudioMgrTest, AFirstInitStartsNoMusicUnlessAskedAndTheMusicSwitchDoes) {
    // Without the third argument Init starts no music. The event below does, as the music switch
    // is on.
    audio().Init({{"bg", VoskarSDK_musInfo(1, true, true, 0, clipOf("bg", 2))}});
    EXPECT_TRUE(playing().empty());
    VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    EXPECT_EQ(playing(), std::vector<std::string>{"bg"});

    store().SetBool(VoskarSDK_GlobalValue::MusicSwitch, false, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    EXPECT_TRUE(playing().empty());
}

TEST_F(AudioMgrTest, InitOnAnInitialisedManagerOnlySwapsTheTable) {
    audio().Init({{"bg", VoskarSDK_musInfo(1, true, true, 0, clipOf("bg", 2))}}, false, true);
    ASSERT_EQ(playing(), std::vector<std::string>{"bg"});
    // Asks for music again, but on an initialised manager this neither stops nor restarts
    // anything: "bg" plays on from its source although the new table no longer has it.
    audio().Init({{"tick", effect(1)}}, false, true);
    EXPECT_EQ(playing(), std::vector<std::string>{"bg"});
    EXPECT_NE(audio().audioInfo.find("tick"), nullptr);
    EXPECT_EQ(audio().audioInfo.find("bg"), nullptr);
}

TEST_F(AudioMgrTest, TakeTurnsTracksPlayInOrderAndWrapAround) {
    VoskarSDK_SoundTable table;
    for (const char* name : {"t0", "t1", "t2"}) {
        // Makes an entry that plays in turn with the others of its kind; the order in which they
        // enter the table is the order of the turns.
        auto info = VoskarSDK_musInfo::TakeTurns(1);
        info.clip = clipOf(name, 0.5f);
        table.set(name, info);
    }
    audio().Init(table, false, true);
    std::vector<std::string> heard;
    // 120 frames are 2 s, enough for three tracks of 0.5 s and the first one again.
    for (int frame = 0; frame < 60 * 2; ++frame) {
        auto now = playing();
        // Notes a name when it differs from the last one heard, so a track that sounds for many
        // frames is listed once, and frames without sound are skipped.
        if (!now.empty() && (heard.empty() || heard.back() != now.front())) heard.push_back(now.front());
        stepFrames(1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"t0", "t1", "t2", "t0"}));
}

TEST_F(AudioMgrTest, APausedTakeTurnsTrackResumesWhereItWasNotWithTheNext) {
    auto info = VoskarSDK_musInfo::TakeTurns(1);
    info.clip = clipOf("t0", 1);
    auto second = VoskarSDK_musInfo::TakeTurns(1);
    second.clip = clipOf("t1", 1);
    audio().Init({{"t0", info}, {"t1", second}}, false, true);
    stepSeconds(0.5f);
    audio().PauseBgTakeTurns();
    // Far longer than the 0.5 s left of the track. If the timer for its end ran on during the
    // pause, "t1" would have taken over by now.
    stepSeconds(3);
    audio().ResumeBgTakeTurns();
    EXPECT_EQ(playing(), std::vector<std::string>{"t0"});
    EXPECT_NEAR(audio().FirstSource("t0")->time(), 0.5f, 0.05f);
    // Together with the 0.5 s before the pause this makes 1.1 s, just past the end of the 1 s
    // track.
    stepSeconds(0.6f);
    EXPECT_EQ(playing(), std::vector<std::string>{"t1"});
}

TEST_F(AudioMgrTest, MusicSwitchedOffAndOnRestartsTheTurnsAtTheFirstTrack) {
    auto first = VoskarSDK_musInfo::TakeTurns(1);
    first.clip = clipOf("t0", 0.5f);
    auto second = VoskarSDK_musInfo::TakeTurns(1);
    second.clip = clipOf("t1", 0.5f);
    audio().Init({{"t0", first}, {"t1", second}}, false, true);
    // "t0" lasts 0.5 s, so the second track is on when the music is switched off; a restart at
    // "t0" is then clearly not a resume.
    stepSeconds(0.6f);
    ASSERT_EQ(playing(), std::vector<std::string>{"t1"});
    store().SetBool(VoskarSDK_GlobalValue::MusicSwitch, false, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    // Longer than the rest of "t1": a timer left behind would start the next track in this time.
    stepSeconds(1);
    EXPECT_TRUE(playing().empty()) << "the end timer went with the track";
    store().SetBool(VoskarSDK_GlobalValue::MusicSwitch, true, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    EXPECT_EQ(playing(), std::vector<std::string>{"t0"});
}

TEST_F(AudioMgrTest, ANameMissingFromTheTableWarnsAndPlaysNothing) {
    audio().Init({});
    audio().PlayAudio("nothing");
    // The expected text says that "nothing" is not initialised.
    EXPECT_EQ(warningsWith("nothing未初始化"), 1);
    EXPECT_TRUE(audio().audioList.empty());
}

TEST_F(AudioMgrTest, AClipThatDoesNotExistLogsOnceAndStaysSilent) {
    // The entry is given no clip, so the manager has to look for one by name. Three plays may log
    // the failure just once.
    audio().Init({{"ghost", VoskarSDK_musInfo(1, false, false)}});
    for (int i = 0; i < 3; ++i) audio().PlayAudio("ghost");
    EXPECT_EQ(warningsWith("ghost clip not found"), 1);
    EXPECT_TRUE(audio().audioList.empty());
}

TEST_F(AudioMgrTest, ClipsLoadFromTheGameFolderByName) {
    // With the second argument true, Init loads the clips itself, so the clip is there before the
    // first play.
    audio().Init({{"click", VoskarSDK_musInfo(1, false, false)}}, true);
    ASSERT_NE(audio().audioInfo.find("click")->clip, nullptr) << "preloaded from VoskarSDK/audio/click";
    audio().PlayAudio("click");
    EXPECT_EQ(playing(), std::vector<std::string>{"click"});
}

TEST_F(AudioMgrTest, VibrationFollowsItsSwitch) {
    audio().Init({});
    int pulses = 0;
    audio().vibrate();
    audio().vibrate([&] { ++pulses; });
    // Of the two calls the one with an action counts; the call without one must do no harm.
    EXPECT_EQ(pulses, 1) << "without an action nothing happens";
    store().SetBool(VoskarSDK_GlobalValue::VibrateSwitch, false, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::vibrateTogChange);
    // Wipes the pulses recorded so far, so that whatever recent() holds at the end came after the
    // switch was turned off.
    eng::audioService().haptics().clearRecent();
    audio().vibrate([&] { ++pulses; });
    audio().vibrateByPlatform(30);
    EXPECT_EQ(pulses, 1);
    EXPECT_TRUE(eng::audioService().haptics().recent().empty());
}

TEST_F(AudioMgrTest, ClearAudioDataForgetsTheTableAndItsListeners) {
    audio().Init({{"tick", effect(2)}});
    audio().PlayAudio("tick");
    audio().ClearAudioData();
    EXPECT_TRUE(audio().audioList.empty());
    // With this flag down, the next Init counts as a first one again instead of merely swapping
    // the table.
    EXPECT_FALSE(audio().isInit);
    // A listener left behind would still react to the event after the manager was cleared.
    EXPECT_EQ(VoskarSDK_EventCenter::GetInstance().ListenerCount(VoskarSDK_GlobalEventValue::musTogChange),
              0u);
}

}  // namespace
