/*
 * Makes the mode's components known to the engine and registers the function that builds its
 * scene. The builder readies the texts and sprites, instantiates the main canvas, then adds a
 * second camera and canvas used only for the photo. Last it hands both to the controller, whose
 * field table does not list them.
 */
#include "blockmodes/picturepuzzle/puzzle_scene.h"

#include "blockmodes/common/block_level_mode.h"
#include "blockmodes/common/block_mode_i18n.h"
#include "blockmodes/picturepuzzle/puzzle_basket_item.h"
#include "blockmodes/picturepuzzle/puzzle_game.h"
#include "blockmodes/picturepuzzle/puzzle_game_ui.h"
#include "blockmodes/picturepuzzle/puzzle_gameover.h"
#include "blockmodes/picturepuzzle/puzzle_i18n.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_runtime.h"
#include "framework/scene_canvas.h"
#include "hub/i18n/q5_block_i18n.h"

void registerPuzzleScene(eng::World& world) {
    // Component definitions and the restart hook are set up once per process, while the scene is
    // registered for each world passed in.
    static bool defined = false;
    if (!defined) {
        defined = true;
        registerBlockModeI18nComponents();
        eng::defineComponent<Q5_BPuzzle_BasketItem>("Q5_BPuzzle_BasketItem");
        eng::defineComponent<Q5_BPuzzle_Game>("Q5_BPuzzle_Game")
            .field("guideData", &Q5_BPuzzle_Game::guideData)
            .field("figer", &Q5_BPuzzle_Game::figer)
            .field("anchorNd", &Q5_BPuzzle_Game::anchorNd)
            .field("basketContent", &Q5_BPuzzle_Game::basketContent)
            .field("shadowBox", &Q5_BPuzzle_Game::shadowBox)
            .field("basketScroll", &Q5_BPuzzle_Game::basketScroll)
            .field("bgBox", &Q5_BPuzzle_Game::bgBox)
            .field("stageWrap", &Q5_BPuzzle_Game::stageWrap)
            .field("capture", &Q5_BPuzzle_Game::capture)
            .field("topMask", &Q5_BPuzzle_Game::topMask)
            .method("skipGuide", &Q5_BPuzzle_Game::skipGuide)
            .method("hintFun", &Q5_BPuzzle_Game::hintFun)
            .method("replayCall", &Q5_BPuzzle_Game::replayCall);
        // The names given here are what templates refer to, so renaming a string breaks the link
        // even if the C++ member keeps its name.
        eng::defineComponent<Q5_BPuzzle_GameUI>("Q5_BPuzzle_GameUI")
            .field("levelLab", &Q5_BPuzzle_GameUI::levelLab)
            .field("jumpBtn", &Q5_BPuzzle_GameUI::jumpBtn)
            .field("hideList", &Q5_BPuzzle_GameUI::hideList)
            .method("btnClick", &Q5_BPuzzle_GameUI::btnClick);
        auto gameover = eng::defineComponent<Q5_BPuzzle_Gameover>("Q5_BPuzzle_Gameover");
        // The dialog base's fields are added to the same definition, so a template can fill them
        // along with the mode's own.
        defineDiaBaseFields(gameover)
            .field("awardCoin", &Q5_BPuzzle_Gameover::awardCoin)
            .field("btns", &Q5_BPuzzle_Gameover::btns)
            .method("btnCall", &Q5_BPuzzle_Gameover::btnCall);
        // A level chosen on the level page starts in the running scene.
        block_level_modes::puzzle().restart = [](eng::GameObject& canvas) {
            if (auto* game = canvas.getComponent<Q5_BPuzzle_Game>()) game->initStage();
        };
    }
    world.registerScene(kPuzzleScene, [](eng::World& w) {
        // Both text catalogues are checked before the canvas is instantiated, so its labels do not
        // come up ahead of them.
        Q5_BPuzzle_i18nMgr::checkInit();
        Q5_BLOCK_i18nMgr::checkInit();  // the hub's toasts ("notcoin", "add_coin")
        // The scene is drawn once before its controller starts the mode; its pictures come from the mode's
        // sheet from the first frame on.
        if (auto* ui = eng::UiRuntime::find(w))
            if (ui->services().sprites) ui->services().sprites->setGame("Q5_BPuzzle");
        eng::GameObject* canvas = VoskarSDK_InstantiateCameraCanvas(w, "Q5_BPuzzle/scene/Q5_BPuzzle_Game");
        // Without the main canvas there is no controller to use the photo objects, so none are
        // created.
        if (!canvas) return;
        // The photo of the finished stage: a camera that sees only the photo layer, drawing a canvas laid
        // out like the scene's own, so the stage keeps its place on screen while it is photographed.
        if (eng::GameObject* mainCamera = w.find("Main Camera"))
            if (auto* camera = mainCamera->getComponent<eng::Camera>())
                camera->cullingMask &= ~(1 << Q5_BPuzzle_Game::kPhotoLayer);
        eng::GameObject* cameraObject = w.createObject("PhotoCamera");
        auto* photoCamera = cameraObject->addComponent<eng::Camera>();
        photoCamera->orthographicSize = 6.4f;
        // Layer 8 is bit 256: it was cleared from the main camera's mask above and is the only bit
        // set here, so neither camera draws what the other is meant for.
        photoCamera->cullingMask = 1 << Q5_BPuzzle_Game::kPhotoLayer;
        photoCamera->setEnabled(false);  // renders only when asked
        eng::GameObject* photoCanvas = w.instantiate("Q5_BPuzzle/scene/CaptureCanvas");
        if (photoCanvas)
            if (auto* c = photoCanvas->getComponent<eng::Canvas>()) {
                // Mode and camera are set before layout runs, because a camera-space canvas takes
                // its size and place from its camera.
                c->renderMode = eng::RenderMode::ScreenSpaceCamera;
                c->worldCamera = photoCamera->handleAs<eng::Camera>();
                c->layout();
            }
        // Handed over here, after instantiation, so code that runs in the controller before this
        // point finds both handles empty.
        if (auto* game = canvas->getComponent<Q5_BPuzzle_Game>()) {
            game->myCamera = cameraObject->handle();
            // CaptureCanvas stays empty when its template could not be instantiated, so users of
            // the handle must test it.
            if (photoCanvas) game->CaptureCanvas = photoCanvas->handle();
        }
    });
}
