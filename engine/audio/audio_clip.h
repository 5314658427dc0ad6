#pragma once
// A decoded sound held in memory in the one format the mixer is opened with, so any clip can be
// handed to any channel without conversion at play time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;  // interleaved left/right, signed 16-bit native endian

    AudioClip(std::string name, std::vector<int16_t> interleaved);
    // Mono samples in [-1, 1] at kSampleRate, copied to both channels.
    static std::shared_ptr<AudioClip> fromMono(std::string name, const std::vector<float>& mono);

    const std::string& name() const { return name_; }
    size_t frames() const { return samples_.size() / kChannels; }
    float length() const { return static_cast<float>(frames()) / kSampleRate; }
    const std::vector<int16_t>& samples() const { return samples_; }

  private:
    std::string name_;
    std::vector<int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
