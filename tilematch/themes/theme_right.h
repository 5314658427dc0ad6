#pragma once
// The theme side panel of the home and game scenes: a tab that slides a column of theme entries in from the
// right edge and out again; an entry chooses its theme, or opens the unlock panel when it is locked.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_image.h"
#include "tilematch/shell/skin_data.h"

class ZaPi_ActionNode;

class ZaPi_themeRightItem : public eng::Component {
  public:
    // The int argument of setStatue.
    static constexpr int Locked = 1, InUse = 2, CanChoose = 3;

    eng::Handle<eng::UiImage> img;
    eng::Handle<eng::GameObject> inUsing;
    eng::Handle<eng::GameObject> canChange;
    eng::Handle<eng::GameObject> lockStatue;
    eng::Handle<ZaPi_ActionNode> selectAniScr;
    bool isunLock = false;
    int id = 0;
    std::string url;

    void init(const ZaPi_SkinConfig& config);
    void setStatue(int statue);
    void beselect();
    void unselect() { setStatue(CanChoose); }
    void setFake();
    void buttonCallback(const std::string& customData);

    int statue() const { return statue_; }

  private:
    void choose();
    int statue_ = 0;
};

class ZaPi_ThemeRight : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_ThemeRight> instance;
    // Panel x when slid in and when out (the tab stays in view); y is fixed.
    static constexpr float ShownX = -113, HiddenX = 99, PanelY = 68;
    static constexpr float EntryPitch = 155;

    eng::Handle<eng::GameObject> lab_cn;
    eng::Handle<eng::GameObject> lab_en;
    std::string itemTemplate = "prefab/themes/themeRightItem";
    eng::Handle<eng::GameObject> themeContent;
    bool ZaPi_canChange = true;
    bool ZaPi_isShow = false;
    eng::Handle<ZaPi_themeRightItem> currentTheme;
    bool isUpShader = true;

    void showTheme(bool isShow, std::function<void()> resolve, float delayTime);
    void showOut(bool isDoAni, float time, std::function<void()> resolve);
    void fresh();
    void buttonCallback(const std::string& customData);
    void changeTheme(int id);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void build();
    std::string tweenId() const;
};

// Background of the module's scenes: shows the chosen theme's picture and slides the side panel out when
// pressed.
class ZaPi_bg : public eng::Component, public eng::IPointerDownHandler {
  public:
    void setSkin();
    void onPointerDown(eng::PointerEventData&) override { onPress(); }
    void onPress();

  protected:
    void start() override;
};

// Marks the side panel's tab; it carries no behaviour.
class ZaPi_moveThemeBtn : public eng::Component {};
