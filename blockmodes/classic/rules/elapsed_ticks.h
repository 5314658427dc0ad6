#pragma once
// 60 Hz steps taken on elapsed time: every step that is due is taken in the frame, so a countdown lasts its
// stated time at any frame rate.
namespace classic {

inline constexpr float kTickSeconds = 1.0f / 60.0f;

class ElapsedTicks {
  public:
    // Adds the frame's seconds and returns how many steps became due.
    int advance(float seconds);
    void reset() { elapsed_ = 0, taken_ = 0; }

  private:
    double elapsed_ = 0;
    long long taken_ = 0;
};

// The time variant's clock: still until the first placement, one tick off per 60 Hz step while the game is
// not paused, plus five seconds per cleared line up to the full minute.
class TimeModeClock {
  public:
    static constexpr float kTotal = 60;
    static constexpr float kStepPerLine = 5;
    static constexpr float kTimedOutValue = -10;

    float secondsLeft() const { return secondsLeft_; }
    bool running() const { return running_; }
    float fill() const { return secondsLeft_ / kTotal; }

    void start() { running_ = true; }
    void stop() { running_ = false; }
    // A new game or a revive: the full minute, waiting for the next placement to start.
    void refill() { secondsLeft_ = kTotal; }
    void restore(float seconds);
    void addLines(int lines);
    // Returns true in the frame the clock runs out (it then stops at the timed-out value).
    bool advance(float frameSeconds, bool paused);

  private:
    ElapsedTicks ticks_;
    float secondsLeft_ = kTotal;
    bool running_ = false;
};

}  // namespace classic
