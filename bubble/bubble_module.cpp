/*
 * Starts the framework under this module's name and offers the scene jumps, sounds and skeleton
 * animations the rest of the module calls. setUp comes before a scene is built, because it sets
 * the game name, the catalogues, the level loader and the texts. JumpScene is the common way out,
 * and goHome picks its target by what the current world has registered.
 */
#include "bubble/bubble_module.h"

#include <string>

#include "bubble/bubble_i18n.h"
#include "bubble/guides.h"
#include "bubble/rules/elements.h"
#include "bubble/rules/level_file.h"
#include "bubble/rules/module_values.h"
#include "bubble/rules/props.h"
#include "bubble/rules/stored_records.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/audio_mgr.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"
#include "framework/scenes_mgr.h"
#include "framework/storage_mgr.h"

namespace {

VoskarSDK_SoundTable soundTable() {
    VoskarSDK_SoundTable table;
    for (const char* name : {"shootbubble", "noclearbubble", "elimination", "drop", "ButtonClick", "close",
                             "wing", "lost", "guoguan", "free", "bomb", "fire", "flash", "open",
                             "elements show", "coin", "OpenShop", "fly star"})
        table.set(name, VoskarSDK_musInfo::ByKind(false, false, ""));
    // Rapid clears would otherwise stack one pop on another.
    if (auto* pop = table.find("elimination")) pop->intervalTime = 0.05f;
    // Stars that land close together are spaced in the same way, with a gap twice as long.
    if (auto* star = table.find("fly star")) star->intervalTime = 0.1f;
    return table;
}

}  // namespace

// The order matters: the text catalogue asks for GameName, so the name is set before checkInit
// runs. With readStoredLevel false, goLV keeps the level chosen earlier.
void bubble_module::setUp(bool readStoredLevel) {
    VoskarSDK_AudioMgr::GetInstance().ClearAudioData();
    VoskarSDK_GlobalValue::GameName = kGameName;
    VoskarSDK_CommonInit::Init(kGameName, soundTable(), VoskarSDK_CoinAniNodeType::ScalToRandomPos, true);
    bubble::Q5_07_MoTaVe_newElementData::Init();
    bubble::Q5_07_MoTaVe_propData::Init();
    // The guides' done flags are read from the store the module starts on, not kept from an earlier start.
    bubble::Q5_07_MoTaVe_elementGuideData::OnInit();
    bubble::Q5_07_MoTaVe_ConfigManager::setLoader([](const std::string& path) -> std::optional<std::string> {
        auto asset = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>(path);
        // A missing asset is passed on as an empty optional, which keeps it apart from a file with
        // empty text.
        if (!asset) return std::nullopt;
        return asset->text;
    });
    Q5_07_MoTaVe_i18nMgr::checkInit();
    Q5_07_MoTaVe_i18nMgr::reloadLabel();
    if (!readStoredLevel) return;
    // With no stored value, the text "1" is parsed instead.
    std::string stored = VoskarSDK_StorageMgr::GetInstance().GetString(bubble::kKeyTempLV, "1");
    bubble::Q5_07_MoTaVe_GlobalValue::goLV = bubble::parseTempLV(stored);
}

void bubble_module::JumpScene(std::string_view scene) {
    // Ball views raise this counter before using it, so the first one to wake after the reset is
    // "ballScr1".
    bubble::Q5_07_MoTaVe_GlobalValue::sortInd = 0;
    VoskarSDK_ScenesMgr::GetInstance().LoadScene(scene);
}

void bubble_module::goHome() {
    eng::World* world = eng::World::currentOrNull();
    // Without a current world there is nothing to ask for the home scene, so this case goes to the
    // hub as well.
    if (world && world->hasScene(kHomeScene)) {
        JumpScene(kHomeScene);
        return;
    }
    eng::logInfo("bubble: the module has no home scene in this build; back to the hub");
    JumpScene(kHubHome);
}

void bubble_module::play(std::string_view sound) {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio(sound);
}

// Old tracks are cleared before the new animation is set, so nothing of the last one plays on.
// showCurrentPose comes last, when the new animation is in place. A null skeleton is ignored.
void bubble_module::PlayAni(eng::SkeletalAnimation* skeleton, std::string_view name, bool loop,
                            bool toSetupPose) {
    if (!skeleton) return;
    if (toSetupPose) skeleton->setToSetupPose();
    skeleton->clearTracks();
    skeleton->setAnimation(0, name, loop);
    skeleton->showCurrentPose();
}
