#pragma once
// Vibration. Every pulse goes to a recording sink (the last few pulses, read by tests and debug
// overlays) and, when a rumble device was found, to SDL's haptic rumble. With no device the pulses
// are still recorded, so game code never has to ask whether the machine can vibrate.
// Main thread only.
#include <cstddef>
#include <deque>

struct _SDL_Haptic;

namespace eng {

enum class HapticStrength { Light, Medium, Heavy };

struct HapticPulse {
    HapticStrength strength = HapticStrength::Light;
    int durationMs = 0;
};

// Duration used when a pulse asks for none: short taps for light, a thud for heavy.
int defaultHapticDurationMs(HapticStrength strength);
// Rumble strength 0..1 sent to the device.
float hapticMagnitude(HapticStrength strength);

class Haptics {
  public:
    static constexpr int kMaxDurationMs = 5000;

    explicit Haptics(std::size_t historySize = 16);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // Looks for the first rumble-capable device; false (quietly) when there is none.
    bool openDevice();
    void closeDevice();
    bool hasDevice() const { return device_ != nullptr; }

    // durationMs <= 0 takes the strength's default; longer than kMaxDurationMs is cut to it.
    void pulse(HapticStrength strength, int durationMs = 0);

    // Off: pulses are dropped, neither sent nor recorded (the player's vibrate switch).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    // Off: pulses still reach the device but are no longer recorded.
    void setRecording(bool recording) { recording_ = recording; }
    bool recording() const { return recording_; }

    // Oldest first, at most historySize.
    const std::deque<HapticPulse>& recent() const { return recent_; }
    void clearRecent() { recent_.clear(); }

  private:
    std::size_t historySize_;
    std::deque<HapticPulse> recent_;
    _SDL_Haptic* device_ = nullptr;
    bool enabled_ = true;
    bool recording_ = true;
};

}  // namespace eng
