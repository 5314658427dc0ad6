/*
 * Shows the mode's shared level and move counts in the labels, loads the tutorial steps from a
 * JSON asset and routes button presses by their name. The numbers are read from the global state
 * at call time, so a change appears only once updateStep or updateUI runs again. Board actions go
 * to the game component on this same object, while dialog callbacks reach it through the static
 * instance, which they test when they run.
 */
#include "blockmodes/savewood/savewood_game_ui.h"

#include "blockmodes/savewood/savewood_game.h"
#include "blockmodes/savewood/savewood_global.h"
#include "blockmodes/savewood/savewood_i18n.h"
#include "blockmodes/savewood/savewood_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/res_mgr.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_setting.h"

// Empties the list first, so a second call adds no duplicates and a missing asset, or one whose
// root is not an array, leaves no steps.
void Q5_BSaveWood_GameUI::initGuide() {
    guideConfig.clear();
    const auto asset = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_TextAsset>(guideTxt);
    if (!asset) return;
    const auto parsed = eng::parseJson(asset->text, guideTxt);
    if (!parsed || !parsed->is_array()) {
        eng::logWarn("save-the-wood: tutorial ", guideTxt, " is not a list of steps");
        return;
    }
    for (const auto& entry : *parsed) {
        // A bad entry costs only itself: of three entries with a number in second place, two items
        // remain, and their indexes no longer match the asset's.
        if (!entry.is_object()) {
            eng::logWarn("save-the-wood: tutorial ", guideTxt, ": a step is ", entry.type_name(),
                         "; skipped");
            continue;
        }
        guideItem item;
        item.type = eng::jsonGet(entry, "type", "");
        item.stage = eng::jsonGet(entry, "stage", "");
        item.key = eng::jsonGet(entry, "key", "");
        guideConfig.push_back(std::move(item));
    }
}

void Q5_BSaveWood_GameUI::setText(eng::GameObject* object, const std::string& text) {
    if (object)
        if (auto* label = object->getComponent<eng::Text>()) label->setText(text);
}

void Q5_BSaveWood_GameUI::updateStep() {
    setText(stepLab.get(), std::to_string(Q5_BSaveWood_Global::curStep));
}

void Q5_BSaveWood_GameUI::updateUI() {
    setText(levelLab.get(),
            Q5_BSaveWood_i18nMgr::getLabel("level", {std::to_string(Q5_BSaveWood_Global::curLevel)}));
    // With level 5 stored as cleared, playing level 4 hides the button, while level 5 or 6 shows
    // it.
    if (eng::GameObject* jump = jumpBtn.get())
        jump->setActive(Q5_BSaveWood_Global::curLevel >= Q5_BSaveWood_Global::clearedLevel());
}

void Q5_BSaveWood_GameUI::showGuideAboutUI(bool show) {
    for (const auto& handle : hideList) {
        eng::GameObject* item = handle.get();
        if (!item) continue;
        // Showing activates the object before the fade in; hiding keeps it active until the fade
        // ends, or it would vanish at once.
        if (show) item->setActive(true);
        auto* group = item->getComponent<eng::CanvasGroup>();
        if (!group) group = item->addComponent<eng::CanvasGroup>();
        auto tween = eng::tweenFade(group->handleAs<eng::CanvasGroup>(), show ? 1.0f : 0.0f, 0.3f);
        if (!show)
            tween.onComplete([handle] {
                // The object can be destroyed during the 0.3 seconds, so the handle is resolved
                // again here.
                if (eng::GameObject* hidden = handle.get()) hidden->setActive(false);
            });
    }
    if (eng::GameObject* skip = gameObject().find("top/skip")) skip->setActive(!show);
    if (eng::GameObject* tip = gameObject().find("guideTip")) tip->setActive(!show);
}

void Q5_BSaveWood_GameUI::btnClick(const std::string& type) {
    savewood_sound::play("btn");
    auto* game = gameObject().getComponent<Q5_BSaveWood_Game>();
    if (type == "next") {
        Q5_BSaveWood_Global::showUiPrefabCommon("skipDia", true, [](eng::GameObject& dialog) {
            auto* dia = dialog.getComponent<Q5_BLOCK_DiaBase>();
            if (!dia) return;
            auto handle = dia->handleAs<Q5_BLOCK_DiaBase>();
            dia->sureFun = [handle] {
                // Payment comes first: a refusal shows the toast and leaves the record, the level
                // and the dialog as they were.
                if (!hub_payout::spend("the level skip", Q5_BSaveWood_Global::kSkipPrice)) {
                    hub_services::showToast(Q5_BLOCK_i18nMgr::getString("notcoin"));
                    return;
                }
                // The level being left is stored before the counter moves: skipping 7 records 7
                // and makes 8 current for the replay.
                Q5_BSaveWood_Global::storeCleared(Q5_BSaveWood_Global::curLevel);
                ++Q5_BSaveWood_Global::curLevel;
                if (Q5_BSaveWood_Game::instance) Q5_BSaveWood_Game::instance->replayCall();
                if (auto* open = handle.get()) open->closeDia();
            };
        });
    } else if (type == "pause") {
        Q5_BSaveWood_Global::showUiPrefabCommon("setting", true, [](eng::GameObject& dialog) {
            auto* setting = dialog.getComponent<Q5_BLOCK_Setting>();
            if (!setting) return;
            setting->reStartGameCall = [] {
                // The failure is reported before the replay, while curLevel still names the
                // abandoned attempt.
                Q5_BSaveWood_Global::gameFailDot();
                if (Q5_BSaveWood_Game::instance) Q5_BSaveWood_Game::instance->replayCall();
            };
        });
    } else if (type == "skip") {
        if (game) game->skipGuide();
    } else if (type == "hint") {
        if (game) game->hintFun();
    }
}
