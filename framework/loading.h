#pragma once
// The loading overlay: covers the screen with a spinning icon while the app waits for something outside
// the game (mainly a rewarded video). It stays up at least lessShowTime, hides once both that time has
// passed and a hide was asked for (in either order), and hides by itself after totleTime seconds.
// The overlay is the template GameName + "/prefab/other/loading", else the framework's own; it is made
// once per process under the persistent overlay canvas.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/canvas_dont_destory.h"

class VoskarSDK_LoadingPanel : public eng::Component {
  public:
    eng::Handle<eng::Text> txt;
    float lessShowTime = 0;
    eng::Handle<eng::GameObject> icon;
    float totleTime = 5;
    eng::TweenRef sequence;
    bool isShow = false;
    float time = 0;

    int finishedStemp() const { return finishedStemp_; }
    // Hides the overlay when the new count exceeds 1.
    void finishedStemp(int value);

    void showLoading();
    void loadOver() { finishedStemp(finishedStemp_ + 1); }
    virtual void showAni();
    virtual void hideLoading();
    void hideOver();

  protected:
    void update() override;

  private:
    int finishedStemp_ = 0;
    std::string fullText_;
};

class VoskarSDK_Loading : public VoskarSDK_SingletonMonoAddToDontCanvas<VoskarSDK_Loading> {
  public:
    static constexpr const char* TemplatePath = "/prefab/other/loading";

    eng::Handle<VoskarSDK_LoadingPanel> loadingPanel;

    void showLoading();
    void hideLoading();
};
