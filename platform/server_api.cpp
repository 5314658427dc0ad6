/*
 * Builds the addresses and JSON bodies for the SDK's requests, without touching the network. The
 * address functions read VoskarSDK_Settings on each call, so a changed setting shows in the next
 * address, and they return an empty string while their server is unset, which callers test before
 * sending. The record functions only arrange name/value pairs; formJson later turns such a list
 * into the text that is posted.
 */
#include "platform/server_api.h"

#include <nlohmann/json.hpp>

#include "platform/sdk_settings.h"

namespace sdkapi {

std::string formJson(const FormData& form) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // Assigning by key means a repeated name keeps its first place and takes its last value: a=1,
    // b=2, a=3 gives {"a":"3","b":"2"}.
    for (const auto& [key, value] : form) body[key] = value;
    // Replace bad UTF-8 rather than throw: a typed name may hold anything.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string apiBaseUrl() {
    // Without this test the result would be "/mini", which a caller checking for empty would take
    // for an address.
    if (VoskarSDK_Settings::apiServer.empty()) return {};
    return VoskarSDK_Settings::apiServer + kBasePath;
}

std::string loginUrl(int dataVersion, int gameVersion) {
    std::string base = apiBaseUrl();
    if (base.empty()) return {};
    return base + kLogin + "?dataVersion=" + std::to_string(dataVersion) +
           "&gameVersion=" + std::to_string(gameVersion);
}

// The authentication endpoints sit directly on the server, without kBasePath.
std::string authenticationQueryUrl(const std::string& uuid) {
    if (VoskarSDK_Settings::apiServer.empty()) return {};
    return VoskarSDK_Settings::apiServer + kAuthenticationQuery + "?uuid=" + uuid;
}

std::string authenticationCheckUrl() {
    if (VoskarSDK_Settings::apiServer.empty()) return {};
    return VoskarSDK_Settings::apiServer + kAuthenticationCheck;
}

// The match is exact and case-sensitive: "peMdo" gives "pemdoxi", but "pemdo" falls through to the
// default folder.
std::string companyFolder(const std::string& companyName) {
    static const std::vector<std::pair<std::string, std::string>> kFolders = {
        {"peMdo", "pemdoxi"},   {"vosKar", "voskar"}, {"korvapi", "korvapi"},
        {"brelmot", "brelmot"}, {"tesvig", "tesvig"}, {"morvaTelkiPoRusk", "mtporusk"}};
    for (const auto& [name, folder] : kFolders) {
        if (name == companyName) return folder;
    }
    return "voskar";
}

std::string documentFolderUrl(const std::string& companyName) {
    if (VoskarSDK_Settings::dataServer.empty()) return {};
    return VoskarSDK_Settings::dataServer + "/comm/company/" + companyFolder(companyName) +
           "/app/src/main/assets/";
}

std::string privacyPolicyUrl(const std::string& companyName) {
    std::string folder = documentFolderUrl(companyName);
    // An empty folder is passed on as empty, so no bare file name is mistaken for an address.
    return folder.empty() ? folder : folder + "privacypolicy.txt";
}

std::string agreementPagePrefix(const std::string& companyName) {
    std::string folder = documentFolderUrl(companyName);
    return folder.empty() ? folder : folder + "agreement_";
}

FormData levelRecord(int gameVersion, int level, const std::string& mode, int seconds, int type) {
    return {{"gameVersion", std::to_string(gameVersion)},
            {"level", std::to_string(level)},
            {"model", mode},
            {"time", std::to_string(seconds)},
            {"type", std::to_string(type)}};
}

// These records carry the fixed gameVersion "-1" in place of a real one.
FormData customEventRecord(const std::string& eventName, std::int64_t timeMillis, int action) {
    return {{"event", eventName},
            {"gameVersion", "-1"},
            {"time", std::to_string(timeMillis)},
            {"type", std::to_string(action)}};
}

// All three parameters are strings, so swapped arguments still compile; advertId comes last here
// but goes before type in the body.
FormData adRecord(const std::string& action, const std::string& type, const std::string& advertId) {
    return {
        {"action", action}, {"clickLocation", ""}, {"location", ""}, {"advertId", advertId}, {"type", type}};
}

FormData authenticationCheck(const std::string& idNum, const std::string& realName, const std::string& uuid) {
    return {{"idNum", idNum}, {"realName", realName}, {"uuid", uuid}};
}

}  // namespace sdkapi
