#pragma once
// The process's one audio device, its haptics and a cache of clips loaded by resource path, reached
// from anywhere as audioService(). installAudio() opens the device and lets a world's frame clock
// drive every source (by real time, so a paused game keeps its music running).
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/haptics.h"

namespace eng {

class Resources;
class World;

class AudioService {
  public:
    AudioSystem& system() { return system_; }
    Haptics& haptics() { return haptics_; }

    // A clip by resource path without extension ("common/audio/coin": .wav, .ogg, then a .json synth
    // description), loaded once and shared. Null, with one warning per path, when none loads.
    ClipPtr clip(const Resources& resources, std::string_view path);
    void clearClips() { clips_.clear(); }

  private:
    friend AudioService& installAudio(World& world, const AudioSettings& settings);

    AudioSystem system_;
    Haptics haptics_;
    std::unordered_map<std::string, ClipPtr> clips_;  // null entries remember failures
    int generation_ = 0;
};

AudioService& audioService();

// Opens the device (when not open yet; a machine without sound runs silent), looks for a rumble
// device, and steps the audio clock from the world's Update phase. Installing again, in the same or
// another world, moves the clock there: sources never advance twice in one frame.
AudioService& installAudio(World& world, const AudioSettings& settings = {});

}  // namespace eng
