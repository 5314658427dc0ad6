#pragma once
// The module menu: four mode buttons (mode 3 opens the board, the others are still to come), the shared
// coin balance, one best score per mode, the sound and vibration toggles, the banner, and the sign-in, shop
// and task panels. One panel opens at a time: a press while a panel is open or opening is ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/modal_stack.h"
#include "engine/ui/text.h"

class Q5_3_2048_MainSence : public eng::Component {
  public:
    static constexpr const char* kDailyPath = "Q5_3_2048_Main/prefabs/Q5_3_2048_DailyLayer";
    static constexpr const char* kShopPath = "Q5_3_2048_ComRes/prefabs/layer1/Q5_3_2048_Shopping";
    static constexpr const char* kTaskPath = "Q5_3_2048_Main/prefabs/Q5_3_2048_TaskLayer";
    // The coming-soon toast: "敬请期待" in Chinese, "Soon" in English.
    static constexpr const char* kSoonToastKey = "mode_soon";

    eng::Handle<eng::Text> coinLable;
    std::vector<eng::Handle<eng::Text>> recordLableArr;
    std::vector<eng::Handle<eng::GameObject>> aniNode;
    std::vector<eng::Handle<eng::GameObject>> iconAniNode;
    std::vector<eng::Handle<eng::GameObject>> btnNode;
    std::vector<eng::Handle<eng::GameObject>> btns;
    bool canClick = true;

    void clickBtn(const std::string& name);
    void onLayerBtnClick(const std::string& name);
    void onSoundEvent();
    void onShakeEvent();
    void addLayer(const std::string& path, const std::string& name, std::function<void()> callBack);

    // What the menu does as its scene is made, before its objects exist: the framework starts as the menu's
    // game with the module's sounds and a starting balance of 10000 coins.
    static void prepareScene();

    void initLayerInfo();
    void showBanner();
    void initDataFrist();
    void showTip();
    void playAnimation();

    // The panel opened from this menu that has not closed yet, if any.
    eng::GameObject* openPanel() const { return openPanel_.dialog(); }

  protected:
    void awake() override;
    void start() override;

  private:
    void closeAction();
    void showCoins();
    void setToggleLook(int index, bool on);
    void toggleSwitch(int index, const char* key, const char* eventName);
    eng::GameObject* coinCounter() const;
    int aniTick_ = 0;
    int btnTick_ = 0;
    // The panel opened from here, on the modal stack from the moment it is made (before it shows).
    eng::ModalStack::Entry openPanel_;
};
