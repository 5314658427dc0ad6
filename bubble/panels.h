#pragma once
// The bubble game's in-game panels on the framework's panel manager: pause (also the home page's settings,
// "setPanel"), the lost level, the revive offer, the few-shots offer and the buy-prop panel. Each closes
// through the panel manager and, as its closing ends, brings the game's effects back when no other panel
// is open. Rewards are granted before a panel closes or anything flies.
#include <string>

#include "bubble/bubble_i18n.h"
#include "bubble/rules/props.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/template_fields.h"
#include "framework/base_panel.h"

namespace eng {
class SkeletalAnimation;
class Text;
class Toggle;
class UiImage;
}  // namespace eng

namespace bubble {

class Q5_07_MoTaVe_propBtn;
class Q5_07_MoTaVe_btnShader;

// What the panels share: the close that brings the game's effects back.
class Q5_07_MoTaVe_Panel : public VoskarSDK_BasePanel {
  public:
    void onClose() override;

  protected:
    void closePanel() { hideSelf(); }
};

class Q5_07_MoTaVe_PausePanel : public Q5_07_MoTaVe_Panel {
  public:
    static Q5_07_MoTaVe_PausePanel* instance;
    eng::Handle<eng::Toggle> tog_sound, tog_mus, tog_vibrate;
    bool isHasClose = false;

    // The in-game pause button while it is borrowed: its own parent, place and order there.
    eng::Handle<eng::GameObject> btn_setParent;
    eng::Vec2 btn_setLocalPos;
    int btn_setSiblingIndex = 0;

    void onCreated() override;
    void onDestroyed() override;
    void buttonCallBack(const std::string& id);
    void ClosePanel();
    // true: the in-game pause button moves above this panel, where it stays on screen and a second tap on
    // it closes the pause; false gives it back. Nothing without an in-game screen (the home's settings).
    void ShowBtnSetInPanel(bool isShow);

  protected:
    void _customShow() override;
    void _customClose() override;
};

class Q5_07_MoTaVe_failPanel : public Q5_07_MoTaVe_Panel {
  public:
    eng::Handle<eng::SkeletalAnimation> ske_lover;  // the broken heart
    bool isCloseOver = false;
    void onShow() override;
    void buttonCallBack(const std::string& id);

  protected:
    void start() override;
};

class Q5_07_MoTaVe_failShowPanel : public Q5_07_MoTaVe_Panel {
  public:
    eng::Handle<eng::Text> lab_des;
    eng::Handle<eng::UiImage> img_icon;
    eng::Handle<eng::GameObject> img_bombProp;
    eng::Handle<Q5_07_MoTaVe_btnShader> btnShader;
    Q5_07_MoTaVe_Strct_prop propInfo;
    bool isCloseOver = false;
    void buttonCallBack(const std::string& id);

  protected:
    void start() override;
};

class Q5_07_MoTaVe_residueTenPanel : public Q5_07_MoTaVe_Panel {
  public:
    static Q5_07_MoTaVe_residueTenPanel* instance;
    eng::Handle<Q5_07_MoTaVe_btnShader> btnShader;
    bool isGot = false;
    bool isLookVideo = false;
    int awardBallNum = 10;
    void onCreated() override;
    void onShow() override;
    void onDestroyed() override;
    void buttonCallback(const std::string& id);
};

class Q5_07_MoTaVe_buyPropPanel : public Q5_07_MoTaVe_Panel {
  public:
    // The prop's name and description are localised pictures.
    eng::Handle<Q5_07_MoTaVe_i18nSprite> img_name, img_des;
    eng::Handle<eng::Text> lab_gold, lab_gold2;
    eng::Handle<eng::UiImage> img_icon;
    eng::Handle<eng::GameObject> goldObj, btn_sure;
    eng::Handle<Q5_07_MoTaVe_btnShader> btnShader;
    BallType propType = BallType::none;
    eng::Handle<Q5_07_MoTaVe_propBtn> curSelectBtn;
    int curPropSpeed = 0;
    bool isSure = false;

    void init(BallType kind, eng::Handle<Q5_07_MoTaVe_propBtn> button);
    void onShow() override;
    void onClose() override;
    void buttonCallBack(const std::string& id);
};

// Makes the panel types available to templates.
void registerBubblePanels();

}  // namespace bubble
