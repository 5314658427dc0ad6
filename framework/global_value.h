#pragma once
// Process-wide values every game reads: the current game (its resource folder and storage-key prefix), the
// framework's own folder, the native switches and the developer panel's test flags. None of them is stored.
#include <string>

enum class VoskarSDK_CoinAniNodeType { Spread = 0, ScalToRandomPos = 1 };

class VoskarSDK_GlobalValue {
  public:
    static inline std::string GameName = "YouGameName";
    static inline std::string SdkForderName = "VoskarSDK";
    static inline std::string bgMus = "bg";

    static constexpr const char* MusicSwitch = "Key_BgMusic";
    static constexpr const char* SoundSwitch = "Key_Sound";
    static constexpr const char* VibrateSwitch = "Key_Vibrate";
    static constexpr const char* AudioVolControl = "Key_AudioVol";
    static constexpr const char* Key_Gold = "Key_Gold";

    static inline VoskarSDK_CoinAniNodeType CoinType = VoskarSDK_CoinAniNodeType::Spread;
    // Review mode and the video switch start on; the native side answers them at the first start-up.
    static inline bool isAudit = true;
    static inline bool isOpenVedio = true;
    static inline bool isTestVideo = false;
    static inline bool GameTestMode = false;
    // The program's developer setting: the hidden developer panel opens only while it is on.
    static inline bool developerTools = false;
};

// Names of the settings events; all four are raised without an argument.
class VoskarSDK_GlobalEventValue {
  public:
    static constexpr const char* musTogChange = "musTogChange";
    static constexpr const char* soundTogChange = "soundTogChange";
    static constexpr const char* vibrateTogChange = "vibrateTogChange";
    static constexpr const char* audioVolChange = "audioVolChange";
};
