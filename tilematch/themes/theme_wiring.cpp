#include "tilematch/themes/theme_wiring.h"

#include <algorithm>
#include <vector>

#include "framework/common_simple_tool.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/shell/game_modle_data.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/skin_data.h"
#include "tilematch/shell/zapi_func.h"
#include "tilematch/themes/theme_links.h"
#include "tilematch/themes/theme_right.h"
#include "tilematch/themes/unlock_theme_panel.h"

namespace {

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
}
