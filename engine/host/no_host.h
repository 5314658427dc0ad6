#pragma once
// The host of a build without a native side. Calls reach nothing and nothing is ever answered by message.
// Answers are the bridge's documented defaults: an empty text for getStringValue, -1 for getValue2. Every
// other answer is missing, so the caller's own default applies (getBooleanValue and getIngterValue take
// theirs from the caller; getHeader and the JniUtil data fail without a host and give an empty text).
#include "engine/host/host.h"

namespace eng {

class NoHost : public Host {
  public:
    bool isPresent() const override { return false; }

  protected:
    bool onCall(const HostCall& call) override;
    std::optional<HostValue> onGet(const HostCall& call) override;
};

}  // namespace eng
