#pragma once
// The module's rewarded video: with the developer test switch the reward comes at once; otherwise
// "VideoStart_" + place is reported, the video asked for, and after success "VideoFinished_" + place is
// reported and the reward granted; a failure runs `failed` (the button's count-down) and toasts "videoFaild".
// Both actions belong to `owner`: once it is gone they are dropped.
#include <functional>
#include <string>

namespace eng {
class Component;
}

namespace bubble_video {
void show(eng::Component& owner, const std::string& place, std::function<void()> reward,
          std::function<void()> failed = {});
}  // namespace bubble_video
