/*
 * Starts the framework for a game. Each Init overload sets the coin style and game name first,
 * then runs BaseInit and hands over the audio table. BaseInit repeats the per-game work on every
 * call and does the rest once, guarded by isInitOver. Work owned by other modules goes through
 * StartupHooks.
 */
#include "framework/common_init.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "framework/canvas_dont_destory.h"
#include "framework/check_data.h"
#include "framework/coin_data.h"
#include "framework/text_number.h"
#include "framework/timer.h"

void VoskarSDK_CommonInit::handAudio(const VoskarSDK_SoundTable& soundInfo, bool isLoadWhenInit,
                                     bool isPlayOInit) {
    if (VoskarSDK_StartupHooks::audioInit)
        VoskarSDK_StartupHooks::audioInit(soundInfo, isLoadWhenInit, isPlayOInit, false);
}

void VoskarSDK_CommonInit::Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo,
                                bool isAddBuriedPointInfoModule) {
    VoskarSDK_GlobalValue::CoinType = VoskarSDK_CoinAniNodeType::Spread;
    // Must be set before BaseInit, which picks the sprite sheet by this name.
    VoskarSDK_GlobalValue::GameName = gameName;
    handAudio(soundInfo, false, false);
    BaseInit(isAddBuriedPointInfoModule);
}

void VoskarSDK_CommonInit::Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo,
                                bool isLoadWhenInit, bool isPlayOInit, bool isAddBuriedPointInfoModule) {
    VoskarSDK_GlobalValue::CoinType = VoskarSDK_CoinAniNodeType::Spread;
    VoskarSDK_GlobalValue::GameName = gameName;
    // Unlike the other overloads, BaseInit comes first here, so the audio hook already finds the
    // balance and check-in record loaded.
    BaseInit(isAddBuriedPointInfoModule);
    handAudio(soundInfo, isLoadWhenInit, isPlayOInit);
}

void VoskarSDK_CommonInit::Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo,
                                VoskarSDK_CoinAniNodeType coinType, bool isAddBuriedPointInfoModule) {
    VoskarSDK_GlobalValue::CoinType = coinType;
    VoskarSDK_GlobalValue::GameName = gameName;
    handAudio(soundInfo, false, false);
    BaseInit(isAddBuriedPointInfoModule);
}

void VoskarSDK_CommonInit::Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo,
                                bool isLoadWhenInit, bool isPlayOInit, VoskarSDK_CoinAniNodeType coinType,
                                bool isAddBuriedPointInfoModule) {
    VoskarSDK_GlobalValue::CoinType = coinType;
    VoskarSDK_GlobalValue::GameName = gameName;
    handAudio(soundInfo, isLoadWhenInit, isPlayOInit);
    BaseInit(isAddBuriedPointInfoModule);
}

// Only changes the text OnInit falls back to, so call it before Init: once "Key_Gold" is stored,
// this has no effect. A fraction is floored on loading.
void VoskarSDK_CommonInit::SetInitGold(float gold) {
    VoskarSDK_CoinData::CoinInitVal = framework_text::floatText(gold);
}

void VoskarSDK_CommonInit::SetInitGold(int gold) {
    VoskarSDK_CoinData::CoinInitVal = std::to_string(gold);
}

void VoskarSDK_CommonInit::SwitchGameArt() {
    eng::World* world = eng::World::currentOrNull();
    // Start-up may run without a world or UI runtime; the art switch is then skipped.
    eng::UiRuntime* ui = world ? eng::UiRuntime::find(*world) : nullptr;
    if (ui && ui->services().sprites) ui->services().sprites->setGame(VoskarSDK_GlobalValue::GameName);
}

void VoskarSDK_CommonInit::BaseInit(bool isAddBuriedPointInfoModule) {
    SwitchGameArt();
    VoskarSDK_CoinData::OnInit();
    VoskarSDK_CheckData::OnInit();
    if (isInitOver) return;
    // Set before the hooks run, so an Init called from inside one of them does not repeat this
    // part.
    isInitOver = true;

    InitAuditStatue();
    auto& overlay = VoskarSDK_CanvasDontDestory::GetInstance();
    if (isAddBuriedPointInfoModule && VoskarSDK_StartupHooks::addDeveloperOpener) {
        // Called for its effect: the canvas must exist before the hook adds the opener to it.
        overlay.GetCanvas();
        VoskarSDK_StartupHooks::addDeveloperOpener();
    }
    // The receiver object is fetched even when no hook attaches a component to it.
    eng::GameObject& receiver = overlay.GetOtherObject(ReceiverObjectName, nullptr);
    if (VoskarSDK_StartupHooks::attachReceiver) VoskarSDK_StartupHooks::attachReceiver(receiver);
    overlay.GetOtherInstance<VoskarSDKTimer>();
    if (VoskarSDK_StartupHooks::startSdkManager) VoskarSDK_StartupHooks::startSdkManager();
}

void VoskarSDK_CommonInit::InitAuditStatue() {
    auto& read = VoskarSDK_StartupHooks::readNativeBool;
    // Without a reader the switch is true; a failed request gives nullopt, which is logged and
    // also ends as true. Only an explicit false from the native side turns audit mode off.
    std::optional<bool> audit = read ? read(AuditSwitchName, true) : std::optional<bool>(true);
    if (!audit) eng::logWarn("判断审核模式异常！");
    VoskarSDK_GlobalValue::isAudit = audit.value_or(true);
    std::optional<bool> video = read ? read(VideoSwitchName, true) : std::optional<bool>(true);
    // Falls back to true in the same way, but a failure is not logged.
    VoskarSDK_GlobalValue::isOpenVedio = video.value_or(true);
}
