#pragma once
// The native host behind the bridge: static methods of host classes, called by class and method name.
// Two kinds of call: fire-and-forget `call` and `get`, which returns an answer. A host that lacks the method
// (the native call would throw) answers nothing, and the typed getters fall back to the caller's default.
// Every call is recorded, so tests can check what the games asked for.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/host_call.h"

namespace eng {

class Host {
  public:
    virtual ~Host() = default;

    // False when no native host sits behind the bridge (a desktop build without the simulation).
    virtual bool isPresent() const = 0;

    // False when the host has no such method.
    bool call(const std::string& className, const std::string& method, const HostArgs& args = {});
    std::optional<HostValue> get(const std::string& className, const std::string& method,
                                 const HostArgs& args = {});

    // An answer of another type is logged and replaced by the fallback, like a missing one.
    std::string getString(const std::string& className, const std::string& method, const HostArgs& args,
                          const std::string& fallback = {});
    int getInt(const std::string& className, const std::string& method, const HostArgs& args, int fallback);
    bool getBool(const std::string& className, const std::string& method, const HostArgs& args,
                 bool fallback);
    // A text answer that is not valid JSON is logged and replaced by the fallback.
    std::string getJson(const std::string& className, const std::string& method, const HostArgs& args,
                        const std::string& fallback = {});

    // Called once a frame on the main thread; delayed answers are delivered from here.
    virtual void update(float deltaSeconds) { (void)deltaSeconds; }

    void setMessenger(HostMessenger messenger) { messenger_ = std::move(messenger); }

    const std::vector<HostCall>& calls() const { return calls_; }
    std::size_t countCalls(const std::string& method) const;
    void clearCalls() { calls_.clear(); }

  protected:
    virtual bool onCall(const HostCall& call) = 0;
    virtual std::optional<HostValue> onGet(const HostCall& call) = 0;
    // Sends an answer through the messenger; without one the answer is logged and dropped.
    void deliver(const std::string& objectName, const std::string& method, const std::string& payload);

  private:
    std::vector<HostCall> calls_;
    HostMessenger messenger_;
};

// The process-wide host the bridge talks to; a NoHost until the program installs another.
Host& host();
// Takes ownership and returns the installed host; a null pointer reinstalls a NoHost.
Host& installHost(std::unique_ptr<Host> next);

}  // namespace eng
