/*
 * Gives the two kJsUtil getters fixed answers, while onCall reports false and onGet returns
 * nothing for any other class or method.
 */
#include "engine/host/no_host.h"

#include "engine/host/native_api.h"

namespace eng {

bool NoHost::onCall(const HostCall&) {
    return false;
}

std::optional<HostValue> NoHost::onGet(const HostCall& call) {
    if (call.className != native::kJsUtil) return std::nullopt;
    if (call.method == native::kGetStringValue) return answerText(std::string());
    if (call.method == native::kGetValue2) return answerInt(-1);
    return std::nullopt;
}

}  // namespace eng
