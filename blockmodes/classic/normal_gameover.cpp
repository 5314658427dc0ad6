#include "blockmodes/classic/normal_gameover.h"

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/classic/rules/classic_scoring.h"
#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"

void Q5_BNormal_Gameover::setText(const std::string& path, const std::string& text) {
    if (auto* object = gameObject().find(path))
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

void Q5_BNormal_Gameover::start() {
    Q5_BLOCK_DiaBase::start();
    initPanel();
    block_store::setString(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "");
    classic_sound::play("game_fail2");
    Q5_BNormal_Global::gameEndDot();
}

bool Q5_BNormal_Gameover::isBest() {
    const int best = Q5_BNormal_Global::bestScore();
    if (best >= Q5_BNormal_Global::curScore) return false;
    block_store::setString(Q5_BNormal_Global::localKey::BSET_SCORE,
                           std::to_string(Q5_BNormal_Global::curScore));
    return true;
}

void Q5_BNormal_Gameover::initPanel() {
    newBest = isBest();
    // The award is fixed and the best stored at once, so quitting during the animation loses nothing.
    awardNum = classic::gameOverAward(Q5_BNormal_Global::curScore);
    const auto record = Q5_BNormal_Global::goalStar();
    const int needed = Q5_BNormal_GameUI::starGoalConfig.empty()
                           ? 6
                           : Q5_BNormal_GameUI::starGoalConfig[static_cast<size_t>(std::max(0, record[0])) %
                                                               Q5_BNormal_GameUI::starGoalConfig.size()]
                                 .starNum;
    setText("panel/inner/goal/value", std::to_string(needed - record[1]));
    const bool timed = Q5_BNormal_Global::curGameMode == ClassicVariant::Time;
    if (auto* goal = gameObject().find("panel/inner/goal")) goal->setActive(!timed);
    if (auto* text = gameObject().find("panel/inner/timeModeText")) {
        text->setActive(timed);
        const int missing = Q5_BNormal_Global::bestScore() - Q5_BNormal_Global::curScore;
        setText("panel/inner/timeModeText",
                newBest
                    ? Q5_BNormal_i18nMgr::getLabel("time_mode_over_bestscore", {})
                    : Q5_BNormal_i18nMgr::getLabel("time_mode_over_score_goal", {std::to_string(missing)}));
    }
    if (auto* best = gameObject().find("panel/newBest")) best->setActive(newBest);
    if (auto* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
    if (auto* row = gameObject().find("panel/award")) row->setActive(false);
    if (auto* btns = gameObject().find("panel/btns")) btns->setActive(false);
    setText("panel/score", "0");
    if (auto* inner = gameObject().find("panel/inner"))
        if (auto* group = inner->getComponent<eng::CanvasGroup>()) group->alpha = 0;
    VoskarSDKTimer::Once(
        0.6f, [this] { reveal(); }, &gameObject());
}

void Q5_BNormal_Gameover::reveal() {
    auto self = gameObject().handle();
    const int score = Q5_BNormal_Global::curScore;
    if (awardNum > 0) classic_sound::play("result_add_score");
    eng::tweenValue(0.0f, static_cast<float>(score), 1.5f,
                    [this, self](float v) {
                        if (self) setText("panel/score", std::to_string(static_cast<int>(v)));
                    })
        .setTarget(self)
        .onComplete([this, self, score] {
            if (!self) return;
            setText("panel/score", std::to_string(score));
            classic_sound::stop("result_add_score");
            if (auto* inner = gameObject().find("panel/inner"))
                if (auto* group = inner->getComponent<eng::CanvasGroup>())
                    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.2f).onComplete([this, self] {
                        if (!self) return;
                        VoskarSDKTimer::Once(
                            0.3f,
                            [this, self] {
                                if (auto* row = gameObject().find("panel/award")) row->setActive(true);
                                eng::tweenValue(0.0f, static_cast<float>(awardNum), 0.3f,
                                                [this, self](float v) {
                                                    if (self)
                                                        setText("panel/award/value",
                                                                eng::cat("+", static_cast<int>(v)));
                                                })
                                    .setTarget(self)
                                    .onComplete([this, self] {
                                        if (self)
                                            setText("panel/award/value", eng::cat("+", awardNum * mult));
                                    });
                                if (auto* p2 = gameObject().find("panel/panel/p2")) {
                                    p2->setActive(true);
                                    if (auto* group = p2->getComponent<eng::CanvasGroup>()) {
                                        group->alpha = 0;
                                        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 1.0f);
                                    }
                                }
                            },
                            &gameObject());
                    });
        });
    VoskarSDKTimer::Once(
        score > 0 ? 2.2f : 0.3f,
        [this, self] {
            if (auto* btns = gameObject().find("panel/btns")) {
                btns->setActive(true);
                if (auto* group = btns->getComponent<eng::CanvasGroup>()) {
                    group->alpha = 0;
                    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.3f);
                }
            }
        },
        &gameObject());
}

void Q5_BNormal_Gameover::videoClick(const std::string& button) {
    classic_sound::play("btn");
    eng::GameObject* target = gameObject().find(button);
    eng::GameObject* mask = target ? target->find("videoBtnMask") : nullptr;
    if ((mask && mask->activeSelf()) || readyHide || mult > 1) return;
    readyHide = true;
    const std::string dotName = Q5_BNormal_Global::dotName;
    hub_services::eventGameDot("video_gameover_" + dotName + "_show");
    auto self = gameObject().handle();
    auto maskHandle = mask ? mask->handle() : eng::Handle<eng::GameObject>();
    hub_services::lookVideo(
        [this, self, dotName] {
            if (!self) return;
            mult = 2;
            setText("panel/award/value", eng::cat("+", awardNum * mult));
            if (auto* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
            readyHide = false;
            hub_services::eventGameDot("video_gameover_" + dotName + "_finish");
        },
        [this, self, maskHandle] {
            if (!self) return;
            readyHide = false;
            if (maskHandle) maskHandle->setActive(true);
        });
}

void Q5_BNormal_Gameover::getCoin(std::function<void()> call) {
    const int amount = awardNum * mult;
    if (amount <= 0 || paid_) {
        if (call) call();
        return;
    }
    paid_ = true;
    Q5_BLOCK_CoinMgr::add(amount);
    classic_sound::play("coins_collect");
    auto self = gameObject().handle();
    if (auto* coin = gameObject().find("panel/award/coin")) {
        eng::sequence()
            .append(eng::tweenScale(coin->handle(), 1.4f, 0.2f))
            .append(eng::tweenScale(coin->handle(), 1.0f, 0.2f))
            .setTarget(coin->handle());
    }
    VoskarSDKTimer::Once(
        0.5f,
        [call = std::move(call), self] {
            if (call) call();
        },
        &gameObject());
}

void Q5_BNormal_Gameover::restartGame() {
    if (readyHide) return;
    readyHide = true;
    auto self = gameObject().handle();
    getCoin([this, self] {
        if (Q5_BNormal_Game::instance) Q5_BNormal_Game::instance->replayGame();
        if (self) closeDia();
    });
}

void Q5_BNormal_Gameover::backHome() {
    if (readyHide) return;
    readyHide = true;
    block_store::setString(Q5_BNormal_Global::localKey::GAME_ARCHIVE, "");
    getCoin([] {
        classic_sound::play("btn");
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
    });
}
