#pragma once
// The shop panel: coin, hammer and swap bundles in two tabs, each row bought with coins or a video. The price
// and the bundle are stored in one commit at the purchase; the award summary and the coin flight only show
// them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/base_panel.h"
#include "numbermerge/frontend/shop_rules.h"

class Q5_3_2048_ShopBarBtn;

class Q5_3_2048_Shopping : public VoskarSDK_BasePanel {
  public:
    eng::Handle<eng::GameObject> totalNode;
    eng::Handle<eng::GameObject> shopBar;
    std::vector<eng::Handle<eng::GameObject>> ScrollNode;
    std::vector<eng::Handle<eng::GameObject>> ContentNode;
    std::vector<eng::Handle<eng::GameObject>> chooseLayerBtn;
    eng::Handle<eng::GameObject> coverLayer;
    eng::Handle<eng::GameObject> coinNode;
    eng::Handle<eng::GameObject> coinBoom;
    std::vector<eng::Handle<eng::GameObject>> coinBtnArr;
    std::vector<eng::Handle<eng::GameObject>> showToolInfo;
    std::function<void()> callBack;
    bool canChooseLayerClick = true;
    int curLayerIndex = 1;

    void initInfo(std::function<void()> cb) { callBack = std::move(cb); }
    void onChooseLayerBtn(const std::string& name);
    void closeBtn();
    void initShopInfo();
    void refreshBtnState();
    void createShopBar(const merge_front::ShopRowConfig& row, int tab);
    void btnClick(eng::GameObject& button, const merge_front::ShopRowConfig& row);
    void watchAd(eng::GameObject& button, const merge_front::ShopRowConfig& row);
    void award(eng::GameObject& button, const merge_front::Grant& bundle);

  protected:
    void start() override;

  private:
    void coinsArrived();
    bool closed_ = false;
};
