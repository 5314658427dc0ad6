/*
 * Makes the nine-grid components known to the engine by name, then ties a load routine to the
 * scene name. The component definitions come before the scene, so that the template instantiated
 * by that routine can find its types. Several handlers and one field are inherited from the normal
 * mode's classes.
 */
#include "blockmodes/ninegrid/sudoku_scene.h"

#include "blockmodes/common/block_mode_i18n.h"
#include "blockmodes/ninegrid/sudoku_game.h"
#include "blockmodes/ninegrid/sudoku_gameover.h"
#include "blockmodes/ninegrid/sudoku_i18n.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/global_value.h"
#include "framework/scene_canvas.h"

void registerSudokuScene(eng::World& world) {
    // Guards the process-wide definitions; the scene registration below still runs on each call,
    // because it belongs to the world passed in.
    static bool defined = false;
    if (!defined) {
        defined = true;
        // The hub's revive dialog runs on the classic revive component, which the classic scene registers.
        registerBlockModeI18nComponents();
        eng::defineComponent<Q5_BSudoku_BasketItem>("Q5_BSudoku_BasketItem");
        // A pointer to an inherited member has the base class's type, so the cast turns it into
        // one of the class being defined.
        eng::defineComponent<Q5_BSudoku_GuideMgr>("Q5_BSudoku_GuideMgr")
            .field("txt", static_cast<std::string Q5_BSudoku_GuideMgr::*>(&Q5_BNormal_GuideMgr::txt));
        eng::defineComponent<Q5_BSudoku_Game>("Q5_BSudoku_Game")
            .method("skipGuide", static_cast<void (Q5_BSudoku_Game::*)()>(&Q5_BNormal_Game::skipGuide))
            .method("replayGame", static_cast<void (Q5_BSudoku_Game::*)()>(&Q5_BNormal_Game::replayGame));
        eng::defineComponent<Q5_BSudoku_GameUI>("Q5_BSudoku_GameUI")
            .method("btnClick", static_cast<void (Q5_BSudoku_GameUI::*)(const std::string&)>(
                                    &Q5_BNormal_GameUI::btnClick));
        auto gameover = eng::defineComponent<Q5_BSudoku_Gameover>("Q5_BSudoku_Gameover");
        defineDiaBaseFields(gameover)
            .method("restartGame", &Q5_BSudoku_Gameover::restartGame)
            .method("backHome", &Q5_BSudoku_Gameover::backHome)
            .method("videoClick", static_cast<void (Q5_BSudoku_Gameover::*)(const std::string&)>(
                                      &BlockResultDialog::videoClick));
    }
    world.registerScene(kSudokuScene, [](eng::World& w) {
        // The nine-grid plays under the hub's name, whose folder its labels read from their first frame.
        VoskarSDK_GlobalValue::GameName = "Q5_BLOCK";
        // Comes after GameName is set, because the catalogue's callback reads that value.
        Q5_BSudoku_i18nMgr::checkInit();
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_BSudoku/scene/Q5_BSudoku_Game");
    });
}
