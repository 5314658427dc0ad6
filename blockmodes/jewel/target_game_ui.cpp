/*
 * Copies the shared state of Q5_BTarget_Global into scene nodes looked up by path, and turns
 * button clicks into calls on the running game. start() loads the last magnet time, and init()
 * follows 0.1 s later to draw the first state and begin the repeating magnet refresh. The display
 * methods read the state afresh on each call and keep no copy, so code that changes the level, the
 * jewel count or a prop count must call the matching update method. Goal, rotate and level nodes
 * are tested before use, so a scene without one of them just skips that part.
 */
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

// Goal icons by jewel colour (entry colour - 1).
constexpr std::array<const char*, 3> kTargetSp{"jewel_red", "jewel_yellow", "jewel_purple"};

}  // namespace

// The magnet time has to be in place before init() runs, because magnetCooled() measures the
// cool-down from it. With nothing stored it is 0.
void Q5_BTarget_GameUI::start() {
    magnetTime = block_store::getInteger(Q5_BTarget_Global::localKey::MAGNET_TIME, 0);
    if (auto* skip = node("top/skip")) skip->setActive(false);
    VoskarSDKTimer::Once(
        0.1f, [this] { init(); }, &gameObject());
}

// The direct updatemagnet() call sets the button at once, without waiting for the timer's first
// tick.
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
    // Colours count from 1 and the sprite table from 0, so colour 2 takes entry 1, jewel_yellow.
    // The range test guards the array index; for any other value the icon keeps its present
    // sprite.
    const int kind = Q5_BTarget_Global::curGemType;
    if (kind >= 1 && kind <= 3)
        if (auto* icon = node("top/target/icon/targetIcon"))
            if (auto* image = icon->getComponent<eng::UiImage>())
                image->setSprite(kTargetSp[static_cast<size_t>(kind - 1)]);
}

// Jewels can land in quick succession, so a running pulse is killed and the scale put back to 1
// before the new one starts; otherwise the icon could stay enlarged. The pulse takes 0.12 s up and
// 0.25 s back, 0.37 s in all.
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
        // Fires just after the 0.37 s pulse has ended. The glow is held by handle and tested,
        // since it may be destroyed in the meantime.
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

// Adding 0 reads the stored count without changing it. At zero the whole badge is hidden.
void Q5_BTarget_GameUI::updateProp() {
    const int count = Q5_BTarget_Global::getPropNumByKey("rotateCube", 0);
    if (auto* num = node("btnRotate/num")) num->setActive(count > 0);
    setLabel("btnRotate/num/label", std::to_string(count));
}

void Q5_BTarget_GameUI::giftBoxOpen() {
    // The pause test comes first, so a paused game does not reach the tip call either.
    if (Q5_BTarget_Global::isPause || showGiftTipUntilFull()) return;
    if (Q5_BTarget_Game::instance) Q5_BTarget_Game::instance->backAllBlockToSeat();
    openStarGift();
}

void Q5_BTarget_GameUI::showGuideAboutUI(bool show) {
    fadeTutorialParts({"top/level", "top/pro", "top/pause", "btnMagnet", "stagingNd"}, show);
    if (show) updateUI();
}

// A last use in the future (the clock was set back) does not hold the magnet.
bool Q5_BTarget_GameUI::magnetCooled(int64_t now) const {
    return jewel::magnetReady(now, magnetTime, magnetCoolTime);
}

std::string Q5_BTarget_GameUI::magnetVideoEvent() const {
    return "video_chitie_sudoku";
}

// activeInHierarchy() also counts hidden parents, so a star under a switched-off node gives way to
// the gift box. The result can still be null when the box node is absent.
eng::GameObject* Q5_BTarget_GameUI::barStar() const {
    eng::GameObject* star = node("top/pro/barStar");
    return star && star->activeInHierarchy() ? star : node("top/pro/box");
}

void Q5_BTarget_GameUI::openSetting() {
    Q5_BTarget_Global::showUiPrefabCommon("setting", true, [](eng::GameObject& dialog) {
        auto* setting = dialog.getComponent<Q5_BLOCK_Setting>();
        if (!setting) return;
        // The abandoned run is reported as failed before replayGame() starts the next one.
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
                // The level page opens after this callback has returned, when the settings dialog
                // may already be gone; hence the handle instead of a pointer. The settings close
                // only once the page is up.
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
    // Pause is handled ahead of the null test, so the settings open even with no game running. The
    // other types need a game, and an unknown type only plays the sound.
    if (type == "pause") openSetting();
    if (!game) return;
    if (type == "skip") game->skipGuide();
    if (type == "rotate") game->switchRotateClick();
    if (type == "clearProp") game->clearProClickCall();
    if (type == "gift") giftBoxClick();
}
