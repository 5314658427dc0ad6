/*
 * Builds the colour-block scene and makes it known to a world. registerColourBlockScene defines
 * the components and the grey material, names the world layer and registers buildScene as the
 * scene's builder. buildScene makes the camera first, then creates the scene parts from their
 * templates and ties each part whose root has a canvas to that camera. Registration has to come
 * before the scene is built, because the templates use the components defined there.
 */
#include "colourblock/colour_scene.h"

#include <string>

#include "colourblock/colour_i18n.h"
#include "colourblock/colour_panels.h"
#include "colourblock/colour_parts.h"
#include "colourblock/colour_sound.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "colourblock/item_drag.h"
#include "colourblock/score_panel.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/material.h"
#include "engine/ui/physics_raycaster_2d.h"
#include "engine/ui/ui_runtime.h"

namespace {

// The board, pieces and hold slot span x -2.6..2.6: 4.62 units of half height on a 720 x 1280 screen.
constexpr float kOrthographicSize = 4.62f;
// With the half height of 4.62 the view runs from y -4.52 to 4.72; at 720 x 1280 its half width is
// 4.62 * 720 / 1280, about 2.6.
constexpr float kCameraY = 0.1f;

void buildScene(eng::World& world) {
    Q5_H_BlockColor_i18nMgr::checkInit();
    // The game's own pictures ("Q5_H_BlockColor/ColorItemUI/blue") from the first frame on.
    if (auto* ui = eng::UiRuntime::find(world))
        if (ui->services().sprites) ui->services().sprites->setGame(Q5_H_BlockColor_GameManager::kGameName);
    eng::GameObject* eye = world.createObject("Main Camera");
    eye->setTag("MainCamera");
    // The eye stands at z -10, while board cells lie at z 0 and waiting pieces at z -1, so the
    // pieces are the nearer of the two.
    eye->transform().setPosition({0, kCameraY, -10});
    auto* camera = eye->addComponent<eng::Camera>();
    camera->orthographicSize = kOrthographicSize;
    camera->backgroundColor = eng::Color(0.078f, 0.094f, 0.322f, 1);
    eye->addComponent<eng::PhysicsRaycaster2D>();
    // Canvas2 before Canvas: the score panel finds the centre display when it wakes.
    for (const char* part : {"Background", "DangerEffect", "Canvas2", "Canvas", "Game"}) {
        eng::GameObject* root = world.instantiate(std::string("Q5_H_BlockColor/scene/") + part);
        // A missing part is logged and skipped, so the parts after it are still built.
        if (!root) {
            eng::logError("colour-block scene part is missing: ", part);
            continue;
        }
        // A part with a canvas on its root is left out here and keeps the layers its template gave
        // it.
        if (!root->hasComponent<eng::Canvas>()) colour_views::putOnLayers(*root);
        if (auto* canvas = root->getComponent<eng::Canvas>()) {
            canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera->handleAs<eng::Camera>();
            // Layout runs after the render mode and the camera are set, so that it works from the
            // final values.
            canvas->layout();
        }
    }
}

}  // namespace

void registerColourBlockScene(eng::World& world) {
    static bool defined = false;
    // The flag lasts for the whole process: a second world skips the definitions, while the
    // material, the layer name and the scene below are set on every call, the last two on the
    // world passed in.
    if (!defined) {
        defined = true;
        defineI18nComponents<Q5_H_BlockColor_i18nLabel, Q5_H_BlockColor_i18nSprite>("Q5_H_BlockColor");
        // Components and methods are entered under the strings given here, so renaming a class or
        // method in C++ does not change the name it is found by.
        eng::defineComponent<Q5_H_BlockColor_GameManager>("Q5_H_BlockColor_GameManager")
            .method("Quit", &Q5_H_BlockColor_GameManager::Quit);
        eng::defineComponent<Q5_H_BlockColor_ColorItemControler>("Q5_H_BlockColor_ColorItemControler");
        eng::defineComponent<Q5_H_BlockColor_BorderSelectItemController>(
            "Q5_H_BlockColor_BorderSelectItemController");
        eng::defineComponent<Q5_H_BlockColor_BorderParentController>(
            "Q5_H_BlockColor_BorderParentController");
        eng::defineComponent<Q5_H_BlockColor_ColorItemDrag>("Q5_H_BlockColor_ColorItemDrag");
        eng::defineComponent<Q5_H_BlockColor_HolderController>("Q5_H_BlockColor_HolderController");
        eng::defineComponent<Q5_H_BlockColor_MaskController>("Q5_H_BlockColor_MaskController");
        eng::defineComponent<Q5_H_BlockColor_CenterAreaController>("Q5_H_BlockColor_CenterAreaController");
        eng::defineComponent<Q5_H_BlockColor_SelectAreaController>("Q5_H_BlockColor_SelectAreaController");
        eng::defineComponent<Q5_H_BlockColor_ScorePanel>("Q5_H_BlockColor_ScorePanel");
        eng::defineComponent<Q5_H_BlockColor_MusicManager>("Q5_H_BlockColor_MusicManager")
            .method("PlayCommonAduio", &Q5_H_BlockColor_MusicManager::PlayCommonAduio);
        eng::defineComponent<Q5_H_BlockColor_ResetPanel>("Q5_H_BlockColor_ResetPanel")
            .method("ResetGame", &Q5_H_BlockColor_ResetPanel::ResetGame);
        eng::defineComponent<Q5_H_BlockColor_SettingPanel>("Q5_H_BlockColor_SettingPanel")
            .method("Close", &Q5_H_BlockColor_SettingPanel::Close);
        eng::defineComponent<Q5_H_BlockColor_HelpPanel>("Q5_H_BlockColor_HelpPanel")
            .method("Close", &Q5_H_BlockColor_HelpPanel::Close);
        eng::defineComponent<Q5_H_BlockColor_BgFitScale>("Q5_H_BlockColor_BgFitScale");
        eng::defineComponent<Q5_H_BlockColor_BGPanel>("Q5_H_BlockColor_BGPanel")
            .method("ClickQuestionButton", &Q5_H_BlockColor_BGPanel::ClickQuestionButton)
            .method("ClickSettingButton", &Q5_H_BlockColor_BGPanel::ClickSettingButton);
    }
    eng::defineMaterial(colour_views::kGreyMaterial,
                        eng::Material{eng::Color::white(), true, eng::BlendMode::Alpha});
    world.setLayerName(colour_views::kWorldLayer, colour_views::kWorldLayerName);
    world.registerScene(kColourBlockScene, buildScene);
}
