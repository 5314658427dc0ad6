#include "blockmodes/classic/classic_sound.h"

#include "framework/audio_mgr.h"

namespace classic_sound {

void play(std::string_view name) {
    if (!name.empty()) VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
}

void stop(std::string_view name) {
    VoskarSDK_AudioMgr::GetInstance().StopAudio(name);
}

}  // namespace classic_sound
