#pragma once
// The hidden developer panel for testers: lists every key the store has recorded in "allKey" with its value,
// edits or deletes single keys, wipes every preference, adds coins and flips the test-video flag. It opens
// by five quick taps in the top-left corner, and only while the program's developer setting is on
// (VoskarSDK_GlobalValue::developerTools, off by default): the panel can wipe saved games.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/callback.h"

class VoskarSDK_BuriedPointInfoManager : public eng::Component {
  public:
    static constexpr const char* PanelPath = "/prefab/layer/BuriedPointInfoPanel";
    // The corner square (reference units, top-left of the screen), the taps and their time window.
    static constexpr float CornerSize = 120;
    static constexpr int TapsToOpen = 5;
    static constexpr float TapWindowSeconds = 3;

    static inline VoskarSDK_BuriedPointInfoManager* instance = nullptr;

    eng::Handle<eng::GameObject> showBuriedPointInfoBtnObj;
    eng::Handle<eng::GameObject> showLogBtnObj;
    bool isTouch = false;
    float time = 0;
    float stayTime = TapWindowSeconds;
    bool IsStartTimeIn = false;
    int touchTimes = 0;
    int touchTargetTimes = TapsToOpen;

    void ShowBuriedPointInfoPanel();
    void BaseCloseOrShowBuriedPointInfoPanel(bool isShow);
    void ShowBuriedPointBtn(bool isShow);
    void ShowLogBtn(bool isShow);
    void ShowLogInfoPanel() {}

    // One frame of the gesture: whether a qualifying touch is down now.
    void Step(float dt, bool qualifyingTouch);

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    bool cornerTouched() const;
    eng::GameObject* makeShortcut(const char* name, const std::string& label, float y);
};

class VoskarSDK_BuriedPointInfoPanel : public eng::Component {
  public:
    static inline VoskarSDK_BuriedPointInfoPanel* instance = nullptr;
    static constexpr float RowPitch = 138;
    // The row template used when the panel's template names none.
    static constexpr const char* ItemPath = "/prefab/layer/BuriedPointInfoItem";

    eng::Handle<eng::GameObject> itemPre;
    eng::Handle<eng::GameObject> itemPa;
    eng::Handle<eng::InputField> edi_AddGoldVal;
    eng::Handle<eng::Toggle> tog_ShowBtn;
    eng::Handle<eng::Toggle> tog_ShowLogBtn;
    eng::Handle<eng::Text> lab_videoTestStatue;

    void ShowStorageInfo();
    void ButtonClick(const std::string& eveName);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void showVideoStatue();
    VoskarSDK_Action<> onStorage_;
    bool started_ = false;
};

class VoskarSDK_BuriedPointInfoItem : public eng::Component {
  public:
    eng::Handle<eng::Button> btn_cancel;
    eng::Handle<eng::Button> btn_fixed;
    eng::Handle<eng::InputField> edi_val;
    eng::Handle<eng::Toggle> tog_check;
    eng::Handle<eng::GameObject> scrollView;
    eng::Handle<eng::GameObject> scrollView_content;
    eng::Handle<eng::Text> lab_scrollView;
    eng::Handle<eng::Text> lab_keyName;
    std::string keyName;

    void InitInfo(const std::string& keyName, const std::string& typeName);
    void setTxtVal(const std::string& txt);

  protected:
    void start() override;

  private:
    void showView(bool viewing);
};
