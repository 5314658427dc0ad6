/*
 * Builds the sound table and forwards play and stop requests by name, but only while the attached
 * owner is alive.
 */
#include "blockmodes/savewood/savewood_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "framework/audio_mgr.h"

namespace savewood_sound {

namespace {
// A handle rather than a pointer, so a destroyed owner reads as empty and later requests are
// dropped.
eng::Handle<eng::GameObject> owner_;
}

VoskarSDK_SoundTable table() {
    VoskarSDK_SoundTable sounds;
    sounds.set("btn", VoskarSDK_musInfo(1, false, false, 0, nullptr, {}, false, "Q5_BLOCK"));
    for (const char* name : {"coins_collect", "overNewRecord", "result_add_score", "touched", "win"})
        sounds.set(name, VoskarSDK_musInfo(1, false, false));
    sounds.set("bg", VoskarSDK_musInfo(1, true, true, 0, nullptr, {}, false, "Q5_BLOCK"));
    return sounds;
}

// Passing null detaches the owner, after which stop is ignored as well as play.
void attach(eng::GameObject* owner) {
    owner_ = owner ? owner->handle() : eng::Handle<eng::GameObject>();
}

void play(std::string_view name) {
    if (!owner_) return;
    VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
}

void stop(std::string_view name) {
    if (!owner_) return;
    VoskarSDK_AudioMgr::GetInstance().StopAudio(name);
}

}  // namespace savewood_sound
