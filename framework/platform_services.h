#pragma once
// What the framework and the block games' facade ask of the native side and of the SDK manager. Both live in
// the platform layer above the framework, which installs its implementation when it is linked in. Until then
// (and in framework-only tests) the answers are those of a build without a native host: no advertising,
// videos granted at once, every switch at its caller's default.
#include <functional>
#include <memory>
#include <string>

namespace eng {
class Component;
}

class VoskarSDK_PlatformServices {
  public:
    using Action = std::function<void()>;

    virtual ~VoskarSDK_PlatformServices() = default;

    // A rewarded video; exactly one of the two actions runs, now or later.
    virtual void showRewardVideo(Action success, Action fail) {
        (void)fail;
        if (success) success();
    }
    // The same with actions that belong to `owner`: whichever runs is skipped once the owner is gone.
    void showRewardVideo(const eng::Component& owner, Action success, Action fail);
    virtual void showPauseAd() {}
    virtual void showResultAd() {}
    virtual void showSpotOther() {}
    virtual void callAndroid(int actionCode) { (void)actionCode; }
    // An analytics event for the native side only.
    virtual void customEventDot(const std::string& key) { (void)key; }
    virtual bool getBoolValue(const std::string& key, bool fallback) {
        (void)key;
        return fallback;
    }

    static VoskarSDK_PlatformServices& get();
    // Null reinstalls the defaults.
    static void install(std::unique_ptr<VoskarSDK_PlatformServices> services);
};
