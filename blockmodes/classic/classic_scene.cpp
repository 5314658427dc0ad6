/*
 * Makes the classic mode's components, their button methods and the hub's entry points known, then
 * registers the scene with a world. Components and hub links are set up once per process behind a
 * static flag, while the scene is registered for each world passed in. Opening the scene
 * initialises the language and instantiates the camera canvas template.
 */
#include "blockmodes/classic/classic_scene.h"

#include "blockmodes/classic/bomb_block.h"
#include "blockmodes/classic/normal_basket_item.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_gameover.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/classic/normal_revive.h"
#include "blockmodes/common/block_mode_i18n.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/scene_canvas.h"
#include "hub/block_mode_links.h"

void registerClassicScene(eng::World& world) {
    // The flag outlives a world: a second call with another world skips the definitions and links
    // but still reaches registerScene below.
    static bool defined = false;
    if (!defined) {
        defined = true;
        registerBlockModeI18nComponents();
        eng::defineComponent<Q5_BBomb_BlockBomb>("Q5_BBomb_BlockBomb");
        eng::defineComponent<Q5_BNormal_BasketItem>("Q5_BNormal_BasketItem");
        eng::defineComponent<Q5_BNormal_GuideMgr>("Q5_BNormal_GuideMgr")
            .field("txt", &Q5_BNormal_GuideMgr::txt);
        // The method names are strings apart from the C++ identifiers, so renaming a method must
        // leave its string unchanged for the templates that refer to it.
        eng::defineComponent<Q5_BNormal_Game>("Q5_BNormal_Game")
            .method("skipGuide", &Q5_BNormal_Game::skipGuide)
            .method("replayGame", &Q5_BNormal_Game::replayGame);
        eng::defineComponent<Q5_BNormal_GameUI>("Q5_BNormal_GameUI")
            .method("btnClick", &Q5_BNormal_GameUI::btnClick);
        auto revive = eng::defineComponent<Q5_BNormal_Revive2>("Q5_BNormal_Revive2");
        defineDiaBaseFields(revive)
            .method("coinRevive", &Q5_BNormal_Revive2::coinRevive)
            .method("videoRevive", &Q5_BNormal_Revive2::videoRevive)
            .method("cancelRevive", &Q5_BNormal_Revive2::cancelRevive);
        auto gameover = eng::defineComponent<Q5_BNormal_Gameover>("Q5_BNormal_Gameover");
        // videoClick is declared in the base BlockResultDialog; the cast turns its pointer into a
        // member pointer of Q5_BNormal_Gameover with the string signature.
        defineDiaBaseFields(gameover)
            .method("restartGame", &Q5_BNormal_Gameover::restartGame)
            .method("backHome", &Q5_BNormal_Gameover::backHome)
            .method("videoClick", static_cast<void (Q5_BNormal_Gameover::*)(const std::string&)>(
                                      &BlockResultDialog::videoClick));
        // The hub's home and more-games buttons reach the mode through these.
        Q5_BLOCK_ModeLinks::initClassicGame = [](const std::string& variant) {
            Q5_BNormal_Global::initGame(variant);
        };
        Q5_BLOCK_ModeLinks::initClassic = [] { Q5_BNormal_Global::init(); };
        Q5_BLOCK_ModeLinks::setClassicGuideDone = [] {
            Q5_BNormal_Global::setBool(Q5_BNormal_Global::localKey::GAME_GUIDE, true);
        };
        Q5_BLOCK_ModeLinks::checkInitClassicLanguage = [] { Q5_BNormal_i18nMgr::checkInit(); };
    }
    world.registerScene(kClassicScene, [](eng::World& w) {
        // The language check has to run before the scene's objects are created on the next line.
        Q5_BNormal_i18nMgr::checkInit();
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_BNormal/scene/Q5_BNormal_Game");
    });
}
