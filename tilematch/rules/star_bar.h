#pragma once
// The star bar's clock: a fill from 1 to 0 that starts draining at the level's first cleared triple, is
// topped up by every later one and rates the player in stars. The scene steps it once a frame and shows
// its fill and stars; the stars are looked at again every 0.2 s only, so the count read at a win may lag a
// threshold the last triple crossed.
namespace zapi {

inline constexpr float kStarBarTotalTime = 150;  // seconds in which a full bar drains
inline constexpr float kStarBarTopUp = 0.1f;     // added by each triple after the first
inline constexpr float kStarCheckInterval = 0.2f;

// stars = min(3, floor(fill * 4)): 0.75 and up 3, 0.5 up 2, 0.25 up 1, below none.
int starsForFill(float fill);

class StarBar {
  public:
    explicit StarBar(float totalTime = kStarBarTotalTime);

    // Level start: full, not started, three stars, no drain.
    void reset();
    // Stops the drain; with `open` and a started bar, drains again from the current fill.
    void setOpen(bool open);
    // A cleared triple: the first starts the drain from the full bar, later ones add kStarBarTopUp.
    void tripleCleared();
    // Stops the drain, adds `amount` (the fill never passes 1) and drains again.
    void addRange(float amount);
    // One frame: the star check (every kStarCheckInterval) on the fill as it stands, then the drain.
    // Returns the change of the star count in this frame (0 when none).
    int step(float dt);

    float fill() const { return fill_; }
    int stars() const { return stars_; }
    bool started() const { return started_; }
    bool draining() const { return draining_; }
    float totalTime() const { return totalTime_; }
    // Seconds until the bar is empty: the running drain's rest, or what a drain from here would take.
    float secondsLeft() const;

  private:
    void drainFromHere();

    float totalTime_;
    float fill_ = 1;
    int stars_ = 3;
    bool started_ = false;
    bool draining_ = false;
    // The running drain: from `drainFrom_` to 0 in drainFrom_ * totalTime_ seconds, eased out (quadratic),
    // as the scene's tweens run by default.
    float drainFrom_ = 1;
    float drainElapsed_ = 0;
    float checkTime_ = 0;
};

}  // namespace zapi
