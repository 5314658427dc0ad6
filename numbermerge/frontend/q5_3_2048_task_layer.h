#pragma once
// The task panel: the rows of the task configuration in two tabs, claimed rows at the end of their tab. A
// claim pays the row's grant and records it in one store commit at the press; the award summary and the
// coin flight only show it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/base_panel.h"
#include "numbermerge/frontend/task_rules.h"

class Q5_3_2048_TaskBar;

class Q5_3_2048_TaskLayer : public VoskarSDK_BasePanel {
  public:
    std::vector<eng::Handle<eng::GameObject>> ScrollNode;
    std::vector<eng::Handle<eng::GameObject>> chooseLayerBtn;
    eng::Handle<eng::GameObject> taskBar;
    eng::Handle<eng::GameObject> totalNode;
    std::vector<eng::Handle<eng::GameObject>> ContentNode;
    eng::Handle<eng::GameObject> coverLayer;
    eng::Handle<eng::GameObject> coinNode;
    eng::Handle<eng::GameObject> coinBoom;
    std::function<void()> callBack;
    std::vector<eng::Handle<eng::GameObject>> allNode1;
    std::vector<eng::Handle<eng::GameObject>> allNode2;
    bool canChooseLayerClick = true;
    int curLayerIndex = 1;

    void initInfo(std::function<void()> closeAction);
    void onChooseLayerBtn(const std::string& name);
    void closeBtn();
    void initTaskInfo();
    void createShopBar(const merge_front::TaskRowConfig& row, int tab);
    void rangBar();
    void btClickEvent(eng::GameObject& row);
    void awardAction(eng::GameObject& row, const merge_front::Grant& grant);

  protected:
    void start() override;

  private:
    void coinsArrived();
    bool closed_ = false;
};
