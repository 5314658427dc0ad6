/*
 * Drives a popup panel through opening and closing. ShowMe and CloseMe set the state flags and
 * pick an animation by popType; its completion leads to _showOver or _closeOver, which call the
 * onShow and onClose hooks. The animations share tweenID, so one kill call stops whatever is
 * running for the panel. onCreated must run before the first ShowMe, because it prepares that id
 * and records the window's scale and canvas group.
 */
#include "framework/base_panel.h"

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "framework/ui_manager.h"

namespace {

// Larger than any screen in reference units, so the layer covers the whole screen wherever the panel sits.
constexpr float kInputLayerSize = 8192;

}  // namespace

void VoskarSDK_BasePanel::onCreated() {
    // The instance id keeps the tween id distinct per panel, so killing this panel's tweens leaves
    // those of other open panels alone.
    tweenID = std::to_string(gameObject().instanceId()) + "panelTween";
    if (blockInput) _addBlockInput();
    if (needInputLayer) _showInputLayer();
    if (eng::GameObject* win = window.get()) {
        eng::Vec3 at = win->transform().position();
        _windowX = at.x;
        _windowY = at.y;
        // Remembers the scale set up for the window, because _scaleShow shrinks it to zero and
        // needs a value to grow back to.
        _windowScale = win->transform().localScale();
        _windGroup = win->getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
    }
    // A background that already has a button keeps it, and no close listener is added. On a new
    // one, tint and press scaling are turned off so that the backdrop does not react visibly to a
    // tap.
    if (eng::UiImage* image = bg.get();
        image && touchBgClose && !image->gameObject().getComponent<eng::Button>()) {
        auto* button = image->gameObject().addComponent<eng::Button>();
        button->colorTint = false;
        button->scaleOnPress = false;
        button->addListener([this] { hideSelf(); });
    }
}

void VoskarSDK_BasePanel::onDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    auto& manager = VoskarSDK_UIManager::GetInstance();
    // Only forget the name when it still means this panel (a newer one may hold it).
    auto it = manager.panelDic.find(panelKey);
    if (it != manager.panelDic.end() && (!it->second || it->second.get() == this)) manager.panelDic.erase(it);
    // Completion callbacks capture this panel, so its tweens must not outlive it.
    eng::killTweens(tweenID);
    _inputLayer = {};
    modal_.reset();
}

// Goes through the manager by panelKey instead of calling CloseMe directly, which leaves the
// manager in charge of the panel.
void VoskarSDK_BasePanel::hideSelf() {
    VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
}

void VoskarSDK_BasePanel::_addBlockInput() {
    if (gameObject().getComponent<eng::UiImage>()) return;
    auto* image = gameObject().addComponent<eng::UiImage>();
    image->color = eng::Color(1, 1, 1, 0);
}

void VoskarSDK_BasePanel::_showInputLayer() {
    // An existing layer is reused and moved to the end again, as siblings added since then would
    // otherwise lie above it.
    if (eng::GameObject* layer = _inputLayer.get()) {
        layer->setActive(true);
        layer->transform().setAsLastSibling();
        return;
    }
    eng::GameObject* layer = world().createObject("_inputLayer", &gameObject());
    eng::Transform& t = layer->transform();
    t.makeRect();
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setSizeDelta({kInputLayerSize, kInputLayerSize});
    t.setAnchoredPosition({0, 0});
    t.setAsLastSibling();
    auto* image = layer->addComponent<eng::UiImage>();
    image->color = eng::Color(1, 1, 1, 0);
    _inputLayer = layer->handle();
}

void VoskarSDK_BasePanel::_hideInputLayer() {
    if (eng::GameObject* layer = _inputLayer.get()) layer->setActive(false);
}

bool VoskarSDK_BasePanel::inputLayerUp() const {
    eng::GameObject* layer = _inputLayer.get();
    return layer && layer->activeInHierarchy();
}

void VoskarSDK_BasePanel::ShowMe() {
    // Ignores the call while an opening is running or after it has finished.
    if (_isShow || _isShowOver) return;
    _isShow = true;
    _isClose = _isShowOver = _isCloseOver = false;
    gameObject().setActive(true);
    // Pushes only when nothing is held, so the panel has one modal entry at a time; _closeOver and
    // onDestroyed release it.
    if (!modal_.held()) modal_ = eng::ModalStack::get().push(gameObject());
    // Must come before the new tweens start, since they carry the same id and would be killed too.
    eng::killTweens(tweenID);
    if (eng::UiImage* image = bg.get()) {
        image->color.a = 0;
        // bgOpacity is on a 0..255 scale while colour alpha runs from 0 to 1: 204 fades to 0.8.
        eng::tweenFade(bg, bgOpacity / 255.0f, showTime).setId(tweenID);
    }
    _showAction();
}

void VoskarSDK_BasePanel::_showAction() {
    // Without a window there is nothing to animate, so the panel counts as open at once.
    if (!window) {
        _showOver();
        return;
    }
    switch (popType) {
        case VoskarSDK_PopType::None:
            _normalShow();
            break;
        case VoskarSDK_PopType::Scale:
            _scaleShow();
            break;
        case VoskarSDK_PopType::Fade:
            _fadeShow();
            break;
        case VoskarSDK_PopType::Custom:
            _customShow();
            break;
    }
}

void VoskarSDK_BasePanel::_showOver() {
    _isShow = false;
    // The flags change before onShow, so the hook already sees an open panel; the input layer is
    // lifted only after the hook returns.
    _isShowOver = true;
    onShow();
    _hideInputLayer();
}

void VoskarSDK_BasePanel::_scaleShow() {
    eng::GameObject* win = window.get();
    win->transform().setLocalScale({0, 0, 0});
    eng::Handle<eng::GameObject> target = window;
    eng::tweenScale(window, _windowScale, showTime)
        .setEase(eng::Ease::OutBack)
        .setId(tweenID)
        .onComplete([this, target] {
            // Sets the exact scale once the overshooting ease is done. The handle is checked
            // because the window may have been destroyed in the meantime.
            if (eng::GameObject* w = target.get()) w->transform().setLocalScale(_windowScale);
            _showOver();
        });
}

void VoskarSDK_BasePanel::_fadeShow() {
    eng::CanvasGroup* group = _windGroup.get();
    if (!group) {
        _showOver();
        return;
    }
    group->alpha = 0;
    eng::Handle<eng::CanvasGroup> held = _windGroup;
    // _windowOpacity is used directly as alpha, unlike bgOpacity, which is divided by 255.
    eng::tweenFade(_windGroup, _windowOpacity, showTime).setId(tweenID).onComplete([this, held] {
        if (auto* g = held.get()) g->alpha = _windowOpacity;
        _showOver();
    });
}

void VoskarSDK_BasePanel::CloseMe() {
    if (_isClose || _isCloseOver) return;
    _isClose = true;
    if (bg && closeTime > 0) eng::tweenFade(bg, 0.0f, closeTime).setId(tweenID);
    _closeAction();
}

void VoskarSDK_BasePanel::_closeAction() {
    if (!window) {
        _closeOver();
        return;
    }
    // Raised before the animation starts, so the window's controls are covered while it closes.
    _showInputLayer();
    switch (popType) {
        case VoskarSDK_PopType::None:
            _normalClose();
            break;
        case VoskarSDK_PopType::Scale:
            _scaleClose();
            break;
        case VoskarSDK_PopType::Fade:
            _fadeClose();
            break;
        case VoskarSDK_PopType::Custom:
            _customClose();
            break;
    }
}

void VoskarSDK_BasePanel::_scaleClose() {
    eng::Handle<eng::GameObject> target = window;
    auto seq = eng::sequence();
    // The fade opens the sequence and the shrink joins it, so both run together. Without a canvas
    // group there is nothing to join, and the shrink is appended as the first step.
    if (_windGroup) seq.append(eng::tweenFade(_windGroup, 0.0f, closeTime).setEase(eng::Ease::Linear));
    auto shrink = eng::tweenScale(window, eng::Vec3{0, 0, 0}, closeTime).setEase(eng::Ease::InBack);
    if (_windGroup)
        seq.join(shrink);
    else
        seq.append(shrink);
    seq.setId(tweenID).onComplete([this, target] {
        if (eng::GameObject* w = target.get()) w->transform().setLocalScale({0, 0, 0});
        _closeOver();
    });
}

void VoskarSDK_BasePanel::_fadeClose() {
    if (!_windGroup) {
        _closeOver();
        return;
    }
    eng::Handle<eng::CanvasGroup> held = _windGroup;
    eng::tweenFade(_windGroup, 0.0f, closeTime).setId(tweenID).onComplete([this, held] {
        if (auto* g = held.get()) g->alpha = 0;
        _closeOver();
    });
}

// Common end of the closing paths. The modal entry is released before onClose, and the object is
// destroyed last so that the hook still runs on a live panel.
void VoskarSDK_BasePanel::_closeOver() {
    _isClose = false;
    _isCloseOver = true;
    modal_.reset();
    onClose();
    eng::killTweens(tweenID);
    if (needCleanAfterClose) world().destroy(&gameObject());
}

// Slides the window into its resting place from an offset. The current position is taken as the
// target, so the window must be at rest when this is called: at y 100 with drop 50 it starts at
// 150 and ends at 100. backdropAlpha is a plain 0..1 alpha, and without backdropFrom the backdrop
// fades from whatever alpha it has.
void VoskarSDK_BasePanel::_dropShow(float drop, bool fadeWindow, float backdropAlpha,
                                    std::optional<float> backdropFrom) {
    eng::GameObject* win = window.get();
    if (!win) {
        _showOver();
        return;
    }
    eng::Handle<eng::CanvasGroup> group;
    if (fadeWindow) {
        group = _windGroup ? _windGroup
                           : win->getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
        _windGroup = group;
        if (auto* g = group.get()) g->alpha = 0;
    }
    if (auto* back = bg.get(); back && backdropFrom) back->color.a = *backdropFrom;
    const eng::Vec2 home = win->transform().anchoredPosition();
    win->transform().setAnchoredPosition({home.x, home.y + drop});
    auto seq = eng::sequence();
    seq.append(eng::tweenAnchorPos(window, home, showTime).setEase(eng::Ease::OutBack));
    if (group) seq.join(eng::tweenFade(group, 1.0f, showTime));
    if (bg) seq.join(eng::tweenFade(bg, backdropAlpha, showTime));
    seq.setId(tweenID).setTarget(gameObject().handle()).onComplete([this] { _showOver(); });
}

// Moves the window by rise from where it stands while fading it out. The joined tweens run side by
// side and the sequence ends with the longest: with showTime 0.3 and windowFade 0.2, _closeOver
// runs after 0.3 seconds.
void VoskarSDK_BasePanel::_riseClose(float rise, float windowFade) {
    eng::GameObject* win = window.get();
    if (!win) {
        _closeOver();
        return;
    }
    const eng::Vec2 at = win->transform().anchoredPosition();
    eng::Handle<eng::CanvasGroup> group =
        _windGroup ? _windGroup : win->getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
    _windGroup = group;
    auto seq = eng::sequence();
    seq.append(eng::tweenAnchorPos(window, {at.x, at.y + rise}, showTime).setEase(eng::Ease::OutBack))
        .join(eng::tweenFade(group, 0.0f, windowFade).setEase(eng::Ease::InBack));
    if (bg) seq.join(eng::tweenFade(bg, 0.0f, showTime));
    seq.setId(tweenID).setTarget(gameObject().handle()).onComplete([this] { _closeOver(); });
}
