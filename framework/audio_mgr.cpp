/*
 * Turns sound names into running audio sources and keeps track of them until they end. A play
 * request goes from PlayAudio through findClip, which may deliver the clip at once or later, to
 * startSource, which checks the switches and records the source in audioList. Stopping, pausing,
 * volume changes and the sweep in update all work from that list, while audioPauseList marks the
 * silent sources that must survive the sweep. Settings events refresh the cached switches and
 * volume, and a one-shot timer moves the background rotation on. Init has to supply the table
 * first, since a name outside it is refused.
 */
#include "framework/audio_mgr.h"

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "framework/ab_load_mgr.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"

namespace {

// Both parameters are taken by value, so they live in the coroutine frame until the wait is over;
// references could dangle by then.
eng::Routine waitThen(float seconds, std::function<void()> then) {
    co_await eng::waitSeconds(seconds);
    if (then) then();
}

}  // namespace

// Looks the object up through its handle on each call and builds a new one if the old is gone, so
// callers can use the returned reference at once but should not store it.
eng::GameObject& VoskarSDK_AudioMgr::soundObject() {
    if (eng::GameObject* live = audioObj.get()) return *live;
    eng::World& w = eng::World::current();
    eng::GameObject* made = w.createObject("Sound");
    w.dontDestroyOnLoad(made);
    audioObj = made->handle();
    return *made;
}

void VoskarSDK_AudioMgr::Init(const VoskarSDK_SoundTable& audioInfoTemp, bool isLoadWhenInit,
                              bool isPlayOInit, bool isBgTakeTurns) {
    (void)isBgTakeTurns;
    audioInfo = audioInfoTemp;
    // The table above is replaced even on a repeated call, but the rest runs once per
    // initialisation: registering again would add a second set of listeners, and the rotation
    // names would be appended twice.
    if (isInit) return;
    for (const auto& [name, info] : audioInfo.entries()) {
        if (info.isBgTakeTurns) BgTakeTurnsAudioName.push_back(name);
    }
    // Listeners come before the triggers below, because it is these events that make them read the
    // stored switches.
    addListeners(isPlayOInit);
    auto& events = VoskarSDK_EventCenter::GetInstance();
    events.EventTrigger(VoskarSDK_GlobalEventValue::soundTogChange);
    events.EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    events.EventTrigger(VoskarSDK_GlobalEventValue::vibrateTogChange);
    // The stored master volume applies from the start, not only from the next volume change.
    volChangeFun();
    // Set after the events, since applyMusicSwitch uses the false value to recognise the initial
    // pass and then starts music only if isPlayOInit asks for it.
    isInit = true;
    if (isLoadWhenInit) loadClip();
}

// Builds the four actions and keeps them in members, because removeListeners has to hand the same
// ones back to the event center. The captured isPlayOInit matters only while isInit is false.
void VoskarSDK_AudioMgr::addListeners(bool isPlayOInit) {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    musicChangeFun = VoskarSDK_Action<>([this, isPlayOInit, &store] {
        musicStateIsOn = store.GetBool(VoskarSDK_GlobalValue::MusicSwitch, true, false);
        applyMusicSwitch(isPlayOInit);
    });
    soundChangeFun = VoskarSDK_Action<>(
        [this, &store] { soundStatueIsOn = store.GetBool(VoskarSDK_GlobalValue::SoundSwitch, true, false); });
    volChangeFun = VoskarSDK_Action<>([this, &store] {
        // Limits the stored value to 0..1, so 1.4 becomes 1. ChangeAudioValue then also rescales
        // sources that are already playing.
        audioValue = std::clamp(store.GetFloat(VoskarSDK_GlobalValue::AudioVolControl, 1, false), 0.0f, 1.0f);
        ChangeAudioValue(audioValue);
    });
    vibrateChangeFun = VoskarSDK_Action<>([this, &store] {
        vibrateStatueIsOn = store.GetBool(VoskarSDK_GlobalValue::VibrateSwitch, true, false);
    });
    auto& events = VoskarSDK_EventCenter::GetInstance();
    events.AddEventListener(VoskarSDK_GlobalEventValue::musTogChange, musicChangeFun);
    events.AddEventListener(VoskarSDK_GlobalEventValue::soundTogChange, soundChangeFun);
    events.AddEventListener(VoskarSDK_GlobalEventValue::audioVolChange, volChangeFun);
    events.AddEventListener(VoskarSDK_GlobalEventValue::vibrateTogChange, vibrateChangeFun);
}

void VoskarSDK_AudioMgr::removeListeners() {
    auto& events = VoskarSDK_EventCenter::GetInstance();
    events.RemoveEventListener(VoskarSDK_GlobalEventValue::musTogChange, musicChangeFun);
    events.RemoveEventListener(VoskarSDK_GlobalEventValue::soundTogChange, soundChangeFun);
    events.RemoveEventListener(VoskarSDK_GlobalEventValue::audioVolChange, volChangeFun);
    events.RemoveEventListener(VoskarSDK_GlobalEventValue::vibrateTogChange, vibrateChangeFun);
}

// With rotation names present, switching on starts the rotation at its first track; otherwise the
// single default track plays. Switching off tries both, as stopping a name without a live source
// does nothing.
void VoskarSDK_AudioMgr::applyMusicSwitch(bool isPlayOInit) {
    if (!isInit && !isPlayOInit) return;
    const std::string& bg = VoskarSDK_GlobalValue::bgMus;
    if (musicStateIsOn) {
        if (BgTakeTurnsAudioName.empty())
            PlayAudio(bg);
        else
            PlayBgTakeTurns(0);
    } else {
        StopAudio(bg);
        StopBgTakeTurns();
    }
}

void VoskarSDK_AudioMgr::ClearAudioData() {
    // Must come before audioList is cleared: the list is the manager's record of its sources, and
    // without it they would play on with nothing able to stop them by name.
    StopAllAudio(VoskarSDK_AudioType::All);
    audioInfo = VoskarSDK_SoundTable();
    BgTakeTurnsAudioName.clear();
    audioList.clear();
    audioPauseList.clear();
    intervalNoArrivedAudioName.clear();
    isInit = false;
    clearTimer();
    // Unregistering here lets the next Init add its listeners again without doubling them.
    removeListeners();
}

// Stores clips in the table itself, so a later findClip delivers them immediately. An entry
// "click" with dirName "game" loads from "game/audio/click"; without a dirName it loads
// "audio/click".
void VoskarSDK_AudioMgr::loadClip() {
    auto& res = VoskarSDK_ResMgr::GetInstance();
    for (auto& [name, info] : audioInfo.entries()) {
        if (info.clip) continue;
        if (info.dirName.empty())
            info.clip = res.Load<eng::AudioClip>("audio/" + name);
        else
            info.clip = res.LoadByPath<eng::AudioClip>(info.dirName + "/audio/" + name);
        if (!info.clip && warnedMissing_.insert(name).second)
            eng::logWarn("声音资源:", name, " clip not found; it stays silent");
    }
}

// Tries the sources in a fixed order: the clip already in the table, then the asset bundle, then a
// path. The arrive callback may therefore run before this returns or some time later, and must not
// rely on views or pointers held by the caller.
void VoskarSDK_AudioMgr::findClip(std::string_view name, const VoskarSDK_musInfo& info, std::string_view path,
                                  std::function<void(eng::ClipPtr)> arrive) {
    if (info.clip) {
        arrive(info.clip);
        return;
    }
    if (!info.ABName.empty()) {
        auto& bundles = VoskarSDK_ABLoadMgr::GetInstance();
        if (info.isAsyn)
            bundles.LoadAsyn<eng::AudioClip>(name, info.ABName, std::move(arrive));
        else
            bundles.Load<eng::AudioClip>(name, info.ABName, std::move(arrive));
        return;
    }
    // An explicit path is used whole, without the name being appended. For the name "hit", dirName
    // "lobby" gives "lobby/audio/hit", and with neither set ResPath resolves "audio/hit".
    auto& res = VoskarSDK_ResMgr::GetInstance();
    std::string full;
    if (!path.empty())
        full = std::string(path);
    else if (!info.dirName.empty())
        full = info.dirName + "/audio/" + std::string(name);
    else
        full = VoskarSDK_ResMgr::ResPath("audio/" + std::string(name), false);
    if (info.isAsyn) {
        // A missing clip must still reach arrive (once), so the name is reported and stays silent.
        std::string shown(name);
        // The load itself happens inside the routine after the wait, so the caller gets control
        // back first. The path is captured as an owned string because name and path are only
        // views.
        VoskarSDK_MonoMgr::GetInstance().StartRoutine(waitThen(0, [full, arrive = std::move(arrive)] {
            arrive(VoskarSDK_ResMgr::GetInstance().LoadByPath<eng::AudioClip>(full));
        }));
        return;
    }
    arrive(res.LoadByPath<eng::AudioClip>(full));
}

// Requests are dropped, not queued, while the name is inside its interval, is absent from the
// table or has already been reported as missing.
void VoskarSDK_AudioMgr::PlayAudio(std::string_view name, SourceCallback callBack, std::string_view path) {
    if (std::find(intervalNoArrivedAudioName.begin(), intervalNoArrivedAudioName.end(), name) !=
        intervalNoArrivedAudioName.end())
        return;
    const VoskarSDK_musInfo* info = audioInfo.find(name);
    if (!info) {
        eng::logWarn(" 声音资源:", name, "未初始化");
        return;
    }
    if (warnedMissing_.count(name)) return;
    soundObject();
    // An owned copy, since the caller's view may have expired when the clip arrives.
    std::string key(name);
    findClip(name, *info, path, [this, key, callBack = std::move(callBack)](eng::ClipPtr clip) {
        startSource(key, std::move(clip), callBack);
    });
}

// Second half of PlayAudio. It looks the entry up again rather than receiving a pointer, because a
// late clip may meet a different table.
void VoskarSDK_AudioMgr::startSource(const std::string& name, eng::ClipPtr clip,
                                     const SourceCallback& callBack) {
    const VoskarSDK_musInfo* info = audioInfo.find(name);
    if (!info) return;  // the table changed while the clip loaded
    if (!clip) {
        if (warnedMissing_.insert(name).second)
            eng::logWarn("声音资源:", name, " clip not found; it stays silent");
        return;
    }
    // Music is limited to one live source per name, while effects may overlap: three quick plays
    // of an effect give three sources. Checking here rather than in PlayAudio also covers two
    // requests for one track whose clips were loading together.
    if (info->isMus) {
        for (const auto& playing : audioList) {
            if (playing.name == name && playing.source) return;
        }
    }
    // The switches are read when the clip arrives, so turning music off during a load still keeps
    // the track from starting.
    bool allowed = info->isMus ? musicStateIsOn : soundStatueIsOn;
    if (allowed) {
        auto* source = soundObject().addComponent<eng::AudioSourceComponent>();
        source->setClip(clip);
        source->setKind(info->isMus ? eng::SoundKind::Music : eng::SoundKind::Effect);
        source->setLoop(info->isLoop);
        // The entry's own volume is scaled by the master volume: 0.5 with a master of 0.8 plays at
        // 0.4. ChangeAudioValue repeats this product for running sources.
        source->setVolume(info->vol * audioValue);
        source->play();
        audioList.push_back({source->handleAs<eng::AudioSourceComponent>(), name});
        // Runs only when a source really started, and after it was recorded, so the callback can
        // already find it by name. The rotation depends on this to arm its timer.
        if (callBack) callBack(*source);
        // The interval counts from the start of the sound, not its end. With 0.5 seconds, a
        // request 0.2 seconds later is dropped and one after 0.6 seconds is accepted.
        if (info->intervalTime > 0) {
            intervalNoArrivedAudioName.push_back(name);
            startRoutine(waitThen(info->intervalTime, [this, name] {
                auto it =
                    std::find(intervalNoArrivedAudioName.begin(), intervalNoArrivedAudioName.end(), name);
                if (it != intervalNoArrivedAudioName.end()) intervalNoArrivedAudioName.erase(it);
            }));
        }
    }
    if (info->isMus && musicStateIsOn) eng::logInfo("play---muisc:", name);
}

// The checks in PlayAudio run after the delay, so the table, switches and interval in force at
// that moment decide whether the sound is heard.
void VoskarSDK_AudioMgr::PlayAudioDelayTime(float delayTime, std::string_view name, SourceCallback callBack) {
    std::string key(name);
    startRoutine(
        waitThen(delayTime, [this, key, callBack = std::move(callBack)] { PlayAudio(key, callBack); }));
}

// Gives the earliest started source of the name that still exists. Stopping, pausing or resuming
// by name therefore acts on one source, even when several overlap.
std::vector<VoskarSDK_AudioMgr::Playing>::iterator VoskarSDK_AudioMgr::firstOf(std::string_view name) {
    return std::find_if(audioList.begin(), audioList.end(),
                        [name](const Playing& p) { return p.name == name && p.source; });
}

int VoskarSDK_AudioMgr::SourceCount(std::string_view name) const {
    return static_cast<int>(std::count_if(audioList.begin(), audioList.end(),
                                          [name](const Playing& p) { return p.name == name && p.source; }));
}

eng::AudioSourceComponent* VoskarSDK_AudioMgr::FirstSource(std::string_view name) const {
    for (const auto& p : audioList) {
        if (p.name == name && p.source) return p.source.get();
    }
    return nullptr;
}

// Also drops handles whose source no longer exists. The pausing methods call it before adding,
// which keeps a source from being listed twice.
void VoskarSDK_AudioMgr::forgetPaused(const eng::AudioSourceComponent* source) {
    std::erase_if(audioPauseList, [source](const auto& h) { return !h || h.get() == source; });
}

void VoskarSDK_AudioMgr::destroySource(const Playing& playing) {
    if (auto* source = playing.source.get()) {
        source->stop();
        source->world().destroy(source);
    }
}

bool VoskarSDK_AudioMgr::matches(const Playing& playing, VoskarSDK_AudioType type) const {
    if (type == VoskarSDK_AudioType::All) return true;
    // A source whose entry left the table (swapped without clearing) counts as an effect.
    const VoskarSDK_musInfo* info = audioInfo.find(playing.name);
    bool isMus = info && info->isMus;
    return type == VoskarSDK_AudioType::Mus ? isMus : !isMus;
}

void VoskarSDK_AudioMgr::StopAudio(std::string_view name) {
    auto it = firstOf(name);
    if (it == audioList.end()) return;
    if (auto* info = audioInfo.find(name)) info->curPlayTime = 0;
    // Copied first because the erase below invalidates the iterator, and the handle is still
    // needed to destroy the source.
    Playing playing = *it;
    forgetPaused(playing.source.get());
    audioList.erase(it);
    destroySource(playing);
}

void VoskarSDK_AudioMgr::StopAllAudio(VoskarSDK_AudioType audioType) {
    std::vector<Playing> stopped;
    // Takes the matching entries out of the list before any source is destroyed, so the list is
    // not being changed while sources go away.
    std::erase_if(audioList, [&](const Playing& p) {
        if (!matches(p, audioType)) return false;
        stopped.push_back(p);
        return true;
    });
    for (const auto& p : stopped) {
        forgetPaused(p.source.get());
        if (auto* info = audioInfo.find(p.name)) info->curPlayTime = 0;
        destroySource(p);
    }
}

void VoskarSDK_AudioMgr::PauseSound(std::string_view name) {
    auto it = firstOf(name);
    if (it == audioList.end()) return;
    auto* source = it->source.get();
    if (auto* info = audioInfo.find(name)) info->curPlayTime = source->time();
    forgetPaused(source);
    // A paused source no longer counts as playing, so without this entry the next update would
    // sweep it away.
    audioPauseList.push_back(it->source);
    source->pause();
}

void VoskarSDK_AudioMgr::ResumeSound(std::string_view name) {
    auto it = firstOf(name);
    if (it == audioList.end()) return;
    auto* source = it->source.get();
    const auto* info = audioInfo.find(name);
    // The position saved by the pause wins; a source whose entry has left the table falls back to
    // its own time.
    float at = info ? info->curPlayTime : source->time();
    source->play();
    source->setTime(at);
    forgetPaused(source);
}

void VoskarSDK_AudioMgr::PauseAllAudio(VoskarSDK_AudioType audioType) {
    for (const auto& p : audioList) {
        auto* source = p.source.get();
        if (!source || !matches(p, audioType)) continue;
        if (auto* info = audioInfo.find(p.name)) info->curPlayTime = source->time();
        forgetPaused(source);
        audioPauseList.push_back(p.source);
        source->pause();
    }
}

void VoskarSDK_AudioMgr::ResumeAllSound(VoskarSDK_AudioType audioType) {
    std::vector<const eng::AudioSourceComponent*> resumed;
    for (const auto& p : audioList) {
        auto* source = p.source.get();
        if (!source || source->isPlaying() || !matches(p, audioType)) continue;
        // Not playing is not enough to resume: a sound that has ended but is not yet swept looks
        // the same, and would start over.
        bool paused = std::any_of(audioPauseList.begin(), audioPauseList.end(),
                                  [source](const auto& h) { return h.get() == source; });
        if (!paused) continue;
        const auto* info = audioInfo.find(p.name);
        source->play();
        source->setTime(info ? info->curPlayTime : 0);
        resumed.push_back(source);
    }
    for (const auto* source : resumed) forgetPaused(source);
}

// Clears the previous timer first, so one rotation timer at most is pending.
void VoskarSDK_AudioMgr::armTurnsTimer(float seconds) {
    clearTimer();
    TurnsAudioTimerId = VoskarSDKTimer::Once(
        seconds,
        [this] {
            // The stop must come first. It finds the current track through BgTakeTurnsInd, which
            // the next call overwrites, and with a single music track startSource would refuse to
            // restart a name that still has a live source.
            StopBgTakeTurns();
            PlayBgTakeTurns(BgTakeTurnsInd + 1);
        },
        nullptr);
}

void VoskarSDK_AudioMgr::PlayBgTakeTurns(int curBgInd) {
    if (BgTakeTurnsAudioName.empty()) return;
    // An index out of range wraps to the first track: with three names, the timer's step from 2 to
    // 3 plays 0.
    if (curBgInd < 0 || curBgInd >= static_cast<int>(BgTakeTurnsAudioName.size())) curBgInd = 0;
    BgTakeTurnsInd = curBgInd;
    PlayAudio(BgTakeTurnsAudioName[curBgInd], [this](eng::AudioSourceComponent& source) {
        eng::logInfo(source.clipLength(), "-----delaytime");
        // Armed from the start callback, so the time runs from the actual start and not from the
        // request. If the track is refused, because music is off or its clip is missing, no timer
        // is armed here.
        armTurnsTimer(source.clipLength());
    });
}

void VoskarSDK_AudioMgr::StopBgTakeTurns() {
    if (BgTakeTurnsAudioName.empty()) return;
    StopAudio(BgTakeTurnsAudioName[BgTakeTurnsInd]);
    clearTimer();
}

void VoskarSDK_AudioMgr::PauseBgTakeTurns() {
    if (BgTakeTurnsAudioName.empty()) return;
    PauseSound(BgTakeTurnsAudioName[BgTakeTurnsInd]);
    // Without this the timer would run on during the pause and switch tracks; ResumeBgTakeTurns
    // arms a new one for the time left.
    clearTimer();
}

void VoskarSDK_AudioMgr::ResumeBgTakeTurns(bool isPlayIfHaveNo) {
    if (BgTakeTurnsAudioName.empty()) return;
    const std::string& name = BgTakeTurnsAudioName[BgTakeTurnsInd];
    auto it = firstOf(name);
    if (it == audioList.end()) {
        if (isPlayIfHaveNo) PlayBgTakeTurns(0);
        return;
    }
    auto* source = it->source.get();
    const auto* info = audioInfo.find(name);
    float at = info ? info->curPlayTime : 0;
    source->play();
    source->setTime(at);
    forgetPaused(source);
    // Waits only for the rest of the track: a 90 second clip paused at 60 gets a 30 second timer.
    // The lower bound keeps the delay from going negative.
    armTurnsTimer(std::max(0.0f, source->clipLength() - at));
}

void VoskarSDK_AudioMgr::clearTimer() {
    if (TurnsAudioTimerId > 0) VoskarSDKTimer::removeTimer(TurnsAudioTimerId);
}

// Uses the value as given, since the limit to 0..1 is applied in volChangeFun, and does not write
// it to storage. A source without a table entry is treated as having volume 1.
void VoskarSDK_AudioMgr::ChangeAudioValue(float value) {
    audioValue = value;
    for (const auto& p : audioList) {
        auto* source = p.source.get();
        if (!source) continue;
        const auto* info = audioInfo.find(p.name);
        source->setVolume((info ? info->vol : 1.0f) * value);
    }
}

void VoskarSDK_AudioMgr::vibrate(const std::function<void()>& resovel) {
    if (resovel && vibrateStatueIsOn) resovel();
}

void VoskarSDK_AudioMgr::vibrateByPlatform(int s) {
    if (!vibrateStatueIsOn) return;
    eng::audioService().haptics().pulse(eng::HapticStrength::Light, s);
}

// May answer immediately or after a load, as findClip does. A clip that cannot be found reports 0,
// while a name outside the table logs a warning and gets no answer.
void VoskarSDK_AudioMgr::GetAudioTime(std::string_view name, std::function<void(float)> resovel) {
    const VoskarSDK_musInfo* info = audioInfo.find(name);
    if (!info) {
        eng::logWarn(" 声音资源:", name, "未初始化");
        return;
    }
    findClip(name, *info, {}, [resovel = std::move(resovel)](eng::ClipPtr clip) {
        if (resovel) resovel(clip ? clip->length() : 0.0f);
    });
}

void VoskarSDK_AudioMgr::update() {
    // Walks backwards so that erasing does not disturb what is still to be visited: after removing
    // index 2 of 4, the old index 3 moves into its place and has already been checked.
    for (auto i = audioList.size(); i-- > 0;) {
        auto* source = audioList[i].source.get();
        bool paused = source && std::any_of(audioPauseList.begin(), audioPauseList.end(),
                                            [source](const auto& h) { return h.get() == source; });
        // Keeps sources that are playing or deliberately paused; ended ones, and entries whose
        // source is already gone, are removed below.
        if (source && (source->isPlaying() || paused)) continue;
        Playing gone = audioList[i];
        audioList.erase(audioList.begin() + static_cast<std::ptrdiff_t>(i));
        destroySource(gone);
    }
}

void VoskarSDK_AudioMgr::onDestroy() {
    // The listeners and the timer callback capture this object, so both have to be withdrawn
    // before it goes away.
    removeListeners();
    clearTimer();
}
