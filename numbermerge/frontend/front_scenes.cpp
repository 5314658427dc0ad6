/*
 * Makes the number merge's front end available to a world: its components are defined under string
 * names, its sprite sheet is loaded, and a loading scene and a menu scene are registered.
 * registerNumberMergeFrontScenes is the entry point and runs these steps in that order, so the
 * component names are known before a scene template that uses them can be instantiated. The scenes
 * themselves are only callbacks, and each one builds its canvas from a template path when it runs.
 * Repeated calls are cheap, because a static flag guards the definitions and a probe sprite guards
 * the sheet.
 */
#include "numbermerge/frontend/front_scenes.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "framework/scene_canvas.h"
#include "numbermerge/frontend/q5_3_2048_daily_layer.h"
#include "numbermerge/frontend/q5_3_2048_fit_scale.h"
#include "numbermerge/frontend/q5_3_2048_loading.h"
#include "numbermerge/frontend/q5_3_2048_main_sence.h"
#include "numbermerge/frontend/q5_3_2048_shop_bar.h"
#include "numbermerge/frontend/q5_3_2048_shopping.h"
#include "numbermerge/frontend/q5_3_2048_task_bar.h"
#include "numbermerge/frontend/q5_3_2048_task_layer.h"
#include "numbermerge/button_effects.h"
#include "numbermerge/merge_i18n.h"

namespace {
// Given without its extension, because loadFrontSheet passes ".json" to the resolver separately.
constexpr const char* kFrontSheet = "Q5_3_2048_Main/sprites";
// A sprite of this sheet alone: the shared panels' sheet repeats some of its sprites (the shop's pills).
constexpr const char* kFrontSheetProbe = "merge_front_logo";
}  // namespace

// The flag is set before the work starts, so a second call returns at once. The strings below are
// the names by which components, fields and methods are known outside the code. Renaming a C++
// member is harmless as long as its string stays the same, while changing a string cuts off the
// data that uses it.
void registerNumberMergeFrontComponents() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    registerNumberMergeI18nComponents();
    // Registered by the board's scene as well; a second definition returns the same entry.
    eng::defineComponent<Q5_3_2048_BtnAction>("Q5_3_2048_BtnAction").field("scaleNum", &Q5_3_2048_BtnAction::scaleNum);
    eng::defineComponent<Q5_3_2048_FitScale>("Q5_3_2048_FitScale")
        .field("min", &Q5_3_2048_FitScale::min)
        .field("max", &Q5_3_2048_FitScale::max)
        .field("oScale", &Q5_3_2048_FitScale::oScale);
    eng::defineComponent<Q5_3_2048_loading>("Q5_3_2048_loading").field("barMask", &Q5_3_2048_loading::barMask);
    eng::defineComponent<Q5_3_2048_LoadingBar>("Q5_3_2048_LoadingBar")
        .field("fanNode", &Q5_3_2048_LoadingBar::fanNode)
        .field("barMask", &Q5_3_2048_LoadingBar::barMask)
        .field("barlenth", &Q5_3_2048_LoadingBar::barlenth);
    // This component registers methods as well as fields, so handlers such as clickBtn can be
    // reached by name; one that is left out here cannot be.
    eng::defineComponent<Q5_3_2048_MainSence>("Q5_3_2048_MainSence")
        .field("coinLable", &Q5_3_2048_MainSence::coinLable)
        .field("recordLableArr", &Q5_3_2048_MainSence::recordLableArr)
        .field("aniNode", &Q5_3_2048_MainSence::aniNode)
        .field("iconAniNode", &Q5_3_2048_MainSence::iconAniNode)
        .field("btnNode", &Q5_3_2048_MainSence::btnNode)
        .field("btns", &Q5_3_2048_MainSence::btns)
        .method("clickBtn", &Q5_3_2048_MainSence::clickBtn)
        .method("onLayerBtnClick", &Q5_3_2048_MainSence::onLayerBtnClick)
        .method("onSoundEvent", &Q5_3_2048_MainSence::onSoundEvent)
        .method("onShakeEvent", &Q5_3_2048_MainSence::onShakeEvent);

    // The definition is kept in a variable because two parties add to it:
    // VoskarSDK_BasePanelFields puts in the fields of the panel base class, then the chain below
    // adds the panel's own. The task and shop panels further down follow the same pattern, and a
    // new panel derived from that base needs it too.
    auto daily = eng::defineComponent<Q5_3_2048_DailyLayer>("Q5_3_2048_DailyLayer");
    VoskarSDK_BasePanelFields(daily);
    daily.field("dayNode", &Q5_3_2048_DailyLayer::dayNode)
        .field("layerNode", &Q5_3_2048_DailyLayer::layerNode)
        .field("coinNode", &Q5_3_2048_DailyLayer::coinNode)
        .field("spriteArr", &Q5_3_2048_DailyLayer::spriteArr)
        .field("coinBoom", &Q5_3_2048_DailyLayer::coinBoom)
        .method("onClickGetAward", &Q5_3_2048_DailyLayer::onClickGetAward)
        .method("closeBtn", &Q5_3_2048_DailyLayer::closeBtn);

    eng::defineComponent<Q5_3_2048_TaskBar>("Q5_3_2048_TaskBar")
        .field("panlNode", &Q5_3_2048_TaskBar::panlNode)
        .field("awardNode", &Q5_3_2048_TaskBar::awardNode)
        .field("iconBg", &Q5_3_2048_TaskBar::iconBg)
        .field("awardTex", &Q5_3_2048_TaskBar::awardTex)
        .field("textNameArr", &Q5_3_2048_TaskBar::textNameArr);
    auto task = eng::defineComponent<Q5_3_2048_TaskLayer>("Q5_3_2048_TaskLayer");
    VoskarSDK_BasePanelFields(task);
    task.field("ScrollNode", &Q5_3_2048_TaskLayer::ScrollNode)
        .field("chooseLayerBtn", &Q5_3_2048_TaskLayer::chooseLayerBtn)
        .field("taskBar", &Q5_3_2048_TaskLayer::taskBar)
        .field("totalNode", &Q5_3_2048_TaskLayer::totalNode)
        .field("ContentNode", &Q5_3_2048_TaskLayer::ContentNode)
        .field("coverLayer", &Q5_3_2048_TaskLayer::coverLayer)
        .field("coinNode", &Q5_3_2048_TaskLayer::coinNode)
        .field("coinBoom", &Q5_3_2048_TaskLayer::coinBoom)
        .method("onChooseLayerBtn", &Q5_3_2048_TaskLayer::onChooseLayerBtn)
        .method("closeBtn", &Q5_3_2048_TaskLayer::closeBtn);

    eng::defineComponent<Q5_3_2048_ShopBarBtn>("Q5_3_2048_ShopBarBtn")
        .field("btnKind", &Q5_3_2048_ShopBarBtn::btnKind)
        .field("num", &Q5_3_2048_ShopBarBtn::num);
    eng::defineComponent<Q5_3_2048_ShopBar>("Q5_3_2048_ShopBar").field("toolTex", &Q5_3_2048_ShopBar::toolTex);
    auto shop = eng::defineComponent<Q5_3_2048_Shopping>("Q5_3_2048_Shopping");
    VoskarSDK_BasePanelFields(shop);
    shop.field("totalNode", &Q5_3_2048_Shopping::totalNode)
        .field("shopBar", &Q5_3_2048_Shopping::shopBar)
        .field("ScrollNode", &Q5_3_2048_Shopping::ScrollNode)
        .field("ContentNode", &Q5_3_2048_Shopping::ContentNode)
        .field("chooseLayerBtn", &Q5_3_2048_Shopping::chooseLayerBtn)
        .field("coverLayer", &Q5_3_2048_Shopping::coverLayer)
        .field("coinNode", &Q5_3_2048_Shopping::coinNode)
        .field("coinBoom", &Q5_3_2048_Shopping::coinBoom)
        .method("onChooseLayerBtn", &Q5_3_2048_Shopping::onChooseLayerBtn)
        .method("closeBtn", &Q5_3_2048_Shopping::closeBtn);
}

namespace {

// The front end's sprites are shared: its panels also open over the board, which runs as another game.
void loadFrontSheet(eng::World& world) {
    // A world without a UI runtime, or a runtime without a sprite library, has nowhere to put the
    // sheet, so the function leaves silently.
    eng::UiRuntime* ui = eng::UiRuntime::find(world);
    eng::SpriteLibrary* sprites = ui ? ui->services().sprites : nullptr;
    // Asking for one sprite tells whether the whole sheet is already in the library. The probe
    // must therefore be a name that no other sheet supplies, or this sheet would be skipped by
    // mistake.
    if (!sprites || sprites->has(kFrontSheetProbe)) return;
    auto file = world.resources().resolve(kFrontSheet, {".json"});
    // An unresolved path and a failed load both end in this one warning. Neither stops the
    // start-up, and the scenes are registered all the same.
    if (!file || !sprites->loadSheetFile(file->string()))
        eng::logWarn("number merge front end: its sprite sheet ", kFrontSheet, " is missing");
}

}  // namespace

void registerNumberMergeFrontScenes(eng::World& world) {
    registerNumberMergeFrontComponents();
    loadFrontSheet(world);
    world.registerScene(kMergeLoadingScene, [](eng::World& w) {
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_3_2048_Main/scene/Q5_3_2048_Loading");
    });
    // prepareScene runs before the template is instantiated, so its work is done before any object
    // of the menu exists.
    world.registerScene(kMergeMenuScene, [](eng::World& w) {
        Q5_3_2048_MainSence::prepareScene();
        VoskarSDK_InstantiateCameraCanvas(w, "Q5_3_2048_Main/scene/Q5_3_2048_MainSence");
    });
}
