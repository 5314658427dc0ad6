#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleaved)
    : name_(std::move(name)), samples_(std::move(interleaved)) {
    // A stray odd sample would make the last frame half a frame; drop it.
    if (samples_.size() % kChannels != 0) samples_.pop_back();
}

std::shared_ptr<AudioClip> AudioClip::fromMono(std::string name, const std::vector<float>& mono) {
    std::vector<int16_t> stereo;
    stereo.reserve(mono.size() * kChannels);
    for (float sample : mono) {
        auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        stereo.insert(stereo.end(), kChannels, value);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(stereo));
}

}  // namespace eng
