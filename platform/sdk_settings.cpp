/*
 * Turns KEY=VALUE texts into the SDK's settings. apply splits one text, picks the field by its key
 * and writes it only after the value has passed the check for its kind, so a refused setting
 * leaves the earlier value in place. applyAll runs a list through apply in order, and reset
 * returns the fields to their defaults.
 */
#include "platform/sdk_settings.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace {

// Returns false in every case so that callers can log and refuse in one statement. The log shows
// the part before '=', or the whole text when there is none.
bool rejected(std::string_view keyValue, std::string_view why) {
    eng::logWarn("sdk setting '", keyValue.substr(0, keyValue.find('=')), "' ignored: ", why);
    return false;
}

// Scheme and host (and port) only; the paths are the SDK's own.
bool isServerAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty()) return false;
    for (char c : rest) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

bool isToken(std::string_view text) {
    if (text.empty() || text.size() > 128) return false;
    for (char c : text) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool VoskarSDK_Settings::apply(std::string_view keyValue) {
    const auto equals = keyValue.find('=');
    // The split is at the first '=', so any further one belongs to the value.
    if (equals == std::string_view::npos) return rejected(keyValue, "expected KEY=VALUE");
    const std::string_view key = keyValue.substr(0, equals);
    const std::string_view value = keyValue.substr(equals + 1);

    auto setServer = [&](std::string& field) {
        if (!isServerAddress(value)) return rejected(keyValue, "expected http(s)://host[:port]");
        field = std::string(value);
        return true;
    };
    auto setToken = [&](std::string& field) {
        if (!isToken(value)) return rejected(keyValue, "expected letters, digits, - or _");
        field = std::string(value);
        return true;
    };

    if (key == "api") return setServer(apiServer);
    if (key == "data") return setServer(dataServer);
    if (key == "mock_host") return setServer(mockHost);
    if (key == "umid") return setToken(appKey);
    if (key == "mock_project") return setToken(mockProject);
    if (key == "video_timeout") {
        float seconds = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // The whole value must be consumed, so "30s" is refused. from_chars also reads "nan",
        // which would slip past both range comparisons without the isfinite test.
        if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) ||
            seconds < 1.0f || seconds > 3600.0f)
            return rejected(keyValue, "expected seconds from 1 to 3600");
        videoTimeoutSeconds = seconds;
        return true;
    }
    return rejected(keyValue, "unknown key");
}

// A refused entry does not stop the rest, and a later duplicate wins though both count: "umid=a",
// "umid=b" and "x" return 2 and leave "b".
int VoskarSDK_Settings::applyAll(const std::vector<std::string>& keyValues) {
    int accepted = 0;
    for (const auto& keyValue : keyValues) accepted += apply(keyValue) ? 1 : 0;
    return accepted;
}

void VoskarSDK_Settings::reset() {
    apiServer.clear();
    dataServer.clear();
    appKey = kDefaultAppKey;
    mockHost.clear();
    mockProject = kDefaultMockProject;
    videoTimeoutSeconds = kDefaultVideoTimeout;
}
