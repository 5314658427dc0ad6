/*
 * Plays a result dialog's reveal step by step and handles its award, video and replay buttons. The
 * score roll leads to the inner panel's fade and then to the award roll, each step started by the
 * end of the one before. awardNum and mult together give the amount shown, and readyHide locks the
 * buttons while a video or a close is under way. Tweens and service callbacks can outlive the
 * dialog, so they hold a handle to its object and test it before touching members.
 */
#include "blockmodes/classic/block_result_dialog.h"

#include "blockmodes/classic/classic_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"

// A missing object or label is passed over silently, so a layout may leave out parts.
void BlockResultDialog::setText(const std::string& path, const std::string& text) {
    if (auto* object = gameObject().find(path))
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

// An object without a CanvasGroup simply appears at once, as there is no alpha to animate.
void fadeInObject(eng::GameObject* object, float seconds) {
    if (!object) return;
    object->setActive(true);
    if (auto* group = object->getComponent<eng::CanvasGroup>()) {
        group->alpha = 0;
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, seconds);
    }
}

void BlockResultDialog::fadeIn(const std::string& path, float seconds) {
    fadeInObject(gameObject().find(path), seconds);
}

// The first three are switched off and come back through fadeIn or rollAward. The inner panel
// stays active and only turns transparent, because showInnerThenAward fades its alpha without
// activating it.
void BlockResultDialog::holdBackPanel() {
    for (const char* path : {"panel/panel/p2", "panel/award", "panel/btns"})
        if (auto* object = gameObject().find(path)) object->setActive(false);
    if (auto* inner = gameObject().find("panel/inner"))
        if (auto* group = inner->getComponent<eng::CanvasGroup>()) group->alpha = 0;
    VoskarSDKTimer::Once(
        0.6f, [this] { reveal(); }, &gameObject());
}

void BlockResultDialog::rollScore(int score, bool withSound) {
    auto self = gameObject().handle();
    if (withSound) classic_sound::play("result_add_score");
    eng::tweenValue(0.0f, static_cast<float>(score), 1.5f,
                    [this, self](float v) {
                        if (self) setText("panel/score", std::to_string(static_cast<int>(v)));
                    })
        .setTarget(self)
        .onComplete([this, self, score] {
            if (!self) return;
            // Writes the integer itself, since the roll counts in floats, which cannot hold every
            // whole number above 16,777,216.
            setText("panel/score", std::to_string(score));
            classic_sound::stop("result_add_score");
            showInnerThenAward(true);
        });
}

// The award starts about 0.5 s later: 0.2 s of fade, then a 0.3 s pause. Without an inner group
// there is nothing to wait for and it starts at once.
void BlockResultDialog::showInnerThenAward(bool offerVideo) {
    auto self = gameObject().handle();
    auto* inner = gameObject().find("panel/inner");
    auto* group = inner ? inner->getComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return rollAward(offerVideo);
    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.2f).onComplete([this, self, offerVideo] {
        if (self)
            VoskarSDKTimer::Once(
                0.3f, [this, offerVideo] { rollAward(offerVideo); }, &gameObject());
    });
}

void BlockResultDialog::rollAward(bool offerVideo) {
    auto self = gameObject().handle();
    if (auto* row = gameObject().find("panel/award")) row->setActive(true);
    eng::tweenValue(0.0f, static_cast<float>(awardNum), 0.3f,
                    [this, self](float v) {
                        if (self) setText("panel/award/value", eng::cat("+", static_cast<int>(v)));
                    })
        .setTarget(self)
        .onComplete([this, self] {
            // mult is read when the roll ends, so a doubling during those 0.3 s is not overwritten
            // with the single amount. With awardNum 20 and mult 2 the label counts to +20 and ends
            // on +40.
            if (self) setText("panel/award/value", eng::cat("+", awardNum * mult));
        });
    // Nothing to double on "+0": the video would be watched for nothing.
    if (offerVideo && mult == 1 && awardNum > 0) fadeIn("panel/panel/p2", 1.0f);
}

void BlockResultDialog::showButtons(float delay) {
    VoskarSDKTimer::Once(
        delay, [this] { fadeIn("panel/btns", 0.3f); }, &gameObject());
}

// Counts from the single to the double amount, for example +20 to +40. The closing text uses mult,
// so mult must already be 2, as videoClick sets it before calling awardDoubled.
void BlockResultDialog::rollDoubledAward() {
    auto self = gameObject().handle();
    classic_sound::play("result_add_score");
    eng::tweenValue(static_cast<float>(awardNum), static_cast<float>(awardNum * 2), 1.0f,
                    [this, self](float v) {
                        if (self) setText("panel/award/value", eng::cat("+", static_cast<int>(v)));
                    })
        .setTarget(self)
        .onComplete([this, self] {
            if (!self) return;
            setText("panel/award/value", eng::cat("+", awardNum * mult));
            classic_sound::stop("result_add_score");
        });
}

void BlockResultDialog::pulseCoin() {
    classic_sound::play("coins_collect");
    if (auto* coin = gameObject().find("panel/award/coin")) {
        eng::sequence()
            .append(eng::tweenScale(coin->handle(), 1.4f, 0.2f))
            .append(eng::tweenScale(coin->handle(), 1.0f, 0.2f))
            .setTarget(coin->handle());
    }
}

// Takes the amount as given, without applying mult. flyStoredAward below only shows coins and pays
// nothing itself.
void BlockResultDialog::storeAward(std::string_view part, int coins) {
    payout_.pay(part, hub_payout::coins(coins));
}

void BlockResultDialog::flyStoredAward(std::function<void()> call, bool evenWhenNone) {
    const int amount = awardNum * mult;
    // With nothing to show, the follow-up runs immediately, without sound, toast or flight, unless
    // the caller asks for the full course.
    if (amount <= 0 && !evenWhenNone) {
        if (call) call();
        return;
    }
    auto self = gameObject().handle();
    VoskarSDKTimer::Once(
        0.5f, [] { classic_sound::play("coins_collect"); }, &gameObject());
    // The toast appears even if the dialog has gone by then, but the follow-up runs only while it
    // still exists.
    auto done = [self, amount, call = std::move(call)] {
        hub_services::showToast(Q5_BLOCK_i18nMgr::getString("add_coin", {std::to_string(amount)}));
        if (self && call) call();
    };
    eng::GameObject* from = gameObject().find("panel/award/value");
    eng::GameObject* to = gameObject().find("coinShowItem/icon");
    // With either end of the flight missing, done runs directly, so the caller's next step is not
    // lost.
    if (!from || !to) return done();
    hub_services::flyCoins(*from, *to, std::move(done));
}

void BlockResultDialog::videoClick(const std::string& button) {
    classic_sound::play("btn");
    eng::GameObject* target = gameObject().find(button);
    eng::GameObject* mask = target ? target->find("videoBtnMask") : nullptr;
    // A press is ignored while the button's mask is up, while a video or close is pending, or once
    // the award is doubled.
    if ((mask && mask->activeSelf()) || readyHide || mult > 1) return;
    // Set before the video is requested, so a second press or restartWith is refused until one of
    // the callbacks clears it.
    readyHide = true;
    const std::string event = videoEvent();
    hub_services::eventGameDot(event + "_show");
    auto self = gameObject().handle();
    // The mask is kept as a handle because it may be destroyed before the video's callback comes.
    auto maskHandle = mask ? mask->handle() : eng::Handle<eng::GameObject>();
    hub_services::lookVideo(
        *this,
        [this, self, event] {
            if (!self) return;
            // Comes before awardDoubled so that code there already sees the doubled amount.
            mult = 2;
            awardDoubled();
            readyHide = false;
            hub_services::eventGameDot(event + "_finish");
        },
        [this, self, maskHandle] {
            if (!self) return;
            readyHide = false;
            if (maskHandle) maskHandle->setActive(true);
        });
}

// readyHide is not cleared here, so further presses do nothing once the close has begun. The
// replay runs from getCoin's callback and before closeDia; since it may take the dialog down
// itself, the handle is tested after it.
void BlockResultDialog::restartWith(std::function<void()> replay) {
    if (readyHide) return;
    readyHide = true;
    auto self = gameObject().handle();
    getCoin([this, self, replay = std::move(replay)] {
        if (replay) replay();
        if (self) closeDia();
    });
}
