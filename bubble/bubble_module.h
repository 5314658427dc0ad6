#pragma once
// The bubble shooter's module set-up and scene changes: the framework started under the module's game name
// with its sound table, the element catalogue filled, and the jumps between the module's scenes (the tween
// counter starts again at every change).
#include <string_view>

namespace eng {
class SkeletalAnimation;
}

namespace bubble_module {
inline constexpr const char* kGameName = "Q5_07_MoTaVe";
inline constexpr const char* kGameScene = "Q5_07_MoTaVe_Game";
inline constexpr const char* kLoadingScene = "Q5_07_MoTaVe_Loading";
inline constexpr const char* kHomeScene = "Q5_07_MoTaVe_Home";
inline constexpr const char* kHubHome = "Q5_BLOCK_Home";

// Framework start-up as the module, its sounds, the catalogue and the label table; with `readStoredLevel`
// the stored "tempLV" becomes the level the game scene starts with. Safe to call again.
void setUp(bool readStoredLevel = true);
// Loads a scene of the module at once.
void JumpScene(std::string_view scene);
// The module's home, or the hub's home while the module has none in this build.
void goHome();
// Plays one of the module's sounds.
void play(std::string_view sound);
// Plays a skeleton's animation on track 0, from its setup pose when `toSetupPose`.
void PlayAni(eng::SkeletalAnimation* skeleton, std::string_view name, bool loop, bool toSetupPose = true);
}  // namespace bubble_module
