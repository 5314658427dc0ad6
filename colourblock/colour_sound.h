#pragma once
// The colour-block game's sounds and haptic pulses: clips "Q5_H_BlockColor/AudioClip/<name>" played once
// when sound is on, light pulses when vibration is on. Both switches are the shared stored ones.
#include <string>
#include <string_view>

#include "engine/core/component.h"

class Q5_H_BlockColor_MusicManager : public eng::Component {
  public:
    static Q5_H_BlockColor_MusicManager* Instance;

    static constexpr const char* kClipRoot = "Q5_H_BlockColor/AudioClip/";

    int isPlayAudio = 1;
    int isShake = 1;
    std::string common_btn;  // the buttons' click, set when the scene starts
    int IsPlayAudio() const { return isPlayAudio; }
    int IsShake() const { return isShake; }

    // Plays the clip at its resource path once.
    void AudioPlay(std::string_view clip, float vol = 1.0f);
    void PlayCommonAduio() { AudioPlay(common_btn); }
    void Shake();

    // The game's clip of that name, from anywhere in the scene; nothing when the scene has no sound manager.
    static void play(std::string_view name, float vol = 1.0f);
    static void shake();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
