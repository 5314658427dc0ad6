/*
 * Registers the tile-match module with a world: its component types, its loading and game scenes,
 * the theme dressing and the shell scenes. Component types are defined once per process, while
 * scenes and listeners are added for each world passed in. Later, when a scene is opened, its
 * builder makes sure the module has started and then instantiates the scene's template. The game
 * builder also fills the template's mount points with separate prefabs.
 */
#include "tilematch/tilematch_scene.h"

#include <string>

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/template_fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/scene_canvas.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/economy/scheduler.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/level/play_components.h"
#include "tilematch/modes/extra_modes.h"
#include "tilematch/screens/shell_scenes.h"
#include "tilematch/shell/curtain.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/loading.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/write_config_manager.h"
#include "tilematch/themes/theme_wiring.h"

namespace {

// The game scene's mount points; each owner's template "ZaPi/prefab/mount/<name>" is placed in it when
// this build has it.
constexpr const char* kMounts[] = {"GameUI", "ThemeRight", "GuideRoot"};

// Runs before any scene of the module is registered, so the types are known by name when a
// template is instantiated. The field and method strings have to match the names used with these
// types elsewhere.
void defineComponents() {
    defineI18nComponents<ZaPi_i18nLabel, ZaPi_i18nSprite>("ZaPi");
    eng::defineComponent<ZaPi_writeConfigManager>("ZaPi_writeConfigManager");
    eng::defineComponent<ZaPi_SchedulerMgr>("ZaPi_SchedulerMgr");
    eng::defineComponent<ZaPi_Curtain>("ZaPi_Curtain")
        .field("shader", &ZaPi_Curtain::shader)
        .field("curtainSke", &ZaPi_Curtain::curtainSke);
    eng::defineComponent<ZaPi_Loading>("ZaPi_Loading")
        .field("sli_value", &ZaPi_Loading::sli_value)
        .field("lab_valu", &ZaPi_Loading::lab_valu)
        .field("logo", &ZaPi_Loading::logo)
        .field("speed", &ZaPi_Loading::speed);
    eng::defineComponent<ZaPi_CubeItem>("ZaPi_CubeItem")
        .field("bgImg", &ZaPi_CubeItem::bgImg)
        .field("iconImg", &ZaPi_CubeItem::iconImg)
        .field("btn", &ZaPi_CubeItem::btn)
        .field("effect", &ZaPi_CubeItem::effect)
        .field("resetEffect", &ZaPi_CubeItem::resetEffect)
        .field("eliminateAni", &ZaPi_CubeItem::eliminateAni)
        .field("speed", &ZaPi_CubeItem::speed)
        .method("buttonCallback", &ZaPi_CubeItem::buttonCallback);
    eng::defineComponent<ZaPi_CubeItemBtn>("ZaPi_CubeItemBtn");
    eng::defineComponent<ZaPi_CubeManager>("ZaPi_CubeManager")
        .field("canvasTra", &ZaPi_CubeManager::canvasTra)
        .field("resetPa", &ZaPi_CubeManager::resetPa)
        .field("doOpenAni", &ZaPi_CubeManager::doOpenAni);
    eng::defineComponent<ZaPi_BoxManager>("ZaPi_BoxManager")
        .field("cubeParent", &ZaPi_BoxManager::cubeParent)
        .field("warnImg", &ZaPi_BoxManager::warnImg)
        .field("lab_des", &ZaPi_BoxManager::lab_des)
        .field("bombPa", &ZaPi_BoxManager::bombPa)
        .field("bombAniPa", &ZaPi_BoxManager::bombAniPa);
    eng::defineComponent<ZaPi_LevelManager>("ZaPi_LevelManager")
        .field("isTest", &ZaPi_LevelManager::isTest)
        .field("test_mapID", &ZaPi_LevelManager::test_mapID)
        .field("test_level", &ZaPi_LevelManager::test_level);
    // Does more than define types: it also sets the start-up hooks that load the skin and
    // extra-mode data. They have to be in place before a scene builder starts the module.
    ZaPi_RegisterThemes();
    ZaPi_DefinePlayComponents();
    ZaPi_DefineExtraModes();
}

// Builds the game scene in order: module start, canvas, scheduler, then the mounts.
void buildGame(eng::World& world) {
    // Covers a game scene opened without passing through the loading scene, whose builder runs the
    // start-up itself.
    zapi_module::ensureStarted();
    eng::GameObject* root = VoskarSDK_InstantiateCameraCanvas(world, "ZaPi/scene/ZaPi_Game");
    // Without a canvas there is nothing to attach to, so the scheduler and the mounts are left out
    // too.
    if (!root) return;
    // Added ahead of the mounts, so their components come into a canvas that already carries the
    // scheduler.
    root->addComponent<ZaPi_SchedulerMgr>();
    for (const char* mount : kMounts) {
        eng::GameObject* holder = root->find(mount);
        std::string path = std::string("ZaPi/prefab/mount/") + mount;
        // A mount needs both its holder in the scene and its .json resource; if either is lacking
        // it is skipped and the loop goes on. For "ThemeRight" the path is
        // "ZaPi/prefab/mount/ThemeRight", the same prefab the theme wiring puts on the home.
        if (holder && world.resources().exists(path, {".json"})) world.instantiate(path, holder);
    }
}

}  // namespace

// The flag guards only the component definitions, so a second world still gets its scenes and its
// theme listener.
void registerTileMatchScenes(eng::World& world) {
    static bool defined = false;
    if (!defined) {
        defined = true;
        defineComponents();
    }
    world.registerScene(ZaPi_GlobeSceneVal::loading, [](eng::World& w) {
        // The start-up runs as the scene is built, before its template loads, so the template's sprites and
        // labels come from the module's folder.
        zapi_module::startUp();
        VoskarSDK_InstantiateCameraCanvas(w, "ZaPi/scene/ZaPi_Loading");
    });
    world.registerScene(ZaPi_GlobeSceneVal::game, buildGame);
    // Adds a listener that runs after a scene has loaded and dresses only the home and the game.
    // It keeps a reference to this world.
    ZaPi_MountThemes(world);
    registerTileMatchShellScenes(world);
}
