/*
 * Runs the home screen: start brings the buttons in, starts the hub's sound and services and sets
 * a timer for the red dots, and btnCall turns a button's string into a dialog or a scene jump. The
 * dots are worked out from the stored records on each tick, so progress made elsewhere needs no
 * message to this screen. A static visit counter outlives the component and decides about the
 * notice and the banner.
 */
#include "hub/q5_block_home.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/common_init.h"
#include "framework/timer.h"
#include "hub/block_mode_links.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_global.h"

VoskarSDK_SoundTable Q5_BLOCK_Home::soundTable() {
    VoskarSDK_SoundTable table;
    table.set("bg", VoskarSDK_musInfo(1, true, true));
    for (const char* effect :
         {"btn", "task_show", "get_panel", "openshop", "coin", "coins_collect", "bonus", "box_show"})
        table.set(effect, VoskarSDK_musInfo(1, false, false));
    return table;
}

void Q5_BLOCK_Home::start() {
    if (auto* buttons = GameBtns.get()) buttons->alpha = 0;
    if (auto* assist = assistBtns.get()) {
        auto h = assist->handle();
        // The buttons start 500 below their layout position and move by 500, so they end where the
        // layout put them. The group fades in once they have arrived.
        assist->transform().setLocalPosition(assist->transform().localPosition() + eng::Vec3{0, -500, 0});
        eng::Handle<eng::CanvasGroup> group = GameBtns;
        eng::tweenLocalMoveBy(h, {0, 500, 0}, 0.6f).setEase(eng::Ease::OutSine).onComplete([group] {
            if (group.get()) eng::tweenFade(group, 1, 1.0f);
        });
    } else if (auto* buttons = GameBtns.get()) {
        // Without the sliding object no tween would ever end and start the fade, so the group is
        // shown at once.
        buttons->alpha = 1;
    }
    hub_services::showBanner();
    // The callback captures this, so the timer is given the game object it belongs to.
    dotTimer_ = VoskarSDKTimer::Forever([this] { updateDots(); }, 1.0f, 1.0f, 0, &gameObject());
    hub_services::clearAudioData();
    VoskarSDK_CommonInit::Init("Q5_BLOCK", soundTable(), true, true, true);
    if (Q5_BLOCK_Global::isbnShowNum <= 2) hub_services::showIsbn(gameObject());
    if (auto* more = moreBtn.get()) more->setActive(!hub_services::isShenhe());
    if (Q5_BLOCK_TargetChallenge::ChallengeMode) Q5_BLOCK_Global::showUiPrefabCommon("signPage", true);
    if (auto* age = gameObject().find("age")) hub_services::showAge(*age);
}

void Q5_BLOCK_Home::onDestroy() {
    // Tests the counter before raising it, so start and onDestroy of one visit see the same value.
    // Counting from 0, the first three visits pass.
    if (Q5_BLOCK_Global::isbnShowNum <= 2) hub_services::showBanner();
    ++Q5_BLOCK_Global::isbnShowNum;
}

// The empty type asks for both task lists. The query also rolls the task record, so a new day is
// noticed here while the screen stays open.
void Q5_BLOCK_Home::updateDots() {
    if (auto* dot = gameObject().find("btns/btnTask/dot"))
        dot->setActive(Q5_BLOCK_Global::getIsCanGetTask(""));
    if (auto* dot = gameObject().find("btns/btnSign/dot"))
        dot->setActive(Q5_BLOCK_Global::getCanSignChall() >= 0);
}

void Q5_BLOCK_Home::btnCall(const std::string& type) {
    hub_services::playEffect("btn");
    auto classic = [](const char* variant) {
        // Checked before the hook, though JumpScene checks too, so that no classic game is set up
        // for a scene that cannot be entered.
        if (!Q5_BLOCK_Global::sceneExists("Q5_BNormal_Game")) {
            eng::logWarn("scene Q5_BNormal_Game is not in this build; staying here");
            return;
        }
        if (Q5_BLOCK_ModeLinks::initClassicGame) Q5_BLOCK_ModeLinks::initClassicGame(variant);
        Q5_BLOCK_Global::JumpScene("Q5_BNormal_Game", true);
    };
    if (type == "normal") return classic("normal");
    if (type == "difficult") return classic("difficult");
    if (type == "timeMode") return classic("timeMode");
    if (type == "sudoku") return Q5_BLOCK_Global::JumpScene("Q5_BSudoku_Game", true);
    // These button strings double as prefab names; renaming one means renaming the other.
    if (type == "signPage" || type == "taskPage" || type == "storePage")
        return Q5_BLOCK_Global::showUiPrefabCommon(type, true);
    if (type == "moreGame") return Q5_BLOCK_Global::showUiPrefabCommon("moreGameDia", true);
    if (type == "setting") {
        // Runs on the loaded copy, so the height of 800, the hidden buttons and the other title do
        // not reach other users of this prefab.
        Q5_BLOCK_Global::showUiPrefabCommon("setting", true, [](eng::GameObject& dialog) {
            if (auto* panel = dialog.find("panel")) {
                auto size = panel->transform().sizeDelta();
                panel->transform().setSizeDelta({size.x, 800});
            }
            if (auto* games = dialog.find("panel/btns")) games->setActive(false);
            if (auto* title = dialog.find("panel/title")) {
                if (auto* sprite = title->getComponent<Q5_BLOCK_i18nSprite>()) sprite->setI18n_string("set");
            }
        });
    }
}
