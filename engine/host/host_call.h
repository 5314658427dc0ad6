#pragma once
// Values that cross the bridge to the native host: arguments of a static method call and the answers of
// "get" calls. The host's methods take Java primitives and strings, so a short variant list is enough.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using HostArg = std::variant<std::string, int, bool, float>;
using HostArgs = std::vector<HostArg>;
// A JSON answer travels as its text; Host::getJson checks that it parses.
using HostValue = std::variant<std::string, int, bool>;

// Answers built in place: GCC 12 misreads a converted temporary inside optional<variant> as uninitialised.
inline std::optional<HostValue> answerText(std::string text) {
    return std::optional<HostValue>(std::in_place, std::in_place_type<std::string>, std::move(text));
}
inline std::optional<HostValue> answerInt(int number) {
    return std::optional<HostValue>(std::in_place, std::in_place_type<int>, number);
}
inline std::optional<HostValue> answerBool(bool flag) {
    return std::optional<HostValue>(std::in_place, std::in_place_type<bool>, flag);
}

struct HostCall {
    std::string className;
    std::string method;
    HostArgs args;

    bool operator==(const HostCall&) const = default;
};

// Readable form for logs and test failures: JsUtil.getBooleanValue("isAudit").
std::string describe(const HostCall& call);
std::string describe(const HostArg& arg);

// How the host answers asynchronously: a message to a named object of the scene tree, with a method name and
// one text argument. The program wires it to the engine's send-message-by-name.
using HostMessenger =
    std::function<void(const std::string& objectName, const std::string& method, const std::string& payload)>;

}  // namespace eng
