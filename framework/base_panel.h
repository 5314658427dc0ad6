#pragma once
// The base of every pop-up panel: a background that fades in to a set opacity, a window that pops in by
// one of four kinds of animation, a transparent full-screen layer that swallows touches while the panel
// animates, optional closing by a touch on the background, and self-destruction when closing ends. Every
// tween of a panel carries its tween id (instance id + "panelTween") and is killed by it.
//
// From ShowMe until its closing ends (or it is destroyed) a panel is on the modal stack (eng::ModalStack):
// the top panel or dialog takes the touches, and closing it hands them back to the one under it.
//
// Subclasses that override onCreated or onDestroyed call the base first. A Custom panel overrides
// _customShow/_customClose, runs its own tweens and calls the base version when they end.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/modal_stack.h"
#include "engine/ui/template_fields.h"
#include "engine/ui/ui_image.h"

enum class VoskarSDK_PopType { None = 0, Scale = 1, Fade = 2, Custom = 3 };

class VoskarSDK_BasePanel : public eng::Component {
  public:
    eng::Handle<eng::UiImage> bg;
    float bgOpacity = 255;
    eng::Handle<eng::GameObject> window;
    VoskarSDK_PopType popType = VoskarSDK_PopType::None;
    float showTime = 0.2f;
    float closeTime = 0.2f;
    bool needCleanAfterClose = true;
    bool blockInput = false;
    bool needInputLayer = true;
    bool touchBgClose = false;

    eng::Handle<eng::GameObject> _inputLayer;
    float _windowX = 0;
    float _windowY = 0;
    eng::Vec3 _windowScale = eng::Vec3::one();
    float _windowOpacity = 1;
    eng::Handle<eng::CanvasGroup> _windGroup;
    bool _isShow = false;
    bool _isClose = false;
    bool _isShowOver = false;
    bool _isCloseOver = false;
    std::string panelKey;
    std::string tweenID;

    virtual void onCreated();
    virtual void onClose() {}
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void ShowMe();
    virtual void CloseMe();
    virtual void _customShow() { _showOver(); }
    virtual void _customClose() { _closeOver(); }
    virtual void onDestroyed();

    bool inputLayerUp() const;

  protected:
    void awake() override { onCreated(); }
    void onDestroy() override { onDestroyed(); }

    void _showInputLayer();
    void _hideInputLayer();
    void _addBlockInput();
    void _showAction();
    void _showOver();
    void _closeAction();
    void _closeOver();
    void _normalShow() { _showOver(); }
    void _scaleShow();
    void _fadeShow();
    void _normalClose() { _closeOver(); }
    void _scaleClose();
    void _fadeClose();
    // The drop-in entrance of the games' custom panels: the window starts `drop` units above its place and
    // settles there with a slight overshoot over showTime, fading in too when `fadeWindow`; the backdrop
    // fades to `backdropAlpha` (from `backdropFrom` when given). The base's show ends it.
    void _dropShow(float drop, bool fadeWindow, float backdropAlpha, std::optional<float> backdropFrom = {});
    // Its way out: the window rises `rise` units over showTime and fades out over `windowFade` seconds,
    // the backdrop fades out over showTime. The base's close ends it.
    void _riseClose(float rise, float windowFade);

    // Asks the panel manager to close this panel (the usual close of a panel's own buttons).
    void hideSelf();

  private:
    bool destroyed_ = false;
    eng::ModalStack::Entry modal_;
};

// The template fields every panel type has; a subclass registers them with its own fields:
//   auto def = eng::defineComponent<MyPanel>("MyPanel"); VoskarSDK_BasePanelFields(def); def.field(...)
template <class T>
void VoskarSDK_BasePanelFields(eng::ComponentDefinition<T> def) {
    using eng::ui_fields::member;
    def.field("bg", member<T>(&VoskarSDK_BasePanel::bg))
        .field("bgOpacity", member<T>(&VoskarSDK_BasePanel::bgOpacity))
        .field("window", member<T>(&VoskarSDK_BasePanel::window))
        .field("showTime", member<T>(&VoskarSDK_BasePanel::showTime))
        .field("closeTime", member<T>(&VoskarSDK_BasePanel::closeTime))
        .field("needCleanAfterClose", member<T>(&VoskarSDK_BasePanel::needCleanAfterClose))
        .field("blockInput", member<T>(&VoskarSDK_BasePanel::blockInput))
        .field("needInputLayer", member<T>(&VoskarSDK_BasePanel::needInputLayer))
        .field("touchBgClose", member<T>(&VoskarSDK_BasePanel::touchBgClose))
        .field("popType", std::function<void(T&, const nlohmann::json&, eng::TemplateContext&)>(
                              [](T& panel, const nlohmann::json& v, eng::TemplateContext& ctx) {
                                  eng::ui_fields::decodeEnum(v, panel.popType, ctx,
                                                             {{"None", VoskarSDK_PopType::None},
                                                              {"Scale", VoskarSDK_PopType::Scale},
                                                              {"Fade", VoskarSDK_PopType::Fade},
                                                              {"Custom", VoskarSDK_PopType::Custom}});
                              }));
}
