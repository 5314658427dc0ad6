/*
 * Runs the star bar as a timed drain. The fill is computed from where the drain began and the time
 * since, so a top-up has to start a new drain from the new fill. The star count changes only in
 * step and reset.
 */
#include "tilematch/rules/star_bar.h"

#include <algorithm>
#include <cmath>

namespace zapi {

int starsForFill(float fill) {
    if (!(fill > 0)) return 0;  // also NaN
    return std::min(3, static_cast<int>(std::floor(fill * 4)));
}

StarBar::StarBar(float totalTime) : totalTime_(totalTime > 0 ? totalTime : kStarBarTotalTime) {}

void StarBar::reset() {
    fill_ = 1;
    stars_ = 3;
    started_ = false;
    draining_ = false;
    drainFrom_ = 1;
    drainElapsed_ = 0;
    checkTime_ = 0;
}

void StarBar::drainFromHere() {
    // An empty bar gets no drain, which keeps the duration that step divides by above zero.
    draining_ = fill_ > 0;
    drainFrom_ = fill_;
    drainElapsed_ = 0;
}

void StarBar::setOpen(bool open) {
    draining_ = false;
    if (open && started_) drainFromHere();
}

void StarBar::tripleCleared() {
    if (!started_) {
        started_ = true;
        setOpen(true);
    } else {
        addRange(kStarBarTopUp);
    }
}

void StarBar::addRange(float amount) {
    draining_ = false;
    fill_ = std::clamp(fill_ + amount, 0.0f, 1.0f);
    drainFromHere();
}

float StarBar::secondsLeft() const {
    if (draining_) return std::max(0.0f, drainFrom_ * totalTime_ - drainElapsed_);
    return fill_ * totalTime_;
}

int StarBar::step(float dt) {
    if (!(dt > 0)) return 0;
    int change = 0;
    if (checkTime_ < kStarCheckInterval) {
        checkTime_ += dt;
    } else {
        checkTime_ = 0;
        if (started_) {
            const int stars = starsForFill(fill_);
            change = stars - stars_;
            stars_ = stars;
        }
    }
    if (draining_) {
        const float duration = drainFrom_ * totalTime_;
        drainElapsed_ += dt;
        const float t = std::min(1.0f, drainElapsed_ / duration);
        // Fast at first, slow at the end: t = 0.5 leaves 1 - 0.5 * 1.5 = 0.25, so a full bar of
        // 150 seconds is down to a quarter after 75.
        fill_ = drainFrom_ * (1 - t * (2 - t));
        if (t >= 1) {
            fill_ = 0;
            draining_ = false;
        }
    }
    return change;
}

}  // namespace zapi
