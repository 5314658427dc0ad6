#pragma once
// Paces a window's presents to the display's refresh rate on our own clock. The software path has no
// vsync to wait on (SDL's software renderer reports one but does not wait), so each present is held back
// to the next slot of a fixed grid: slots are counted from the first present, never from when the last
// sleep happened to end, so the rate does not drift with the sleep's lateness. A frame that comes more than
// one slot late starts the grid again from itself instead of rushing to catch up.
#include <chrono>

namespace eng {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kUnknownRefreshHz = 60;

    // A rate of zero or less (the display did not say) paces at 60 Hz.
    explicit FramePacer(double refreshHz = kUnknownRefreshHz) { setRefreshRate(refreshHz); }
    void setRefreshRate(double refreshHz);
    double refreshRate() const { return refreshHz_; }
    Clock::duration period() const { return period_; }

    // Called when a frame is ready at `now`: the moment it may be shown (now or a later slot). The slot
    // after it becomes the next one.
    Clock::time_point slotFor(Clock::time_point now);
    // Sleeps until the frame's slot.
    void waitForSlot();

  private:
    double refreshHz_ = kUnknownRefreshHz;
    Clock::duration period_{};
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace eng
