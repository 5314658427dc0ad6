/*
 * Holds the process-wide host and the shared half of every host: recording calls, checking answer
 * types and passing on delayed answers. The public call() and get() record first and then hand
 * over to the virtual onCall() and onGet(), while the typed getters build on get().
 */
#include "engine/host/host.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/host/no_host.h"

namespace eng {
namespace {

// Created on first use, so host() works even during static initialisation. The reference to the
// pointer lets installHost() replace what it holds.
std::unique_ptr<Host>& installed() {
    static std::unique_ptr<Host> current = std::make_unique<NoHost>();
    return current;
}

template <class T>
T typedOr(const std::optional<HostValue>& answer, const HostCall& call, const T& fallback) {
    if (!answer) return fallback;
    // The type must match exactly: an int 1 is not taken as a true flag.
    if (const T* value = std::get_if<T>(&*answer)) return *value;
    logWarn("host answer of ", describe(call), " has the wrong type; using the default");
    return fallback;
}

}  // namespace

bool Host::call(const std::string& className, const std::string& method, const HostArgs& args) {
    // Recording comes first, so refused calls are counted too. The handler gets a reference into
    // calls_, which a nested call() or get() may invalidate by growing the vector.
    calls_.push_back({className, method, args});
    return onCall(calls_.back());
}

std::optional<HostValue> Host::get(const std::string& className, const std::string& method,
                                   const HostArgs& args) {
    calls_.push_back({className, method, args});
    return onGet(calls_.back());
}

std::string Host::getString(const std::string& className, const std::string& method, const HostArgs& args,
                            const std::string& fallback) {
    const auto answer = get(className, method, args);
    return typedOr(answer, calls_.back(), fallback);
}

int Host::getInt(const std::string& className, const std::string& method, const HostArgs& args,
                 int fallback) {
    const auto answer = get(className, method, args);
    return typedOr(answer, calls_.back(), fallback);
}

bool Host::getBool(const std::string& className, const std::string& method, const HostArgs& args,
                   bool fallback) {
    const auto answer = get(className, method, args);
    return typedOr(answer, calls_.back(), fallback);
}

std::string Host::getJson(const std::string& className, const std::string& method, const HostArgs& args,
                          const std::string& fallback) {
    const auto answer = get(className, method, args);
    const std::string text = typedOr(answer, calls_.back(), fallback);
    // The fallback is returned unchecked, so it need not be JSON and may be empty.
    if (!answer || text == fallback) return text;
    if (!nlohmann::json::accept(text)) {
        logWarn("host answer of ", describe(calls_.back()), " is not JSON: ", text);
        return fallback;
    }
    return text;
}

std::size_t Host::countCalls(const std::string& method) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const HostCall& call) { return call.method == method; }));
}

void Host::deliver(const std::string& objectName, const std::string& method, const std::string& payload) {
    if (!messenger_) {
        logWarn("host answer for ", objectName, '.', method, " dropped: no messenger wired: ", payload);
        return;
    }
    messenger_(objectName, method, payload);
}

Host& host() {
    return *installed();
}

Host& installHost(std::unique_ptr<Host> next) {
    // The assignment destroys the previous host, so references obtained from host() before it must
    // not be used afterwards.
    installed() = next ? std::move(next) : std::make_unique<NoHost>();
    return *installed();
}

}  // namespace eng
