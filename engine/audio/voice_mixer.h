#pragma once
// Internal to engine/audio: binds playing sources to SDL_mixer channels. A channel belongs to a
// source only while it plays; ownership is kept even with no device, so the voice limit and voice
// stealing behave the same silent or not.
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"

namespace eng::detail {

class VoiceMixer {
  public:
    explicit VoiceMixer(int voices) { setVoiceCount(voices); }

    void attach(AudioSource* source) { sources_.push_back(source); }
    void detach(AudioSource* source);

    // Gives the source a channel (cutting the oldest voice when none is free) and starts the
    // device playing from source.time_.
    void start(AudioSource& source);
    // Frees the source's channel and silences it; the source's own state is left to the caller.
    void release(AudioSource& source);
    void applyVolume(const AudioSource& source);
    void advance(double dt);

    void setDeviceOpen(bool open);
    bool deviceOpen() const { return deviceOpen_; }
    // Stops every voice beyond the new count. Only while the device is closed: the channels' chunks
    // move.
    void setVoiceCount(int voices);
    int voiceCount() const { return static_cast<int>(owners_.size()); }
    int voicesInUse() const;
    // Re-issues every playing source to the device, after it opened or the voice count changed.
    void restartAll();

    uint64_t nextStartOrder() { return nextStartOrder_++; }

    void setMasterVolume(SoundKind kind, float volume);
    float masterVolume(SoundKind kind) const { return master_[static_cast<int>(kind)]; }

  private:
    int acquireChannel();
    void playOnDevice(AudioSource& source);

    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> owners_;  // per channel
    std::vector<Mix_Chunk> chunks_;     // per channel; views into the playing clip's samples
    std::array<float, 2> master_{1.0f, 1.0f};
    uint64_t nextStartOrder_ = 1;
    bool deviceOpen_ = false;
};

}  // namespace eng::detail
