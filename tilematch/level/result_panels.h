#pragma once
// The two panels that end a level. The win panel lights the stars earned, shows the gold (base gold and
// the gold of each star) and pays it once: "nextLevel" and "returnHome" once, "double" five times after a
// rewarded video. The coins are credited the moment a button pays, before they fly, so a panel closed
// mid-flight loses nothing. The fail panel offers a revive for a video, a replay and the way home.
#include <string>
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/base_panel.h"
#include "tilematch/rules/win_gold.h"

class ZaPi_btnShader;
class ZaPi_btnAni;

enum class ZaPi_RevealKind { SCALE = 0, FADE = 1 };

class ZaPi_gameEndStarItem : public eng::Component {
  public:
    eng::Handle<eng::SkeletalAnimation> ske;
    eng::Handle<eng::UiImage> img;  // the lit star, transparent until shown
    void ShowStar();
};

// What both panels share: the buttons put in their start state and revealed one after another.
class ZaPi_ResultPanel : public VoskarSDK_BasePanel {
  public:
    std::vector<eng::Handle<eng::GameObject>> btnShowArr;
    eng::Handle<eng::SkeletalAnimation> ske;

  protected:
    static ZaPi_RevealKind kindOf(size_t index) {
        return index < 2 ? ZaPi_RevealKind::SCALE : ZaPi_RevealKind::FADE;
    }
    void hideButtons(size_t from);
    void revealButton(size_t index, float delay, std::function<void()> revealed = {});
    bool closing_ = false;
};

class ZaPi_succesPanel : public ZaPi_ResultPanel {
  public:
    static constexpr float kFlightWait = 2.5f;  // the next step comes at the latest this long after paying

    eng::Handle<ZaPi_btnAni> btnAni;
    eng::Handle<ZaPi_btnShader> btnShader;
    eng::Handle<eng::Text> lab_getGold;
    eng::Handle<eng::GameObject> goldFrom, goldTo;
    eng::Handle<eng::GameObject> rotationImg;
    std::vector<eng::Handle<ZaPi_gameEndStarItem>> starArr;
    eng::Handle<eng::CanvasGroup> awardCanvasGroup;
    float gold = 0;
    int startNum = 0;
    bool hasGot() const { return payout_.paid(); }

    void onCreated() override;
    void onShow() override;
    void Init();
    void buttonCallback(const std::string& customData);
    void getAward(int multiplier, std::function<void()> then);
    void goNextLevel();
    void lightStar(int index, int count);

  private:
    void showFinish();
    zapi::WinPayout payout_;
};

class ZaPi_failPanel : public ZaPi_ResultPanel {
  public:
    eng::Handle<eng::ParticleEmitter> rain;
    eng::Handle<ZaPi_btnShader> btnShader;

    void onCreated() override;
    void onShow() override;
    void onDestroyed() override;
    void ButtonClick(const std::string& eveName);

  protected:
    void start() override;
};

void ZaPi_DefineResultPanels();
