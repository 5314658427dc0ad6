#pragma once
// A simulated Android host for desktop builds and tests. It answers the switches and values from its
// settings, accepts every advertising and analytics call, and plays rewarded videos as a timer: after the
// configured delay it sends {"code":<action>,"flag":1 or 0,"action_id":-1} to the receiver object through
// the messenger, from update() on the main thread. The video overlay itself is drawn by UI code, which
// reads the pending video here.
#include <optional>
#include <vector>

#include "engine/host/desktop_host_settings.h"
#include "engine/host/host.h"

namespace eng {

struct PendingVideo {
    int actionCode = 0;
    VideoOutcome outcome = VideoOutcome::Success;
    float totalSeconds = 0.0f;
    float secondsLeft = 0.0f;
};

class DesktopHost : public Host {
  public:
    explicit DesktopHost(DesktopHostSettings settings = {}) : settings_(std::move(settings)) {}

    bool isPresent() const override { return true; }
    void update(float deltaSeconds) override;

    DesktopHostSettings& settings() { return settings_; }
    const DesktopHostSettings& settings() const { return settings_; }

    // The video whose answer is due first; none when idle or when the outcome is silence.
    std::optional<PendingVideo> pendingVideo() const;

  protected:
    bool onCall(const HostCall& call) override;
    std::optional<HostValue> onGet(const HostCall& call) override;

  private:
    bool startVideo(const HostCall& call);
    std::optional<HostValue> jsUtilValue(const HostCall& call) const;

    DesktopHostSettings settings_;
    std::vector<PendingVideo> pending_;
};

}  // namespace eng
