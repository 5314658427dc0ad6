/*
 * Carries out the platform calls for each kind of host and builds the analytics records. Level
 * starts, finishes and fails meet in setLevelTrack, which times a level through gameStartTime;
 * custom events and advertising records have their own paths. A record is posted only when its
 * switch allows it and a server address is set. The Android methods mostly hand over to
 * VoskarSDK_AndroidUtil, and Init there fetches the switches, so it has to run before they are
 * relied on. The iOS methods only log and report failure.
 */
#include "platform/sdk_base.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/sys/clock.h"
#include "framework/feedback_hooks.h"
#include "platform/android_util.h"
#include "platform/config_data.h"
#include "platform/server_api.h"
#include "platform/web_request.h"

namespace {

void logReply(bool isErr, const std::string& text) {
    (void)isErr;
    eng::logInfo("-=======打点上报back：", text);
}

}  // namespace

void VoskarSDKBase::Init() {
    isbn = "版号测试版号测试\n版号测试版号测试\n版号测试版号测试";
    VoskarSDK_ConfigData::voskar_AgeAppropriate = 1;
}

// An event given by key alone has no action, so -1 fills that place.
void VoskarSDKBase::CustomEventDot(const std::string& key) {
    setGameEventTrack(key, -1, eng::nowUnixMillis());
}

// Action 0 stores the clock; 1 or 2 turns the difference into whole seconds. A start at 10000 ms
// and a finish at 75500 ms give 65. Any other action is posted with time 0 and leaves the clock
// alone. While tracking is off, the clock is not touched either.
void VoskarSDKBase::setLevelTrack(int level, const std::string& mode, int action) {
    if (!haveTrack || !Leveltrack) return;
    int time = 0;
    if (action == 1 || action == 2) {
        // An ending without a timed start sends no record, so a second finish or fail for the same
        // start is dropped too.
        if (gameStartTime == 0) {
            eng::logWarn("游戏时长异常");
            return;
        }
        std::int64_t seconds = (eng::nowUnixMillis() - gameStartTime) / 1000;
        // Less than a second, a clock that was set back, or a span of INT_MAX seconds or more is
        // sent as 0; the upper bound also keeps the cast in range.
        if (seconds >= 1 && seconds < INT_MAX) time = static_cast<int>(seconds);
        // Cleared before the server address is looked at, so the timing advances the same way with
        // or without a server.
        gameStartTime = 0;
    } else if (action == 0) {
        gameStartTime = eng::nowUnixMillis();
    }
    // Without an API server the record has nowhere to go; the start-up said so once.
    if (VoskarSDK_WebRequest::getUrl().empty()) return;
    sdkapi::FormData body = sdkapi::levelRecord(gameVersion, level, mode, time, action);
    eng::logInfo("-=======打点上报：", sdkapi::formJson(body));
    VoskarSDK_WebRequest::GetInstance().Post(sdkapi::kLevelRecord, body, logReply);
}

// Depends on haveTrack alone, not on Leveltrack. The time and action swap places in the call to
// customEventRecord.
void VoskarSDKBase::setGameEventTrack(const std::string& eventName, int action, std::int64_t time) {
    if (!haveTrack || VoskarSDK_WebRequest::getUrl().empty()) return;
    sdkapi::FormData body = sdkapi::customEventRecord(eventName, time, action);
    eng::logInfo("-=======打点上报：", sdkapi::formJson(body));
    VoskarSDK_WebRequest::GetInstance().Post(sdkapi::kCustomCheckpointRecord, body, logReply);
}

void VoskarSDKBase::adTrackPust(const std::string& action, const std::string& type,
                                const std::string& advertId) {
    // This switch is the reverse of haveTrack: true, its default, holds the records back.
    // haveTrack itself is not consulted here.
    if (ad_track_log || VoskarSDK_WebRequest::getUrl().empty()) return;
    VoskarSDK_WebRequest::GetInstance().Post(
        sdkapi::kAdRecord, sdkapi::adRecord(action, type, advertId),
        [](bool, const std::string& text) { eng::logInfo(text, "-----adTrackPust"); });
}

void VoskarSDKBase::hideBanner() {
    eng::logInfo("------sdk base:隐藏banner");
}

void VoskarSDKBase::showBanner() {
    eng::logInfo("------sdk base:显示banner");
}

void VoskarSDKBase::showSpotByPause() {
    eng::logInfo("------sdk base:暂停插屏");
}

void VoskarSDKBase::showSpotOther() {
    eng::logInfo("------sdk base:其他插屏");
}

// The success callback runs before this method returns, so callers must have their state ready
// before asking for the video.
void VoskarSDKBase::showRewardVideo(Action success, Action fail) {
    (void)fail;
    eng::logInfo("------sdk base:激励视频");
    if (success) success();
}

void VoskarSDKBase::showSpotByFinish() {
    eng::logInfo("------sdk base:结算插屏");
}

// ---------------------------------------------------------------- Android

void VoskarSDKForAndroid::Init() {
    isProtocol = isOpen("isProtocol");
    VoskarSDK_ConfigData::voskar_AgeAppropriate = isOpen("AgeAppropriate");
    // Only an answer of exactly 100 turns both switches on; any other turns both off, including
    // Leveltrack, which starts out true.
    Leveltrack = haveTrack = isOpen("trackNum") == 100;
    isVerified = getBoolValue("isVerified", false);
    isbn = GetIsbnTest();
}

std::string VoskarSDKForAndroid::getPlatformString() {
    return VoskarSDK_AndroidUtil::GetStringValue("channel");
}

void VoskarSDKForAndroid::CustomEventDot(const std::string& key) {
    VoskarSDK_AndroidUtil::CustomEventDot(key);
}

bool VoskarSDKForAndroid::isShenhe() {
    // With no channel string the audit flag is not asked for and the answer is false.
    if (getPlatformString().empty()) return false;
    return VoskarSDK_AndroidUtil::getBoolValue("isAudit", true);
}

int VoskarSDKForAndroid::isOpen(const std::string& key) {
    return VoskarSDK_AndroidUtil::isOpenInt(key);
}

bool VoskarSDKForAndroid::getBoolValue(const std::string& key, bool flag) {
    return VoskarSDK_AndroidUtil::getBoolValue(key, flag);
}

std::string VoskarSDKForAndroid::GetStringValue(const std::string& key) {
    return VoskarSDK_AndroidUtil::GetStringValue(key);
}

std::string VoskarSDKForAndroid::getHeader() {
    std::string header = VoskarSDK_AndroidUtil::getHeader();
    if (header.empty()) eng::logWarn("gethead err");
    return header;
}

void VoskarSDKForAndroid::hideBanner() {
    VoskarSDK_AndroidUtil::callAndroid(VoskarSDK_AndroidUtil::ACTION_BANNER_HIDE);
}

void VoskarSDKForAndroid::showBanner() {
    VoskarSDK_AndroidUtil::callAndroid(VoskarSDK_AndroidUtil::ACTION_BANNER_SHOW);
}

void VoskarSDKForAndroid::showSpotByPause() {
    // The base version only writes the log line; the host call below is what asks for the
    // advertisement.
    VoskarSDKBase::showSpotByPause();
    VoskarSDK_AndroidUtil::showPauseAd(true, 300.0f);
}

void VoskarSDKForAndroid::showSpotOther() {
    VoskarSDK_AndroidUtil::GetInstance().showSpotOther();
}

void VoskarSDKForAndroid::showRewardVideo(Action success, Action fail) {
    if (getPlatformString().empty()) {
        if (success) success();
        VoskarSDK_FeedbackHooks::toast("视频跳过");
        return;
    }
    // Both callbacks move into the WatchingVedio object, whose ownership passes on with the call,
    // so neither may be used here afterwards.
    VoskarSDK_AndroidUtil::callRewardedVideo(
        VoskarSDK_AndroidUtil::ACTION_AD_WATCH,
        std::make_unique<WatchingVedio>(std::move(success), std::move(fail)), true);
}

void VoskarSDKForAndroid::showSpotByFinish() {
    VoskarSDK_AndroidUtil::GetInstance().showResultAd(true, 300.0f);
}

std::string VoskarSDKForAndroid::GetIsbnTest() {
    return VoskarSDK_AndroidUtil::GetStringValue("isbn");
}

// ---------------------------------------------------------------- iOS

namespace {
void iosAbsent(const char* function) {
    eng::logInfo("iOS native MyManager.", function, " is not part of this build");
}
}  // namespace

void VoskarSDKIosTool::showBanner() {
    iosAbsent("showBanner");
}
void VoskarSDKIosTool::hideBanner() {
    iosAbsent("hideBanner");
}
void VoskarSDKIosTool::showRewarded() {
    iosAbsent("showRewarded");
}
void VoskarSDKIosTool::showInterstitial() {
    iosAbsent("showInterstitial");
}
void VoskarSDKIosTool::showRate() {
    iosAbsent("showRate");
}

void VoskarSDKForIOS::Init() {
    gameVersion = VoskarSDK_ConfigData::voskar_iosGameVersion;
}

// The success callback is dropped, and fail runs before this returns.
void VoskarSDKForIOS::showRewardVideo(Action success, Action fail) {
    (void)success;
    VoskarSDKIosTool::showRewarded();
    if (fail) fail();
}
