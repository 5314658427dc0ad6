#pragma once
// One voice that plays a clip: the thing a game object owns to make a sound. The playback clock is
// advanced only by AudioSystem::update(dt), never by the sound card, so time() and isPlaying() are
// exact under a fixed test clock and the same whether or not a device is open.
//
// A source is tied to the system it was made with and may outlive it (it then stays silent). It is
// neither copyable nor movable: the system keeps its address. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_kind.h"

namespace eng {

class AudioSystem;
namespace detail {
class VoiceMixer;
}

class AudioSource {
  public:
    explicit AudioSource(AudioSystem& system);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops the source.
    void setClip(ClipPtr clip);
    const ClipPtr& clip() const { return clip_; }
    void setKind(SoundKind kind);
    SoundKind kind() const { return kind_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    // 0..1 (clamped); the sound plays at volume × the master volume of its kind.
    void setVolume(float volume);
    float volume() const { return volume_; }

    // Starts from the beginning, also when already playing or paused. Without a clip, or with an
    // empty one, nothing starts.
    void play();
    // Keeps the position; unpause() continues from it. Both do nothing in the wrong state.
    void pause();
    void unpause();
    // Back to the beginning, not playing.
    void stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Position in seconds, 0 <= time < clip length.
    float time() const { return static_cast<float>(time_); }
    // Seeks; a looping source wraps the value into the clip, others clamp it to the clip's end
    // (and so end on the next update).
    void setTime(float seconds);

  private:
    friend class detail::VoiceMixer;
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<detail::VoiceMixer> mixer_;
    ClipPtr clip_;
    SoundKind kind_ = SoundKind::Effect;
    bool loop_ = false;
    float volume_ = 1.0f;
    State state_ = State::Stopped;
    double time_ = 0.0;
    // Set by the mixer: the channel held while playing (-1 for none), the start order used to pick
    // the oldest voice to cut, and whether the channel repeats the clip by itself.
    int channel_ = -1;
    uint64_t startOrder_ = 0;
    bool channelLoops_ = false;
};

}  // namespace eng
