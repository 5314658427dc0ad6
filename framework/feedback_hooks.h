#pragma once
// Toasts, the loading overlay and named sounds are reached through these hooks so that code below or beside
// the panel kit and the audio manager can use them; those services fill the hooks when they start. An empty
// hook logs what would have been shown or played, so nothing is lost silently.
#include <functional>
#include <string>

struct VoskarSDK_FeedbackHooks {
    static inline std::function<void(const std::string& text)> showToast;
    static inline std::function<void()> showLoading;
    static inline std::function<void()> hideLoading;
    static inline std::function<void(const std::string& name)> playAudio;
    static inline std::function<void(const std::string& name)> stopAudio;

    static void toast(const std::string& text);
    static void loadingShow();
    static void loadingHide();
    static void play(const std::string& name);
    static void stop(const std::string& name);
};
