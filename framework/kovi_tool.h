#pragma once
// The block hub's and block modes' one static entry to sounds, advertising, analytics, vibration, raw
// preference strings and a few number and UI helpers. It keeps no state; each call forwards:
//   - sounds to the audio manager (by name, from the current game's table);
//   - interstitials, the banner and events straight to the native bridge; the rewarded video through the
//     SDK manager (both reached through VoskarSDK_PlatformServices);
//   - GetString/SetString to the engine preferences untouched (no prefix, no key index, no change event),
//     GetBool/SetBool through the store;
//   - vibration to the engine's haptics in three strengths, gated by the shared "Key_Vibrate" switch.
#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

class Kovi_Tool {
  public:
    using Action = std::function<void()>;

    // ---- sound
    static void playEffect(const std::string& str);
    static void stopEffect(const std::string& str);

    // ---- advertising and analytics
    static void showSpotByPause();
    static void showSpotByEnd();
    static void showSpotByOther();
    static void showBanner();
    static void eventGameDot(const std::string& key);
    // Whether rewarded videos are on, asked afresh (true without a native host).
    static bool hasVideo();
    // On failure a toast ("暂无视频" or "No video") shows whether or not `fail` is given.
    static void lookVideo(Action success, Action fail = {});
    // The same with actions that belong to `owner`: neither runs once it is gone (the toast still shows).
    static void lookVideo(const eng::Component& owner, Action success, Action fail = {});

    // ---- vibration (nothing while "Key_Vibrate" is off)
    static void vibrate();
    static void vibrateMedium();
    static void vibrateHeavy();
    // A light pulse now and a heavy one 0.12 s later; the later one does not look at the switch again.
    static void vibrateDouble();

    // ---- raw preference strings: an empty stored text reads as defaultVal
    static std::string GetString(const std::string& key, const std::string& defaultVal = {});
    static void SetString(const std::string& key, const std::string& val);
    static bool GetBool(const std::string& key, bool val = false, bool fix = true);
    static void SetBool(const std::string& key, bool val = false, bool fix = true);

    // ---- numbers and lists
    // Uniform in [0, 1], both ends included.
    static float ran();
    static int floor(double num);
    static int cerl(double num);
    // Halves go to the even neighbour.
    static int round(double num);
    // "m:ss" with whole hours dropped: 75 -> "1:15", 3725 -> "2:05".
    static std::string formatTime(int time);
    // A new list in random order: each element, in order, goes to a random index of the list built so far.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        std::mt19937 generator(
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::vector<T> result;
        result.reserve(list.size());
        for (const T& item : list) {
            std::uniform_int_distribution<std::size_t> at(0, result.size());
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(at(generator)), item);
        }
        return result;
    }
    // Rolls a number from `form` to `to` over `time` seconds: each step writes the value rounded down into
    // `text`, or hands it to stepCall instead when one is given; `call` runs at the end.
    static void scrollNum(eng::Handle<eng::Text> text, float form, float to, Action call = {},
                          std::function<void(int)> stepCall = {}, float time = 0.3f);

    // ---- scene and UI
    // Disables (dark) or enables every button of the subtree, and turns its grey-out effects on or off.
    static void darkUI(eng::GameObject* ui, bool dark);
    // The point `po` of goal's local space in the local space of self's parent.
    static eng::Vec3 relativeOtherPo(const eng::GameObject& goal, const eng::GameObject& self,
                                     eng::Vec3 po = {});
    // Direct children whose name contains `child`, in child order.
    static std::vector<eng::GameObject*> getChildsByName(const eng::GameObject& parent,
                                                         const std::string& child);
    // Shows the picture at the whole resource path `path` on img at its pixel size. False (img unchanged)
    // when there is no such picture; without img only whether it exists.
    static bool setSpriteImage(const std::string& path, eng::UiImage* img = nullptr);
    // The hub's coin flight host, filled by the hub when its coin animation exists.
    static inline std::function<void(eng::Vec3 from, eng::Vec3 to, std::function<void(float)> step,
                                     std::function<void(float)> call)>
        coinFlyHost;
    static void flyCoin(eng::Vec3 from, eng::Vec3 to, std::function<void(float)> step = {},
                        std::function<void(float)> call = {});
    // A world position in screen pixels relative to the screen centre, through the scene's main camera.
    static eng::Vec3 converToScreenPo(eng::Vec3 pos);
};
