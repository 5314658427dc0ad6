/*
 * Fills the static hooks of the hub and the block modes with lambdas that forward to the platform
 * and framework layers. Wiring itself calls none of those services: the manager instance is looked
 * up inside the lambda, when a hook is used. The lambdas capture nothing, so they depend on no
 * object's lifetime, and running the wiring again just assigns the same targets.
 */
#include "app/hub_platform_wiring.h"

#include "blockmodes/common/block_mode_state.h"
#include "framework/common_simple_tool.h"
#include "framework/kovi_tool.h"
#include "hub/hub_services.h"
#include "platform/sdk_manager.h"

namespace app {

void wireHubToPlatform() {
    Q5_BLOCK_ServiceHooks::lookVideo = [](std::function<void()> success, std::function<void()> fail) {
        // Both callbacks are taken by value and moved on, so this lambda keeps no copy and must
        // not use them afterwards.
        Kovi_Tool::lookVideo(std::move(success), std::move(fail));
    };
    Q5_BLOCK_ServiceHooks::hasVideo = [] { return Kovi_Tool::hasVideo(); };
    Q5_BLOCK_ServiceHooks::eventGameDot = [](const std::string& name) { Kovi_Tool::eventGameDot(name); };
    Q5_BLOCK_ServiceHooks::showBanner = [] { Kovi_Tool::showBanner(); };
    Q5_BLOCK_ServiceHooks::showSpotByPause = [] { Kovi_Tool::showSpotByPause(); };
    Q5_BLOCK_ServiceHooks::showSpotByOther = [] { Kovi_Tool::showSpotByOther(); };
    Q5_BLOCK_ServiceHooks::showToast = [](const std::string& text) {
        VoskarSDK_CommonSimpleTool::ShowToast(text);
    };
    Q5_BLOCK_ServiceHooks::isShenhe = [] { return VoskarSDKManager::GetInstance().isShenhe(); };
    block_mode::Analytics::gameStart = [](const std::string& mode, int level) {
        VoskarSDKManager::GetInstance().DotGameStart(mode, level);
    };
    block_mode::Analytics::gameFinish = [](const std::string& mode, int level) {
        VoskarSDKManager::GetInstance().DotGameFinish(mode, level);
    };
    block_mode::Analytics::gameFail = [](const std::string& mode, int level) {
        VoskarSDKManager::GetInstance().DotGameFail(mode, level);
    };
    Q5_BLOCK_ServiceHooks::showIsbn = [](eng::GameObject& parent) {
        VoskarSDKManager::GetInstance().ShowIsbn(&parent);
    };
    Q5_BLOCK_ServiceHooks::showAge = [](eng::GameObject& place) {
        VoskarSDKManager::GetInstance().showAge(&place, nullptr);
    };
}

}  // namespace app
