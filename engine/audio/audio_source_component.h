#pragma once
// A sound on an object: owns an AudioSource of the process audio service (see audio_service.h),
// whose clock the world drives once installAudio() ran. Registered as "AudioSource"; template fields:
// clip (resource path), loop, volume, kind ("music" or "effect"), playOnAwake.
//
// playOnAwake starts the sound whenever the component is enabled; disabling or destroying it stops
// the sound.
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace eng {

class AudioSourceComponent : public Component {
  public:
    AudioSourceComponent();
    ~AudioSourceComponent() override;

    // Loads through the audio service's cache; an unknown path leaves no clip (logged). Stops the sound.
    void setClipPath(std::string path);
    const std::string& clipPath() const { return clipPath_; }
    void setClip(ClipPtr clip);
    const ClipPtr& clip() const { return source_->clip(); }
    // Length of the clip in seconds; 0 without one.
    float clipLength() const { return clip() ? clip()->length() : 0.0f; }

    void setLoop(bool loop) { source_->setLoop(loop); }
    bool loop() const { return source_->loop(); }
    void setVolume(float volume) { source_->setVolume(volume); }
    float volume() const { return source_->volume(); }
    void setKind(SoundKind kind) { source_->setKind(kind); }
    SoundKind kind() const { return source_->kind(); }
    bool playOnAwake = false;

    void play() { source_->play(); }
    void pause() { source_->pause(); }
    void unpause() { source_->unpause(); }
    void stop() { source_->stop(); }
    bool isPlaying() const { return source_->isPlaying(); }
    bool isPaused() const { return source_->isPaused(); }
    float time() const { return source_->time(); }
    void setTime(float seconds) { source_->setTime(seconds); }

    AudioSource& source() { return *source_; }

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    std::unique_ptr<AudioSource> source_;
    std::string clipPath_;
    bool awoken_ = false;
};

// Template name and fields of the audio component. Safe to call more than once.
void registerAudioComponents();

}  // namespace eng
