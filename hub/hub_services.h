#pragma once
// What the hub asks of the services beside it: sound, toasts, rewarded videos, analytics, adverts and the
// coin flight. Sounds go to the framework's audio manager. Each other call goes to its hook when a service
// has filled it and otherwise to a plain stand-in here (toasts and adverts as log lines, videos answered as
// failed), so the hub runs before and without those services.
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

struct Q5_BLOCK_ServiceHooks {
    static inline std::function<void(const std::string& text)> showToast;
    static inline std::function<void(std::function<void()> success, std::function<void()> fail)> lookVideo;
    static inline std::function<bool()> hasVideo;
    static inline std::function<void(const std::string& name)> eventGameDot;
    static inline std::function<void()> showBanner;
    static inline std::function<void()> showSpotByPause;
    static inline std::function<void()> showSpotByOther;
    static inline std::function<bool()> isShenhe;
    static inline std::function<void()> clearAudioData;
    // The publication-number notice under an object, and the age-rating badge at an object.
    static inline std::function<void(eng::GameObject& parent)> showIsbn;
    static inline std::function<void(eng::GameObject& place)> showAge;
    // Flies coins between two objects (world positions) and calls done when the last lands.
    static inline std::function<void(eng::GameObject& from, eng::GameObject& to, std::function<void()> done)>
        flyCoins;
};

namespace hub_services {
void playEffect(std::string_view name);
void showToast(const std::string& text);
void lookVideo(std::function<void()> success, std::function<void()> fail);
// A rewarded video whose actions belong to `owner`: neither runs once it is gone.
void lookVideo(const eng::Component& owner, std::function<void()> success, std::function<void()> fail);
bool hasVideo();
void eventGameDot(std::string_view name);
void showBanner();
void showSpotByPause();
void showSpotByOther();
bool isShenhe();
void clearAudioData();
void showIsbn(eng::GameObject& parent);
void showAge(eng::GameObject& place);
void flyCoins(eng::GameObject& from, eng::GameObject& to, std::function<void()> done);
}  // namespace hub_services
