/*
 * Runs the win dialog from the settled award to the exit. The start takes the coins the win paid
 * and moves the shared level on; the celebration's completion then either counts the award up or
 * shows the buttons at once. Presses do nothing before that completion or while readyHide is set.
 * Only the video's callbacks release that flag, so leaving by "next" or "home" is final.
 */
#include "blockmodes/savewood/savewood_gameover.h"

#include "blockmodes/savewood/savewood_game.h"
#include "blockmodes/savewood/savewood_global.h"
#include "blockmodes/savewood/savewood_sound.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/kovi_tool.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/q5_block_global.h"

namespace {

// Adds a CanvasGroup when the object has none; a null object gives null, which lets callers skip
// an unset handle.
eng::CanvasGroup* groupOf(eng::GameObject* object) {
    if (!object) return nullptr;
    auto* group = object->getComponent<eng::CanvasGroup>();
    return group ? group : object->addComponent<eng::CanvasGroup>();
}

}  // namespace

void Q5_BSaveWood_Gameover::start() {
    if (auto* group = groupOf(mask.get())) {
        group->alpha = 0;
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.5f);
    }
    if (auto* group = groupOf(title.get())) group->alpha = 0;
    if (eng::GameObject* row = btns.get()) row->setActive(false);
    if (eng::GameObject* label = awardLab.get())
        if (eng::GameObject* row = label->parent()) row->setActive(false);
    // The level and its award were stored when the winning move was made (or are now), before any
    // animation, so closing the program keeps both.
    awardNum = Q5_BSaveWood_Global::takeSettledWin(Q5_BSaveWood_Global::curLevel, kFirstClearAward);
    // A level cleared before settles at 0 coins, and this flag then leaves out the count-up and
    // the video offer.
    firstClear_ = awardNum > 0;
    savewood_sound::play("win");
    // The award and this report both need the level just won, so the increment follows them:
    // winning 4 reports 4 and leaves 5 current.
    Q5_BSaveWood_Global::gameEndDot();
    ++Q5_BSaveWood_Global::curLevel;
    if (eng::SkeletalAnimation* skeleton = anima.get()) {
        auto self = gameObject().handle();
        // The skeleton may complete after the dialog is gone, so the handle is tested before any
        // member is touched.
        skeleton->state().addCompleteListener([this, self](eng::TrackEntry&) {
            if (self) onAnimationComplete();
        });
        skeleton->setAnimation(0, "newAnimation", false);
    } else {
        // Without a skeleton no completion event would come and the buttons would stay dead, so
        // the step is run directly.
        onAnimationComplete();
    }
    Kovi_Tool::showSpotByEnd();
}

void Q5_BSaveWood_Gameover::onAnimationComplete() {
    // The looping animation that follows completes again on every loop; the result is decided once.
    if (completed_) return;
    completed_ = true;
    if (eng::SkeletalAnimation* skeleton = anima.get()) skeleton->setAnimation(0, "xunhuan", true);
    if (auto* group = groupOf(title.get())) eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.2f);
    eng::GameObject* row = awardLab ? awardLab->parent() : nullptr;
    if (!firstClear_) {
        if (row) row->setActive(false);
        showButtons(false);
        return;
    }
    if (row) row->setActive(true);
    savewood_sound::play("result_add_score");
    rollAward(0, awardNum, [this] {
        showButtons(true);
        savewood_sound::stop("result_add_score");
    });
}

// Counts the label over one second, cutting fractions: a value of 25.9 shows 25. The completion
// writes the exact target, and skips `done` if the dialog has gone, since the callers' callbacks
// use `this`.
void Q5_BSaveWood_Gameover::rollAward(int from, int to, std::function<void()> done) {
    auto self = gameObject().handle();
    auto label = awardLab;
    eng::tweenValue(static_cast<float>(from), static_cast<float>(to), 1.0f,
                    [label](float v) {
                        if (eng::GameObject* object = label.get())
                            if (auto* text = object->getComponent<eng::Text>())
                                text->setText(std::to_string(static_cast<int>(v)));
                    })
        .setTarget(self)
        .onComplete([self, label, to, done = std::move(done)] {
            if (!self) return;
            if (eng::GameObject* object = label.get())
                if (auto* text = object->getComponent<eng::Text>()) text->setText(std::to_string(to));
            if (done) done();
        });
}

// The video button is set on each call, so one row serves both a first clear with the offer and a
// repeat win or used offer without it.
void Q5_BSaveWood_Gameover::showButtons(bool withVideo) {
    eng::GameObject* row = btns.get();
    if (!row) return;
    row->setActive(true);
    if (eng::GameObject* video = row->find("btnVideo")) video->setActive(withVideo);
}

void Q5_BSaveWood_Gameover::btnCall(const std::string& type) {
    savewood_sound::play("btn");
    // An early or repeated press still clicks but starts nothing, so two exits or a video and an
    // exit cannot overlap.
    if (readyHide || !completed_) return;
    auto self = gameObject().handle();
    if (type == "next") {
        readyHide = true;
        flyCoin([this, self] {
            if (Q5_BSaveWood_Game::instance) Q5_BSaveWood_Game::instance->replayCall();
            // The handle is tested after the replay, so a dialog already removed by then is not
            // destroyed again.
            if (self) world().destroy(&gameObject());
        });
    } else if (type == "video") {
        readyHide = true;
        hub_services::lookVideo(
            *this,
            [this, self] {
                if (!self) return;
                const int before = awardNum;
                // With 50 coins won the total becomes 250, but only the difference of 200 is paid
                // here because the first 50 were stored when the win was settled.
                awardNum = before * kVideoFactor;
                // The extra coins are stored with the video's success, not when the dialog is left.
                payout_.pay("video", hub_payout::coins(awardNum - before));
                savewood_sound::play("result_add_score");
                // Hiding the button at once keeps the offer from being taken again during the
                // count from 50 to 250.
                if (eng::GameObject* row = btns.get())
                    if (eng::GameObject* video = row->find("btnVideo")) video->setActive(false);
                rollAward(before, awardNum, [this] {
                    showButtons(false);
                    savewood_sound::stop("result_add_score");
                });
                readyHide = false;
            },
            [this, self] {
                // A video that does not succeed pays nothing and makes the buttons usable again.
                if (self) readyHide = false;
            });
    } else if (type == "home") {
        readyHide = true;
        flyCoin([this, self] {
            Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
            if (self) world().destroy(&gameObject());
        });
    }
}

void Q5_BSaveWood_Gameover::flyCoin(std::function<void()> call) {
    // With no coins to show, the exit runs immediately, without toast or flight.
    if (awardNum <= 0) {
        if (call) call();
        return;
    }
    eng::GameObject* from = awardLab.get();
    eng::GameObject* to = world().find("Canvas/gameover/coinShowItem/icon");
    const int amount = awardNum;
    // The amount is copied and the exit callback moved in, so the closing step reads nothing from
    // the dialog itself.
    auto finish = [amount, call = std::move(call)] {
        const std::string text = hub_payout::addCoinText(amount);
        eng::logInfo(text);
        hub_services::showToast(text);
        if (call) call();
    };
    VoskarSDKTimer::Once(
        0.5f, [] { savewood_sound::play("coins_collect"); }, &gameObject());
    // If either end of the flight is missing, the closing step runs directly; otherwise the player
    // could not leave.
    if (from && to)
        hub_services::flyCoins(*from, *to, std::move(finish));
    else
        finish();
}
