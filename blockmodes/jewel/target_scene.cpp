/*
 * Makes the jewel mode's components available to templates by name and registers its scene with a
 * world. Component definitions and the level page's restart hook are set up once per process,
 * while the scene is registered for each world passed in. When the scene is built, its texts and
 * sprite set are prepared first and the canvas prefab is instantiated last, so its objects find
 * both ready.
 */
#include "blockmodes/jewel/target_scene.h"

#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/common/block_level_mode.h"
#include "blockmodes/common/block_mode_i18n.h"
#include "blockmodes/jewel/target_basket_item.h"
#include "blockmodes/jewel/target_block_item.h"
#include "blockmodes/jewel/target_game.h"
#include "blockmodes/jewel/target_game_ui.h"
#include "blockmodes/jewel/target_result_dialogs.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "framework/scene_canvas.h"

void registerJewelScene(eng::World& world) {
    // Definitions are shared by the whole process, so a second world skips them and goes straight
    // to registering its scene.
    static bool defined = false;
    if (!defined) {
        defined = true;
        eng::defineComponent<Q5_BTarget_BasketItem>("Q5_BTarget_BasketItem");
        // The strings are the names templates use for these members and must match them. The casts
        // matter for inherited members: C++ types a pointer to such a member on the base class,
        // and the cast turns it into one on this component.
        eng::defineComponent<Q5_BTarget_BlockItem>("Q5_BTarget_BlockItem")
            .field("sp_wood", &Q5_BTarget_BlockItem::sp_wood)
            .field("sp_red", &Q5_BTarget_BlockItem::sp_red)
            .field("sp_yellow", &Q5_BTarget_BlockItem::sp_yellow)
            .field("sp_purple", &Q5_BTarget_BlockItem::sp_purple)
            .field("sp_normal",
                   static_cast<std::string Q5_BTarget_BlockItem::*>(&Q5_BTarget_BlockItem::sp_normal))
            .field("sp_dark",
                   static_cast<std::string Q5_BTarget_BlockItem::*>(&Q5_BTarget_BlockItem::sp_dark))
            .field("sp_light",
                   static_cast<std::string Q5_BTarget_BlockItem::*>(&Q5_BTarget_BlockItem::sp_light))
            .field("icon", static_cast<eng::Handle<eng::GameObject> Q5_BTarget_BlockItem::*>(
                               &Q5_BTarget_BlockItem::icon));
        eng::defineComponent<Q5_BTarget_FrozenItem>("Q5_BTarget_FrozenItem");
        eng::defineComponent<Q5_BTarget_Game>("Q5_BTarget_Game")
            .method("skipGuide", &Q5_BTarget_Game::skipGuide)
            .method("replayGame", &Q5_BTarget_Game::replayGame);
        eng::defineComponent<Q5_BTarget_GameUI>("Q5_BTarget_GameUI")
            .method("btnClick", &Q5_BTarget_GameUI::btnClick);
        auto gameover = eng::defineComponent<Q5_BTarget_Gameover>("Q5_BTarget_Gameover");
        // The shared dialog fields are added first, then this dialog's own methods. The cast on
        // videoClick picks the overload that takes a string and rebinds it from the base class to
        // this one.
        defineDiaBaseFields(gameover)
            .method("btnCall", &Q5_BTarget_Gameover::btnCall)
            .method("videoClick", static_cast<void (Q5_BTarget_Gameover::*)(const std::string&)>(
                                      &BlockResultDialog::videoClick));
        auto challOver = eng::defineComponent<Q5_BTarget_ChallOver>("Q5_BTarget_ChallOver");
        defineDiaBaseFields(challOver).method("btnCall", &Q5_BTarget_ChallOver::btnCall);
        // The level page starts its chosen level in the running scene.
        block_level_modes::target().restart = [](eng::GameObject& canvas) {
            // A canvas without the jewel controller is left alone. The controller is looked up at
            // each call, so the hook holds no pointer to a scene that has ended.
            if (auto* game = canvas.getComponent<Q5_BTarget_Game>()) game->replayGame();
        };
    }
    world.registerScene(kJewelScene, [](eng::World& w) {
        // Must stay ahead of the prefab below, whose components may ask for texts as they wake.
        Q5_BNormal_i18nMgr::checkInit();
        // The mode's own sprites are in place before its objects look them up.
        if (auto* ui = eng::UiRuntime::find(w); ui && ui->services().sprites)
            ui->services().sprites->setGame("Q5_BTarget");
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_BTarget/scene/Q5_BTarget_Game");
    });
}
