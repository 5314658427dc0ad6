/*
 * Makes the mode's components known by name, connects the level page's restart and registers the
 * scene builder. Definitions and the restart hook are set up once per process, whereas the scene
 * is registered with each world passed in. Building the scene prepares the texts, then the sprite
 * sheet, and instantiates the canvas last.
 */
#include "blockmodes/savewood/savewood_scene.h"

#include "blockmodes/common/block_level_mode.h"
#include "blockmodes/common/block_mode_i18n.h"
#include "blockmodes/savewood/savewood_block_item.h"
#include "blockmodes/savewood/savewood_game.h"
#include "blockmodes/savewood/savewood_game_ui.h"
#include "blockmodes/savewood/savewood_gameover.h"
#include "blockmodes/savewood/savewood_i18n.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "framework/scene_canvas.h"
#include "hub/i18n/q5_block_i18n.h"

void registerSaveWoodScene(eng::World& world) {
    // Shared by all worlds: a second world skips the definitions and goes straight to its scene
    // registration.
    static bool defined = false;
    if (!defined) {
        defined = true;
        registerBlockModeI18nComponents();
        // The quoted names are the contract with the templates, so a renamed C++ member can keep
        // its old string, while a changed string no longer matches template data.
        eng::defineComponent<Q5_BSaveWood_BlockItem>("Q5_BSaveWood_BlockItem")
            .field("img", &Q5_BSaveWood_BlockItem::img)
            .field("effect", &Q5_BSaveWood_BlockItem::effect)
            .field("sf_su_2", &Q5_BSaveWood_BlockItem::sf_su_2)
            .field("sf_su_3", &Q5_BSaveWood_BlockItem::sf_su_3)
            .field("sf_heng_2", &Q5_BSaveWood_BlockItem::sf_heng_2)
            .field("sf_heng_3", &Q5_BSaveWood_BlockItem::sf_heng_3)
            .field("sf_hero", &Q5_BSaveWood_BlockItem::sf_hero);
        eng::defineComponent<Q5_BSaveWood_Game>("Q5_BSaveWood_Game")
            .field("blockItem", &Q5_BSaveWood_Game::blockItem)
            .field("stageWrap", &Q5_BSaveWood_Game::stageWrap)
            .field("endLogo", &Q5_BSaveWood_Game::endLogo)
            .method("skipGuide", &Q5_BSaveWood_Game::skipGuide)
            .method("replayCall", &Q5_BSaveWood_Game::replayCall)
            .method("hintFun", &Q5_BSaveWood_Game::hintFun);
        // guideConfig is left out because initGuide fills it from guideTxt. The argument bound to
        // btnClick must be one of the strings it compares, or the press only makes a sound.
        eng::defineComponent<Q5_BSaveWood_GameUI>("Q5_BSaveWood_GameUI")
            .field("levelLab", &Q5_BSaveWood_GameUI::levelLab)
            .field("stepLab", &Q5_BSaveWood_GameUI::stepLab)
            .field("jumpBtn", &Q5_BSaveWood_GameUI::jumpBtn)
            .field("hideList", &Q5_BSaveWood_GameUI::hideList)
            .field("guideTxt", &Q5_BSaveWood_GameUI::guideTxt)
            .method("btnClick", &Q5_BSaveWood_GameUI::btnClick);
        // awardNum and readyHide are run-time state, not template fields; start overwrites
        // awardNum with the settled coins.
        eng::defineComponent<Q5_BSaveWood_Gameover>("Q5_BSaveWood_Gameover")
            .field("anima", &Q5_BSaveWood_Gameover::anima)
            .field("awardLab", &Q5_BSaveWood_Gameover::awardLab)
            .field("title", &Q5_BSaveWood_Gameover::title)
            .field("mask", &Q5_BSaveWood_Gameover::mask)
            .field("btns", &Q5_BSaveWood_Gameover::btns)
            .method("btnCall", &Q5_BSaveWood_Gameover::btnCall);
        // The hook captures nothing and looks the game up on the canvas it is given, so it holds
        // no pointer to an old scene; a canvas without the game is ignored.
        block_level_modes::saveWood().restart = [](eng::GameObject& canvas) {
            if (auto* game = canvas.getComponent<Q5_BSaveWood_Game>()) game->replayCall();
        };
    }
    world.registerScene(kSaveWoodScene, [](eng::World& w) {
        Q5_BSaveWood_i18nMgr::checkInit();
        Q5_BLOCK_i18nMgr::checkInit();  // the hub's texts: toasts and the dialogs the mode borrows
        // The mode's sheet before its templates are built, so their first frame finds their pictures.
        if (eng::UiRuntime* ui = eng::UiRuntime::find(w); ui && ui->services().sprites)
            ui->services().sprites->setGame("Q5_BSaveWood");
        // Comes last because components created here may ask for texts and pictures straight away.
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_BSaveWood/scene/Q5_BSaveWood_Game");
    });
}
