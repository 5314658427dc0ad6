/*
 * Carries a dialog from enable to destruction. onEnable plays the opening and tells particle
 * effects to hide, and start enters the modal stack. closeDia tells the effects to show again and
 * plays the closing animation, whose end destroys the object; onDestroy then leaves the stack and
 * runs the close action. The pause flag is shared between dialogs, so it follows the stack's
 * holders and not a single dialog.
 */
#include "hub/q5_block_dia_base.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/event_center.h"
#include "hub/block_mode_links.h"
#include "hub/hub_services.h"

eng::CanvasGroup* Q5_BLOCK_DiaBase::groupOf(eng::GameObject& object) {
    return object.getOrAddComponent<eng::CanvasGroup>();
}

void Q5_BLOCK_DiaBase::onEnable() {
    animaPanel(true, true);
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(kHideParticEvent, false);
}

int Q5_BLOCK_DiaBase::openDialogs() {
    return eng::ModalStack::get().holding(Q5_BLOCK_ModeLinks::kClassicPauseReason);
}

void Q5_BLOCK_DiaBase::resetOpenCount() {
    eng::ModalStack::get().clear();
}

void Q5_BLOCK_DiaBase::start() {
    const bool pauses = pausesClassicMode();
    modal_ = eng::ModalStack::get().push(gameObject(), pauses ? Q5_BLOCK_ModeLinks::kClassicPauseReason : "");
    if (pauses) Q5_BLOCK_ModeLinks::classicPause = true;
}

void Q5_BLOCK_DiaBase::onDestroy() {
    if (modal_.held()) {
        // The entry is released before paused() is asked, so this dialog no longer counts as a
        // holder. With two pausing dialogs open, destroying one leaves the flag set and destroying
        // the second clears it.
        modal_.reset();
        if (pausesClassicMode() && !eng::ModalStack::get().paused(Q5_BLOCK_ModeLinks::kClassicPauseReason))
            Q5_BLOCK_ModeLinks::classicPause = false;
    }
    if (closeAct) {
        auto act = std::move(closeAct);
        closeAct = nullptr;
        act();
    }
}

void Q5_BLOCK_DiaBase::Sure() {
    if (!sureFun) return;
    // Emptied before the call, so an action that leads back into Sure finds nothing to run.
    auto fun = std::move(sureFun);
    sureFun = nullptr;
    fun();
}

void Q5_BLOCK_DiaBase::closeDia() {
    VoskarSDK_EventCenter::GetInstance().EventTrigger<bool>(kHideParticEvent, true);
    hub_services::playEffect("btn");
    animaPanel(false, true);
}

void Q5_BLOCK_DiaBase::animaPanel(bool show, bool hide) {
    // autoAnima switches off only the opening; closing still animates.
    if (show && !autoAnima) return;
    if (auto* mask = gameObject().find("mask")) {
        auto* group = groupOf(*mask);
        // Stops a fade still running, so closing during the opening does not leave two tweens
        // writing the same alpha.
        eng::killTweensOf(*group);
        if (show) group->alpha = 0;
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), show ? 0.5f : 0.0f, 0.3f);
    }
    auto* panel = gameObject().find("panel");
    if (!panel) return;
    auto* group = groupOf(*panel);
    auto panelHandle = panel->handle();
    auto groupHandle = group->handleAs<eng::CanvasGroup>();
    eng::killTweensOf(*panel);
    eng::killTweensOf(*group);
    auto seq = eng::sequence();
    // Makes the panel the sequence's target, which is how killTweensOf on the panel finds it when
    // the next animation starts.
    seq.setTarget(panelHandle);
    if (show) {
        // The panel drops from 400 to -50 in 0.3 s while it fades in, then settles at 0 in another
        // 0.2 s.
        group->alpha = 0.3f;
        panel->transform().setLocalPosition({0, 400, 0});
        seq.append(eng::tweenLocalMoveY(panelHandle, -50, 0.3f).setEase(eng::Ease::OutCubic))
            .join(eng::tweenFade(groupHandle, 1, 0.3f))
            .append(eng::tweenLocalMoveY(panelHandle, 0, 0.2f).setEase(eng::Ease::OutSine));
        return;
    }
    // A 0.1 s dip and a 0.2 s rise add up to the mask's 0.3 s fade, so both end together.
    seq.append(eng::tweenLocalMoveY(panelHandle, -50, 0.1f).setEase(eng::Ease::OutCubic))
        .append(eng::tweenLocalMoveY(panelHandle, 400, 0.2f).setEase(eng::Ease::OutSine))
        .join(eng::tweenFade(groupHandle, 0, 0.2f));
    if (hide) {
        eng::Handle<eng::GameObject> self = gameObject().handle();
        seq.onComplete([self] {
            if (auto* dialog = self.get()) dialog->world().destroy(dialog);
        });
    }
}
