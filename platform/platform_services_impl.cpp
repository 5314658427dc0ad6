/*
 * Forwards the framework's service calls to the native side and holds no state of its own. Reward
 * videos go through the SDK manager, which receives both callbacks; the other calls go to
 * VoskarSDK_AndroidUtil.
 */
#include "platform/platform_services_impl.h"

#include "platform/android_util.h"
#include "platform/sdk_manager.h"

namespace {
// Shared by the pause and result ads, so changing it affects both.
constexpr float kAdTop = 300.0f;
}

void VoskarSDK_BridgeServices::showRewardVideo(Action success, Action fail) {
    // The callbacks are moved on, so this method must not use them afterwards.
    VoskarSDKManager::GetInstance().showRewardVideo(std::move(success), std::move(fail));
}

void VoskarSDK_BridgeServices::showPauseAd() {
    VoskarSDK_AndroidUtil::showPauseAd(true, kAdTop);
}

void VoskarSDK_BridgeServices::showResultAd() {
    VoskarSDK_AndroidUtil::GetInstance().showResultAd(true, kAdTop);
}

void VoskarSDK_BridgeServices::showSpotOther() {
    VoskarSDK_AndroidUtil::GetInstance().showSpotOther();
}

void VoskarSDK_BridgeServices::callAndroid(int actionCode) {
    VoskarSDK_AndroidUtil::callAndroid(actionCode);
}

void VoskarSDK_BridgeServices::customEventDot(const std::string& key) {
    VoskarSDK_AndroidUtil::CustomEventDot(key);
}

bool VoskarSDK_BridgeServices::getBoolValue(const std::string& key, bool fallback) {
    return VoskarSDK_AndroidUtil::getBoolValue(key, fallback);
}
