#pragma once
// A developer scene with the tile-match game's theme screens on their own (the chosen theme's backdrop and
// the side panel; a locked entry opens the unlock panel), so scripts and people can see them without a level.
namespace eng {
class World;
}

namespace app {

inline constexpr const char* kTileThemesPreview = "ZaPi_ThemesPreview";
void registerTileThemesPreview(eng::World& world);

}  // namespace app
