#include "blockmodes/jewel/target_game_ui.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/jewel/rules/jewel_game.h"
#include "blockmodes/jewel/target_game.h"
#include "blockmodes/jewel/target_global.h"
#include "blockmodes/picturepuzzle/puzzle_i18n.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_setting.h"

namespace {

int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr float kBarWidth = 520;
// Goal icons by jewel colour (entry colour - 1).
constexpr std::array<const char*, 3> kTargetSp{"jewel_red", "jewel_yellow", "jewel_purple"};

}  // namespace

eng::GameObject* Q5_BTarget_GameUI::node(const std::string& path) const {
    return gameObject().find(path);
}

void Q5_BTarget_GameUI::setLabel(const std::string& path, const std::string& text) {
    if (auto* object = node(path))
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

void Q5_BTarget_GameUI::start() {
    magnetTime = block_store::getInteger(Q5_BTarget_Global::localKey::MAGNET_TIME, 0);
    if (auto* skip = node("top/skip")) skip->setActive(false);
    VoskarSDKTimer::Once(
        0.1f, [this] { init(); }, &gameObject());
}

void Q5_BTarget_GameUI::init() {
    updatemagnet();
    VoskarSDKTimer::Forever([this] { updatemagnet(); }, 1, 1, 0, &gameObject());
    updateStarPro(false);
    updateProp();
}

void Q5_BTarget_GameUI::updateUI() {
    setLabel("top/level/value",
             Q5_BPuzzle_i18nMgr::getLabel("level", {std::to_string(Q5_BTarget_Global::curLevel)}));
    if (auto* level = node("top/level")) level->setActive(!Q5_BTarget_Global::ChallengeMode);
    if (auto* chall = node("top/chall")) chall->setActive(Q5_BTarget_Global::ChallengeMode);
}

void Q5_BTarget_GameUI::updateTarget() {
    const auto& coll = Q5_BTarget_Global::targetColl;
    setLabel("top/target/targetText", eng::cat(coll.cur, "/", coll.total));
    const int kind = Q5_BTarget_Global::curGemType;
    if (kind >= 1 && kind <= 3)
        if (auto* icon = node("top/target/icon/targetIcon"))
            if (auto* image = icon->getComponent<eng::UiImage>())
                image->setSprite(kTargetSp[static_cast<size_t>(kind - 1)]);
}

void Q5_BTarget_GameUI::playGoalAnima() {
    eng::GameObject* icon = node("top/target/icon");
    if (!icon) return;
    auto handle = icon->handle();
    eng::killTweensOf(*icon);
    icon->transform().setLocalScale({1, 1, 1});
    eng::sequence()
        .append(eng::tweenScale(handle, 1.35f, 0.12f).setEase(eng::Ease::OutQuad))
        .append(eng::tweenScale(handle, 1.0f, 0.25f).setEase(eng::Ease::OutBack))
        .setTarget(handle);
    if (auto* glow = node("top/target/icon/glow")) {
        glow->setActive(true);
        auto glowHandle = glow->handle();
        VoskarSDKTimer::Once(
            0.4f,
            [glowHandle] {
                if (glowHandle) glowHandle->setActive(false);
            },
            &gameObject());
    }
}

eng::GameObject* Q5_BTarget_GameUI::targetGoal() const {
    return node("top/target/icon");
}

void Q5_BTarget_GameUI::updateProp() {
    const int count = Q5_BTarget_Global::getPropNumByKey("rotateCube", 0);
    if (auto* num = node("btnRotate/num")) num->setActive(count > 0);
    setLabel("btnRotate/num/label", std::to_string(count));
}

const ClassicStarGoal& Q5_BTarget_GameUI::currentGoal() const {
    static const ClassicStarGoal fallback;
    const auto& table = Q5_BNormal_GameUI::starGoalConfig;
    if (table.empty()) return fallback;
    const auto record = Q5_BTarget_Global::goalStar();
    return table[static_cast<size_t>(std::max(0, record[0])) % table.size()];
}

void Q5_BTarget_GameUI::updateStarPro(bool anima) {
    const auto record = Q5_BTarget_Global::goalStar();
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

bool Q5_BTarget_GameUI::checkOpenGift() const {
    return Q5_BTarget_Global::goalStar()[1] >= currentGoal().starNum;
}

void Q5_BTarget_GameUI::giftBoxClick() {
    classic_sound::play("btn");
    giftBoxOpen();
}

void Q5_BTarget_GameUI::giftBoxOpen() {
    if (Q5_BTarget_Global::isPause) return;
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
    // The awards are stored before anything animates.
    const ClassicStarGoal goal = currentGoal();
    int props = 0;
    for (const auto& award : goal.award)
        if (award.type == 2 && !award.key.empty()) {
            Q5_BTarget_Global::getPropNumByKey(award.key, award.value);
            props += award.value;
        }
    Q5_BTarget_Global::nextGoalCycle();
    classic_sound::play("box_show");
    if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->backAllBlockToSeat();
    updateStarPro(false);
    updateProp();
    if (props > 0) reduceLabAnima("btnRotate", props);
}

void Q5_BTarget_GameUI::updatemagnet() {
    const int count = Q5_BTarget_Global::getPropNumByKey("magnet", 0);
    const int64_t now = nowSeconds();
    const int64_t elapsed = now - magnetTime;
    eng::GameObject* button = node("btnMagnet");
    if (!button) return;
    eng::GameObject* mask = button->find("magnetMask");
    eng::GameObject* video = button->find("video");
    auto* group = button->getComponent<eng::CanvasGroup>();
    if (group) group->alpha = 1;
    if (jewel::magnetReady(now, magnetTime, magnetCoolTime)) {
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

bool Q5_BTarget_GameUI::checkCanUseMagnet() {
    if (!jewel::magnetReady(nowSeconds(), magnetTime, magnetCoolTime)) return false;
    if (!magnetIsCan) return false;
    if (Q5_BTarget_Global::getPropNumByKey("magnet", 0) > 0) return true;
    // Without a magnet the button offers one for a rewarded video; the player taps again to use it.
    hub_services::eventGameDot("video_chitie_sudoku_show");
    auto self = gameObject().handle();
    hub_services::lookVideo(
        [this, self] {
            if (!self) return;
            Q5_BTarget_Global::getPropNumByKey("magnet", 1);
            reduceLabAnima("btnMagnet", 1);
            hub_services::eventGameDot("video_chitie_sudoku_finish");
            updatemagnet();
        },
        {});
    return false;
}

void Q5_BTarget_GameUI::CameraShake() {
    if (auto* stage = node("stage")) {
        auto handle = stage->handle();
        eng::sequence()
            .append(eng::tweenBlendLocalMoveBy(handle, {0, -5, 0}, 0.03f))
            .append(eng::tweenBlendLocalMoveBy(handle, {0, 5, 0}, 0.03f))
            .setTarget(handle);
    }
}

void Q5_BTarget_GameUI::showOverMask(std::function<void()> call, const std::string& descKey) {
    eng::GameObject* mask = node("overMask");
    auto* group = mask ? mask->getComponent<eng::CanvasGroup>() : nullptr;
    if (!mask || !group) {
        if (call) call();
        return;
    }
    mask->setActive(true);
    mask->transform().setAsLastSibling();
    group->alpha = 0;
    setLabel("overMask/label", Q5_BNormal_i18nMgr::getLabel(descKey, {}));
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

void Q5_BTarget_GameUI::reduceLabAnima(const std::string& button, int num) {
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

void Q5_BTarget_GameUI::showGuideAboutUI(bool show) {
    for (const char* path : {"top/level", "top/pro", "top/pause", "btnMagnet", "stagingNd"}) {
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
    if (show) updateUI();
}

void Q5_BTarget_GameUI::showTopMask(bool show) {
    if (auto* mask = node("topMask")) mask->setActive(show);
}

void Q5_BTarget_GameUI::setRotateLook(bool on) {
    if (auto* button = node("btnRotate"))
        if (auto* image = button->getComponent<eng::UiImage>())
            image->setSprite(on ? "classic_prop_button_on" : "classic_prop_button");
    if (auto* light = node("btnRotate/light")) light->setActive(on);
    if (auto* icon = node("btnRotate/icon")) eng::tweenBlendRotateBy(icon->handle(), -180, 0.6f);
}

eng::GameObject* Q5_BTarget_GameUI::barStar() const {
    eng::GameObject* star = node("top/pro/barStar");
    return star && star->activeInHierarchy() ? star : node("top/pro/box");
}

void Q5_BTarget_GameUI::openSetting() {
    Q5_BTarget_Global::showUiPrefabCommon("setting", true, [](eng::GameObject& dialog) {
        auto* setting = dialog.getComponent<Q5_BLOCK_Setting>();
        if (!setting) return;
        setting->reStartGameCall = [] {
            Q5_BTarget_Global::gameEndDot();
            if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->replayGame();
        };
        eng::GameObject* levelButton = dialog.find("panel/btns/btnLevel");
        if (!levelButton) return;
        levelButton->setActive(!Q5_BTarget_Global::ChallengeMode);
        auto settingHandle = dialog.handle();
        if (auto* button = levelButton->getComponent<eng::Button>())
            button->addListener([settingHandle] {
                Q5_BTarget_Global::showUiPrefabCommon("levelPage", true, [settingHandle](eng::GameObject&) {
                    if (!settingHandle) return;
                    if (auto* base = settingHandle->getComponent<Q5_BLOCK_DiaBase>()) base->closeDia();
                });
            });
    });
}

void Q5_BTarget_GameUI::btnClick(const std::string& type) {
    classic_sound::play("btn");
    Q5_BTarget_Game* game = Q5_BTarget_Game::instance;
    if (type == "pause") openSetting();
    if (!game) return;
    if (type == "skip") game->skipGuide();
    if (type == "rotate") game->switchRotateClick();
    if (type == "clearProp") game->clearProClickCall();
    if (type == "gift") giftBoxClick();
}
