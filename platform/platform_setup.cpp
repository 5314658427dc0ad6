/*
 * Connects the platform layer to the framework for one world: it resets state left from an earlier
 * run, registers the component types, fills the start-up hooks, installs the services and finally
 * adds the demonstration scenes. The hooks are only stored here; their work happens when the
 * framework calls them.
 */
#include "platform/platform_setup.h"

#include "engine/core/world.h"
#include "framework/common_init.h"
#include "framework/ui_grey_out.h"
#include "platform/age_appropriate.h"
#include "platform/android_util.h"
#include "platform/demo/demo_scenes.h"
#include "platform/lang_text.h"
#include "platform/platform_services_impl.h"
#include "platform/sdk_manager.h"
#include "platform/verified.h"
#include "platform/yinsi.h"

void VoskarSDK_InstallPlatform(eng::World& world) {
    // A new world starts a new run: the once-only start-up and the bridge's pending video begin afresh.
    VoskarSDK_CommonInit::ResetProcessState();
    VoskarSDK_AndroidUtil::ResetProcessState();
    UiGreyOut::registerType();
    VoskarSDK_LangText::registerType();
    VoskarSDK_AndroidUtil::registerType();
    VoskarSDK_Yinsi::registerType();
    VoskarSDK_ageAppropriate::registerType();
    VoskarSDK_verified::registerType();

    // The returned optional holds a value in every case, since getBoolValue answers with a plain
    // bool.
    VoskarSDK_StartupHooks::readNativeBool = [](const std::string& name,
                                                bool fallback) -> std::optional<bool> {
        return VoskarSDK_AndroidUtil::getBoolValue(name, fallback);
    };
    VoskarSDK_StartupHooks::attachReceiver = [](eng::GameObject& receiver) {
        // getOrAddComponent keeps a second call from giving the same receiver another bridge
        // component.
        receiver.getOrAddComponent<VoskarSDK_AndroidUtil>();
    };
    VoskarSDK_StartupHooks::startSdkManager = [] { VoskarSDKManager::GetInstance().SDKInit(); };
    VoskarSDK_PlatformServices::install(std::make_unique<VoskarSDK_BridgeServices>());

    registerSdkDemoScenes(world);
}

std::vector<std::string> VoskarSDK_DesktopHostDefaults() {
    return {"value.isProtocol=2", "value.AgeAppropriate=1"};
}
