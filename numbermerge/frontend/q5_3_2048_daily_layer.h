#pragma once
// The seven-day sign-in panel: today's claim of the cycle, plain or doubled by a video. The claim is paid
// and recorded in one store commit at the press; the award summary, the coin flight and the stamp only
// show it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/base_panel.h"
#include "numbermerge/frontend/front_store.h"

class Q5_3_2048_DailyLayer : public VoskarSDK_BasePanel {
  public:
    std::vector<eng::Handle<eng::GameObject>> dayNode;
    eng::Handle<eng::GameObject> layerNode;
    eng::Handle<eng::GameObject> coinNode;
    std::vector<std::string> spriteArr;  // 0 a taken day, 1 today's open day
    eng::Handle<eng::GameObject> coinBoom;
    std::function<void()> callBack;
    int nowDay = 0;   // today's date stamp
    int lastDay = 0;  // date stamp of the last claim
    int dailyNum = 0;
    int beiNum = 1;
    int guangIndex = 0;
    bool canClick = true;
    bool todayOpen = false;

    void initInfo(std::function<void()> closeAction);
    void onClickGetAward(const std::string& name);
    void closeBtn();
    void awardAction();
    void watchAd();
    void addAward(const merge_front::Grant& grant);
    void showDailyInfo();
    void layerAction();
    void loopAction(eng::GameObject* actionNode);

  protected:
    void start() override;

  private:
    eng::GameObject* body(const char* child) const;
    eng::GameObject* frameOf(std::size_t i) const;
    void takenLook(std::size_t i);
    void afterAward();
    void coinsArrived();
    bool closing_ = false;
};
