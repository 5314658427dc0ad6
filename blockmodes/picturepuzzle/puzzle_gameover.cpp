/*
 * Drives the end of a level in a fixed chain: start records the clear and pays, showCapture brings
 * in the photo, reveal rolls the award up and then shows the buttons. btnCall takes over from
 * there and leaves through flyCoin, or runs the video and comes back. awardNum is the shared
 * state: it decides whether there is a roll, a video or a coin flight, and it is raised when the
 * video succeeds. readyHide locks the buttons while a departure or a video is under way.
 */
#include "blockmodes/picturepuzzle/puzzle_gameover.h"

#include "blockmodes/picturepuzzle/puzzle_game.h"
#include "blockmodes/picturepuzzle/puzzle_global.h"
#include "blockmodes/picturepuzzle/puzzle_sound.h"
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/kovi_tool.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_global.h"

namespace {
constexpr float kPhotoScale = 0.49691737f;
}

void Q5_BPuzzle_Gameover::start() {
    Q5_BLOCK_DiaBase::start();
    // A clear that is not the first keeps this zero: nothing is paid, reveal skips the roll, and
    // the video button does nothing.
    awardNum = 0;
    // Reported before curLevel moves on below, so the finish is booked on the level just played.
    Q5_BPuzzle_Global::gameEndDot();
    const int stored = Q5_BPuzzle_Global::clearedLevel();
    const int level = Q5_BPuzzle_Global::curLevel;
    eng::logInfo(level, "---", stored);
    const puzzle::ClearRecord record = puzzle::recordClear(stored, level);
    if (record.firstClear) {
        Q5_BPuzzle_Global::setClearedLevel(record.highest);
        awardNum = record.award;
        // Paid now; the flight on leaving only shows it.
        payout_.pay("award", hub_payout::coins(awardNum));
    }
    puzzle_sound::play("win");
    // Advanced here and not in the button handler, so "next" only has to call initStage.
    Q5_BPuzzle_Global::curLevel = level + 1;
    // The buttons, the p2 panel and the award row stay hidden until reveal, so the player cannot
    // leave before the photo has come in.
    if (eng::GameObject* row = btns.get()) row->setActive(false);
    if (eng::GameObject* p2 = gameObject().find("panel/panel/p2"))
        if (auto* group = p2->getComponent<eng::CanvasGroup>()) group->alpha = 0;
    if (eng::GameObject* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
    if (eng::GameObject* label = awardCoin.get())
        if (eng::GameObject* row = label->parent()) row->setActive(false);
    auto self = gameObject().handle();
    // The callback may arrive after the dialog is gone, so the handle is tested before any member
    // is touched.
    showCapture([this, self] {
        if (self) reveal();
    });
}

void Q5_BPuzzle_Gameover::setAward(int value) {
    if (eng::GameObject* label = awardCoin.get())
        if (auto* text = label->getComponent<eng::Text>()) text->setText(eng::cat("+", value));
}

// Counts the label from one amount to another; it changes only the display, never the wallet.
void Q5_BPuzzle_Gameover::rollAward(float from, float to, float time, std::function<void()> done) {
    auto self = gameObject().handle();
    puzzle_sound::play("result_add_score");
    eng::tweenValue(from, to, time,
                    [this, self](float v) {
                        if (self) setAward(static_cast<int>(v));
                    })
        .setTarget(self)
        .onComplete([this, self, done = std::move(done)] {
            if (!self) return;
            // The running value is cut to a whole number, so 49.9 shows as +49; the exact total is
            // written once the tween ends.
            setAward(awardNum);
            puzzle_sound::stop("result_add_score");
            if (done) done();
        });
}

// Clones the controller's photo into the dialog and animates it. When the photo, its slot or the
// clone is missing, the callback runs at once, so the award and buttons still appear.
void Q5_BPuzzle_Gameover::showCapture(std::function<void()> then) {
    Q5_BPuzzle_Game* game = Q5_BPuzzle_Game::instance;
    eng::GameObject* photo = game ? game->capture.get() : nullptr;
    eng::GameObject* slot = gameObject().find("panel/photo");
    if (!photo || !slot) {
        if (then) then();
        return;
    }
    eng::GameObject* copy = gameObject().world().clone(photo, slot);
    // The source is hidden only after cloning, and also when the clone failed.
    photo->setActive(false);
    if (!copy) {
        if (then) then();
        return;
    }
    copy->setActive(true);
    eng::Transform& t = copy->transform();
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0.5f, 0.5f});
    float s = kPhotoScale;
    const int width = std::max(1, eng::Screen::width());
    // This is integer division, so 2400 by 1080 gives 2 and takes the branch, while 1920 by 1080
    // gives 1 and does not. On that tall screen a canvas height of 1600 gives 1600 / 2400 *
    // 0.4969, about 0.331.
    if (eng::Screen::height() / width >= 2)
        s = game->gameObject().transform().rect().h / static_cast<float>(eng::Screen::height()) * kPhotoScale;
    t.setAnchoredPosition({0, 0});
    t.setLocalScale({1.3f, 1.3f, 1});
    auto* group = copy->getComponent<eng::CanvasGroup>();
    if (!group) group = copy->addComponent<eng::CanvasGroup>();
    group->alpha = 0;
    auto handle = copy->handle();
    // The copy shrinks from 1.3 to its final scale while fading in; the callback waits for both
    // tweens.
    eng::sequence()
        .append(eng::tweenScale(handle, s, 0.5f))
        .join(eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.5f))
        .appendCallback([then = std::move(then)] {
            if (then) then();
        })
        .setTarget(gameObject().handle());
}

void Q5_BPuzzle_Gameover::reveal() {
    if (eng::GameObject* label = awardCoin.get())
        if (eng::GameObject* row = label->parent()) row->setActive(true);
    // Without an award the buttons come at once and p2 stays hidden, which leaves no video offer
    // to wait for.
    if (awardNum <= 0) {
        if (eng::GameObject* row = btns.get()) row->setActive(true);
        setAward(awardNum);
        return;
    }
    auto self = gameObject().handle();
    rollAward(0, static_cast<float>(awardNum), 0.8f, [this, self] {
        if (eng::GameObject* p2 = gameObject().find("panel/panel/p2")) {
            p2->setActive(true);
            if (auto* group = p2->getComponent<eng::CanvasGroup>())
                eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 1.0f);
        }
        if (eng::GameObject* row = btns.get()) row->setActive(true);
    });
}

void Q5_BPuzzle_Gameover::btnCall(const std::string& type) {
    puzzle_sound::play("btn");
    // A second press during the coin flight or the video is ignored, so the level is not started
    // twice.
    if (readyHide) return;
    auto self = gameObject().handle();
    if (type == "next") {
        readyHide = true;
        flyCoin([self] {
            if (Q5_BPuzzle_Game::instance) Q5_BPuzzle_Game::instance->initStage();
            if (self) self->world().destroy(self.get());
        });
    } else if (type == "home") {
        readyHide = true;
        flyCoin([self] {
            Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
            if (self) self->world().destroy(self.get());
        });
    } else if (type == "video") {
        // videoDone_ is set only on success, so a failed video can be tried again but a rewarded
        // one cannot.
        if (videoDone_ || awardNum <= 0) return;
        readyHide = true;
        hub_services::lookVideo(
            *this,
            [this, self] {
                if (!self) return;
                videoDone_ = true;
                // Only the difference is paid, since the first part was stored in start: going
                // from 50 to 100 pays 50.
                const int before = awardNum;
                awardNum = puzzle::videoAward(awardNum);
                // The extra coins are stored before they roll up.
                payout_.pay("video", hub_payout::coins(awardNum - before));
                rollAward(static_cast<float>(before), static_cast<float>(awardNum), 1.0f, {});
                if (eng::GameObject* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
                // awardNum already holds the new total, so leaving during the roll still flies the
                // full amount.
                readyHide = false;
            },
            [this, self] {
                if (self) readyHide = false;
            });
    }
}

// Plays the coin flight and the toast, then continues. With no award or no end point for the
// flight it continues directly, so leaving never depends on the animation.
void Q5_BPuzzle_Gameover::flyCoin(std::function<void()> then) {
    eng::GameObject* from = awardCoin.get();
    eng::GameObject* to = gameObject().find("coinShowItem/icon");
    if (awardNum <= 0 || !from || !to) {
        if (then) then();
        return;
    }
    VoskarSDKTimer::Once(
        0.5f, [] { puzzle_sound::play("coins_collect"); }, &gameObject());
    const int amount = awardNum;
    auto self = gameObject().handle();
    hub_services::flyCoins(*from, *to, [self, amount, then = std::move(then)] {
        const std::string text = Q5_BLOCK_i18nMgr::getString("add_coin", {std::to_string(amount)});
        eng::logInfo(text);
        hub_services::showToast(text);
        if (then) then();
    });
}
