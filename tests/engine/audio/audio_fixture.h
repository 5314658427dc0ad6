#pragma once
// Runs a test once with the dummy audio device open and once with none, since the playback
// clock must behave the same either way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace eng::test {

inline ClipPtr silentClip(float seconds, std::string name = "clip") {
    return AudioClip::fromMono(
        std::move(name), std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.25f));
}

class AudioWithAndWithoutDevice : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // Without a device the system is the one a failed open leaves behind, as on a machine
        // without sound.
        AudioSettings settings;
        settings.driver = GetParam() ? "dummy" : "no-such-driver";
        settings.voices = voices;
        ASSERT_EQ(audio.open(settings), GetParam());
    }
    bool deviceOpen() const { return GetParam(); }

    int voices = 8;
    AudioSystem audio;
};

inline std::string deviceName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "DummyDevice" : "NoDevice";
}

}  // namespace eng::test
