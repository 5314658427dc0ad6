#pragma once
// The start-up every game calls from its first scene component: names the game (its resource folder and
// storage prefix), hands the audio table to the audio manager, reloads the shared coin balance and the
// check-in record, and on the first call in the process runs the once-only part (native switches, the
// developer panel's opener, the receiver object for the native side's answers, the frame timer, the SDK
// manager).
//
// Services that other modules own are reached through VoskarSDK_StartupHooks, which those modules fill when
// they are linked in; an empty hook is skipped.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "framework/audio_info.h"
#include "framework/global_value.h"

struct VoskarSDK_StartupHooks {
    // The audio manager's Init(table, preload every clip, start the music at once, take turns).
    static inline std::function<void(const VoskarSDK_SoundTable&, bool, bool, bool)> audioInit;
    // A boolean switch of the native side by name; nullopt when the request failed. Empty: the default.
    static inline std::function<std::optional<bool>(const std::string& name, bool fallback)> readNativeBool;
    // Adds the hidden developer panel's opener to the overlay canvas.
    static inline std::function<void()> addDeveloperOpener;
    // Puts the bridge's receiver component on the persistent object "androidReceiverObj".
    static inline std::function<void(eng::GameObject& receiver)> attachReceiver;
    // Starts the SDK manager.
    static inline std::function<void()> startSdkManager;
};

class VoskarSDK_CommonInit {
  public:
    static constexpr const char* ReceiverObjectName = "androidReceiverObj";
    static constexpr const char* AuditSwitchName = "isAudit";
    static constexpr const char* VideoSwitchName = "isOpenVideo";

    // The once-only part has run in this process.
    static inline bool isInitOver = false;

    // Coin style Spread; the table goes to the audio manager before the start-up.
    static void Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo,
                     bool isAddBuriedPointInfoModule = true);
    // The block games' entry: the start-up runs before the audio manager gets the table.
    static void Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo, bool isLoadWhenInit,
                     bool isPlayOInit, bool isAddBuriedPointInfoModule = true);
    static void Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo,
                     VoskarSDK_CoinAniNodeType coinType, bool isAddBuriedPointInfoModule = true);
    static void Init(const std::string& gameName, const VoskarSDK_SoundTable& soundInfo, bool isLoadWhenInit,
                     bool isPlayOInit, VoskarSDK_CoinAniNodeType coinType,
                     bool isAddBuriedPointInfoModule = true);

    // The starting balance used when "Key_Gold" does not exist yet; stores nothing, changes no balance.
    static void SetInitGold(float gold);
    static void SetInitGold(double gold) { SetInitGold(static_cast<float>(gold)); }
    static void SetInitGold(int gold);

    // Forgets that the once-only part ran: a fresh process state for tests and tools.
    static void ResetProcessState() { isInitOver = false; }

    // The current game's sprite sheet replaces the previous game's in the sprite library (shared sprites
    // stay); every Init does it. Nothing without a UI runtime.
    static void SwitchGameArt();

  private:
    static void BaseInit(bool isAddBuriedPointInfoModule);
    static void InitAuditStatue();
    static void handAudio(const VoskarSDK_SoundTable& soundInfo, bool isLoadWhenInit, bool isPlayOInit);
};
