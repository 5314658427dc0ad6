#pragma once
// The platform objects behind the SDK manager. VoskarSDKBase is the default platform (no device: banners and
// interstitials only log, a rewarded video is granted at once) and owns the analytics records to the API
// server, which the device platforms inherit. VoskarSDKForAndroid reaches the host through the bridge;
// VoskarSDKForIOS calls the iOS native library, which this build does not have; VoskarSDKForWeChat adds
// nothing to the default.
#include <cstdint>
#include <functional>
#include <string>

class VoskarSDKBase {
  public:
    using Action = std::function<void()>;

    virtual ~VoskarSDKBase() = default;

    int platformId = 0;
    std::string uid;
    // While true, advertising records are not sent.
    bool ad_track_log = true;
    // Master switch of the server records; the level records also need Leveltrack.
    bool haveTrack = false;
    bool Leveltrack = true;
    std::string isbn;
    // 1 or -1 turn the privacy icon and dialog off.
    int isProtocol = 2;
    // Milliseconds since the Unix epoch at the last level start; 0: no level is timed.
    std::int64_t gameStartTime = 0;
    bool isVerified = true;
    int gameVersion = 1;

    virtual void Init();
    virtual std::string platform() { return "1"; }
    virtual std::string getPlatformString() { return "base"; }
    virtual void DotGameStart(const std::string& mode, int value) { setLevelTrack(value, mode, 0); }
    virtual int getVersion() { return 1; }
    virtual void DotGameFinish(const std::string& mode, int value) { setLevelTrack(value, mode, 1); }
    virtual void DotGameFail(const std::string& mode, int value) { setLevelTrack(value, mode, 2); }
    virtual void CustomEventDot(const std::string& key);
    virtual bool isShenhe() { return false; }
    // Level record: action 0 start, 1 finish, 2 fail.
    virtual void setLevelTrack(int level, const std::string& mode, int action);
    virtual void setGameEventTrack(const std::string& eventName, int action, std::int64_t time);
    virtual void adTrackPust(const std::string& action, const std::string& type, const std::string& advertId);
    virtual int isOpen(const std::string& key) {
        (void)key;
        return -1;
    }
    virtual bool getBoolValue(const std::string& key, bool flag) {
        (void)key;
        (void)flag;
        return false;
    }
    virtual std::string GetStringValue(const std::string& key) {
        (void)key;
        return {};
    }
    virtual void callNative(const std::string& action) { (void)action; }
    virtual std::string getHeader() { return {}; }
    virtual void hideBanner();
    virtual void showBanner();
    virtual void showSpotByPause();
    virtual void showSpotOther();
    virtual void showRewardVideo(Action success, Action fail);
    virtual void showSpotByFinish();
    virtual std::string GetIsbnTest() { return isbn; }
};

class VoskarSDKForAndroid : public VoskarSDKBase {
  public:
    void Init() override;
    std::string platform() override { return "2"; }
    std::string getPlatformString() override;
    void CustomEventDot(const std::string& key) override;
    bool isShenhe() override;
    int isOpen(const std::string& key) override;
    bool getBoolValue(const std::string& key, bool flag) override;
    std::string GetStringValue(const std::string& key) override;
    std::string getHeader() override;
    void hideBanner() override;
    void showBanner() override;
    void showSpotByPause() override;
    void showSpotOther() override;
    // Without a channel the reward is granted at once with the toast "视频跳过"; otherwise the host plays
    // the video and exactly one action runs when it answers, fails or stays silent too long.
    void showRewardVideo(Action success, Action fail) override;
    void showSpotByFinish() override;
    std::string GetIsbnTest() override;
};

// The iOS native library's entry points; this build has none, so each call only logs that it is absent.
class VoskarSDKIosTool {
  public:
    static void showBanner();
    static void hideBanner();
    static void showRewarded();
    static void showInterstitial();
    static void showRate();
};

class VoskarSDKForIOS : public VoskarSDKBase {
  public:
    void Init() override;
    std::string platform() override { return "3"; }
    std::string getPlatformString() override { return "appstore"; }
    void CustomEventDot(const std::string& key) override { (void)key; }
    void hideBanner() override { VoskarSDKIosTool::hideBanner(); }
    void showBanner() override { VoskarSDKIosTool::showBanner(); }
    void showSpotByPause() override { VoskarSDKIosTool::showInterstitial(); }
    // No native library answers here, so the request ends as a failure at once.
    void showRewardVideo(Action success, Action fail) override;
    void showSpotByFinish() override { VoskarSDKIosTool::showInterstitial(); }
};

class VoskarSDKForWeChat : public VoskarSDKBase {};
