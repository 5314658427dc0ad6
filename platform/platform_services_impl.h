#pragma once
// The framework's view of the native side, answered by the bridge and the SDK manager.
#include "framework/platform_services.h"

class VoskarSDK_BridgeServices : public VoskarSDK_PlatformServices {
  public:
    void showRewardVideo(Action success, Action fail) override;
    void showPauseAd() override;
    void showResultAd() override;
    void showSpotOther() override;
    void callAndroid(int actionCode) override;
    void customEventDot(const std::string& key) override;
    bool getBoolValue(const std::string& key, bool fallback) override;
};
