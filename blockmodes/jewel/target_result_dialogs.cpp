#include "blockmodes/jewel/target_result_dialogs.h"

#include <array>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/jewel/rules/jewel_result.h"
#include "blockmodes/jewel/target_game.h"
#include "blockmodes/jewel/target_global.h"
#include "blockmodes/picturepuzzle/puzzle_i18n.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kovi_tool.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_global.h"

namespace {

constexpr std::array<const char*, 3> kTargetSp{"jewel_red", "jewel_yellow", "jewel_purple"};

void fadeIn(eng::GameObject* object, float duration) {
    if (!object) return;
    object->setActive(true);
    if (auto* group = object->getComponent<eng::CanvasGroup>()) {
        group->alpha = 0;
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, duration);
    }
}

// Level ends are reported before the level moves on: a finish when won, a failure when lost.
void reportLevelEnd(bool won) {
    if (won)
        Q5_BTarget_Global::gameFinishDot();
    else
        Q5_BTarget_Global::gameEndDot();
}

}  // namespace

// ---- level result ------------------------------------------------------------------------------------

void Q5_BTarget_Gameover::setText(const std::string& path, const std::string& text) {
    if (auto* object = gameObject().find(path))
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

void Q5_BTarget_Gameover::start() {
    Q5_BLOCK_DiaBase::start();
    const auto& coll = Q5_BTarget_Global::targetColl;
    reportLevelEnd(coll.cur >= coll.total);
    initPanel();
    Kovi_Tool::showSpotByEnd();
}

void Q5_BTarget_Gameover::initPanel() {
    const auto& coll = Q5_BTarget_Global::targetColl;
    const jewel::LevelResult result = jewel::decideLevelResult(
        coll.cur, coll.total, Q5_BTarget_Global::curLevel, Q5_BTarget_Global::unlockLevel());
    won = result.won;
    const int kind = Q5_BTarget_Global::curGemType;
    if (kind >= 1 && kind <= 3)
        if (auto* icon = gameObject().find("panel/inner/goal/targetIcon"))
            if (auto* image = icon->getComponent<eng::UiImage>())
                image->setSprite(kTargetSp[static_cast<size_t>(kind - 1)]);
    setText("panel/inner/goal/goalNumLab", std::to_string(coll.cur));
    Q5_BLOCK_Global::addTaskNumBat("achieve", "coll_gem_", coll.cur);
    if (auto* p2 = gameObject().find("panel/panel/p2")) p2->setActive(false);
    awardNum = result.award;
    if (won) {
        // The won level and its coins are stored together, before anything animates.
        if (result.unlockLevel != Q5_BTarget_Global::unlockLevel())
            block_store::setString(Q5_BTarget_Global::localKey::UNLOCK_LEVEL,
                                   std::to_string(result.unlockLevel));
        if (awardNum > 0) Q5_BLOCK_CoinMgr::add(awardNum);
        Q5_BTarget_Global::curLevel = result.nextLevel;
    }
    classic_sound::play(won ? "win" : "fail");
    if (auto* next = gameObject().find("panel/btns/btnNext")) next->setActive(won);
    if (auto* restart = gameObject().find("panel/btns/btnRestart")) restart->setActive(!won);
    if (auto* title = gameObject().find("panel/titleLab"))
        if (auto* sprite = title->getComponent<Q5_BPuzzle_i18nSprite>())
            sprite->setI18n_string(won ? "win_logo" : "fail_logo");
    if (auto* row = gameObject().find("panel/award")) row->setActive(false);
    if (auto* btns = gameObject().find("panel/btns")) btns->setActive(false);
    if (auto* inner = gameObject().find("panel/inner"))
        if (auto* group = inner->getComponent<eng::CanvasGroup>()) group->alpha = 0;
    VoskarSDKTimer::Once(
        0.6f, [this] { reveal(); }, &gameObject());
}

void Q5_BTarget_Gameover::reveal() {
    auto self = gameObject().handle();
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
                                if (self) setText("panel/award/value", eng::cat("+", awardNum * mult));
                            });
                        if (won) fadeIn(gameObject().find("panel/panel/p2"), 1.0f);
                    },
                    &gameObject());
            });
    VoskarSDKTimer::Once(
        Q5_BTarget_Global::curScore > 0 ? 1.5f : 0.3f,
        [this, self] {
            if (self) fadeIn(gameObject().find("panel/btns"), 0.3f);
        },
        &gameObject());
}

void Q5_BTarget_Gameover::btnCall(const std::string& type) {
    if (type == "home") backHome();
    if (type == "nextLevel" || type == "restart") restartGame();
}

void Q5_BTarget_Gameover::videoClick(const std::string& button) {
    classic_sound::play("btn");
    eng::GameObject* target = gameObject().find(button);
    eng::GameObject* mask = target ? target->find("videoBtnMask") : nullptr;
    if ((mask && mask->activeSelf()) || readyHide || mult > 1) return;
    readyHide = true;
    const std::string dotName = Q5_BTarget_Global::dotName;
    hub_services::eventGameDot("video_gameover_" + dotName + "_show");
    auto self = gameObject().handle();
    auto maskHandle = mask ? mask->handle() : eng::Handle<eng::GameObject>();
    hub_services::lookVideo(
        [this, self, dotName] {
            if (!self) return;
            mult = 2;
            // The doubled part is stored at once too.
            if (awardNum > 0) Q5_BLOCK_CoinMgr::add(awardNum);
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

// The coins were stored when the panel was built; leaving plays their flight.
void Q5_BTarget_Gameover::getCoin(std::function<void()> call) {
    const int amount = awardNum * mult;
    if (amount <= 0) {
        if (call) call();
        return;
    }
    classic_sound::play("coins_collect");
    if (auto* coin = gameObject().find("panel/award/coin")) {
        eng::sequence()
            .append(eng::tweenScale(coin->handle(), 1.4f, 0.2f))
            .append(eng::tweenScale(coin->handle(), 1.0f, 0.2f))
            .setTarget(coin->handle());
    }
    hub_services::showToast(Q5_BLOCK_i18nMgr::getLabel("add_coin", {std::to_string(amount)}));
    VoskarSDKTimer::Once(
        0.5f,
        [call = std::move(call)] {
            if (call) call();
        },
        &gameObject());
}

void Q5_BTarget_Gameover::restartGame() {
    if (readyHide) return;
    readyHide = true;
    auto self = gameObject().handle();
    getCoin([this, self] {
        if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->replayGame();
        if (self) closeDia();
    });
}

void Q5_BTarget_Gameover::backHome() {
    if (readyHide) return;
    readyHide = true;
    block_store::setString(Q5_BTarget_Global::localKey::GAME_ARCHIVE, "");
    auto self = gameObject().handle();
    getCoin([this, self] {
        classic_sound::play("btn");
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        if (self) closeDia();
    });
}

// ---- challenge result --------------------------------------------------------------------------------

void Q5_BTarget_ChallOver::start() {
    Q5_BLOCK_DiaBase::start();
    const auto& chall = Q5_BTarget_Global::TargetChallenge;
    rate = jewel::challengeRate(chall.cur, chall.total);
    const bool won = rate >= 1;
    reportLevelEnd(won);
    eng::GameObject* btns = gameObject().find("panel/btns");
    if (btns) btns->setActive(false);
    if (auto* titleWin = gameObject().find("panel/titleWin")) titleWin->setActive(won);
    if (auto* titleFail = gameObject().find("panel/titleFail")) titleFail->setActive(!won);
    if (auto* home = gameObject().find("panel/btns/btnHome")) home->setActive(won);
    if (auto* homeMin = gameObject().find("panel/btns/btnHomeMin")) homeMin->setActive(!won);
    if (auto* restart = gameObject().find("panel/btns/btnRestart")) restart->setActive(!won);
    if (auto* light = gameObject().find("panel/lightNd")) light->setActive(false);
    if (auto* shine = gameObject().find("panel/barBg/bar/shine")) shine->setActive(false);
    const int kind = Q5_BTarget_Global::curGemType;
    if (kind >= 1 && kind <= 3)
        if (auto* icon = gameObject().find("panel/icon"))
            if (auto* image = icon->getComponent<eng::UiImage>())
                image->setSprite(kTargetSp[static_cast<size_t>(kind - 1)]);
    const std::string count = eng::cat(chall.cur, "/", chall.total);
    if (auto* label = gameObject().find("panel/barBg/count"))
        if (auto* text = label->getComponent<eng::Text>()) text->setText(count);
    classic_sound::play(won ? "win" : "fail");
    Q5_BLOCK_Global::addTaskNumBat("achieve", "coll_gem_", Q5_BTarget_Global::targetColl.cur);
    eng::GameObject* bar = gameObject().find("panel/barBg/bar");
    auto* image = bar ? bar->getComponent<eng::UiImage>() : nullptr;
    if (!image) {
        fadeIn(btns, 0.8f);
        return;
    }
    image->fill.amount = 0;
    auto self = gameObject().handle();
    eng::sequence()
        .appendInterval(0.3f)
        .append(eng::tweenFillAmount(image->handleAs<eng::UiImage>(), rate, 1.0f))
        .appendCallback([this, self, won] {
            if (!self) return;
            fadeIn(gameObject().find("panel/btns"), 0.8f);
            if (!won) return;
            if (auto* shine = gameObject().find("panel/barBg/bar/shine")) shine->setActive(true);
            if (auto* light = gameObject().find("panel/lightNd")) light->setActive(true);
        })
        .setTarget(self);
}

void Q5_BTarget_ChallOver::btnCall(const std::string& type) {
    classic_sound::play("btn");
    if (type == "back") {
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        closeDia();
    } else if (type == "restart") {
        if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->replayGame();
        closeDia();
    }
}
