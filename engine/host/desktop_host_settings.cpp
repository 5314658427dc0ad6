/*
 * Turns KEY=VALUE strings into fields of the desktop host's settings. The text is split at the
 * equals sign, the key selects a parser, and the field is written only after its value has passed,
 * so a refused setting changes nothing. The parsers report failure as an empty optional, which
 * apply() turns into a log line and false.
 */
#include "engine/host/desktop_host_settings.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr float kMaxVideoDelaySeconds = 600.0f;

// Matching is exact and lower case, so "TRUE" or an empty text gives nothing.
std::optional<bool> parseBool(std::string_view text) {
    if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
    if (text == "0" || text == "false" || text == "no" || text == "off") return false;
    return std::nullopt;
}

std::optional<float> parseSeconds(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". NaN has to be stopped here because both range
    // comparisons below are false for it.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (value < 0.0f || value > kMaxVideoDelaySeconds) return std::nullopt;
    return value;
}

std::optional<VideoOutcome> parseOutcome(std::string_view text) {
    if (text == "success") return VideoOutcome::Success;
    if (text == "failure") return VideoOutcome::Failure;
    if (text == "silence") return VideoOutcome::Silence;
    if (text == "unavailable") return VideoOutcome::Unavailable;
    return std::nullopt;
}

// A whole number of exactly `digits` digits from `text` at `at`, or nothing.
std::optional<int> fixedDigits(std::string_view text, size_t at, size_t digits) {
    // Without this test from_chars could read beyond the end of the view.
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    // Stopping early means a foreign character inside the field: "7:" read as two digits ends
    // after one and is refused.
    if (error != std::errc() || end != first + digits) return std::nullopt;
    return value;
}

// The month indexes the table, so it must already be known to be 1..12. Century years are leap
// only when divisible by 400: February has 29 days in 2000 but 28 in 2100.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// YYYY-MM-DD, optionally followed by THH:MM and :SS; every field in its calendar range.
std::optional<PinnedClock> parseClock(std::string_view text) {
    // The three lengths are date, date with THH:MM, and date with THH:MM:SS. The fixed positions
    // read below depend on this test.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    PinnedClock pin;
    const auto year = fixedDigits(text, 0, 4), month = fixedDigits(text, 5, 2), day = fixedDigits(text, 8, 2);
    // The month range has to be settled before daysInMonth() is called on the next line.
    if (!year || !month || !day || *year < 1970 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    pin.year = *year;
    pin.month = *month;
    pin.day = *day;
    // A date alone keeps the default time of PinnedClock, 12:00:00.
    if (text.size() == 10) return pin;
    if (text[10] != 'T' || text[13] != ':') return std::nullopt;
    const auto hour = fixedDigits(text, 11, 2), minute = fixedDigits(text, 14, 2);
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    pin.hour = *hour;
    pin.minute = *minute;
    pin.second = 0;
    if (text.size() == 16) return pin;
    const auto second = fixedDigits(text, 17, 2);
    if (text[16] != ':' || !second || *second > 59) return std::nullopt;
    pin.second = *second;
    return pin;
}

// Returns false in every case, so a caller can log and fail in one return statement.
bool rejected(std::string_view keyValue, std::string_view why) {
    logWarn("host setting '", keyValue, "' ignored: ", why);
    return false;
}

}  // namespace

bool DesktopHostSettings::apply(std::string_view keyValue) {
    // Only the first equals sign splits, so a value may contain more of them: "value.a=b=c" stores
    // "b=c" under "a".
    const auto equals = keyValue.find('=');
    if (equals == std::string_view::npos) return rejected(keyValue, "expected KEY=VALUE");
    const std::string_view key = keyValue.substr(0, equals);
    const std::string_view value = keyValue.substr(equals + 1);
    if (key.empty()) return rejected(keyValue, "empty key");

    auto setBool = [&](bool& field) {
        const auto parsed = parseBool(value);
        if (!parsed) return rejected(keyValue, "expected 0 or 1");
        field = *parsed;
        return true;
    };
    // Names must not be empty, unlike channel and isbn below, for which an empty text is a valid
    // setting.
    auto setName = [&](std::string& field) {
        if (value.empty()) return rejected(keyValue, "empty name");
        field = std::string(value);
        return true;
    };

    if (key == "review") return setBool(reviewMode);
    if (key == "video") return setBool(videoEnabled);
    if (key == "tracking") return setBool(tracking);
    if (key == "developer") return setBool(developerTools);
    if (key == "channel") {
        channel = std::string(value);
        return true;
    }
    if (key == "isbn") {
        isbn = std::string(value);
        return true;
    }
    if (key == "header") {
        // The parse is only a check. The text is stored as given, so its spacing and member order
        // reach the caller of getHeader unchanged.
        const auto parsed = parseJson(value, "the header setting");
        if (!parsed || !parsed->is_object()) return rejected(keyValue, "expected a JSON object");
        headerJson = std::string(value);
        return true;
    }
    if (key == "video_result") {
        const auto parsed = parseOutcome(value);
        if (!parsed) return rejected(keyValue, "expected success, failure, silence or unavailable");
        videoOutcome = *parsed;
        return true;
    }
    if (key == "video_delay") {
        const auto parsed = parseSeconds(value);
        if (!parsed) return rejected(keyValue, "expected seconds from 0 to 600");
        videoDelaySeconds = *parsed;
        return true;
    }
    if (key == "clock") {
        const auto parsed = parseClock(value);
        if (!parsed) return rejected(keyValue, "expected a date YYYY-MM-DD, optionally THH:MM[:SS]");
        pinnedClock = *parsed;
        return true;
    }
    if (key == "receiver") return setName(receiverObject);
    if (key == "receiver_method") return setName(receiverMethod);
    if (key.starts_with("value.")) {
        // Six is the length of "value.". The rest is the name, further dots included, and its text
        // stays a string until a getter asks for a number or a flag.
        const std::string_view name = key.substr(6);
        if (name.empty()) return rejected(keyValue, "empty value name");
        values[std::string(name)] = std::string(value);
        return true;
    }
    return rejected(keyValue, "unknown key");
}

// A refused setting does not stop the rest, and a later one overrides an earlier one. "video=0",
// "bogus", "video=1" returns 2 and leaves videos enabled.
int DesktopHostSettings::applyAll(const std::vector<std::string>& keyValues) {
    int accepted = 0;
    for (const auto& keyValue : keyValues) accepted += apply(keyValue) ? 1 : 0;
    return accepted;
}

}  // namespace eng
