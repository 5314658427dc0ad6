/*
 * Reads the verification status from the service's JSON reply in two steps:
 * readAuthenticationStatus extracts the integer and readRealNameStatus classifies it.
 */
#include "platform/real_name_status.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

bool readAuthenticationStatus(const std::string& replyText, int& status) {
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // rejects.
    auto reply = nlohmann::json::parse(replyText, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) return false;
    auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return false;
    auto value = data->find("authenticationStatus");
    if (value == data->end() || !value->is_number_integer()) return false;
    // Must precede get<int>, which narrows without complaint: 4294967296 would typically become 0
    // and count as verified.
    if (*value > INT32_MAX || *value < INT32_MIN) return false;
    status = value->get<int>();
    return true;
}

RealNameStatus readRealNameStatus(bool isErr, const std::string& replyText) {
    if (isErr) {
        eng::logWarn("real-name status query failed; status unknown");
        return RealNameStatus::Unknown;
    }
    int status = 0;
    if (!readAuthenticationStatus(replyText, status)) {
        eng::logWarn("real-name status reply is unreadable; status unknown");
        return RealNameStatus::Unknown;
    }
    eng::logInfo("real-name status ", status);
    return status == 0 || status == 1 ? RealNameStatus::Verified : RealNameStatus::NotVerified;
}
