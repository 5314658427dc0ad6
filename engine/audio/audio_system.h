#pragma once
// The audio device and the clock of every AudioSource made with it.
//
// Typical use: open() once at start-up, call update(dt) once per frame, close() (or destroy) at
// exit. When no device can be opened (no sound card, a bad driver name) the system logs one warning
// and runs silent: sources still play, pause, loop and end on the same clock, only nothing is heard.
// One system owns the device at a time; a second one that opens while the first holds it runs
// silent. Main thread only.
#include <memory>
#include <string>

#include "engine/audio/sound_kind.h"

namespace eng {

namespace detail {
class VoiceMixer;
}

struct AudioSettings {
    int voices = 32;          // sounds at once; when all play, a new one cuts the oldest effect
    int bufferFrames = 1024;  // device buffer: smaller is snappier, larger safer on slow machines
    std::string driver;       // SDL audio driver name; empty: SDL's own choice (or SDL_AUDIODRIVER)
    // installAudio opens the device in the second frame instead of at once, keeping the sound library's
    // load off the way to the first frame; sounds started before then begin when it opens.
    bool openAfterFirstFrame = false;
};

class AudioSystem {
  public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when a device plays; false means silent (logged once per system). Opening again first
    // closes. Sources already playing carry on, now audibly.
    bool open(const AudioSettings& settings = {});
    void close();
    bool isDeviceOpen() const;

    // Advances every source's clock: ends non-looping sources after their length, wraps looping ones.
    // Negative or non-finite steps are ignored.
    void update(float dt);

    // 0..1 (clamped), applied at once to sources of that kind; default 1.
    void setMasterVolume(SoundKind kind, float volume);
    float masterVolume(SoundKind kind) const;

    int voiceCount() const;
    int voicesInUse() const;

  private:
    friend class AudioSource;
    std::shared_ptr<detail::VoiceMixer> mixer_;
    bool ownsDevice_ = false;
    bool warnedSilent_ = false;
};

}  // namespace eng
