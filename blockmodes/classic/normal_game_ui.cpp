/*
 * Keeps the classic mode's on-screen figures in step with the state in Q5_BNormal_Global and
 * passes button presses to the running Q5_BNormal_Game. Start fills the labels once and picks the
 * parts that suit the variant; later changes come through the update methods that the controller
 * calls. Per frame, update runs the time variant's clock, and fixedUpdate drives the low-time and
 * bomb warnings. When the clock runs out, timeOut pauses play, ends the board and leads to the
 * revive offer. The controller is looked up at the moment of use and tested for null.
 */
#include "blockmodes/classic/normal_game_ui.h"

#include <algorithm>
#include <chrono>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/common/block_mode_state.h"
#include "blockmodes/common/block_mode_store.h"
#include "engine/core/checked_number.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/timer.h"
#include "hub/hub_services.h"
#include "hub/q5_block_effects.h"
#include "hub/q5_block_global.h"

void Q5_BNormal_GameUI::start() {
    if (auto* popup = node("comboText"))
        if (auto* effect = popup->getComponent<Q5_BLOCK_ComboText>())
            comboText = effect->handleAs<Q5_BLOCK_ComboText>();
    // The stored time must be in place before updatemagnet first runs, because the cooldown is
    // measured from it.
    magnetTime = block_store::getInteger(Q5_BNormal_Global::localKey::MAGNET_TIME, 0);
    updatemagnet();
    VoskarSDKTimer::Forever([this] { updatemagnet(); }, 1, 1, 0, &gameObject());
    // A copy of the record as it stood when the scene began; updateScore compares against this
    // copy, not against the store.
    bestScore = Q5_BNormal_Global::bestScore();
    updateBest();
    updateScore();
    updateStarPro(false);
    updateProp();
    // The time variant shows its clock where the other variants show the star-goal bar, so exactly
    // one of the two is active.
    const bool timed = Q5_BNormal_Global::curGameMode == ClassicVariant::Time;
    if (auto* mask = node("errorMask")) mask->setActive(false);
    if (auto* pro = node("top/pro")) pro->setActive(!timed);
    if (auto* timePro = node("top/timePro")) timePro->setActive(timed);
    if (auto* skip = node("top/skip")) skip->setActive(false);
}

void Q5_BNormal_GameUI::update() {
    if (Q5_BNormal_Global::curGameMode != ClassicVariant::Time) return;
    // The clock is advanced even while paused, with the pause flag passed in; a true result means
    // the time has just run out.
    if (clock.advance(world().time().deltaTime, Q5_BNormal_Global::isPause)) timeOut();
    if (auto* bar = node("top/timePro/bar"))
        if (auto* image = bar->getComponent<eng::UiImage>())
            image->fill.amount = std::max(0.0f, clock.fill());
    // Rounded up, so 0.4 s left still reads 1 and the label reaches 0 only when the time is really
    // gone. The max keeps a slight overshoot below zero from showing.
    const int seconds = std::max(0, eng::truncatedInteger(std::ceil(clock.secondsLeft())));
    setLabel("top/timePro/time", std::to_string(seconds));
}

void Q5_BNormal_GameUI::fixedUpdate() {
    const bool hurry = clock.secondsLeft() < 10 && clock.running();
    // Compared with the previous step's value, so the sound plays once on entering the last ten
    // seconds and can play again if the clock rises above ten and falls back.
    if (hurry && !timeWarned_) classic_sound::play("time_cd");
    timeWarned_ = hurry;
    if (auto* icon = node("top/timePro/icon")) {
        // Swings between 0.88 and 1.12 while time is short; otherwise exactly 1, which also resets
        // the icon when the hurry ends.
        const float pulse =
            hurry ? 1.0f + 0.12f * std::sin(static_cast<float>(world().time().time) * 12) : 1.0f;
        icon->transform().setLocalScale({pulse, pulse, 1});
    }
    if (Q5_BNormal_Global::curGameMode != ClassicVariant::Bomb) return;
    bool warn = false;
    // One bomb with three steps or fewer is enough. The result is worked out afresh each time, so
    // the mask goes off by itself once no such bomb is left in the cache.
    for (const auto& [id, steps] : Q5_BNormal_Global::bombModeBombCache) warn = warn || steps < 4;
    if (auto* mask = node("errorMask")) mask->setActive(warn);
}

void Q5_BNormal_GameUI::timeOut() {
    // Set before the controller is looked up, so the clock stops even if there is none.
    Q5_BNormal_Global::isPause = true;
    Q5_BNormal_Game* game = Q5_BNormal_Game::instance;
    if (!game) return;
    game->isOvered = true;
    // A piece still being dragged has to return to the tray before the board goes dark.
    game->backAllBlockToSeat();
    game->darkenBoard();
    classic_sound::play("block_dark");
    // The board is dark and the banner shows here; what follows is the revive offer itself, not a second
    // game-over sequence.
    showOverMask(
        [] {
            // Looked up again because this runs after the mask has shown, when the controller may
            // already be gone. The false asks for no revive event.
            if (Q5_BNormal_Game::instance) Q5_BNormal_Game::instance->openRevive(false);
        },
        "over_tip_desc_time");
}

// Rolls the score label from the last shown target to the current score in 0.3 s, for example from
// 120 to 150. If the new score passes the best known at the start, the best label rolls along with
// it; an equal score does not count.
void Q5_BNormal_GameUI::updateScore() {
    const int from = oldScore;
    const int to = Q5_BNormal_Global::curScore;
    auto self = gameObject().handle();
    const bool beatsBest = bestScore < to;
    eng::tweenValue(static_cast<float>(from), static_cast<float>(to), 0.3f, [this, self, beatsBest](float v) {
        // The tween can outlive the HUD, so the handle is tested before any member is touched.
        if (!self) return;
        // Near 2^31 a float passes the int's end; the label saturates instead.
        setLabel("top/score", std::to_string(eng::truncatedInteger(v)));
        if (beatsBest) setLabel("top/best/value", std::to_string(eng::truncatedInteger(v)));
    }).setTarget(self);
    // Updated at once, not at the end of the tween, so the next call starts from this target.
    oldScore = to;
}

void Q5_BNormal_GameUI::updateBest() {
    setLabel("top/best/value", std::to_string(Q5_BNormal_Global::bestScore()));
}

// Called after any change in prop counts. A count of zero hides the badge but still writes the
// label, so no old number is left in it.
void Q5_BNormal_GameUI::updateProp() {
    auto badge = [this](const std::string& button, int count) {
        if (auto* num = node(button + "/num")) num->setActive(count > 0);
        setLabel(button + "/num/label", std::to_string(count));
    };
    // The 0 is the amount to add, which makes the call a plain read of the stored count.
    badge("btnRotate", Q5_BNormal_Global::getPropNumByKey("rotateCube", 0));
    badge("btnMagnet", Q5_BNormal_Global::getPropNumByKey("magnet", 0));
    const bool bomb = Q5_BNormal_Global::curGameMode == ClassicVariant::Bomb;
    if (auto* pliers = node("btnPliers")) pliers->setActive(bomb);
    if (bomb) badge("btnPliers", Q5_BNormal_Global::getPropNumByKey("pliers", 0));
}

void Q5_BNormal_GameUI::giftBoxOpen() {
    // The order matters: while paused, the tip is not even tried. If the tip reports that the goal
    // is not yet full, the box stays shut.
    if (Q5_BNormal_Global::isPause || showGiftTipUntilFull()) return;
    if (Q5_BNormal_Game::instance) {
        Q5_BNormal_Game::instance->backAllBlockToSeat();
        Q5_BNormal_Game::instance->hideFinger();
    }
    openStarGift();
}

bool Q5_BNormal_GameUI::magnetCooled(int64_t now) const {
    // Strictly greater: at exactly magnetCoolTime after the last use the magnet is still cooling.
    return now - magnetTime > magnetCoolTime;
}

std::string Q5_BNormal_GameUI::magnetVideoEvent() const {
    // A mode with its own event name in its profile takes precedence; an empty name falls back to
    // one built from dotName.
    if (Q5_BNormal_Game::instance && !Q5_BNormal_Game::instance->profile().magnetVideoEvent.empty())
        return Q5_BNormal_Game::instance->profile().magnetVideoEvent;
    return "video_chitie_" + Q5_BNormal_Global::dotName;
}

void Q5_BNormal_GameUI::showBestAnima() {
    if (bestIsShow) return;
    // The stored record must still be the old one here, so this has to be called before the
    // game-over dialog saves the new score.
    if (Q5_BNormal_Global::bestScore() >= Q5_BNormal_Global::curScore) return;
    // Set before the one-second wait, so further clears during that second cannot queue a second
    // effect.
    bestIsShow = true;
    // The hub's new-best effect plays its language's animation and the "best_score" sound by itself.
    VoskarSDKTimer::Once(
        1.0f,
        [] {
            Q5_BLOCK_Global::showUiPrefabCommon("bestScoreAnima", true, [](eng::GameObject& effect) {
                effect.transform().setLocalPosition({0, 200, 0});
                effect.transform().setAsLastSibling();
                auto handle = effect.handle();
                // Removes the effect after 3 s. The timer belongs to the effect itself, and the
                // handle is empty if something else has destroyed it first.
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

void Q5_BNormal_GameUI::showScorePopup(int points, eng::GameObject& at) {
    // Empty when start found no pop-up or it has since been destroyed; the points are then simply
    // not shown.
    if (auto* popup = comboText.get()) {
        popup->transform().setAsLastSibling();
        popup->show(points, &at);
    }
}

void Q5_BNormal_GameUI::showGuideAboutUI(bool show) {
    fadeTutorialParts({"top/best", "top/score", "top/pro", "top/pause", "btnMagnet", "stagingNd"}, show);
    const bool timed = Q5_BNormal_Global::curGameMode == ClassicVariant::Time;
    // Must follow the fade, whose list includes the star bar: the time variant has to hide that
    // bar again and switch its clock instead.
    if (timed) {
        if (auto* pro = node("top/pro")) pro->setActive(false);
        if (auto* timePro = node("top/timePro")) timePro->setActive(show);
    }
}

void Q5_BNormal_GameUI::setPliersUsable(bool usable) {
    if (auto* button = node("btnPliers"))
        if (auto* group = button->getComponent<eng::CanvasGroup>()) {
            // Dims the button as well as blocking it, so that the player can see why a tap does
            // nothing.
            group->alpha = usable ? 1.0f : 0.45f;
            group->interactable = usable;
        }
}

eng::GameObject* Q5_BNormal_GameUI::barStar() const {
    eng::GameObject* star = node("top/pro/barStar");
    // Scenes without a separate star on the bar use the gift box in its place.
    return star ? star : node("top/pro/box");
}

void Q5_BNormal_GameUI::btnClick(const std::string& type) {
    Q5_BNormal_Game* game = Q5_BNormal_Game::instance;
    // Without a controller every button is dead, including the gift box, which the HUD handles
    // itself. An unknown type matches no test and does nothing.
    if (!game) return;
    if (type == "pause") game->pauseClick();
    if (type == "rotate") game->switchRotateClick();
    if (type == "clearProp") game->clearProClickCall();
    if (type == "pliers") game->pliersClickkCall();
    if (type == "gift") giftBoxClick();
}
