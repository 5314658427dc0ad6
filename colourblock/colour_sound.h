#pragma once
// The colour-block game's sounds and haptic pulses: clips "Q5_H_BlockColor/AudioClip/<name>" played once
// when sound is on, light pulses when vibration is on. Both switches are the shared stored ones.
#include <string_view>

#include "engine/core/component.h"

class Q5_H_BlockColor_MusicManager : public eng::Component {
  public:
    static Q5_H_BlockColor_MusicManager* Instance;

    int isPlayAudio = 1;
    int isShake = 1;
    int IsPlayAudio() const { return isPlayAudio; }
    int IsShake() const { return isShake; }

    void AudioPlay(std::string_view clip, float vol = 1.0f);
    void PlayCommonAduio() { AudioPlay("click"); }
    void Shake();

    // From anywhere in the scene; nothing when the scene has no sound manager.
    static void play(std::string_view clip, float vol = 1.0f);
    static void shake();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
