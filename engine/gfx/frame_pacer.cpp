#include "engine/gfx/frame_pacer.h"

#include <thread>

namespace eng {

void FramePacer::setRefreshRate(double refreshHz) {
    refreshHz_ = refreshHz > 0 ? refreshHz : kUnknownRefreshHz;
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refreshHz_));
}

FramePacer::Clock::time_point FramePacer::slotFor(Clock::time_point now) {
    if (!started_ || now > next_ + period_) {
        started_ = true;
        next_ = now;
    } else if (now > next_) {
        // Late by less than a slot: shown at once, and the grid keeps its place.
        Clock::time_point slot = now;
        next_ += period_;
        return slot;
    }
    Clock::time_point slot = next_;
    next_ += period_;
    return slot;
}

void FramePacer::waitForSlot() {
    Clock::time_point slot = slotFor(Clock::now());
    if (slot > Clock::now()) std::this_thread::sleep_until(slot);
}

}  // namespace eng
