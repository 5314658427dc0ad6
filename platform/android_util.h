#pragma once
// The one road to the Android host: static calls of the host's Java classes through the engine's bridge
// (eng::host()), and the receiver of its answers on the persistent object "androidReceiverObj". Without a
// native host every call gives its fixed default (see the .cpp table) and writes its log line.
//
// A rewarded video is the one request that waits for an answer. Exactly one of its two actions always runs:
// success or failure from the host's result message {"code":2200,"flag":1,"action_id":-1} (flag 1 is
// success, a missing code counts as 2200, a missing flag as failure); failure when the host has no video
// method, when no answer came within the time-out, or when a second request replaced this one.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

enum class AdType { WatchiVedio_Success = 0, WatchiVedio_Failure = 1, Active_showRate = 2 };

// A pending rewarded-video request.
class WatchingVedio {
  public:
    WatchingVedio(std::function<void()> PlaySuccess, std::function<void()> PlayFailure)
        : _mPlaySuccess(std::move(PlaySuccess)), _mPlayFailure(std::move(PlayFailure)) {}
    std::function<void()> _mPlaySuccess;
    std::function<void()> _mPlayFailure;
};

class VoskarSDK_AndroidUtil : public eng::Component {
  public:
    static constexpr int STATE_PAUSE = 10;
    static constexpr int STATE_RESUME = 20;
    static constexpr int STATE_FINISH = 30;
    static constexpr int ACTION_SHARE = 1100;
    static constexpr int ACTION_SHARE_SUCCESS = 1101;
    static constexpr int ACTION_SHARE_FAIL = 1102;
    static constexpr int ACTION_FEEDBACK = 1110;
    static constexpr int ACTION_RATE = 1201;
    static constexpr int ACTION_RATE_SYS = 1202;
    static constexpr int ACTION_EXIT = 1301;
    static constexpr int ACTION_EXIT_BACK = 1302;
    static constexpr int ACTION_AD_PAUSE = 2000;
    static constexpr int ACTION_AD_PAUSE_CLOSE = 2106;
    static constexpr int ACTION_AD_RESULT = 2001;
    static constexpr int ACTION_MORE = 2002;
    static constexpr int ACTION_AD_WATCH = 2200;
    static constexpr int ACTION_AD_WATCH_NEW = 1999;
    static constexpr int ACTION_TO_APP = 2003;
    static constexpr int ACTION_TO_APP_RANDOM = 2008;
    static constexpr int ACTION_TO_WECHAT = 2004;
    static constexpr int ACTION_TO_WECHAT_AUTO = 2005;
    static constexpr int ACTION_ATTENTION_WECHAT = 2006;
    static constexpr int ACTION_EXCHANGE_CODE = 2007;
    static constexpr int ACTION_RANKS = 3000;
    static constexpr int ACTION_RANKS_LOGIN = 3001;
    static constexpr int ACTION_RANKS_SUBMIT = 3002;
    static constexpr int ACTION_BANNER_SHOW = 2102;
    static constexpr int ACTION_BANNER_HIDE = 2103;

    static constexpr int rate_interval = 3;
    static constexpr int rate_index = 3;
    static constexpr const char* isOpenVideo = "isOpenVideo";

    // The host's answer record; members missing from a message keep these values.
    struct videoCall {
        int code = ACTION_AD_WATCH;
        int flag = -1;
        int action_id = -1;
    };
    // Reads a result message; nullopt (with a log line) when it is not a JSON object or a member present is
    // not an integer.
    static std::optional<videoCall> parseVideoCall(const std::string& json);

    // The receiver component, made on the persistent "androidReceiverObj" when missing.
    static VoskarSDK_AndroidUtil& GetInstance();
    static void registerType();

    // Whether calls reach a native host (the engine reports one); off the host every call gives its default.
    static bool onAndroid();

    static std::string GetStringValue(const std::string& key);
    static int isOpenInt(const std::string& key);
    static bool getBoolValue(const std::string& key, bool flag);
    static int getIntValue(const std::string& key, int defaultV);
    static void callAndroid(int actionCode);
    static void callRewardedVideo(int actionCode, std::unique_ptr<WatchingVedio> watch, bool showLoading);
    static void showPauseAd(bool isSupportNative, float top);
    void showResultAd(bool isSupportNative, float top);
    void showSpotOther();
    static void CustomEventDot(const std::string& eventName);
    static void Dotting(const std::string& mode, int level, int actionMode);
    static void DotGameStart(const std::string& mode, int level) { Dotting(mode, level, 0); }
    static void DotGameFinish(const std::string& mode, int level) { Dotting(mode, level, 1); }
    static void DotGameFail(const std::string& mode, int level) { Dotting(mode, level, 2); }
    static void Vibrate(int s);
    static void showNativeView(float top);
    static void closeNativeView();
    static std::string getHeader();
    static std::string getOnlineData(const std::string& key);

    // The host's answer, delivered as a message to "androidReceiverObj".
    void ReceiverResult(const std::string& json);

    // The rate prompt on `comment` (with the buttons "Comment/Yes" and "Comment/No"); true when shown.
    bool ShowRate(eng::GameObject* comment);
    void showResultAd(eng::GameObject* comment, bool isSupportNative, float top);

    static bool hasPendingVideo() { return pending() != nullptr; }
    // Forgets a pending request without running it: a fresh process state for tests.
    static void ResetProcessState();

  protected:
    void awake() override;
    void update() override;

  private:
    // The first receiver the engine made; GetInstance makes one only when there is none.
    static eng::Handle<VoskarSDK_AndroidUtil>& instance();
    static std::unique_ptr<WatchingVedio>& pending();
    // Real (unscaled) world time at which the pending request was made.
    static double& pendingSeconds();
    static void finishPending(bool success, const char* why);
};
