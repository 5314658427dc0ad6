/*
 * Shows short messages on pooled nodes. The manager takes an inactive node, or instantiates the
 * template when none is free, and the node then runs one cycle: show animation, timed wait, hide
 * animation, deactivation. Being inactive is what marks a node as free, so the last step also
 * returns it to the pool. Starting a new cycle first cancels the tweens and timer of the previous
 * one.
 */
#include "framework/show_toast.h"

#include <algorithm>

#include "engine/core/world.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"

// Replaces speed with its reciprocal so that stepTime can multiply: a template speed of 2 becomes
// 0.5, and a time of 1 then gives steps of half a second. A speed of 0 stays 0 and gives steps of
// no length. Both fields are changed in place, so this must run once per node.
void VoskarSDK_ShowToastBase::awake() {
    if (speed != 0) speed = 1 / speed;
    moveDis *= range;
}

void VoskarSDK_ShowToastBase::onDestroy() {
    if (auto* mgr = VoskarSDK_ShowToastMgr::instance()) mgr->forget(gameObject());
}

// Finds or adds the canvas group on first use and caches its handle. The fading styles call this
// before they pass canvasGroup to a tween, which needs the handle filled.
eng::CanvasGroup& VoskarSDK_ShowToastBase::group() {
    if (!canvasGroup)
        canvasGroup = gameObject().getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
    return *canvasGroup.get();
}

void VoskarSDK_ShowToastBase::setLocal(eng::Vec2 at) {
    eng::Transform& t = gameObject().transform();
    if (t.isRect())
        t.setAnchoredPosition(at);
    else
        t.setLocalPosition({at.x, at.y, 0});
}

// Brings a reused node back to a known state. A leftover timer or tween callback could otherwise
// hide the new text early, and a node hidden by scaling is still at scale 0.
void VoskarSDK_ShowToastBase::showToast(std::string_view des) {
    tween.kill();
    sequence.kill();
    tween = {};
    sequence = {};
    cancelInvoke();
    hiding_ = false;
    if (eng::Text* text = txt.get()) text->text = std::string(des);
    gameObject().transform().setLocalScale(eng::Vec3::one());
    gameObject().setActive(true);
    // The default posYPct of 0.3 gives y = 384. The two moving styles overwrite this with initPos,
    // so posYPct counts for Scale and Fade.
    setLocal({0, posYPct * 1280});
    _showAction();
}

void VoskarSDK_ShowToastBase::_showAction() {
    eng::ObjectHandle self = gameObject().handle();
    float d = stepTime();
    // The wait starts when the show animation completes. With the default time, speed and stayTime
    // of 1, hiding begins about two seconds after the toast appears.
    auto stay = [this] { invoke([this] { _hideAction(); }, stayTime); };
    switch (showType) {
        case VoskarSDK_ToasShowType::Scale:
            gameObject().transform().setLocalScale({0, 0, 0});
            tween = eng::tweenScale(self, 1.0f, d).setEase(eng::Ease::OutBack).onComplete(stay);
            break;
        case VoskarSDK_ToasShowType::Fade: {
            group().alpha = 0;
            tween = eng::tweenFade(canvasGroup, 1.0f, d).setEase(eng::Ease::OutBack).onComplete(stay);
            break;
        }
        case VoskarSDK_ToasShowType::MoveUp:
            setLocal(initPos);
            tween = eng::tweenAnchorPosY(self, initPos.y + moveDis, d)
                        .setEase(eng::Ease::OutBack)
                        .onComplete(stay);
            break;
        case VoskarSDK_ToasShowType::FadeAndMoveUp: {
            group().alpha = 0;
            setLocal(initPos);
            auto seq = eng::sequence();
            seq.append(eng::tweenAnchorPosY(self, initPos.y + moveDis, d).setEase(eng::Ease::OutBack))
                .join(eng::tweenFade(canvasGroup, 1.0f, d))
                .setTarget(self)
                .onComplete(stay);
            sequence = seq;
            break;
        }
    }
}

void VoskarSDK_ShowToastBase::_hideAction() {
    // A hide that was scheduled before a quick hide (or a reuse) finds the node hiding or hidden.
    if (hiding_ || !gameObject().activeSelf()) return;
    // Stays set until hidden() or the next showToast, so a second request does not start the hide
    // animation again.
    hiding_ = true;
    cancelInvoke();
    tween.kill();
    sequence.kill();
    eng::ObjectHandle self = gameObject().handle();
    float d = stepTime();
    auto done = [this] { hidden(); };
    switch (hideType) {
        case VoskarSDK_ToasShowType::Scale:
            tween = eng::tweenScale(self, 0.0f, d).setEase(eng::Ease::InBack).onComplete(done);
            break;
        case VoskarSDK_ToasShowType::Fade:
            // Called for its side effect of filling canvasGroup, the target of the next tween.
            group();
            // Alpha returns to 1 after the node is inactive, so the text does not flash up, and a
            // later show that does not animate alpha starts opaque.
            tween = eng::tweenFade(canvasGroup, 0.0f, d).onComplete([this] {
                hidden();
                if (auto* g = canvasGroup.get()) g->alpha = 1;
            });
            break;
        case VoskarSDK_ToasShowType::MoveUp:
            tween = eng::tweenAnchorPosY(self, initPos.y + moveDis, d)
                        .setEase(eng::Ease::InBack)
                        .onComplete(done);
            break;
        case VoskarSDK_ToasShowType::FadeAndMoveUp: {
            group();
            // Measures from the present height, so a toast hidden halfway through its entrance
            // does not jump. With a moveDis of 100, one caught at y = 40 leaves towards 140.
            float fromY = gameObject().transform().isRect() ? gameObject().transform().anchoredPosition().y
                                                            : gameObject().transform().localPosition().y;
            auto seq = eng::sequence();
            seq.append(eng::tweenAnchorPosY(self, fromY + moveDis, d).setEase(eng::Ease::InBack))
                .join(eng::tweenFade(canvasGroup, 0.0f, d))
                .setTarget(self)
                .onComplete(done);
            sequence = seq;
            break;
        }
    }
}

void VoskarSDK_ShowToastBase::hidden() {
    hiding_ = false;
    gameObject().setActive(false);
}

void VoskarSDK_ShowToastBase::hideQuick() {
    if (!gameObject().activeSelf()) return;
    tween.kill();
    _hideAction();
}

void VoskarSDK_ShowToastMgr::showToast(std::string_view des) {
    const std::string& game = VoskarSDK_GlobalValue::GameName;
    // Pooled nodes were built from the previous game's template, so they are destroyed, visible
    // ones included, before the pool is searched.
    if (game != curGameName) {
        for (auto& node : toastPool) {
            if (eng::GameObject* live = node.get()) live->world().destroy(live);
        }
        toastPool.clear();
        curGameName = game;
    }
    VoskarSDK_ShowToastBase* toast = nullptr;
    for (auto& node : toastPool) {
        eng::GameObject* live = node.get();
        // An active node is still showing or hiding and must not be taken over, so overlapping
        // toasts each get their own node.
        if (!live || live->isDestroyed() || live->activeSelf()) continue;
        if ((toast = live->getComponent<VoskarSDK_ShowToastBase>())) break;
    }
    if (!toast) {
        auto prefab = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_Prefab>(
            VoskarSDK_ShowToastBase::TemplatePath, false);
        eng::GameObject* node = prefab ? prefab->Instantiate(&gameObject()) : nullptr;
        if (!node) {
            eng::logWarn("toast: ", VoskarSDK_ResMgr::ResPath(VoskarSDK_ShowToastBase::TemplatePath, false),
                         " is missing or broken; no toast shown");
            return;
        }
        toastPool.push_back(node->handle());
        toast = node->getComponent<VoskarSDK_ShowToastBase>();
        if (!toast) {
            eng::logWarn("toast: the template has no VoskarSDK_ShowToastBase; no toast shown");
            node->setActive(false);
            return;
        }
    }
    toast->showToast(des);
    // A reused node keeps its old place among its siblings and could otherwise lie under toasts
    // that are still visible.
    toast->gameObject().transform().setAsLastSibling();
    // Headless runs and their tests read what the player was told from the log.
    eng::logInfo("toast shown: ", des);
}

// Toasts still play their hide animation and stay active during it, so VisibleCount goes on
// counting them until it ends.
void VoskarSDK_ShowToastMgr::HideAllToast() {
    for (auto& node : toastPool) {
        eng::GameObject* live = node.get();
        if (!live || !live->activeSelf()) continue;
        if (auto* toast = live->getComponent<VoskarSDK_ShowToastBase>()) toast->hideQuick();
    }
}

// Also drops entries whose handle is already empty, in the same pass.
void VoskarSDK_ShowToastMgr::forget(const eng::GameObject& node) {
    std::erase_if(toastPool,
                  [&node](const eng::Handle<eng::GameObject>& h) { return !h || h.get() == &node; });
}

int VoskarSDK_ShowToastMgr::VisibleCount() const {
    return static_cast<int>(std::count_if(toastPool.begin(), toastPool.end(),
                                          [](const auto& h) { return h && h.get()->activeSelf(); }));
}
