#include "blockmodes/picturepuzzle/puzzle_sound.h"

#include <string>

#include "blockmodes/classic/classic_sound.h"
#include "framework/audio_mgr.h"

namespace puzzle_sound {

namespace {
bool ownSound(std::string_view name) {
    return name == "pz_kaichang" || name == "win";
}
}  // namespace

void attach(eng::GameObject* owner) {
    classic_sound::attach(owner);
}

void play(std::string_view name) {
    if (ownSound(name))
        VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
    else
        classic_sound::play(name);
}

void stop(std::string_view name) {
    classic_sound::stop(name);
}

}  // namespace puzzle_sound
