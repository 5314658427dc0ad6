#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_library.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// SDL_mixer has one device per process.
bool deviceTaken = false;

constexpr int kDefaultVoices = 32;

// SDL's dummy driver plays nothing and sleeps one buffer's length between callbacks, then twice that when
// the device closes: a short buffer keeps closing (and so the end of every headless run) within a few ms.
constexpr int kDummyDriverFrames = 128;

bool dummyDriver() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name && std::string_view(name) == "dummy";
}

}  // namespace

AudioSystem::AudioSystem() : mixer_(std::make_shared<detail::VoiceMixer>(kDefaultVoices)) {}

AudioSystem::~AudioSystem() {
    close();
}

bool AudioSystem::open(const AudioSettings& settings) {
    close();
    mixer_->setVoiceCount(settings.voices);

    auto goSilent = [this](const std::string& why) {
        if (!warnedSilent_) logWarn("audio: no sound device (", why, "); running silent");
        warnedSilent_ = true;
        return false;
    };
    if (deviceTaken) return goSilent("another audio system holds it");

    // An override beats the SDL_AUDIODRIVER variable, so a caller's explicit choice always applies.
    if (!settings.driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!settings.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initialised != 0) return goSilent(SDL_GetError());

    const detail::MixerLibrary* mix = detail::mixerLibrary();
    if (!mix) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return goSilent("no sound library");
    }
    // Asking for the clip format with no allowed changes makes SDL convert for us, so clips never
    // need converting at play time.
    mix->Init(MIX_INIT_OGG);
    int frames = std::max(64, settings.bufferFrames);
    if (dummyDriver()) frames = std::min(frames, kDummyDriverFrames);
    if (mix->OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, frames, nullptr,
                             0) != 0) {
        std::string why = Mix_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return goSilent(why);
    }
    mix->AllocateChannels(mixer_->voiceCount());
    deviceTaken = true;
    ownsDevice_ = true;
    mixer_->setDeviceOpen(true);
    mixer_->restartAll();
    logInfo("audio: device open on \"", SDL_GetCurrentAudioDriver(), "\" with ", mixer_->voiceCount(),
            " voices");
    return true;
}

void AudioSystem::close() {
    if (!ownsDevice_) return;
    mixer_->setDeviceOpen(false);
    const detail::MixerLibrary* mix = detail::mixerLibraryIfLoaded();
    mix->CloseAudio();
    mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsDevice_ = false;
    deviceTaken = false;
}

bool AudioSystem::isDeviceOpen() const {
    return ownsDevice_;
}

void AudioSystem::update(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    mixer_->advance(dt);
}

void AudioSystem::setMasterVolume(SoundKind kind, float volume) {
    mixer_->setMasterVolume(kind, volume);
}

float AudioSystem::masterVolume(SoundKind kind) const {
    return mixer_->masterVolume(kind);
}

int AudioSystem::voiceCount() const {
    return mixer_->voiceCount();
}

int AudioSystem::voicesInUse() const {
    return mixer_->voicesInUse();
}

}  // namespace eng
