#pragma once
// Small effects that give the tile-match screens life: a looping fade or shake for badges
// (ZaPi_ActionNode), a button's idle pulse (ZaPi_btnAni), a skeletal animation replayed at random
// intervals (ZaPi_DoAniIntervalTime), the burst where a tile is touched (ZaPi_ClickSke), a backdrop dimmer
// (ZaPi_SetBgOpacita) and the module's plain button marker (ZaPi_Button).
#include <string>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

enum class ZaPi_ENUM_AniType { SCALE = 0, FADE = 1, SHAKE = 2 };
enum class ZaPi_ENUM_WrapModeType {
    LOOP = 0,
    NORMAL = 1,
    PINGPONG = 2,
    REVERSER = 3,
    NORMALREVERSER = 4,
    PINGPONGREVERSER = 5
};

class ZaPi_ActionNode : public eng::Component {
  public:
    float intervalTime = 0;  // configuration kept with the object; the effects do not read it
    float speed = 1;
    int playTimes = 0;
    float range = 1;
    ZaPi_ENUM_AniType type = ZaPi_ENUM_AniType::SCALE;
    ZaPi_ENUM_WrapModeType wrapModeType = ZaPi_ENUM_WrapModeType::LOOP;
    eng::Sequence sequence;
    bool isDoAni = false;

    // Starts the configured effect (a second call starts a second one; `sequence` is the newest).
    void setActionType();
    // Stops the effect where it is (alpha or angle kept); nothing when none was started.
    void KillAni();

  protected:
    void onDestroy() override { KillAni(); }

  private:
    void fade();
    void shake();
    bool restartPending_ = false;
};

class ZaPi_btnAni : public eng::Component {
  public:
    float scalX = 1;
    float scalY = 1;
    eng::Handle<eng::SkeletalAnimation> ske;
    bool isPlayAwake = true;

    // Plays the button's highlight once; its end starts the pulse, which keeps the idle cycle going.
    void StartBtnAni();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void pulse();
    int listener_ = 0;
};

class ZaPi_DoAniIntervalTime : public eng::Component {
  public:
    float minInterval = 0.1f;
    float maxInterval = 1;
    std::string aniName;
    float endTime = 0;
    float time = 0;
    eng::Handle<eng::SkeletalAnimation> ske;

    void GetNextIntervalTime();

  protected:
    void awake() override;
    void update() override;
};

class ZaPi_ClickSke : public eng::Component {
  public:
    eng::Handle<eng::ParticleEmitter> effet;
    eng::Handle<eng::SkeletalAnimation> ske;

    // Shows the burst and plays it once; the object hides itself when it is over, ready to be reused.
    void DoAni();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    int listener_ = 0;
};

class ZaPi_SetBgOpacita : public eng::Component {
  protected:
    void awake() override;
};

class ZaPi_Button : public eng::Component {};

void ZaPi_DefineUiEffects();
