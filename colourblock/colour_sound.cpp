/*
 * Plays one-shot clips and light haptic pulses through one scene component. awake publishes it as
 * Instance, start reads the two stored switches, and the static play and shake forward to
 * Instance.
 */
#include "colourblock/colour_sound.h"

#include <string>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source_component.h"
#include "engine/audio/haptics.h"
#include "engine/core/world.h"
#include "framework/storage_mgr.h"

Q5_H_BlockColor_MusicManager* Q5_H_BlockColor_MusicManager::Instance = nullptr;

void Q5_H_BlockColor_MusicManager::awake() {
    Instance = this;
}

void Q5_H_BlockColor_MusicManager::start() {
    common_btn = "Q5_H_BlockColor/AudioClip/click";
    // The switches are read once, here; until then both count as on, and a later change in the
    // store does not reach these fields by itself.
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    isPlayAudio = store.GetBool("Key_Sound", true, false) ? 1 : 0;
    isShake = store.GetBool("Key_Vibrate", true, false) ? 1 : 0;
}

void Q5_H_BlockColor_MusicManager::onDestroy() {
    // A manager destroyed after a newer one woke must not clear the newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void Q5_H_BlockColor_MusicManager::AudioPlay(std::string_view clip, float vol) {
    if (isPlayAudio != 1 || clip.empty()) return;
    // "Q5_H_BlockColor/AudioClip/click" gives the object name "sound_click"; a path without a
    // slash is used whole.
    const size_t slash = clip.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? clip : clip.substr(slash + 1);
    eng::GameObject* holder = world().createObject("sound_" + std::string(name), &gameObject());
    auto* source = holder->addComponent<eng::AudioSourceComponent>();
    source->setClipPath(std::string(clip));
    source->setVolume(vol);
    source->play();
    // Each call has its own holder, so sounds can overlap; it goes 0.1 s after the clip's length.
    world().destroy(holder, source->clipLength() + 0.1f);
}

void Q5_H_BlockColor_MusicManager::Shake() {
    if (isShake != 1) return;
    eng::audioService().haptics().pulse(eng::HapticStrength::Light);
}

void Q5_H_BlockColor_MusicManager::play(std::string_view name, float vol) {
    if (Instance) Instance->AudioPlay(std::string(kClipRoot) + std::string(name), vol);
}

void Q5_H_BlockColor_MusicManager::shake() {
    if (Instance) Instance->Shake();
}
