#pragma once
// The number-merge module's two sound registries: the board's and the module menu's. Each turns the clips
// of one resource folder into the framework's audio table and plays entries by name; the table of loaded
// clips ("folder,name") lasts for the whole run.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/audio_info.h"

class MergeSoundRegistry {
  public:
    explicit MergeSoundRegistry(bool boardRegistry) : board_(boardRegistry) {}
    std::string bgMusic;
    VoskarSDK_SoundTable soundInfo;
    std::map<std::string, std::string> audioRes;

    // Every clip of the exact resource folder (or "audio" of the current game when empty) becomes an effect
    // entry, and the table goes to the audio manager. A folder without clips leaves the manager's table.
    void loadAudio(std::string_view folder);
    // Plays a loaded clip by name; an unknown name logs one line and plays nothing.
    void playSound(std::string_view name);
    void stopAudio(std::string_view name);
    bool knows(std::string_view name) const;

  private:
    bool board_;
};

class Q5_3_2048_3_AudioManager {
  public:
    static MergeSoundRegistry& registry();
    static void loadAudio(std::string_view folder) { registry().loadAudio(folder); }
    static void playSound(std::string_view name) { registry().playSound(name); }
    static void stopAudio(std::string_view name) { registry().stopAudio(name); }
};

class Q5_3_2048_AudioManager {
  public:
    static MergeSoundRegistry& registry();
    static void loadAudio(std::string_view folder) { registry().loadAudio(folder); }
    static void playSound(std::string_view name) { registry().playSound(name); }
    static void stopAudio(std::string_view name) { registry().stopAudio(name); }
};

namespace merge_sound {
inline constexpr const char* kFolder = "Q5_3_2048_ComRes/audio";
// The click of a panel button, through the registry in charge of the scene.
void playClick();
}  // namespace merge_sound
