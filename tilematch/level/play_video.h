#pragma once
// The module's rewarded video: without the platform build, or with the developer's test switch, the reward
// comes at once; with videos switched off the "noVideo" toast shows; otherwise "VideoStart_" + place is
// reported, the video asked for, and after success "VideoFinished_" + place is reported and the reward
// granted, while a failure runs `failed` (a count-down) and toasts "failVdeo". Both answers belong to
// `owner`: once it is gone they are dropped.
#include <functional>
#include <string>

namespace eng {
class Component;
}

namespace zapi_play {
void rewardedVideo(eng::Component& owner, const std::string& place, std::function<void()> reward,
                   std::function<void()> failed = {});
}  // namespace zapi_play
