/*
 * Writes calls and their arguments as readable text for log lines.
 */
#include "engine/host/host_call.h"

#include "engine/core/log.h"

namespace eng {

std::string describe(const HostArg& arg) {
    // One overload for each alternative of HostArg; quotes and the f suffix keep "1", 1 and a
    // float 1 apart.
    struct Visitor {
        std::string operator()(const std::string& text) const { return cat('"', text, '"'); }
        std::string operator()(int number) const { return cat(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(float number) const { return cat(number, 'f'); }
    };
    return std::visit(Visitor{}, arg);
}

std::string describe(const HostCall& call) {
    std::string text = cat(call.className, '.', call.method, '(');
    // The separator goes before every argument but the first, giving ("easy", 3, true).
    for (std::size_t i = 0; i < call.args.size(); ++i) text += cat(i ? ", " : "", describe(call.args[i]));
    return text + ')';
}

}  // namespace eng
