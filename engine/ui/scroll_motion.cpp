/*
 * Computes the resisted pull past a scroll view's edge and the spring back, from plain numbers;
 * the caller's velocity is the only memory.
 */
#include "engine/ui/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace eng {

float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 110, an overStretch of 200 gives 1 - 1 / 2, so 55 is shown.
    float resistance = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return std::copysign(resistance * viewSize, overStretch);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Passing the target snaps to it and zeroes velocity.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace eng
