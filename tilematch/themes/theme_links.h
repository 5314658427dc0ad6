#pragma once
// What the theme screens ask of the rest of the module: the board's face change, the scenes' backgrounds,
// whether a level is running, the settings panel's deferred action, the home's particle dimming, toasts,
// task counting and the video button's countdown. One place fills these in (ZaPi_RegisterThemes in
// theme_wiring.cpp) so the theme code names no scene controller; each stays a safe no-op until set.
#include <functional>
#include <string>

namespace eng {
class GameObject;
}

struct ZaPi_ThemeLinks {
    // The board's tiles change to face set `cubeUrl` after `delay` seconds (the game scene).
    static inline std::function<void(int cubeUrl, float delay)> changeBoardFaces;
    // A scene's background shows `sprite`: the game scene's and the home scene's controllers.
    static inline std::function<bool(const std::string& sprite)> changeGameBg;
    static inline std::function<bool(const std::string& sprite)> changeHomeBg;
    // A level is running in the game scene and is not over.
    static inline std::function<bool()> levelRunningNotOver;
    // Whether any level of the game scene is running (over or not).
    static inline std::function<bool()> levelRunning;
    // When the in-game settings panel is open, takes `action` to run when it closes and answers true.
    static inline std::function<bool(std::function<void()> action)> deferToSettings;
    // The star bar's drain stops (false) or resumes (true).
    static inline std::function<void(bool open)> starBarOpen;
    // The home's particles dim (false) or light up again (true) while a panel is over them.
    static inline std::function<void(bool lit)> homeParticles;
    // A toast of a label key; `fromSdk` for the toasts the framework itself shows.
    static inline std::function<void(const std::string& key, bool fromSdk)> toast;
    // Counts a task action; true when a task was newly finished.
    static inline std::function<bool(int action, int amount, float delay)> countTask;
    // The task badge's finished animation in the game scene.
    static inline std::function<void()> taskFinishedAni;
    // True when the build grants a video's reward at once, without the platform (no native host).
    static inline std::function<bool()> videosGranted;
    // The countdown overlay on a video button after a failed video.
    static inline std::function<void(eng::GameObject& overlay)> videoCountdown;
};

// The background sprite of a theme's bgUrl.
inline std::string ZaPi_BgSpriteOf(const std::string& bgUrl) {
    return "bg_" + bgUrl;
}
