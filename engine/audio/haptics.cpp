/*
 * Finds a rumble device through SDL, sends pulses to it and keeps a bounded list of recent ones. A
 * non-null device_ also stands for one hold on SDL's haptic subsystem, which closeDevice() gives
 * back. Recording doesn't depend on the device.
 */
#include "engine/audio/haptics.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

int defaultHapticDurationMs(HapticStrength strength) {
    switch (strength) {
        case HapticStrength::Light:
            return 15;
        case HapticStrength::Medium:
            return 30;
        case HapticStrength::Heavy:
            return 60;
    }
    // Reached only by a value outside the enum, which is treated as Light.
    return 15;
}

float hapticMagnitude(HapticStrength strength) {
    switch (strength) {
        case HapticStrength::Light:
            return 0.3f;
        case HapticStrength::Medium:
            return 0.6f;
        case HapticStrength::Heavy:
            return 1.0f;
    }
    return 0.3f;
}

// A history size of 0 becomes 1, so the latest pulse can be kept.
Haptics::Haptics(std::size_t historySize) : historySize_(std::max<std::size_t>(1, historySize)) {}

Haptics::~Haptics() {
    closeDevice();
}

bool Haptics::openDevice() {
    // SDL counts subsystem starts, so a second one here would outlast the single quit in
    // closeDevice().
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        logDebug("haptics: no haptic subsystem: ", SDL_GetError());
        return false;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* candidate = SDL_HapticOpen(index);
        if (candidate && SDL_HapticRumbleInit(candidate) == 0) {
            device_ = candidate;
            logInfo("haptics: rumble on \"", SDL_HapticName(index), "\"");
            return true;
        }
        if (candidate) SDL_HapticClose(candidate);
    }
    // Gives back the start above, so a failed search holds nothing and can be repeated.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return false;
}

void Haptics::closeDevice() {
    if (!device_) return;
    SDL_HapticClose(device_);
    device_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::pulse(HapticStrength strength, int durationMs) {
    if (!enabled_) return;
    // For Heavy, 0 gives 60 ms, 20 stays 20 and 8000 is cut to 5000.
    int duration = durationMs > 0 ? std::min(durationMs, kMaxDurationMs) : defaultHapticDurationMs(strength);
    if (device_ &&
        SDL_HapticRumblePlay(device_, hapticMagnitude(strength), static_cast<Uint32>(duration)) != 0) {
        logDebug("haptics: rumble failed: ", SDL_GetError());
    }
    if (!recording_) return;
    recent_.push_back({strength, duration});
    while (recent_.size() > historySize_) recent_.pop_front();
}

}  // namespace eng
