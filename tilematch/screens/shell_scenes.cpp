/*
 * Connects the module's shell to the engine and to the level flow. It describes the components to
 * the engine by name, fills the function slots through which level, task and economy code reaches
 * the screens, and registers three scenes. Component definitions are made once per run, while
 * slots and scenes are set on each registration call. When a scene is built, the module is started
 * first and the scene's template is instantiated after it.
 */
#include "tilematch/screens/shell_scenes.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/template_fields.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "framework/scene_canvas.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/economy/get_prop_show.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/screens/check_panel.h"
#include "tilematch/screens/game_guide.h"
#include "tilematch/screens/guide_panel.h"
#include "tilematch/screens/home.h"
#include "tilematch/screens/level_page.h"
#include "tilematch/screens/map_manager.h"
#include "tilematch/screens/set_panel.h"
#include "tilematch/screens/task_panel.h"
#include "tilematch/shell/authoring_tools.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/guide_flags.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/task_data.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// Each string is the name under which the engine knows a component, field or method. The compiler
// checks the member pointers but not the strings, so renaming a C++ member leaves its string as it
// was, and changing a string also means changing whatever refers to that name.
void defineComponents() {
    eng::defineComponent<ZaPi_Home>("ZaPi_Home")
        .field("logo", &ZaPi_Home::logo)
        .field("task_tip", &ZaPi_Home::task_tip)
        .field("check_tip", &ZaPi_Home::check_tip)
        .field("canvasGroup", &ZaPi_Home::canvasGroup)
        .field("lab_lvInfo", &ZaPi_Home::lab_lvInfo)
        .field("btnCloseOrShowTheme", &ZaPi_Home::btnCloseOrShowTheme)
        .field("liziArr", &ZaPi_Home::liziArr)
        .field("bg", &ZaPi_Home::bg)
        .field("mapCard", &ZaPi_Home::mapCard)
        .field("lab_mapStars", &ZaPi_Home::lab_mapStars)
        .method("ButtonClick", &ZaPi_Home::ButtonClick);

    // Panels keep the definition in a variable so that VoskarSDK_BasePanelFields can add the
    // fields shared by panels before their own are chained on. Components that are not panels are
    // defined in a single chain.
    auto set = eng::defineComponent<ZaPi_SetPanel>("ZaPi_SetPanel");
    VoskarSDK_BasePanelFields(set);
    set.field("hasSoundTog", &ZaPi_SetPanel::hasSoundTog)
        .field("tog_mus", &ZaPi_SetPanel::tog_mus)
        .field("tog_sound", &ZaPi_SetPanel::tog_sound)
        .field("tog_vibrate", &ZaPi_SetPanel::tog_vibrate)
        .field("lab_level", &ZaPi_SetPanel::lab_level)
        .method("ButtonClick", &ZaPi_SetPanel::ButtonClick);

    eng::defineComponent<ZaPi_MapStarInfo>("ZaPi_MapStarInfo").field("lab_info", &ZaPi_MapStarInfo::lab_info);
    eng::defineComponent<ZaPi_MapItem>("ZaPi_MapItem")
        .field("starInfo", &ZaPi_MapItem::starInfo)
        .field("flag", &ZaPi_MapItem::flag)
        .field("lab_name", &ZaPi_MapItem::lab_name)
        .method("onPress", &ZaPi_MapItem::onPress);
    eng::defineComponent<ZaPi_MapManager>("ZaPi_MapManager")
        .field("scrollView", &ZaPi_MapManager::scrollView)
        .field("content", &ZaPi_MapManager::content)
        .field("mapItemPre", &ZaPi_MapManager::mapItemPre)
        .field("lab_lvInfo", &ZaPi_MapManager::lab_lvInfo)
        .field("lab_starInfo", &ZaPi_MapManager::lab_starInfo)
        .field("isMapScene", &ZaPi_MapManager::isMapScene)
        .method("ButtonClick", &ZaPi_MapManager::ButtonClick);

    auto page = eng::defineComponent<ZaPi_selectLevelPanel>("ZaPi_selectLevelPanel");
    VoskarSDK_BasePanelFields(page);
    page.field("levelItemPre", &ZaPi_selectLevelPanel::levelItemPre)
        .field("levelItemPa", &ZaPi_selectLevelPanel::levelItemPa)
        .field("lab_starInfo", &ZaPi_selectLevelPanel::lab_starInfo)
        .field("lab_title", &ZaPi_selectLevelPanel::lab_title)
        .method("buttonCallback", &ZaPi_selectLevelPanel::buttonCallback);
    // The level page creates its items from levelItemPre, so the page and the item are defined as
    // separate components, each with its own fields.
    eng::defineComponent<ZaPi_levelItem>("ZaPi_levelItem")
        .field("lab_lv", &ZaPi_levelItem::lab_lv)
        .field("lockObj", &ZaPi_levelItem::lockObj)
        .field("starInfo", &ZaPi_levelItem::starInfo)
        .field("nextMark", &ZaPi_levelItem::nextMark)
        .method("onPress", &ZaPi_levelItem::onPress);

    eng::defineComponent<ZaPi_AwardItem>("ZaPi_AwardItem")
        .field("lab", &ZaPi_AwardItem::lab)
        .field("img", &ZaPi_AwardItem::img);
    eng::defineComponent<ZaPi_TaskItem>("ZaPi_TaskItem")
        .field("lab_des", &ZaPi_TaskItem::lab_des)
        .field("im_slider", &ZaPi_TaskItem::im_slider)
        .field("lab_slider", &ZaPi_TaskItem::lab_slider)
        .field("btn_go", &ZaPi_TaskItem::btn_go)
        .field("btn_get", &ZaPi_TaskItem::btn_get)
        .field("hasGotLogo", &ZaPi_TaskItem::hasGotLogo)
        .field("awardPa", &ZaPi_TaskItem::awardPa)
        .field("awardItemPre", &ZaPi_TaskItem::awardItemPre)
        .method("ButtonClick", &ZaPi_TaskItem::ButtonClick);
    auto task = eng::defineComponent<ZaPi_TaskPanel>("ZaPi_TaskPanel");
    VoskarSDK_BasePanelFields(task);
    task.field("taskItemPre", &ZaPi_TaskPanel::taskItemPre)
        .field("normalContent", &ZaPi_TaskPanel::normalContent)
        .field("addUpContent", &ZaPi_TaskPanel::addUpContent)
        .field("normalScrollView", &ZaPi_TaskPanel::normalScrollView)
        .field("addUpScrollView", &ZaPi_TaskPanel::addUpScrollView)
        .field("tip1", &ZaPi_TaskPanel::tip1)
        .field("tip2", &ZaPi_TaskPanel::tip2)
        .field("tabNormal", &ZaPi_TaskPanel::tabNormal)
        .field("tabAddUp", &ZaPi_TaskPanel::tabAddUp)
        .field("coinTarget", &ZaPi_TaskPanel::coinTarget)
        .method("buttonCallback", &ZaPi_TaskPanel::buttonCallback);

    eng::defineComponent<ZaPi_CheckCell>("ZaPi_CheckCell")
        .field("noCurDay", &ZaPi_CheckCell::noCurDay)
        .field("curDay", &ZaPi_CheckCell::curDay)
        .field("hasCheck", &ZaPi_CheckCell::hasCheck)
        .field("lab_day", &ZaPi_CheckCell::lab_day)
        .field("lab_gold", &ZaPi_CheckCell::lab_gold)
        .field("shanguan", &ZaPi_CheckCell::shanguan)
        .method("onPress", &ZaPi_CheckCell::onPress);
    auto check = eng::defineComponent<ZaPi_CheckPanel>("ZaPi_CheckPanel");
    VoskarSDK_BasePanelFields(check);
    check.field("checkItemPa", &ZaPi_CheckPanel::checkItemPa)
        .field("goldTo", &ZaPi_CheckPanel::goldTo)
        .field("btn_double", &ZaPi_CheckPanel::btn_double)
        .field("flashObj", &ZaPi_CheckPanel::flashObj)
        .method("ButtonClick", &ZaPi_CheckPanel::ButtonClick);

    auto guide = eng::defineComponent<ZaPi_UIGuideManager>("ZaPi_UIGuideManager");
    VoskarSDK_BasePanelFields(guide);
    guide.field("cubePaPa", &ZaPi_UIGuideManager::cubePaPa)
        .field("box", &ZaPi_UIGuideManager::box)
        .field("cubePre", &ZaPi_UIGuideManager::cubePre)
        .field("finger", &ZaPi_UIGuideManager::finger)
        .field("btn_left", &ZaPi_UIGuideManager::btn_left)
        .field("btn_right", &ZaPi_UIGuideManager::btn_right)
        .field("lab_des", &ZaPi_UIGuideManager::lab_des)
        .method("buttonCallback", &ZaPi_UIGuideManager::buttonCallback);
    // Unlike the guide panel above, this one gets no base panel fields and no named method: it is
    // driven from code, through setGuide and act in the slots below.
    eng::defineComponent<ZaPi_GameGuideManager>("ZaPi_GameGuideManager")
        .field("finger", &ZaPi_GameGuideManager::finger)
        .field("operateDes", &ZaPi_GameGuideManager::operateDes)
        .field("resetDes", &ZaPi_GameGuideManager::resetDes)
        .field("hintDes", &ZaPi_GameGuideManager::hintDes)
        .field("freshDes", &ZaPi_GameGuideManager::freshDes);

    eng::defineComponent<ZaPi_MapEditorTest>("ZaPi_MapEditorTest")
        .field("mapIns", &ZaPi_MapEditorTest::mapIns)
        .field("gameName", &ZaPi_MapEditorTest::gameName)
        .method("buttonCallback", &ZaPi_MapEditorTest::buttonCallback);
    eng::defineComponent<ZaPi_LVEditorTest>("ZaPi_LVEditorTest")
        .field("lab_info", &ZaPi_LVEditorTest::lab_info)
        .field("edi", &ZaPi_LVEditorTest::edi)
        .method("buttonCallback", &ZaPi_LVEditorTest::buttonCallback);
}

// The functions capture nothing and look up the current screen, board or level each time they run.
// They therefore hold no pointer to a closed screen, and filling the slots again on a later
// registration simply replaces them with the same behaviour.
void fillHooks() {
    ZaPi_StartupHooks::loadCheckData = [] { ZaPi_CheckData::OnInit(); };
    ZaPi_StartupHooks::loadTaskData = [] { ZaPi_TaskData::Init(); };
    // The task manager's result goes back to the caller unchanged, so the level flow can use it
    // without including the task code.
    ZaPi_LevelHooks::doOperate = [](int type, int num, float delay, bool isGameEnd) {
        return ZaPi_TaskManager::GetInstance().doOperate(type, num, delay, isGameEnd);
    };
    ZaPi_LevelHooks::startGuide = [](int guideType) {
        // The range test comes before the cast, so isDone is asked only about 0 to 3: a guideType
        // of 4 returns at the first comparison. A guide already done is not started again.
        if (guideType < 0 || guideType > 3 ||
            ZaPi_GuideFlags::isDone(static_cast<ZaPi_ENUM_GuideType>(guideType)))
            return;
        // One guide at a time: a second request while one is up is dropped, not queued.
        if (ZaPi_GameGuideManager::instance) return;
        eng::World* world = eng::World::currentOrNull();
        // The guide needs a world and an object at "Canvas/GuideRoot" to hang from. If either is
        // missing, or the template yields no object or no guide component, the chain of null
        // checks ends without calling setGuide.
        eng::GameObject* mount = world ? world->find("Canvas/GuideRoot") : nullptr;
        eng::GameObject* made = mount ? world->instantiate("ZaPi/prefab/other/gameGuide", mount) : nullptr;
        if (auto* guide = made ? made->getComponent<ZaPi_GameGuideManager>() : nullptr)
            guide->setGuide(static_cast<ZaPi_ENUM_GuideType>(guideType));
    };
    // Gives the tiles in the order findCubeInFront returns them, or an empty list when there is no
    // board. The pointers are borrowed from the board, so a caller should use them at once and not
    // keep them.
    ZaPi_GuideHooks::operateTiles = [] {
        std::vector<eng::GameObject*> tiles;
        if (auto* board = ZaPi_CubeManager::instance.get())
            for (ZaPi_CubeItem* tile : board->findCubeInFront()) tiles.push_back(&tile->gameObject());
        return tiles;
    };
    // A tile sent to the bar: a step of the basic-move guide, or on level 2 of map 1 the start of the undo
    // guide (once a visit of the game scene: a new level controller is a new visit).
    ZaPi_LevelHooks::onTileTapped = [](ZaPi_CubeItem&) {
        // Remembers the level controller for which the undo guide was last requested. It is
        // static, so it outlasts a scene: the first tap finds it empty and shown is false, later
        // taps under the same controller find a match, and a new controller no longer matches.
        static eng::Handle<ZaPi_LevelManager> shownFor;
        // A running guide takes the tap and the function ends here, so the same tap cannot also
        // start the undo guide.
        if (auto* guide = ZaPi_GameGuideManager::instance) {
            guide->act("tile");
            return;
        }
        auto* level = ZaPi_LevelManager::instance.get();
        const bool shown = level && shownFor.get() == level;
        if (!zapi::startsRecallGuide(ZaPi_GlobeVal::ZaPi_mapID, ZaPi_GlobeVal::ZaPi_level,
                                     ZaPi_GuideFlags::isDone(ZaPi_ENUM_GuideType::RECALL), shown))
            return;
        // Recorded before the start is attempted, so if startGuide gives up, for example because
        // the mount is missing, later taps in this visit do not try again.
        if (level) shownFor = level->handleAs<ZaPi_LevelManager>();
        if (ZaPi_LevelHooks::startGuide)
            ZaPi_LevelHooks::startGuide(static_cast<int>(ZaPi_ENUM_GuideType::RECALL));
    };
    // Destroys the guide's whole game object, not just the component; with no guide up it does
    // nothing.
    ZaPi_LevelHooks::removeGuide = [] {
        if (auto* guide = ZaPi_GameGuideManager::instance) guide->world().destroy(&guide->gameObject());
    };
    // Props and the reward popup of the module's economy.
    ZaPi_ShellHooks::changeProp = [](int num, int propType) {
        return ZaPi_PropData::ChangeProp(num, static_cast<ZaPi_ENUM_PropType>(propType));
    };
    // ZaPi_TaskItem pays the awards before it calls this slot, so nothing added here may pay them
    // a second time.
    ZaPi_ShellHooks::showRewards = [](eng::GameObject& parent, const std::vector<ZaPi_AwardInfo>& awards,
                                      eng::GameObject* coinTarget) {
        ZaPi_GetPropShow::Show(parent, awards, coinTarget);
    };
    auto& hooks = ZaPi_TaskManager::hooks;
    // The target fills the first argument of the text and the second is left empty: a target of 30
    // is passed as "30" and nullopt.
    hooks.describe = [](const std::string& key, int target) {
        return ZaPi_i18nMgr::getString(key, {std::to_string(target), std::nullopt});
    };
    // Empties the slot, so a function set there earlier does not survive this call.
    hooks.toast = {};
    hooks.badgesChanged = [] {
        if (ZaPi_Home::instance) ZaPi_Home::instance->TaskTipSatue();
    };
    // Passing false refills the rows in place, without playing the slide-in again under the
    // player's eyes.
    hooks.panelChanged = [] {
        if (ZaPi_TaskPanel::instance) ZaPi_TaskPanel::instance->fresh111(false);
    };
}

// The start must come first, because components created with the template may read the module's
// tables as soon as they run. The scene name is also the last part of the template path, so
// renaming a scene means renaming its template too.
void buildScene(eng::World& world, const char* scene) {
    zapi_module::ensureStarted();
    VoskarSDK_InstantiateCameraCanvas(world, std::string("ZaPi/scene/") + scene);
}

}  // namespace

// The static flag keeps a second call, for instance with another world, from defining the
// components twice. The scenes belong to the world passed in, so they are registered on each call.
// Their builders use the world handed to them as w and do not capture this one.
void registerTileMatchShellScenes(eng::World& world) {
    static bool defined = false;
    if (!defined) {
        defined = true;
        defineComponents();
    }
    fillHooks();
    world.registerScene(ZaPi_GlobeSceneVal::home,
                        [](eng::World& w) { buildScene(w, ZaPi_GlobeSceneVal::home); });
    world.registerScene(ZaPi_GlobeSceneVal::map,
                        [](eng::World& w) { buildScene(w, ZaPi_GlobeSceneVal::map); });
    world.registerScene("ZaPi_LevelJump", [](eng::World& w) { buildScene(w, "ZaPi_LevelJump"); });
}
