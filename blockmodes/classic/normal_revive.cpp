/*
 * Offers a lost game one way back, by coins or by video, while a countdown runs. The rules object
 * offer_ decides whether a request counts; this dialog shows its state and acts on its answers.
 * Payment and a finished video both end in reviveFun, while the cancel button and the end of the
 * countdown both end in cancelCallFun. Score and callbacks have to be set by whoever opens the
 * dialog.
 */
#include "blockmodes/classic/normal_revive.h"

#include <string>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/common/block_mode_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_global.h"

void Q5_BNormal_Revive2::start() {
    Q5_BLOCK_DiaBase::start();
    classic_sound::play("dead");
    classic_sound::play("heart");
    if (auto* label = gameObject().find("panel/scoreLab"))
        if (auto* text = label->getComponent<eng::Text>()) text->setText(std::to_string(score));
    // Lets update begin the countdown, so no time is lost before the panel is filled.
    started_ = true;
    show();
}

void Q5_BNormal_Revive2::show() {
    if (auto* ring = gameObject().find("panel/timer/timePro"))
        if (auto* image = ring->getComponent<eng::UiImage>()) image->fill.amount = offer_.fill();
    if (auto* label = gameObject().find("panel/timer/timeNum"))
        if (auto* text = label->getComponent<eng::Text>())
            text->setText(std::to_string(offer_.shownSeconds()));
}

void Q5_BNormal_Revive2::update() {
    if (!started_) return;
    // True means the time is up. The ring and number are drawn once more so that they show the
    // final state before the dialog closes.
    if (offer_.advance(world().time().deltaTime)) {
        show();
        closeDia();
        if (cancelCallFun) cancelCallFun();
        return;
    }
    show();
}

void Q5_BNormal_Revive2::coinRevive() {
    // Paid (and stored) before the dialog closes and the game goes on.
    switch (offer_.coinRevive(hub_payout::wallet())) {
        case classic::ReviveOffer::CoinAnswer::Ignored:
            return;
        case classic::ReviveOffer::CoinAnswer::TooFewCoins:
            classic_sound::play("btn");
            // The dialog stays open, so the player can still choose the video or cancel.
            hub_services::showToast(Q5_BLOCK_i18nMgr::getLabel("notcoin", {}));
            return;
        case classic::ReviveOffer::CoinAnswer::Paid:
            reviveFun();
            return;
    }
}

void Q5_BNormal_Revive2::videoRevive(const std::string& button) {
    classic_sound::play("btn");
    eng::GameObject* target = gameObject().find(button);
    eng::GameObject* mask = target ? target->find("videoBtnMask") : nullptr;
    // Tested before the event is sent, so a refused request is not reported as a shown video.
    if (!offer_.requestVideo(mask && mask->activeSelf())) return;
    // Copied, because the video ends later and both events must carry the same variant name.
    const std::string dotName = Q5_BNormal_Global::dotName;
    hub_services::eventGameDot("video_revive" + dotName + "_show");
    auto self = gameObject().handle();
    auto maskHandle = mask ? mask->handle() : eng::Handle<eng::GameObject>();
    // Either callback may come after the dialog has been destroyed, so both test self before
    // touching a member.
    hub_services::lookVideo(
        *this,
        [this, self, dotName] {
            if (!self) return;
            reviveFun();
            hub_services::eventGameDot("video_revive" + dotName + "_finish");
        },
        [this, self, maskHandle] {
            if (!self) return;
            // The offer is told of the failure first, then the mask goes over the button;
            // requestVideo sees that mask on the next tap.
            offer_.videoFailed();
            if (maskHandle) maskHandle->setActive(true);
        });
}

void Q5_BNormal_Revive2::cancelRevive() {
    // A refused cancel does nothing, which keeps cancelCallFun from running for it.
    if (!offer_.cancel()) return;
    closeDia();
    if (cancelCallFun) cancelCallFun();
}

void Q5_BNormal_Revive2::reviveFun() {
    if (reviveCallFun) reviveCallFun();
    closeDia();
}

void Q5_BNormal_Revive2::onDestroy() {
    // Stops the heartbeat begun in start, however the dialog comes to an end.
    classic_sound::stop("heart");
    Q5_BLOCK_DiaBase::onDestroy();
}
