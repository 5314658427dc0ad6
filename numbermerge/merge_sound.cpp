/*
 * Keeps one clip registry for the board and one for the module menu, each created on first use.
 * Loading fills a registry from a folder and hands its table to the shared audio manager; playing
 * checks the name against the clips loaded so far, then chooses how to address the clip.
 */
#include "numbermerge/merge_sound.h"

#include "engine/core/log.h"
#include "framework/audio_mgr.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"
#include "numbermerge/merge_board_config.h"

void MergeSoundRegistry::loadAudio(std::string_view folder) {
    soundInfo = VoskarSDK_SoundTable();
    const std::string root = folder.empty() ? VoskarSDK_ResMgr::ResPath("audio", false) : std::string(folder);
    const std::string prefix = folder.empty() ? std::string("null") : std::string(folder);
    bool any = false;
    for (const std::string& path : VoskarSDK_ResMgr::ListFolder(root)) {
        // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the
        // name.
        const std::string name = path.substr(path.rfind('/') + 1);
        audioRes.emplace(prefix + "," + name, name);
        // bgMusic has to be set before the load, since the music flags are fixed here by comparing
        // names.
        const bool music = name == bgMusic;
        soundInfo.set(name, VoskarSDK_musInfo(1, music, music));
        any = true;
    }
    if (!any) return;
    VoskarSDK_AudioMgr::GetInstance().Init(soundInfo, false, false, false);
}

bool MergeSoundRegistry::knows(std::string_view name) const {
    for (const auto& [key, clip] : audioRes)
        if (clip == name) return true;
    return false;
}

void MergeSoundRegistry::playSound(std::string_view name) {
    // The board's registry is mute while isToghterGame is set; playClick turns to the module's
    // registry then.
    if (board_ && Q5_3_2048_3_Config::isToghterGame) return;
    if (!knows(name)) {
        eng::logWarn(" 声音资源:", name, "未初始化");
        return;
    }
    auto& audio = VoskarSDK_AudioMgr::GetInstance();
    if (!board_ && VoskarSDK_GlobalValue::GameName == "Q5_3_2048_ComRes") {
        audio.PlayAudio(name);
        return;
    }
    // Outside the module menu the clip is given with its full path, such as
    // "Q5_3_2048_ComRes/audio/click".
    audio.PlayAudio(name, {}, std::string(merge_sound::kFolder) + "/" + std::string(name));
}

void MergeSoundRegistry::stopAudio(std::string_view name) {
    VoskarSDK_AudioMgr::GetInstance().StopAudio(name);
}

MergeSoundRegistry& Q5_3_2048_3_AudioManager::registry() {
    static MergeSoundRegistry board(true);
    return board;
}

MergeSoundRegistry& Q5_3_2048_AudioManager::registry() {
    static MergeSoundRegistry module(false);
    return module;
}

void merge_sound::playClick() {
    if (Q5_3_2048_3_Config::isToghterGame)
        Q5_3_2048_AudioManager::playSound("click");
    else if (VoskarSDK_GlobalValue::GameName == "Q5_3_2048_3")
        Q5_3_2048_3_AudioManager::playSound("click");
}
