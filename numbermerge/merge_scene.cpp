/*
 * Makes the board scene loadable: it defines the components that the templates need, then
 * registers a builder for the scene name. Component definitions are made once per process, while
 * the scene is registered in each world passed in. Nothing is instantiated until the world runs
 * the builder.
 */
#include "numbermerge/merge_scene.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/scene_canvas.h"
#include "numbermerge/board_game.h"
#include "numbermerge/board_panels.h"
#include "numbermerge/board_touch.h"
#include "numbermerge/button_effects.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_toast.h"
#include "numbermerge/piece_views.h"

void registerNumberMergeScene(eng::World& world) {
    // Static, so a second world skips the definitions but still gets its scene below.
    static bool defined = false;
    if (!defined) {
        defined = true;
        registerNumberMergeI18nComponents();
        registerNumberMergePanels();
        eng::defineComponent<Q5_3_2048_3_BtnAction>("Q5_3_2048_3_BtnAction");
        eng::defineComponent<Q5_3_2048_BtnAction>("Q5_3_2048_BtnAction");
        eng::defineComponent<Q5_3_2048_3_TouchListen>("Q5_3_2048_3_TouchListen");
        eng::defineComponent<Q5_3_2048_TipTemplate>("Q5_3_2048_TipTemplate");
        // Methods are bound under string names, so renaming the C++ method alone leaves the bound
        // name as it was.
        eng::defineComponent<Q5_3_2048_3_Piece>("Q5_3_2048_3_Piece")
            .method("chooseRowColClick", &Q5_3_2048_3_Piece::chooseRowColClick);
        eng::defineComponent<Q5_3_2048_3_PieceShow>("Q5_3_2048_3_PieceShow");
        eng::defineComponent<Q5_3_2048_3_RunPanl>("Q5_3_2048_3_RunPanl");
        eng::defineComponent<Q5_3_2048_3_ScoreNumTip>("Q5_3_2048_3_ScoreNumTip");
        eng::defineComponent<Q5_3_2048_3_CombTip>("Q5_3_2048_3_CombTip");
        eng::defineComponent<Q5_3_2048_3_ChuiZi>("Q5_3_2048_3_ChuiZi");
        eng::defineComponent<Q5_3_2048_3_Game1>("Q5_3_2048_3_Game1")
            .method("_useToolClick", &Q5_3_2048_3_Game1::_useToolClick)
            .method("closeToolTipBanelBtn", &Q5_3_2048_3_Game1::closeToolTipBanelBtn)
            .method("useChangeNumClick", &Q5_3_2048_3_Game1::useChangeNumClick);
    }
    // The builder captures nothing, so it can outlive this call; prepareScene comes first so that
    // what it sets is in place before the canvas template creates its components.
    world.registerScene(kNumberMergeScene, [](eng::World& w) {
        Q5_3_2048_3_Game1::prepareScene();
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_3_2048_3/scene/Q5_3_2048_3_Game");
    });
}
