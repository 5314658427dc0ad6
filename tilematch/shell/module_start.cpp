/*
 * Brings the module up in one fixed sequence: framework settings, first-run check, progression
 * writer, data tables, then the level to play and the language labels. The scene chosen at the end
 * is kept in a function-local static, which the loading scene reads through sceneAfterLoading.
 * Some tables can be read by a loader hung into ZaPi_StartupHooks instead of their own Init.
 */
#include "tilematch/shell/module_start.h"

#include "engine/core/log.h"
#include "framework/audio_mgr.h"
#include "framework/canvas_dont_destory.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/shell/game_modle_data.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/skin_data.h"
#include "tilematch/shell/task_data.h"
#include "tilematch/shell/write_config_manager.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// Names the game scene until startUp first writes it, so sceneAfterLoading has an answer even
// before any start-up.
std::string& afterLoading() {
    static std::string scene = ZaPi_GlobeSceneVal::game;
    return scene;
}

// A part's own loader when it set one, else the table's reader.
void load(const std::function<void()>& hook, void (*reader)()) {
    if (hook)
        hook();
    else if (reader)
        reader();
}

}  // namespace

VoskarSDK_SoundTable zapi_module::soundTable() {
    VoskarSDK_SoundTable table;
    for (const char* name :
         {"ButtonClick", "coin", "curtain_1", "curtain_2", "otherModleBG", "showStar", "yuansuchulai",
          "zuhechenggong", "dainjifangkuai", "failCubeOut", "win", "lose", "rain looped", "star"})
        table.set(name, VoskarSDK_musInfo(1, false, false, 0));
    // Must follow the loop that creates the entry; coins then play at half volume with their own
    // interval.
    if (auto* coin = table.find("coin")) {
        coin->vol = 0.5f;
        coin->intervalTime = 0.075f;
    }
    for (const char* name : {"bgm2", "bgm3", "bgm4", "bgm1"})
        table.set(name, VoskarSDK_musInfo::TakeTurns(1));
    return table;
}

std::string zapi_module::startUp() {
    VoskarSDK_CommonInit::SetInitGold(450.0f);
    VoskarSDK_AudioMgr::GetInstance().ClearAudioData();
    VoskarSDK_GlobalValue::GameName = kZaPiGameName;
    VoskarSDK_CommonInit::Init(kZaPiGameName, soundTable(), VoskarSDK_CoinAniNodeType::ScalToRandomPos, true);
    // The flag is read before the writer is created below, because that creation sets it. Read
    // afterwards, a new player would look like a returning one and be sent to the home scene.
    std::string jumpScene = ZaPi_GlobeSceneVal::home;
    if (!VoskarSDK_StorageMgr::GetInstance().GetBool(kFirstToGame, false))
        jumpScene = ZaPi_GlobeSceneVal::game;
    // Its creation builds the first-run tables and sets "FirstToGame".
    VoskarSDK_CanvasDontDestory::GetInstance().GetOtherInstance<ZaPi_writeConfigManager>();
    // This step has no fallback reader: with an empty slot it does nothing.
    load(ZaPi_StartupHooks::loadCheckData, nullptr);
    load(ZaPi_StartupHooks::loadSkinData, &ZaPi_SkinData::Init);
    ZaPi_MapData::Init();
    ZaPi_LevelInfoData::Init();
    load(ZaPi_StartupHooks::loadTaskData, &ZaPi_TaskData::Init);
    load(ZaPi_StartupHooks::loadGameModleData, &ZaPi_GameModleData::Init);
    load(ZaPi_StartupHooks::loadPropData, &ZaPi_PropData::Init);
    // Asked only after the map and level tables are read; the answer goes into the same globals
    // that playLevel sets.
    ZaPi_LevelAndMap next = ZaPi_LevelData::getNestLevelAndMap();
    ZaPi_GlobeVal::ZaPi_level = next.level;
    ZaPi_GlobeVal::ZaPi_mapID = next.mapID;
    ZaPi_i18nMgr::checkInit();
    ZaPi_i18nMgr::reloadLabel();
    if (jumpScene == ZaPi_GlobeSceneVal::home && !ZaPi_Func::hasScene(jumpScene)) {
        eng::logInfo("ZaPi: this build has no module home; the loading scene goes to the game");
        jumpScene = ZaPi_GlobeSceneVal::game;
    }
    afterLoading() = jumpScene;
    return jumpScene;
}

const std::string& zapi_module::sceneAfterLoading() {
    return afterLoading();
}

void zapi_module::ensureStarted() {
    // Both conditions are needed: under another game's name, or without the writer, the whole
    // start-up runs again.
    if (VoskarSDK_GlobalValue::GameName == kZaPiGameName && ZaPi_writeConfigManager::instance) return;
    startUp();
}

void zapi_module::play(std::string_view sound) {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio(sound);
}
