#pragma once
// The one audio and vibration service of every game: a persistent component singleton that takes a game's
// audio table (sound name -> VoskarSDK_musInfo) and plays, pauses, resumes and stops sounds by name. Each
// play of a found clip adds one audio source to the persistent object "Sound"; ended sources are swept every
// frame unless the manager paused them. It follows the shared settings (music, sound, vibration, master
// volume) stored unprefixed and re-read on the settings events, rotates the take-turns background tracks,
// and can hold a name back for a set interval after each start.
//
// A name whose clip cannot be found logs once and then stays silent: no source is made for it.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source_component.h"
#include "engine/core/handle.h"
#include "framework/audio_info.h"
#include "framework/callback.h"
#include "framework/singletons.h"

enum class VoskarSDK_AudioType { All = 0, Sound = 1, Mus = 2 };

class VoskarSDK_AudioMgr : public VoskarSDK_SingletonAutoMono<VoskarSDK_AudioMgr> {
  public:
    using SourceCallback = std::function<void(eng::AudioSourceComponent&)>;

    // One source the manager started, with the name of the entry it plays (the clip's asset name).
    struct Playing {
        eng::Handle<eng::AudioSourceComponent> source;
        std::string name;
    };

    VoskarSDK_SoundTable audioInfo;
    std::vector<std::string> BgTakeTurnsAudioName;
    int BgTakeTurnsInd = 0;
    int TurnsAudioTimerId = -1;
    eng::Handle<eng::GameObject> audioObj;
    std::vector<Playing> audioList;
    std::vector<eng::Handle<eng::AudioSourceComponent>> audioPauseList;
    std::vector<std::string> intervalNoArrivedAudioName;
    float audioValue = 1;
    bool musicStateIsOn = true;
    bool soundStatueIsOn = true;
    bool vibrateStatueIsOn = true;
    bool isInit = false;

    // Takes the table (always). A manager not yet initialised also collects the take-turns names, listens
    // to the four settings events, applies the stored switches and the stored master volume, and optionally
    // preloads every clip and starts the music.
    void Init(const VoskarSDK_SoundTable& audioInfoTemp, bool isLoadWhenInit = false,
              bool isPlayOInit = false, bool isBgTakeTurns = false);
    // Stops every source and returns to the not-initialised state with an empty table; the switches and the
    // master volume stay.
    void ClearAudioData();
    void loadClip();

    void PlayAudio(std::string_view name, SourceCallback callBack = {}, std::string_view path = {});
    void PlayAudioDelayTime(float delayTime, std::string_view name, SourceCallback callBack = {});
    void StopAudio(std::string_view name);
    void StopAllAudio(VoskarSDK_AudioType audioType = VoskarSDK_AudioType::All);
    void PauseSound(std::string_view name);
    void ResumeSound(std::string_view name);
    void PauseAllAudio(VoskarSDK_AudioType audioType = VoskarSDK_AudioType::All);
    void ResumeAllSound(VoskarSDK_AudioType audioType = VoskarSDK_AudioType::All);

    void PlayBgTakeTurns(int curBgInd = 0);
    void PauseBgTakeTurns();
    void ResumeBgTakeTurns(bool isPlayIfHaveNo = true);
    void StopBgTakeTurns();

    void ChangeAudioValue(float value);
    // Runs the action (the haptic pulse the caller wants) when the vibrate switch is on.
    void vibrate(const std::function<void()>& resovel = {});
    // A device pulse of about s milliseconds through the engine's haptics, when the vibrate switch is on.
    void vibrateByPlatform(int s = 20);
    void GetAudioTime(std::string_view name, std::function<void(float)> resovel);
    void clearTimer();

    // Sources of a name that the manager still holds (playing, paused or just ended).
    int SourceCount(std::string_view name) const;
    eng::AudioSourceComponent* FirstSource(std::string_view name) const;

  protected:
    void update() override;
    void onDestroy() override;

  private:
    void findClip(std::string_view name, const VoskarSDK_musInfo& info, std::string_view path,
                  std::function<void(eng::ClipPtr)> arrive);
    void startSource(const std::string& name, eng::ClipPtr clip, const SourceCallback& callBack);
    bool matches(const Playing& playing, VoskarSDK_AudioType type) const;
    std::vector<Playing>::iterator firstOf(std::string_view name);
    void destroySource(const Playing& playing);
    void forgetPaused(const eng::AudioSourceComponent* source);
    void armTurnsTimer(float seconds);
    void addListeners(bool isPlayOInit);
    void removeListeners();
    void applyMusicSwitch(bool isPlayOInit);
    eng::GameObject& soundObject();

    VoskarSDK_Action<> musicChangeFun;
    VoskarSDK_Action<> soundChangeFun;
    VoskarSDK_Action<> vibrateChangeFun;
    VoskarSDK_Action<> volChangeFun;
    std::set<std::string, std::less<>> warnedMissing_;
};
