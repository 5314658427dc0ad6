#pragma once
// What the simulated desktop host answers, set from KEY=VALUE strings (the program's `--host KEY=VALUE`).
// Keys:
//   review=0|1                 review mode, the host's "isAudit" switch (default 0)
//   video=0|1                  rewarded videos offered, the host's "isOpenVideo" switch (default 1)
//   tracking=0|1               server analytics: "trackNum" answers 100 when on, 0 when off (default 0)
//   developer=0|1              the program's developer tools (the hidden developer panel) (default 0)
//   channel=TEXT               distribution channel (default "desktop"); an empty channel makes games grant
//                              video rewards without asking the host
//   isbn=TEXT                  publication-number text (default empty)
//   header=JSON                the getHeader answer, a JSON object (default {})
//   video_result=success|failure|silence|unavailable
//                              how a rewarded video ends (default success); silence never answers,
//                              unavailable makes the video call itself fail as a missing host method would
//   video_delay=SECONDS        how long the simulated video plays before the answer, 0..600 (default 2)
//   receiver=NAME              object the answers go to (default androidReceiverObj)
//   receiver_method=NAME       its method (default ReceiverResult)
//   value.KEY=TEXT             any other host value asked for by key (string, int or 0/1 boolean)
//   clock=YYYY-MM-DD[THH:MM[:SS]]
//                              pins the wall clock at that local moment for the whole run, so daily tasks,
//                              the calendar and the check-in can be tried on any day (a date alone is noon);
//                              default the real clock
// Booleans also accept true/false, yes/no, on/off. A malformed or unknown setting is logged and ignored.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class VideoOutcome { Success, Failure, Silence, Unavailable };

// A local calendar moment, months 1..12 and days 1..31 as people write them.
struct PinnedClock {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 12;
    int minute = 0;
    int second = 0;
    bool operator==(const PinnedClock&) const = default;
};

struct DesktopHostSettings {
    bool reviewMode = false;
    bool videoEnabled = true;
    bool tracking = false;
    bool developerTools = false;
    std::string channel = "desktop";
    std::string isbn;
    std::string headerJson = "{}";
    VideoOutcome videoOutcome = VideoOutcome::Success;
    float videoDelaySeconds = 2.0f;
    std::string receiverObject = "androidReceiverObj";
    std::string receiverMethod = "ReceiverResult";
    std::map<std::string, std::string> values;
    std::optional<PinnedClock> pinnedClock;

    // False (with a log line) when the setting was malformed; the settings are then unchanged.
    bool apply(std::string_view keyValue);
    // Applies each in order; returns how many were accepted.
    int applyAll(const std::vector<std::string>& keyValues);
};

}  // namespace eng
