/*
 * Plays the Android host on a desktop by answering bridge calls from the settings. A pay call
 * queues a video, update() counts the queue down, and a video that runs out is sent as a JSON
 * answer through deliver(). Value queries are answered at once, and an empty optional makes the
 * typed getters of the base class use the caller's fallback.
 */
#include "engine/host/desktop_host.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/host/native_api.h"

namespace eng {
namespace {

// Null when there is no argument or the first is not a string. The pointer looks into the call, so
// it is good only as long as the call is.
const std::string* firstText(const HostCall& call) {
    return call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
}

// The whole text must be the number: an empty text, "12x" or a value beyond int gives nothing.
std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> parseFlag(const std::string& text) {
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return std::nullopt;
}

std::string answerJson(const PendingVideo& video) {
    const int flag = video.outcome == VideoOutcome::Success ? native::kFlagSuccess : native::kFlagFailure;
    // Member order as the host writes it, so logs match a device's.
    return cat("{\"code\":", video.actionCode, ",\"flag\":", flag, ",\"action_id\":-1}");
}

}  // namespace

// False means the host has no such method, which here covers foreign classes and a video set to
// Unavailable.
bool DesktopHost::onCall(const HostCall& call) {
    logDebug("host: ", describe(call));
    if (call.className != native::kJsUtil) return false;
    if (call.method == native::kCallPay) return startVideo(call);
    // Every other call of the host's class is accepted and has no visible effect on a desktop.
    return true;
}

bool DesktopHost::startVideo(const HostCall& call) {
    if (settings_.videoOutcome == VideoOutcome::Unavailable) return false;
    PendingVideo video;
    video.actionCode = native::action::kAdWatch;
    if (!call.args.empty()) {
        // A first argument of another type keeps the default code, so the answer still carries
        // one.
        if (const int* code = std::get_if<int>(&call.args.front()))
            video.actionCode = *code;
        else
            logWarn("host: ", describe(call), " has no integer action code; answering ", video.actionCode);
    }
    // The call counts as accepted but nothing is queued, so no answer comes and pendingVideo()
    // does not show it.
    if (settings_.videoOutcome == VideoOutcome::Silence) return true;
    // Outcome and delay are copied at the start, so later changes to the settings leave a running
    // video alone.
    video.outcome = settings_.videoOutcome;
    video.totalSeconds = video.secondsLeft = settings_.videoDelaySeconds;
    pending_.push_back(video);
    return true;
}

std::optional<HostValue> DesktopHost::onGet(const HostCall& call) {
    logDebug("host: ", describe(call));
    if (call.className == native::kJniUtil) return answerText(std::string());
    if (call.className != native::kJsUtil) return std::nullopt;
    if (call.method == native::kGetHeader) return answerText(settings_.headerJson);
    return jsUtilValue(call);
}

std::optional<HostValue> DesktopHost::jsUtilValue(const HostCall& call) const {
    const std::string* key = firstText(call);
    if (!key) return std::nullopt;
    const auto stored = settings_.values.find(*key);
    const std::string* text = stored == settings_.values.end() ? nullptr : &stored->second;

    if (call.method == native::kGetStringValue) {
        // These two keys have their own settings, so an entry of the same name in values is not
        // consulted.
        if (*key == "channel") return answerText(settings_.channel);
        if (*key == "isbn") return answerText(settings_.isbn);
        return answerText(text ? *text : std::string());
    }
    if (call.method == native::kGetValue2 || call.method == native::kGetIntegerValue) {
        if (*key == "trackNum") return answerInt(settings_.tracking ? 100 : 0);
        // An unset key answers -1 from one integer getter and nothing from the other, where the
        // caller's fallback then applies.
        if (!text) return call.method == native::kGetValue2 ? answerInt(-1) : std::nullopt;
        if (const auto number = parseInt(*text)) return answerInt(*number);
        logWarn("host value '", *key, "' is not an integer: ", *text);
        return std::nullopt;
    }
    if (call.method == native::kGetBooleanValue) {
        if (*key == "isAudit") return answerBool(settings_.reviewMode);
        if (*key == "isOpenVideo") return answerBool(settings_.videoEnabled);
        if (!text) return std::nullopt;
        if (const auto flag = parseFlag(*text)) return answerBool(*flag);
        logWarn("host value '", *key, "' is not a boolean: ", *text);
        return std::nullopt;
    }
    return std::nullopt;
}

void DesktopHost::update(float deltaSeconds) {
    // A NaN step would leave every timer NaN and never due, and a negative one would lengthen the
    // wait.
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0f) return;
    // Due answers are taken out before any is delivered: a receiver may start the next video at once.
    std::vector<PendingVideo> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        it->secondsLeft -= deltaSeconds;
        if (it->secondsLeft <= 0.0f) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // The timer further below zero ran out earlier. With 0.5 and 0.2 seconds left, a step of 1
    // gives -0.5 and -0.8, so the second is answered first; ties keep their starting order.
    std::stable_sort(due.begin(), due.end(), [](const PendingVideo& a, const PendingVideo& b) {
        return a.secondsLeft < b.secondsLeft;
    });
    for (const auto& video : due)
        deliver(settings_.receiverObject, settings_.receiverMethod, answerJson(video));
}

// On a tie the strict comparison keeps the video started first. The result is a copy and does not
// follow the countdown.
std::optional<PendingVideo> DesktopHost::pendingVideo() const {
    if (pending_.empty()) return std::nullopt;
    const PendingVideo* first = &pending_.front();
    for (const auto& video : pending_)
        if (video.secondsLeft < first->secondsLeft) first = &video;
    return *first;
}

}  // namespace eng
