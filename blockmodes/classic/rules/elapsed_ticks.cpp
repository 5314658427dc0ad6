#include "blockmodes/classic/rules/elapsed_ticks.h"

#include <algorithm>

#include "blockmodes/classic/rules/classic_scoring.h"

namespace classic {

int ElapsedTicks::advance(float seconds) {
    if (seconds > 0) elapsed_ += seconds;
    int due = 0;
    // The margin keeps float frame times that add up to a whole number of steps from taking one extra.
    constexpr double kMargin = 1e-7;
    while (elapsed_ > static_cast<double>(taken_) * kTickSeconds + kMargin) {
        ++taken_;
        ++due;
    }
    return due;
}

void TimeModeClock::restore(float seconds) {
    secondsLeft_ = std::clamp(seconds, 0.0f, kTotal);
}

void TimeModeClock::addLines(int lines) {
    secondsLeft_ = clockAfterClear(secondsLeft_, lines, kStepPerLine, kTotal);
}

bool TimeModeClock::advance(float frameSeconds, bool paused) {
    const int due = ticks_.advance(frameSeconds);
    if (!running_ || paused) return false;
    for (int k = 0; k < due; ++k) {
        secondsLeft_ -= kTickSeconds;
        if (secondsLeft_ <= 0) {
            running_ = false;
            secondsLeft_ = kTimedOutValue;
            return true;
        }
    }
    return false;
}

}  // namespace classic
