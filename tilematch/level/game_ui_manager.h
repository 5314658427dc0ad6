#pragma once
// The game scene's HUD: the top bar (level, star bar, pause, tutorial and task buttons with the task
// badge) and the bottom bar with the three prop buttons. The bars slide in when a level is ready and out
// before a panel opens; every menu and prop press goes through one press lock of 1 s. The HUD carries out
// the undo and the hint; the board carries out the shuffle.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tilematch/economy/prop_data.h"

class ZaPi_OperateButton;

// The 5-second count-down shown on a button after a failed video.
class ZaPi_btnShader : public eng::Component {
  public:
    static constexpr float kSeconds = 5;
    eng::Handle<eng::UiImage> slider;
    void ShowTimeDown();
    void HideTimeDown();
    bool counting() const { return gameObject().activeSelf(); }
    // A button under a running count-down takes no press: a video that just failed is not offered again
    // before the count-down ends.
    static bool blocks(const eng::Handle<ZaPi_btnShader>& overlay) {
        const auto* shader = overlay.get();
        return shader && shader->counting();
    }
};

class ZaPi_GameUIManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_GameUIManager> instance;

    // Anchored heights of the bars: in play and out of sight.
    static constexpr float kUpIn = -88, kUpOut = 400, kDownIn = 173, kDownOut = -400;
    static constexpr float kPressLock = 1.0f;

    eng::Handle<eng::Text> lab_level;
    eng::Handle<eng::GameObject> btnCloseOrShowTheme;
    eng::Handle<eng::UiImage> bg;
    eng::Handle<ZaPi_OperateButton> btn_recall, btn_hint, btn_refresh;
    eng::Handle<eng::GameObject> up, down;
    eng::Handle<eng::GameObject> taskTip;
    eng::Handle<eng::GameObject> clickSkePa, clickSkePre;
    float finishedNum = 0;
    bool canClickBtn = true;
    bool isTask = false;
    bool isGuideRecall = false;

    void doAction(std::function<void()> resolve);
    void moveAllBtnOut(std::function<void()> resolve);
    void setUpDownPosOut();
    void buttonCallback(const std::string& customData);
    void responseEvent(std::function<void()> func, bool isPause);
    // The common press lock: false while another press is less than kPressLock old.
    bool takePress();
    void recall(ZaPi_OperateButton& btn, int count);
    void hint(ZaPi_OperateButton& btn, int count);
    void addNum(ZaPi_ENUM_PropType propType);
    void hasTaskAction();
    void freshOperateNum();
    void getReward(ZaPi_ENUM_PropType propType);
    void ShowClickSke(eng::Vec3 worldPosition);
    void delayDoFun(std::function<void()> resolve, float time);
    // The scene's backdrop: a theme background by its number ("bg_<url>"), or any picture of the sheets.
    void changeBg(const std::string& url);
    bool changeBgByRes(const std::string& picture);
    // The press of btnCloseOrShowTheme: the theme list closes when it is shown and not moving.
    void closeThemeList();

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    void moveFinished();
    void killMoves();
    std::function<void()> resolve_;
};

void ZaPi_DefineGameUi();
