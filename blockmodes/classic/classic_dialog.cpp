/*
 * Pops a dialog in, holds the mode's pause flag and animates the dialog out. start counts the
 * dialog in openCount_ and onDestroy counts it out, so with two dialogs open, closing one leaves
 * the count at 1 and the game paused. closeDia destroys the object when the panel has shrunk, or
 * at once without a panel; closeAct runs from onDestroy, after the pause flag is settled.
 */
#include "blockmodes/classic/classic_dialog.h"

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

void ClassicDialog::onEnable() {
    if (auto* panel = gameObject().find("panel")) {
        panel->transform().setLocalScale({0.6f, 0.6f, 1});
        eng::tweenScale(panel->handle(), 1.0f, 0.3f).setEase(eng::Ease::OutBack);
    }
    if (auto* mask = gameObject().find("mask"))
        if (auto* group = mask->getComponent<eng::CanvasGroup>()) {
            group->alpha = 0;
            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.2f);
        }
}

void ClassicDialog::start() {
    Q5_BNormal_Global::isPause = true;
    counted_ = true;
    ++openCount_;
}

void ClassicDialog::closeDia() {
    classic_sound::play("btn");
    auto self = gameObject().handle();
    if (auto* mask = gameObject().find("mask"))
        if (auto* group = mask->getComponent<eng::CanvasGroup>())
            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.3f);
    eng::GameObject* panel = gameObject().find("panel");
    if (!panel) {
        world().destroy(&gameObject());
        return;
    }
    eng::tweenScale(panel->handle(), 0.0f, 0.3f).setEase(eng::Ease::InBack).onComplete([self] {
        if (self) self->world().destroy(self.get());
    });
}

void ClassicDialog::onDestroy() {
    // A dialog destroyed before start ran did not raise the count, so it must not lower it.
    if (counted_) --openCount_;
    if (openCount_ <= 0) Q5_BNormal_Global::isPause = false;
    if (closeAct) closeAct();
}
