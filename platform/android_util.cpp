/*
 * Passes calls to the Android host and turns a missing host, a missing method or an answer of the
 * wrong type into a default value or a log line. Most calls are finished when they return. A
 * rewarded video is not: callRewardedVideo stores the request in a process-wide slot, and either
 * ReceiverResult or the time-out in update empties it through finishPending. The receiver
 * component must therefore exist while a request waits. ShowRate keeps its own counters in the
 * preferences.
 */
#include "platform/android_util.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/host/host.h"
#include "engine/host/native_api.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/sys/screen.h"
#include "framework/canvas_dont_destory.h"
#include "framework/common_init.h"
#include "framework/feedback_hooks.h"
#include "framework/global_value.h"
#include "platform/sdk_settings.h"

// Defaults without a host (or when the host lacks the method):
//   GetStringValue ""   isOpenInt -1   getBoolValue flag   getIntValue defaultV   getHeader ""
//   getOnlineData ""    every fire-and-forget call: nothing happens.

namespace {

using eng::native::kJsUtil;
constexpr std::size_t kMaxLoggedMessage = 200;

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// Host texts are outside input: keep log lines bounded.
std::string bounded(const std::string& text) {
    // Exactly 200 bytes pass unchanged; 201 are cut to 200 and get the three dots.
    return text.size() <= kMaxLoggedMessage ? text : text.substr(0, kMaxLoggedMessage) + "...";
}

}  // namespace

// The slot is a function-local static, not a member, so static calls can reach it and a request
// does not depend on one component's life. An empty pointer means that nothing waits.
std::unique_ptr<WatchingVedio>& VoskarSDK_AndroidUtil::pending() {
    static std::unique_ptr<WatchingVedio> slot;
    return slot;
}

double& VoskarSDK_AndroidUtil::pendingSeconds() {
    static double seconds = 0;
    return seconds;
}

// Neither action of the dropped request runs, which is why this is no way to cancel a video in
// play.
void VoskarSDK_AndroidUtil::ResetProcessState() {
    pending().reset();
    pendingSeconds() = 0;
}

void VoskarSDK_AndroidUtil::registerType() {
    // The host's message finds its target by this name, so the text must stay the same as the name
    // the host sends.
    eng::defineComponent<VoskarSDK_AndroidUtil>("VoskarSDK_AndroidUtil")
        .method("ReceiverResult", &VoskarSDK_AndroidUtil::ReceiverResult);
}

eng::Handle<VoskarSDK_AndroidUtil>& VoskarSDK_AndroidUtil::instance() {
    static eng::Handle<VoskarSDK_AndroidUtil> slot;
    return slot;
}

void VoskarSDK_AndroidUtil::awake() {
    // The first live receiver keeps the slot; a later one does not take it over. Once the first is
    // destroyed its handle gives null and the next awake may claim the slot.
    if (!instance().get()) instance() = handleAs<VoskarSDK_AndroidUtil>();
}

VoskarSDK_AndroidUtil& VoskarSDK_AndroidUtil::GetInstance() {
    if (auto* live = instance().get()) return *live;
    auto& made = VoskarSDK_CanvasDontDestory::GetInstance().GetOtherInstance<VoskarSDK_AndroidUtil>(
        VoskarSDK_CommonInit::ReceiverObjectName, nullptr);
    instance() = made.handleAs<VoskarSDK_AndroidUtil>();
    return made;
}

bool VoskarSDK_AndroidUtil::onAndroid() {
    return eng::host().isPresent();
}

std::string VoskarSDK_AndroidUtil::GetStringValue(const std::string& key) {
    if (!onAndroid()) return {};
    return eng::host().getString(kJsUtil, eng::native::kGetStringValue, {key}, {});
}

// -1 means no answer, whether there is no host or the host call fell back to its default.
int VoskarSDK_AndroidUtil::isOpenInt(const std::string& key) {
    int answer = onAndroid() ? eng::host().getInt(kJsUtil, eng::native::kGetValue2, {key}, -1) : -1;
    eng::logInfo("isOpenInt:", answer);
    return answer;
}

bool VoskarSDK_AndroidUtil::getBoolValue(const std::string& key, bool flag) {
    if (!onAndroid()) return flag;
    auto answer = eng::host().get(kJsUtil, eng::native::kGetBooleanValue, {key});
    // The answer may be absent or hold another type; get_if gives null for a wrong type instead of
    // throwing, so both cases end in the caller's flag.
    const bool* value = answer ? std::get_if<bool>(&*answer) : nullptr;
    if (!value) {
        eng::logWarn("没有相应的安卓方法8");
        return flag;
    }
    eng::logInfo("getBoolValue:key-->", key, "  res:", trueFalse(*value));
    return *value;
}

int VoskarSDK_AndroidUtil::getIntValue(const std::string& key, int defaultV) {
    if (!onAndroid()) return defaultV;
    auto answer = eng::host().get(kJsUtil, eng::native::kGetIntegerValue, {key});
    // Only an int counts: an answer held as a bool or a text gives defaultV, with no conversion.
    const int* value = answer ? std::get_if<int>(&*answer) : nullptr;
    if (!value) {
        eng::logWarn("没有相应的安卓方法7");
        return defaultV;
    }
    return *value;
}

void VoskarSDK_AndroidUtil::callAndroid(int actionCode) {
    eng::logInfo("===callAndroid actionCode:", actionCode);
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kCallAndroid, {actionCode}))
        eng::logWarn("callAndroid ", actionCode, " error");
}

void VoskarSDK_AndroidUtil::callRewardedVideo(int actionCode, std::unique_ptr<WatchingVedio> watch,
                                              bool showLoading) {
    // A request still waiting is replaced: it ends as a failure, so its caller is never left hanging.
    std::unique_ptr<WatchingVedio> replaced = std::move(pending());
    // The new request and its start time are stored before the old failure action runs, so that
    // action already finds the slot taken by the new request.
    pending() = std::move(watch);
    pendingSeconds() = eng::World::current().time().unscaledTime;
    eng::logInfo("===callAndroid actionCode:", actionCode);
    if (replaced) {
        eng::logWarn("rewarded video: a new request replaced the one still waiting, which fails");
        if (replaced->_mPlayFailure) replaced->_mPlayFailure();
    }
    // Fetched even when the host will do the work: this creates the component that gets the answer
    // and whose update watches the time-out.
    VoskarSDK_AndroidUtil& receiver = GetInstance();
    if (!onAndroid()) {
        // Without a host the request answers itself. With actionCode 2200 the message has flag 1,
        // passes through ReceiverResult like a real answer, and the success action has run before
        // this returns.
        receiver.ReceiverResult(eng::cat("{\"code\":", actionCode, ",\"flag\":1,\"action_id\":-1}"));
        return;
    }
    if (!eng::host().call(kJsUtil, eng::native::kCallPay, {actionCode})) {
        VoskarSDK_GlobalValue::isOpenVedio = false;
        eng::logWarn("没有相应的安卓方法12");
        // No answer can come from a host without the method, so the request fails at once instead
        // of waiting for the time-out.
        finishPending(false, "the host has no video method");
        return;
    }
    // The host may have answered during the call above. The slot is then empty, and a loading view
    // shown now would have no answer left to hide it.
    if (showLoading && pending()) VoskarSDK_FeedbackHooks::loadingShow();
}

// The one exit for a stored request, so its action runs at most once: a second call finds the slot
// empty and returns. A null why marks a normal answer from the host, which gets no warning even
// when it is a failure.
void VoskarSDK_AndroidUtil::finishPending(bool success, const char* why) {
    std::unique_ptr<WatchingVedio> request = std::move(pending());
    pendingSeconds() = 0;
    if (!request) return;
    if (why) eng::logWarn("rewarded video failed: ", why);
    // The slot is empty before the action runs, so an action that asks for the next video keeps it.
    auto& action = success ? request->_mPlaySuccess : request->_mPlayFailure;
    // The local request still owns the action here, so the action stays alive while it runs even
    // if it stores a new request in the slot.
    if (action) action();
}

void VoskarSDK_AndroidUtil::update() {
    if (!pending()) return;
    // Unscaled time goes on while the game's time scale is 0, so a paused game still times out.
    // The request fails once the elapsed time reaches the limit.
    if (world().time().unscaledTime - pendingSeconds() < VoskarSDK_Settings::videoTimeoutSeconds) return;
    // Hidden before the failure action runs, so a loading view which that action shows is not
    // taken away again.
    VoskarSDK_FeedbackHooks::loadingHide();
    finishPending(false, "no answer from the host in time");
}

std::optional<VoskarSDK_AndroidUtil::videoCall> VoskarSDK_AndroidUtil::parseVideoCall(
    const std::string& json) {
    // With exceptions off, bad input gives a discarded value, which the next check catches.
    auto parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        eng::logWarn("android result is not a JSON object; dropped: ", bounded(json));
        return std::nullopt;
    }
    videoCall record;
    for (auto [name, field] : {std::pair{"code", &record.code}, std::pair{"flag", &record.flag},
                               std::pair{"action_id", &record.action_id}}) {
        auto member = parsed.find(name);
        // A missing member keeps the record's default: {"flag":1} reads as code 2200, flag 1,
        // action_id -1, which is a success.
        if (member == parsed.end()) continue;
        // The range is checked before get<int>, which would narrow without an error. 2147483648,
        // 1.0, "1" and null each drop the whole message, not just the member.
        if (!member->is_number_integer() || *member > INT32_MAX || *member < INT32_MIN) {
            eng::logWarn("android result member \"", name, "\" is not an integer; dropped");
            return std::nullopt;
        }
        *field = member->get<int>();
    }
    return record;
}

// An answer passes four gates before it ends the request: it is not empty, it parses, its code is
// 2200 and a request is waiting. A message stopped at a gate leaves a waiting request in place, to
// be ended by a later answer or the time-out.
void VoskarSDK_AndroidUtil::ReceiverResult(const std::string& json) {
    eng::logInfo("===android call data:", bounded(json));
    if (json.empty()) return;
    auto record = parseVideoCall(json);
    if (!record) return;
    if (record->code != ACTION_AD_WATCH) {
        eng::logInfo("android result with code ", record->code, " is not handled here");
        return;
    }
    // This happens when an answer comes after the time-out has already failed its request; running
    // nothing keeps the one-action rule.
    if (!pending()) {
        eng::logWarn("android video result without a waiting request; dropped");
        return;
    }
    VoskarSDK_FeedbackHooks::loadingHide();
    // Only flag 1 is a success; 0 and the default -1 both run the failure action.
    finishPending(record->flag == 1, nullptr);
}

void VoskarSDK_AndroidUtil::showPauseAd(bool isSupportNative, float top) {
    eng::logInfo("===showPauseAd:", trueFalse(isSupportNative), " top:", top);
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kShowPauseAd, {isSupportNative, top}))
        eng::logWarn("没有相应的安卓方法3");
}

void VoskarSDK_AndroidUtil::showResultAd(bool isSupportNative, float top) {
    eng::logInfo("===showResultAd:", trueFalse(isSupportNative), " top:", top);
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kShowResultAd, {isSupportNative, top}))
        eng::logWarn("没有相应的安卓方法5");
}

void VoskarSDK_AndroidUtil::showSpotOther() {
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kShowOtherSpotsAd, {std::string("Other")}))
        eng::logWarn("没有相应的安卓方法---showOtherSpotsAd");
}

void VoskarSDK_AndroidUtil::CustomEventDot(const std::string& eventName) {
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kGameEvent, {eventName})) eng::logWarn("自定义打点事件失败");
}

// The header's wrappers choose actionMode: 0 for a start, 1 for a finish, 2 for a fail.
void VoskarSDK_AndroidUtil::Dotting(const std::string& mode, int level, int actionMode) {
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kJniLevel, {mode, level, actionMode}))
        eng::logWarn("没有相应的安卓方法11");
}

void VoskarSDK_AndroidUtil::Vibrate(int s) {
    eng::logInfo("===Vibrate s:", s);
    if (!onAndroid()) return;
    // Unlike its neighbours, this call ignores the result, so a host without the method leaves no
    // warning.
    eng::host().call(kJsUtil, eng::native::kVibrate, {s});
}

void VoskarSDK_AndroidUtil::showNativeView(float top) {
    eng::logInfo("===showNativeView :", top);
    eng::logInfo("Screen.width:", eng::Screen::width(), ",Screen.height:", eng::Screen::height());
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kShowNativeView, {top})) eng::logWarn("没有相应的安卓方法2");
}

void VoskarSDK_AndroidUtil::closeNativeView() {
    eng::logInfo("===closeNativeView??");
    if (!onAndroid()) return;
    if (!eng::host().call(kJsUtil, eng::native::kCloseNativeView)) eng::logWarn("没有相应的安卓方法6");
}

std::string VoskarSDK_AndroidUtil::getHeader() {
    // The header text carries the app key, so only its size is logged.
    auto answer = eng::host().get(kJsUtil, eng::native::kGetHeader);
    const std::string* text = answer ? std::get_if<std::string>(&*answer) : nullptr;
    if (!text) {
        eng::logWarn("gethead err2");
        return {};
    }
    eng::logInfo("getHeader2----: ", text->size(), " characters");
    return *text;
}

std::string VoskarSDK_AndroidUtil::getOnlineData(const std::string& key) {
    if (!onAndroid()) return {};
    // The key goes where the other calls pass a method name: each key is a method of its own on
    // another Java class.
    auto answer = eng::host().get(eng::native::kJniUtil, key);
    const std::string* text = answer ? std::get_if<std::string>(&*answer) : nullptr;
    if (!text) {
        eng::logWarn("没有相应的安卓方法66");
        return {};
    }
    return *text;
}

// Counts its calls in rate_reqcount and shows the prompt at a fixed rhythm. The count is read
// before it is raised, so the first call sees 0. With the defaults 3 and 3 it matches at counts 4,
// 7 and 10, which are the fifth, eighth and eleventh calls.
bool VoskarSDK_AndroidUtil::ShowRate(eng::GameObject* comment) {
    auto& prefs = eng::preferences();
    int showRateCount = prefs.getInt("showRateCount", 0);
    int reqCount = prefs.getInt("rate_reqcount", 0);
    int isShow = prefs.getInt("isShow", 0);
    bool shown = false;
    if (getBoolValue("isShowRate", true)) {
        int index = getIntValue("rate_index", rate_index);
        int interval = getIntValue("rate_interval", rate_interval);
        // An interval below 1 has no sensible modulo: the prompt never shows.
        if (interval >= 1 && reqCount > index && reqCount % interval == interval - 2) {
            eng::logInfo("广告页面是否显示：", isShow);
            if (isShow == 0) {
                if (showRateCount >= 5) {
                    prefs.setInt("isShow", 1);
                } else if (comment) {
                    comment->setActive(true);
                    // The listeners run later, when the box may be gone, so they hold a handle and
                    // check it at the click.
                    eng::Handle<eng::GameObject> box = comment->handle();
                    if (auto* yes = comment->find("Yes"); yes && yes->getComponent<eng::Button>()) {
                        yes->getComponent<eng::Button>()->addListener([box] {
                            callAndroid(ACTION_RATE);
                            if (auto* shownBox = box.get()) shownBox->setActive(false);
                            auto& store = eng::preferences();
                            // Any value but 0 stops later prompts. No does not touch isShow, so
                            // the prompt can come back at the next matching count.
                            store.setInt("isShow", store.getInt("isShow", 0) + 1);
                        });
                    }
                    if (auto* no = comment->find("No"); no && no->getComponent<eng::Button>()) {
                        no->getComponent<eng::Button>()->addListener([box] {
                            if (auto* shownBox = box.get()) shownBox->setActive(false);
                        });
                    }
                    shown = true;
                }
            }
        }
    }
    // Raised on every call, even when the host has switched the prompt off or the box is missing,
    // so the rhythm follows calls and not prompts.
    prefs.setInt("rate_reqcount", reqCount + 1);
    eng::logInfo("reqCount：", reqCount + 1);
    return shown;
}

void VoskarSDK_AndroidUtil::showResultAd(eng::GameObject* comment, bool isSupportNative, float top) {
    // Runs before the host check, so the prompt and its counter also work without a host.
    bool rated = ShowRate(comment);
    eng::logInfo("===showResultAd:", trueFalse(isSupportNative), " top:", top,
                 "  isShowRate:", trueFalse(rated));
    if (!onAndroid()) return;
    // When the rate prompt is up, the ad is requested without native support and with top 0,
    // whatever the caller passed.
    bool ok = rated ? eng::host().call(kJsUtil, eng::native::kShowResultAd, {false, 0})
                    : eng::host().call(kJsUtil, eng::native::kShowResultAd, {isSupportNative, top});
    if (!ok) eng::logWarn("没有相应的安卓方法4");
}
