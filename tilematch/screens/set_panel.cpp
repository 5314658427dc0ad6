/*
 * Fills the settings or pause panel, ties its switches to the stored settings and turns its button
 * names into actions. Starting it either binds the switches or, with hasSoundTog false, writes the
 * current map and level. Starting also turns the home screen's ShowLizi off, and _customClose
 * turns it on again, so the two calls must stay paired. In the game scene, "close" calls the level
 * flow's doAction before the panel is hidden.
 */
#include "tilematch/screens/set_panel.h"

#include "engine/ui/toggle.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/platform_services.h"
#include "framework/storage_mgr.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/screens/home.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/zapi_func.h"

void ZaPi_SetPanel::onCreated() {
    instance = this;
    ZaPi_DropPanel::onCreated();
}

// Filled when the panel starts, once the module's tables are the running game's.
void ZaPi_SetPanel::start() {
    if (ZaPi_GlobeVal::androidOutApk) VoskarSDK_PlatformServices::get().showPauseAd();
    if (hasSoundTog) {
        auto& store = VoskarSDK_StorageMgr::GetInstance();
        // The stored value is shown without notifying, so filling the panel raises no settings
        // event. On a tap the value is stored before the event is triggered, so a handler that
        // reads the setting finds the new one. The listener outlives this call, so it copies key
        // and eventName and fetches the store again instead of keeping the local reference.
        auto bindSwitch = [&store](eng::Toggle* toggle, const char* key, const char* eventName) {
            if (!toggle) return;
            toggle->setIsOnWithoutNotify(store.GetBool(key, true, false));
            toggle->addListener([key, eventName](bool isOn) {
                VoskarSDK_StorageMgr::GetInstance().SetBool(key, isOn, false);
                VoskarSDK_EventCenter::GetInstance().EventTrigger(eventName);
            });
        };
        bindSwitch(tog_mus.get(), VoskarSDK_GlobalValue::MusicSwitch,
                   VoskarSDK_GlobalEventValue::musTogChange);
        bindSwitch(tog_sound.get(), VoskarSDK_GlobalValue::SoundSwitch,
                   VoskarSDK_GlobalEventValue::soundTogChange);
        bindSwitch(tog_vibrate.get(), VoskarSDK_GlobalValue::VibrateSwitch,
                   VoskarSDK_GlobalEventValue::vibrateTogChange);
    } else if (auto* label = lab_level.get()) {
        // The map comes first: map 3, level 7 gives the arguments "3" and "7".
        label->init("levelx",
                    {std::to_string(ZaPi_GlobeVal::ZaPi_mapID), std::to_string(ZaPi_GlobeVal::ZaPi_level)});
    }
    if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(false);
}

void ZaPi_SetPanel::_customClose() {
    if (ZaPi_Home::instance) ZaPi_Home::instance->ShowLizi(true);
    ZaPi_DropPanel::_customClose();
}

void ZaPi_SetPanel::onDestroyed() {
    // If a newer panel has already registered itself in onCreated, destroying the older one must
    // not clear its pointer.
    if (instance == this) instance = nullptr;
    ZaPi_DropPanel::onDestroyed();
}

void ZaPi_SetPanel::ButtonClick(const std::string& eveName) {
    if (eveName == "close") {
        zapi_shell::click();
        if (ZaPi_Func::GetCurSceneName() == ZaPi_GlobeSceneVal::game && ZaPi_LevelHooks::doAction)
            ZaPi_LevelHooks::doAction({});
        VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
    } else if (eveName == "reset") {
        zapi_shell::click();
        if (auto* level = ZaPi_LevelManager::instance.get())
            level->scheduleInitGame(closeTime, ZaPi_GlobeVal::ZaPi_level, ZaPi_GlobeVal::ZaPi_mapID);
        VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
    } else if (eveName == "return") {
        zapi_shell::click();
        zapi_shell::jumpTo(ZaPi_GlobeSceneVal::home);
    } else if (eveName == "theme") {
        zapi_shell::click();
        VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
        if (ZaPi_ShellHooks::showTheme) ZaPi_ShellHooks::showTheme(true, {});
    } else if (eveName == "guide" || eveName == "playClick" || eveName == "task") {
        zapi_shell::click();
    }
}
