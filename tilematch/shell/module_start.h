#pragma once
// The tile-match module's start-up, run as the loading scene is built (the order is binding:
// later steps read what earlier ones set), and the data loaders the module's other parts hang into it.
#include <functional>
#include <string>

#include "framework/audio_info.h"

struct ZaPi_StartupHooks {
    // A part that reads its table its own way sets its loader once, at registration; an empty slot reads
    // the part's table with its Init. They run in this order after the progression writer exists.
    static inline std::function<void()> loadCheckData;
    static inline std::function<void()> loadSkinData;
    static inline std::function<void()> loadTaskData;
    static inline std::function<void()> loadGameModleData;
    static inline std::function<void()> loadPropData;
};

namespace zapi_module {
inline constexpr const char* kFirstToGame = "FirstToGame";

VoskarSDK_SoundTable soundTable();
// Steps 1-7 of the start-up; returns the scene that follows the loading scene ("ZaPi_Game" for a new
// player, else the module's home; the game while this build has no home).
std::string startUp();
// The scene the last start-up chose to follow the loading scene.
const std::string& sceneAfterLoading();
// The framework started under the module's name and its tables read, without the first-run choice: for a
// module scene opened straight (tools, screenshots) rather than through the loading scene.
void ensureStarted();
void play(std::string_view sound);
}  // namespace zapi_module
