/*
 * Each panel class here takes its callbacks through initInfo or initNum and keeps them until a
 * button handler needs them, so the opener decides what happens next and the panel only reports
 * the choice. The usual path is open<T> for the object, then the init call, then presses arriving
 * by button name. The shared base holds the click flag and the closing step. The two panels that
 * pay coins each hold their own payout, built on the same wallet call.
 */
#pragma once
// The board's panels under "Q5_3_2048_ComRes/prefabs/layer1/": continue, new best, revive, game over,
// pause, the big-tile rewards, the award summary, the start-number chooser, and the tutorial overlay. Each
// is made under its opener (scale 1, sibling index 100), set up by initInfo, shows itself when it starts and
// routes its buttons through one handler behind a click guard.
#include <array>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "framework/base_panel.h"
#include "framework/kit/rules/grant.h"
#include "numbermerge/frontend/front_store.h"
#include "numbermerge/template_cache.h"

namespace merge_panels {
inline constexpr const char* kFolder = "Q5_3_2048_ComRes/prefabs/layer1/";
// Returns null in two cases: the template did not load, or it loaded without a T on it. Callers
// must test the result before calling initInfo on it. The pointer is a plain one to a component of
// the made object, so it must not be deleted or kept past the panel's life.
template <class T>
T* open(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* made = Q5_3_2048_3_GameManager::loadAnyTemplate(kFolder + name, parent);
    if (!made) return nullptr;
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setSiblingIndex(100);
    T* panel = made->getComponent<T>();
    if (!panel) {
        eng::logWarn("number merge: ", name, " has no panel component");
        // Without this a template lacking its component would stay under the parent with nothing
        // to close it.
        made->world().destroy(made);
    }
    return panel;
}
// Below 720 pixels panels scale by width / 720.
void fitToScreen(eng::GameObject& panel);
using Action = std::function<void()>;
}  // namespace merge_panels

class Q5_3_2048_Panel : public VoskarSDK_BasePanel {
  public:
    bool canClick = true;

  protected:
    void start() override;
    void closePanel();
};

class Q5_3_2048_ContinueLayer : public Q5_3_2048_Panel {
  public:
    void initInfo(merge_panels::Action yes, merge_panels::Action no);
    void clickBtn(const std::string& name);

  private:
    // Stored by value, so the panel keeps its own copies. Whatever a lambda captured by pointer or
    // reference must still exist when the button is pressed.
    merge_panels::Action callBack1, callBack2;
};

class Q5_3_2048_NewRecordLayer : public Q5_3_2048_Panel {
  public:
    void initInfo(merge_panels::Action callBack);

  protected:
    void update() override;

  private:
    float angle_ = 0;
};

class Q5_3_2048_Resurgence : public Q5_3_2048_Panel {
  public:
    int resurgenceTimeNum = 8;
    int lableNum = 8;
    // revive, give up, after the coins are paid
    void initInfo(merge_panels::Action revive, merge_panels::Action giveUp, merge_panels::Action afterCoins);
    void onBtnClick(const std::string& name);

  private:
    void countSchedule();
    // The slots start as empty functions until initInfo fills them. Calling an empty std::function
    // throws, so test a slot before running it.
    std::array<merge_panels::Action, 3> callFun;
    int actionIndex = 0;
};

class Q5_3_2048_LoseLayer : public Q5_3_2048_Panel {
  public:
    void initNum(int score);
    void clickBtn(const std::string& eveName);
    int getCoinNum = 0;

  private:
    void pay(int multiplier);
    int score_ = 0;
    int shown_ = 0;
    bool leaving_ = false;  // a press that pays and leaves was taken
    // The initializer runs for each new panel, so no payout state is carried over from an earlier
    // game-over panel.
    kit::Payout payout_{merge_front::wallet()};
};

class Q5_3_2048_Setting : public Q5_3_2048_Panel {
  public:
    // continue, back, again, tutorial
    void initInfo(merge_panels::Action cb1, merge_panels::Action cb2, merge_panels::Action cb3,
                  merge_panels::Action cb4);
    void onBtnClick(const std::string& name);
    void onSoundEvent();
    void onShakeEvent();
    void onShowGuidTipClick();

  private:
    void showSwitch(int index, bool on);
    std::array<merge_panels::Action, 4> callBack;
};

class Q5_3_2048_GetAwardLayer : public Q5_3_2048_Panel {
  public:
    int beiNum = 2;
    int scoreNum = 0;
    void initInfo(int num, merge_panels::Action cb);
    void onClickBtn(const std::string& name);

  protected:
    void update() override;

  private:
    void advanceStrip();
    void pay();
    merge_panels::Action callBack;
    kit::Payout payout_{merge_front::wallet()};
    int moveCountFun = 0;
    // Kept between frames, as update has no other place to remember how far it has turned.
    float angle_ = 0;
};

class Q5_3_2048_CompoundAwardLayer : public Q5_3_2048_Panel {
  public:
    void initInfo(int num, merge_panels::Action decline, merge_panels::Action doubleTile);
    void clickBtn(const std::string& name);

  private:
    std::array<merge_panels::Action, 2> callBackArr;
};

class Q5_3_2048_AwardTipLayer : public Q5_3_2048_Panel {
  public:
    void initInfo(merge_panels::Action cb, int coinNum, int hammerNum, int changeNum);
    void onBtnClick();

  private:
    merge_panels::Action callBack;
    bool haveCoin = false;
};

class Q5_3_2048_ChooseNumActionGameLayer : public Q5_3_2048_Panel {
  public:
    int actionNum = 2;
    int chooseIndex = 0;
    void initInfo(merge_panels::Action cb);
    // The choice arrives as text from the button, while select takes a number, so the text has to
    // be turned into an index in between.
    void onChooseNumBtn(const std::string& index);
    void onClickWatchBtn();
    void onActionGameBtn();

  private:
    void select(int index);
    void writeBalance();
    merge_panels::Action callFun;
};

class Q5_3_2048_3_GameGuidLayer : public Q5_3_2048_Panel {
  public:
    void initInfo(bool isSet);
    void onClickBtn1();
    void onClickBtn2();
    void onClickCloseBtn();

  protected:
    // Replaces the start of Q5_3_2048_Panel for this class. The base version runs here only if
    // this one calls it by name.
    void start() override;

  private:
    void mergeInto(eng::GameObject* mover, eng::GameObject* target, float time, int num, int index);
    bool isSetting = false;
};

// Makes the panels available to templates.
void registerNumberMergePanels();
