#include "blockmodes/classic/normal_game_ui.h"

#include <algorithm>
#include <chrono>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/q5_block_effects.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_open_gift.h"

namespace {

int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr float kBarWidth = 520;

}  // namespace

eng::GameObject* Q5_BNormal_GameUI::node(const std::string& path) const {
    return gameObject().find(path);
}

void Q5_BNormal_GameUI::setLabel(const std::string& path, const std::string& text) {
    if (auto* object = node(path))
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

void Q5_BNormal_GameUI::start() {
    if (auto* popup = node("comboText"))
        if (auto* effect = popup->getComponent<Q5_BLOCK_ComboText>())
            comboText = effect->handleAs<Q5_BLOCK_ComboText>();
    magnetTime = block_store::getInteger(Q5_BNormal_Global::localKey::MAGNET_TIME, 0);
    updatemagnet();
    VoskarSDKTimer::Forever([this] { updatemagnet(); }, 1, 1, 0, &gameObject());
    bestScore = Q5_BNormal_Global::bestScore();
    updateBest();
    updateScore();
    updateStarPro(false);
    updateProp();
    const bool timed = Q5_BNormal_Global::curGameMode == ClassicVariant::Time;
    if (auto* mask = node("errorMask")) mask->setActive(false);
    if (auto* pro = node("top/pro")) pro->setActive(!timed);
    if (auto* timePro = node("top/timePro")) timePro->setActive(timed);
    if (auto* skip = node("top/skip")) skip->setActive(false);
}

void Q5_BNormal_GameUI::update() {
    if (Q5_BNormal_Global::curGameMode != ClassicVariant::Time) return;
    if (clock.advance(world().time().deltaTime, Q5_BNormal_Global::isPause)) timeOut();
    if (auto* bar = node("top/timePro/bar"))
        if (auto* image = bar->getComponent<eng::UiImage>())
            image->fill.amount = std::max(0.0f, clock.fill());
    const int seconds = std::max(0, static_cast<int>(std::ceil(clock.secondsLeft())));
    setLabel("top/timePro/time", std::to_string(seconds));
}

void Q5_BNormal_GameUI::fixedUpdate() {
    const bool hurry = clock.secondsLeft() < 10 && clock.running();
    if (hurry && !timeWarned_) classic_sound::play("time_cd");
    timeWarned_ = hurry;
    if (auto* icon = node("top/timePro/icon")) {
        const float pulse =
            hurry ? 1.0f + 0.12f * std::sin(static_cast<float>(world().time().time) * 12) : 1.0f;
        icon->transform().setLocalScale({pulse, pulse, 1});
    }
    if (Q5_BNormal_Global::curGameMode != ClassicVariant::Bomb) return;
    bool warn = false;
    for (const auto& [id, steps] : Q5_BNormal_Global::bombModeBombCache) warn = warn || steps < 4;
    if (auto* mask = node("errorMask")) mask->setActive(warn);
}

void Q5_BNormal_GameUI::timeOut() {
    Q5_BNormal_Global::isPause = true;
    Q5_BNormal_Game* game = Q5_BNormal_Game::instance;
    if (!game) return;
    game->isOvered = true;
    game->backAllBlockToSeat();
    game->darkenBoard();
    classic_sound::play("block_dark");
    showOverMask(
        [] {
            if (Q5_BNormal_Game::instance) Q5_BNormal_Game::instance->startGameOverSequence("", false);
        },
        "over_tip_desc_time");
}

void Q5_BNormal_GameUI::updateScore() {
    const int from = oldScore;
    const int to = Q5_BNormal_Global::curScore;
    auto self = gameObject().handle();
    const bool beatsBest = bestScore < to;
    eng::tweenValue(static_cast<float>(from), static_cast<float>(to), 0.3f, [this, self, beatsBest](float v) {
        if (!self) return;
        setLabel("top/score", std::to_string(static_cast<int>(v)));
        if (beatsBest) setLabel("top/best/value", std::to_string(static_cast<int>(v)));
    }).setTarget(self);
    oldScore = to;
}

void Q5_BNormal_GameUI::updateBest() {
    setLabel("top/best/value", std::to_string(Q5_BNormal_Global::bestScore()));
}

void Q5_BNormal_GameUI::updateProp() {
    auto badge = [this](const std::string& button, int count) {
        if (auto* num = node(button + "/num")) num->setActive(count > 0);
        setLabel(button + "/num/label", std::to_string(count));
    };
    badge("btnRotate", Q5_BNormal_Global::getPropNumByKey("rotateCube", 0));
    badge("btnMagnet", Q5_BNormal_Global::getPropNumByKey("magnet", 0));
    const bool bomb = Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb;
    if (auto* pliers = node("btnPliers")) pliers->setActive(bomb);
    if (bomb) badge("btnPliers", Q5_BNormal_Global::getPropNumByKey("pliers", 0));
}

const ClassicStarGoal& Q5_BNormal_GameUI::currentGoal() const {
    static const ClassicStarGoal fallback;
    if (starGoalConfig.empty()) return fallback;
    const auto record = Q5_BNormal_Global::goalStar();
    const size_t size = starGoalConfig.size();
    return starGoalConfig[static_cast<size_t>(std::max(0, record[0])) % size];
}

void Q5_BNormal_GameUI::updateStarPro(bool anima) {
    const auto record = Q5_BNormal_Global::goalStar();
    const ClassicStarGoal& goal = currentGoal();
    const float rate =
        std::min(1.0f, static_cast<float>(record[1]) / static_cast<float>(std::max(1, goal.starNum)));
    const float duration = anima ? 0.3f : 0.0f;
    if (auto* bar = node("top/pro/bar"))
        if (auto* image = bar->getComponent<eng::UiImage>()) {
            if (duration > 0)
                eng::tweenFillAmount(image->handleAs<eng::UiImage>(), rate, duration);
            else
                image->fill.amount = rate;
        }
    if (auto* star = node("top/pro/barStar")) {
        star->setActive(rate < 1);
        const float x = rate * kBarWidth - kBarWidth / 2;
        if (duration > 0)
            eng::tweenLocalMoveX(star->handle(), x, duration);
        else
            star->transform().setLocalPosition({x, 0, 0});
    }
    setLabel("top/pro/count", eng::cat(std::min(record[1], goal.starNum), "/", goal.starNum));
    if (auto* box = node("top/pro/box")) {
        eng::killTweens(eng::cat("tween", box->instanceId()));
        box->transform().setLocalScale({1, 1, 1});
        if (rate >= 1) {
            eng::sequence()
                .append(eng::tweenScale(box->handle(), 1.1f, 0.6f))
                .append(eng::tweenScale(box->handle(), 1.0f, 0.6f))
                .setLoops(-1)
                .setId(eng::cat("tween", box->instanceId()))
                .setTarget(box->handle());
        }
        if (auto* light = box->find("light")) light->setActive(record[1] >= goal.starNum);
    }
    proStarRate = rate;
}

bool Q5_BNormal_GameUI::checkOpenGift() const {
    return Q5_BNormal_Global::goalStar()[1] >= currentGoal().starNum;
}

void Q5_BNormal_GameUI::giftBoxClick() {
    classic_sound::play("btn");
    giftBoxOpen();
}

void Q5_BNormal_GameUI::giftBoxOpen() {
    if (Q5_BNormal_Global::isPause) return;
    if (!checkOpenGift()) {
        eng::GameObject* tip = node("top/pro/box/tip");
        if (!tip || tip->activeSelf()) return;
        tip->setActive(true);
        tip->transform().setLocalScale({1, 0, 1});
        auto handle = tip->handle();
        eng::sequence()
            .append(eng::tweenScaleY(handle, 1, 0.2f))
            .appendInterval(2)
            .append(eng::tweenScaleY(handle, 0, 0.2f))
            .appendCallback([handle] {
                if (handle) handle->setActive(false);
            })
            .setTarget(handle);
        return;
    }
    // The hub's gift box grants the props (doubled after a video) when the player takes them; its close
    // action pays the coins and flies the award to the rotate button.
    std::vector<starGoalItemAward> awards;
    for (const auto& award : currentGoal().award) awards.push_back({award.value, award.key, award.type});
    auto self = gameObject().handle();
    Q5_BLOCK_Global::showUiPrefabCommon("openGift", true, [awards, self](eng::GameObject& dialog) {
        auto* gift = dialog.getComponent<Q5_BLOCK_OpenGift>();
        if (!gift) return;
        Q5_BNormal_Global::isPause = true;
        gift->award = awards;
        gift->closeAction = [self](Q5_BLOCK_OpenGift& box) {
            Q5_BNormal_Global::isPause = false;
            hub_payout::payCoins(box.coinTotal(), &box.gameObject(), nullptr);
            auto* owner = self.get();
            auto* ui = owner ? owner->getComponent<Q5_BNormal_GameUI>() : nullptr;
            if (ui) ui->flyGiftAward(box);
        };
    });
    if (Q5_BNormal_Game::instance) {
        Q5_BNormal_Game::instance->backAllBlockToSeat();
        Q5_BNormal_Game::instance->hideFinger();
    }
    Q5_BNormal_Global::nextGoalCycle();
    updateStarPro(false);
}

void Q5_BNormal_GameUI::updatemagnet() {
    const int count = Q5_BNormal_Global::getPropNumByKey("magnet", 0);
    const int64_t elapsed = nowSeconds() - magnetTime;
    eng::GameObject* button = node("btnMagnet");
    if (!button) return;
    eng::GameObject* mask = button->find("magnetMask");
    eng::GameObject* video = button->find("video");
    auto* group = button->getComponent<eng::CanvasGroup>();
    if (group) group->alpha = 1;
    if (elapsed > magnetCoolTime) {
        if (mask) mask->setActive(false);
        if (video) video->setActive(count == 0 && magnetIsCan);
        if (!magnetIsCan && group) group->alpha = 0.45f;
    } else {
        if (video) video->setActive(false);
        if (mask) {
            mask->setActive(true);
            if (auto* image = mask->getComponent<eng::UiImage>()) {
                image->fill.amount = 1 - static_cast<float>(elapsed - 1) / magnetCoolTime;
                eng::tweenFillAmount(image->handleAs<eng::UiImage>(),
                                     1 - static_cast<float>(elapsed) / magnetCoolTime, 1);
            }
        }
    }
    if (auto* num = button->find("num")) num->setActive(count > 0);
    setLabel("btnMagnet/num/label", std::to_string(count));
}

std::string Q5_BNormal_GameUI::magnetVideoEvent() const {
    if (Q5_BNormal_Game::instance && !Q5_BNormal_Game::instance->profile().magnetVideoEvent.empty())
        return Q5_BNormal_Game::instance->profile().magnetVideoEvent;
    return "video_chitie_" + Q5_BNormal_Global::dotName;
}

bool Q5_BNormal_GameUI::checkCanUseMagnet() {
    if (nowSeconds() - magnetTime <= magnetCoolTime) return false;
    if (!magnetIsCan) return false;
    if (Q5_BNormal_Global::getPropNumByKey("magnet", 0) > 0) return true;
    // Without a magnet the button offers one for a rewarded video; the player taps again to use it.
    const std::string event = magnetVideoEvent();
    hub_services::eventGameDot(event + "_show");
    auto self = gameObject().handle();
    hub_services::lookVideo(
        [this, self, event] {
            if (!self) return;
            Q5_BNormal_Global::getPropNumByKey("magnet", 1);
            reduceLabAnima("btnMagnet", 1);
            hub_services::eventGameDot(event + "_finish");
            updatemagnet();
        },
        {});
    return false;
}

void Q5_BNormal_GameUI::showBestAnima() {
    if (bestIsShow) return;
    if (Q5_BNormal_Global::bestScore() >= Q5_BNormal_Global::curScore) return;
    bestIsShow = true;
    // The hub's new-best effect plays its language's animation and the "best_score" sound by itself.
    VoskarSDKTimer::Once(
        1.0f,
        [] {
            Q5_BLOCK_Global::showUiPrefabCommon("bestScoreAnima", true, [](eng::GameObject& effect) {
                effect.transform().setLocalPosition({0, 200, 0});
                effect.transform().setAsLastSibling();
                auto handle = effect.handle();
                VoskarSDKTimer::Once(
                    3.0f,
                    [handle] {
                        if (auto* done = handle.get()) done->world().destroy(done);
                    },
                    &effect);
            });
        },
        &gameObject());
}

void Q5_BNormal_GameUI::flyGiftAward(Q5_BLOCK_OpenGift& box) {
    eng::GameObject* icon = node("btnRotate/icon");
    eng::GameObject* from = box.gameObject().find("awardCopy/Image");
    const int mult = box.mult;
    auto arrive = [self = gameObject().handle(), mult] {
        auto* owner = self.get();
        auto* ui = owner ? owner->getComponent<Q5_BNormal_GameUI>() : nullptr;
        if (!ui) return;
        ui->reduceLabAnima("btnRotate", mult);
        ui->updateProp();
    };
    eng::GameObject* copy = icon ? world().clone(icon, &gameObject()) : nullptr;
    if (!copy || !from) {
        if (copy) world().destroy(copy);
        arrive();
        return;
    }
    copy->transform().setPosition(from->transform().position());
    copy->transform().setLocalScale({2, 2, 1});
    copy->transform().setAsLastSibling();
    const eng::Vec3 target = gameObject().transform().inverseTransformPoint(icon->transform().position());
    auto handle = copy->handle();
    eng::tweenLocalMove(handle, target, 0.8f).onComplete([handle, arrive] {
        if (auto* done = handle.get()) done->world().destroy(done);
        arrive();
    });
    eng::tweenScale(handle, 1.0f, 0.8f);
}

void Q5_BNormal_GameUI::CameraShake() {
    if (auto* stage = node("stage")) {
        auto handle = stage->handle();
        eng::sequence()
            .append(eng::tweenBlendLocalMoveBy(handle, {0, -5, 0}, 0.03f))
            .append(eng::tweenBlendLocalMoveBy(handle, {0, 5, 0}, 0.03f))
            .setTarget(handle);
    }
}

void Q5_BNormal_GameUI::showOverMask(std::function<void()> call, const std::string& descKey) {
    eng::GameObject* mask = node("overMask");
    auto* group = mask ? mask->getComponent<eng::CanvasGroup>() : nullptr;
    if (!mask || !group) {
        if (call) call();
        return;
    }
    mask->setActive(true);
    mask->transform().setAsLastSibling();
    group->alpha = 0;
    if (!descKey.empty()) setLabel("overMask/label", Q5_BNormal_i18nMgr::getLabel(descKey, {}));
    auto handle = group->handleAs<eng::CanvasGroup>();
    auto object = mask->handle();
    eng::sequence()
        .append(eng::tweenFade(handle, 1.0f, 1.0f))
        .appendInterval(0.8f)
        .append(eng::tweenFade(handle, 0.0f, 0.5f))
        .appendCallback([call = std::move(call), object] {
            if (call) call();
            if (object) object->setActive(false);
        })
        .setTarget(object);
}

void Q5_BNormal_GameUI::reduceLabAnima(const std::string& button, int num) {
    eng::GameObject* label = node(button + "/addText");
    if (!label) return;
    auto* text = label->getComponent<eng::Text>();
    if (!text) return;
    text->setText(num < 0 ? std::to_string(num) : eng::cat("+", num));
    label->setActive(true);
    label->transform().setLocalPosition({0, 40, 0});
    label->transform().setLocalScale({0, 0, 1});
    text->color.a = 0;
    auto handle = label->handle();
    auto textHandle = text->handleAs<eng::Text>();
    eng::sequence()
        .append(eng::tweenScale(handle, 1.0f, 0.1f))
        .join(eng::tweenFade(textHandle, 1.0f, 0.1f))
        .join(eng::tweenLocalMoveBy(handle, {0, 60, 0}, 0.1f))
        .appendInterval(0.6f)
        .append(eng::tweenLocalMoveBy(handle, {0, 20, 0}, 0.5f))
        .join(eng::tweenFade(textHandle, 0.0f, 0.5f))
        .appendCallback([handle] {
            if (handle) handle->setActive(false);
        })
        .setTarget(handle);
}

void Q5_BNormal_GameUI::showScorePopup(int points, eng::GameObject& at) {
    if (auto* popup = comboText.get()) {
        popup->transform().setAsLastSibling();
        popup->show(points, &at);
    }
}

void Q5_BNormal_GameUI::showGuideAboutUI(bool show) {
    for (const char* path : {"top/best", "top/score", "top/pro", "top/pause", "btnMagnet", "stagingNd"}) {
        eng::GameObject* object = node(path);
        if (!object) continue;
        auto* group = object->getOrAddComponent<eng::CanvasGroup>();
        if (show) object->setActive(true);
        auto handle = object->handle();
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), show ? 1.0f : 0.0f, 0.3f)
            .onComplete([handle, show] {
                if (handle && !show) handle->setActive(false);
            });
    }
    if (auto* skip = node("top/skip")) skip->setActive(!show);
    if (auto* tray = node("basketBox")) eng::tweenLocalMoveX(tray->handle(), show ? -84.4f : 0.0f, 0.3f);
    const bool timed = Q5_BNormal_Global::curGameMode == ClassicVariant::Time;
    if (timed) {
        if (auto* pro = node("top/pro")) pro->setActive(false);
        if (auto* timePro = node("top/timePro")) timePro->setActive(show);
    }
}

void Q5_BNormal_GameUI::showTopMask(bool show) {
    if (auto* mask = node("topMask")) mask->setActive(show);
}

void Q5_BNormal_GameUI::setRotateLook(bool on) {
    if (auto* button = node("btnRotate"))
        if (auto* image = button->getComponent<eng::UiImage>())
            image->setSprite(on ? "classic_prop_button_on" : "classic_prop_button");
    if (auto* light = node("btnRotate/light")) light->setActive(on);
    if (auto* icon = node("btnRotate/icon")) eng::tweenBlendRotateBy(icon->handle(), -180, 0.6f);
}

void Q5_BNormal_GameUI::setPliersUsable(bool usable) {
    if (auto* button = node("btnPliers"))
        if (auto* group = button->getComponent<eng::CanvasGroup>()) {
            group->alpha = usable ? 1.0f : 0.45f;
            group->interactable = usable;
        }
}

eng::GameObject* Q5_BNormal_GameUI::barStar() const {
    eng::GameObject* star = node("top/pro/barStar");
    return star ? star : node("top/pro/box");
}

void Q5_BNormal_GameUI::btnClick(const std::string& type) {
    Q5_BNormal_Game* game = Q5_BNormal_Game::instance;
    if (!game) return;
    if (type == "pause") game->pauseClick();
    if (type == "rotate") game->switchRotateClick();
    if (type == "clearProp") game->clearProClickCall();
    if (type == "pliers") game->pliersClickkCall();
    if (type == "gift") giftBoxClick();
}
