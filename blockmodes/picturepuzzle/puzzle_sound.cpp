/*
 * Passes sound names on to the shared audio manager; play ignores an empty name.
 */
#include "blockmodes/picturepuzzle/puzzle_sound.h"

#include "framework/audio_mgr.h"

namespace puzzle_sound {

void play(std::string_view name) {
    if (!name.empty()) VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
}

void stop(std::string_view name) {
    VoskarSDK_AudioMgr::GetInstance().StopAudio(name);
}

}  // namespace puzzle_sound
