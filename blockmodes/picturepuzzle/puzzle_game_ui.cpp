/*
 * Runs the HUD around the puzzle stage. updateUI refreshes the level text and the skip button from
 * the shared level state, and btnClick turns a button's name into an action on the controller or a
 * dialog. The paid skip goes btnClick, armSkip, the dialog's confirm, then skipLevel, which
 * changes the stored progress and restarts the stage. The controller is reached through its static
 * instance, which is tested for null before each use.
 */
#include "blockmodes/picturepuzzle/puzzle_game_ui.h"

#include "blockmodes/picturepuzzle/puzzle_game.h"
#include "blockmodes/picturepuzzle/puzzle_global.h"
#include "blockmodes/picturepuzzle/puzzle_i18n.h"
#include "blockmodes/picturepuzzle/puzzle_sound.h"
#include "blockmodes/picturepuzzle/rules/puzzle_rules.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/kovi_tool.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_setting.h"

void Q5_BPuzzle_GameUI::updateUI() {
    const int level = Q5_BPuzzle_Global::curLevel;
    if (eng::GameObject* label = levelLab.get())
        if (auto* text = label->getComponent<eng::Text>())
            text->setText(Q5_BPuzzle_i18nMgr::getLabel("level", {std::to_string(level)}));
    if (eng::GameObject* button = jumpBtn.get())
        button->setActive(puzzle::showsSkip(level, Q5_BPuzzle_Global::clearedLevel()));
}

// Shows or hides the listed HUD items with a 0.3 second fade; the tutorial's own skip button does
// the opposite and switches at once.
void Q5_BPuzzle_GameUI::showGuideAboutUI(bool show) {
    for (const auto& handle : hideList) {
        eng::GameObject* item = handle.get();
        if (!item) continue;
        // An item must be active before it fades in, while one fading out stays active until the
        // tween completes.
        if (show) item->setActive(true);
        auto* group = item->getComponent<eng::CanvasGroup>();
        if (!group) group = item->addComponent<eng::CanvasGroup>();
        // An earlier fade on the same group is stopped first, so a quick hide and show do not pull
        // the alpha both ways.
        eng::killTweensOf(*group);
        // The item may be destroyed during the fade, so the completion tests a handle instead of
        // keeping a pointer.
        auto itemHandle = item->handle();
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), show ? 1.0f : 0.0f, 0.3f)
            .onComplete([itemHandle, show] {
                if (!show && itemHandle) itemHandle->setActive(false);
            });
    }
    if (eng::GameObject* skip = gameObject().find("top/skip")) skip->setActive(!show);
}

bool Q5_BPuzzle_GameUI::skipLevel() {
    const auto result = puzzle::skipLevel(hub_payout::wallet(), Q5_BPuzzle_Global::clearedLevel(),
                                          Q5_BPuzzle_Global::curLevel);
    if (!result.done) {
        hub_services::showToast(Q5_BLOCK_i18nMgr::getString("notcoin"));
        return false;
    }
    // Progress is written only after the wallet has accepted the price, and curLevel already holds
    // the next level when replayCall enters initStage.
    Q5_BPuzzle_Global::setClearedLevel(result.highest);
    Q5_BPuzzle_Global::curLevel = result.nextLevel;
    if (Q5_BPuzzle_Game::instance) Q5_BPuzzle_Game::instance->replayCall();
    return true;
}

void Q5_BPuzzle_GameUI::armSkip(eng::Handle<eng::GameObject> dialog) {
    auto* base = dialog ? dialog->getComponent<Q5_BLOCK_DiaBase>() : nullptr;
    if (!base) return;
    // The dialog base runs its confirm action once; a refused skip arms it again so it can be retried.
    base->sureFun = [dialog] {
        const bool skipped = skipLevel();
        // The dialog is looked up again because skipLevel ran in between and the handle may have
        // gone empty.
        auto* d = dialog ? dialog->getComponent<Q5_BLOCK_DiaBase>() : nullptr;
        if (!d) return;
        if (skipped)
            d->closeDia();
        else
            armSkip(dialog);
    };
}

void Q5_BPuzzle_GameUI::btnClick(const std::string& type) {
    puzzle_sound::play("btn");
    if (type == "next") {
        Q5_BPuzzle_Global::showUiPrefabCommon("skipDia", true,
                                              [](eng::GameObject& dialog) { armSkip(dialog.handle()); });
    } else if (type == "pause") {
        Q5_BPuzzle_Global::showUiPrefabCommon("setting", true, [](eng::GameObject& dialog) {
            auto* setting = dialog.getComponent<Q5_BLOCK_Setting>();
            if (!setting) return;
            setting->reStartGameCall = [] {
                // A restart from the settings counts as a failed attempt, reported while curLevel
                // still names that level.
                Q5_BPuzzle_Global::gameFailDot();
                if (Q5_BPuzzle_Game::instance) Q5_BPuzzle_Game::instance->replayCall();
            };
            eng::GameObject* levels = dialog.find("panel/btns/btnLevels");
            auto* button = levels ? levels->getComponent<eng::Button>() : nullptr;
            if (!button) return;
            levels->setActive(true);
            // Calls already bound to this button are dropped, so they do not run beside the
            // listener added below.
            button->persistentCalls.clear();
            auto handle = dialog.handle();
            button->addListener([handle] {
                puzzle_sound::play("btn");
                // The settings dialog closes from the level page's callback, so it stays up until
                // the page exists.
                block_mode::showUiPrefabCommon(
                    Q5_BPuzzle_Global::kPrefabRoot, "levelPage", true,
                    [handle](eng::GameObject&) {
                        if (auto* d = handle ? handle->getComponent<Q5_BLOCK_Setting>() : nullptr)
                            d->closeDia();
                    },
                    nullptr);
            });
        });
    } else if (type == "skip") {
        if (Q5_BPuzzle_Game::instance) Q5_BPuzzle_Game::instance->skipGuide();
    } else if (type == "hint") {
        if (Q5_BPuzzle_Game::instance) Q5_BPuzzle_Game::instance->hintFun();
    }
}
