#include "tilematch/themes/theme_wiring.h"

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "framework/common_simple_tool.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/screens/home.h"
#include "tilematch/screens/set_panel.h"
#include "tilematch/shell/game_modle_data.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/skin_data.h"
#include "tilematch/shell/zapi_func.h"
#include "tilematch/themes/theme_links.h"
#include "tilematch/themes/theme_right.h"
#include "tilematch/themes/unlock_theme_panel.h"

namespace {

// Runs its action when its object goes: the board's face change chosen while the in-game settings panel is
// open waits for the panel to close.
class ZaPi_ThemeOnClose : public eng::Component {
  public:
    std::function<void()> action;

  protected:
    void onDestroy() override {
        if (auto run = std::move(action)) run();
    }
};

// After a won level: the modes' records take its dot level; the congratulation text names the modes it
// opened (nothing shows it yet; the shared value keeps it).
void freshModes(int dotLevel) {
    std::vector<ZaPi_ENUM_GameType> opened;
    for (ZaPi_ENUM_GameType type : ZaPi_GameModleData::freshLevel(dotLevel))
        if (ZaPi_GameModleData::judgeUnlock(type)) opened.push_back(type);
    if (!opened.empty()) ZaPi_GlobeVal::freshDes = ZaPi_GameModleData::unlockMessage(opened);
}

void linkThemeScreens() {
    using Links = ZaPi_ThemeLinks;
    Links::changeBoardFaces = [](int cubeUrl, float delay) {
        auto* level = ZaPi_LevelManager::instance.get();
        if (!level) return;
        if (delay > 0)
            level->changeThemeDelay(cubeUrl, delay);
        else
            level->changeTheme(cubeUrl);
    };
    Links::levelRunning = [] { return ZaPi_LevelManager::instance.get() != nullptr; };
    Links::levelRunningNotOver = [] {
        auto* level = ZaPi_LevelManager::instance.get();
        return level && !level->ZaPiIsGameEnd;
    };
    Links::starBarOpen = [](bool open) {
        if (ZaPi_LevelHooks::starBarSetOpen) ZaPi_LevelHooks::starBarSetOpen(open);
    };
    Links::countTask = [](int action, int amount, float delay) {
        return ZaPi_LevelHooks::doOperate && ZaPi_LevelHooks::doOperate(action, amount, delay, false);
    };
    Links::taskFinishedAni = [] {
        if (ZaPi_LevelHooks::taskFinishedAni) ZaPi_LevelHooks::taskFinishedAni();
    };
    Links::toast = [](const std::string& key, bool fromSdk) {
        const std::string text = ZaPi_i18nMgr::getString(key);
        if (fromSdk)
            VoskarSDK_CommonSimpleTool::ShowToast(text);
        else
            ZaPi_Func::ShowToast(text);
    };
    Links::videosGranted = [] { return !ZaPi_GlobeVal::androidOutApk; };
    // The home's controller takes the picture through its background, which follows the change itself.
    Links::changeHomeBg = [](const std::string& sprite) {
        if (!ZaPi_Home::instance) return false;
        ZaPi_Home::instance->changeBgByRes(sprite);
        return true;
    };
    Links::homeParticles = [](bool lit) {
        if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(lit);
    };
    Links::deferToSettings = [](std::function<void()> action) {
        ZaPi_SetPanel* settings = ZaPi_SetPanel::instance;
        if (!settings) return false;
        settings->gameObject().addComponent<ZaPi_ThemeOnClose>()->action = std::move(action);
        return true;
    };
}

void linkShell() {
    ZaPi_ShellHooks::themeCanChange = [] {
        auto* panel = ZaPi_ThemeRight::instance.get();
        return panel && panel->ZaPi_canChange;
    };
    ZaPi_ShellHooks::themeShown = [] {
        auto* panel = ZaPi_ThemeRight::instance.get();
        return panel && panel->ZaPi_isShow;
    };
    ZaPi_ShellHooks::showTheme = [](bool show, std::function<void()> done) {
        if (auto* panel = ZaPi_ThemeRight::instance.get())
            panel->showTheme(show, std::move(done), 0);
        else if (done)
            done();
    };
}

// The module's scenes as the theme screens dress them: each background follows the theme and slides the
// side panel out when pressed, and the home carries the side panel when its template has none.
void dressScene(eng::World& world, const std::string& scene) {
    if (scene != ZaPi_GlobeSceneVal::home && scene != ZaPi_GlobeSceneVal::game) return;
    if (eng::GameObject* bg = world.find("Canvas/bg")) {
        if (auto* image = bg->getComponent<eng::UiImage>()) image->raycastTarget = true;
        if (!bg->getComponent<ZaPi_bg>()) bg->addComponent<ZaPi_bg>();
    }
    if (scene == ZaPi_GlobeSceneVal::home && !ZaPi_ThemeRight::instance.get())
        if (eng::GameObject* canvas = world.find("Canvas"))
            world.instantiate("ZaPi/prefab/mount/ThemeRight", canvas);
}

}  // namespace

void ZaPi_RegisterThemes() {
    // The entries' glow is a UI effect; defining it again where the HUD defines it too changes nothing.
    ZaPi_DefineUiEffects();
    ZaPi_DefineThemeComponents();
    ZaPi_StartupHooks::loadSkinData = [] { ZaPi_SkinData::Init(); };
    ZaPi_StartupHooks::loadGameModleData = [] { ZaPi_GameModleData::Init(); };
    ZaPi_LevelHooks::freshLevel = freshModes;
    ZaPi_LevelHooks::closeThemeRight = [] {
        auto* panel = ZaPi_ThemeRight::instance.get();
        if (panel && panel->ZaPi_canChange && panel->ZaPi_isShow) panel->showTheme(false, {}, 0);
    };
    linkThemeScreens();
    linkShell();
    eng::defineComponent<ZaPi_ThemeOnClose>("ZaPi_ThemeOnClose");
}

void ZaPi_MountThemes(eng::World& world) {
    world.addSceneLoadedListener([&world](const std::string& scene) { dressScene(world, scene); });
}
