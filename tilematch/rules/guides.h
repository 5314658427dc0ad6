#pragma once
// Which finger guide a level of the tile-match game starts, the stored flag of each guide, and the demo
// board of the tutorial panel.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tilematch/rules/layout.h"

enum class ZaPi_ENUM_GuideType { OPERATE = 0, RECALL = 1, HINT = 2, REFRESH = 3, NONE = 4 };

namespace zapi {

// "guide_0" to "guide_3" (stored with the module prefix); "" for NONE.
std::string guideFlagKey(ZaPi_ENUM_GuideType type);

// The guide a level starts when its board is dealt: level 1 of map 1 the basic move, level 3 the hint,
// level 4 the shuffle; none elsewhere or once its flag is stored. (The undo guide of level 2 starts on the
// first tap instead: startsRecallGuide.)
template <class FlagDone>
ZaPi_ENUM_GuideType levelGuide(int mapID, int level, FlagDone&& flagDone) {
    if (mapID != 1) return ZaPi_ENUM_GuideType::NONE;
    ZaPi_ENUM_GuideType type = ZaPi_ENUM_GuideType::NONE;
    if (level == 1) type = ZaPi_ENUM_GuideType::OPERATE;
    if (level == 3) type = ZaPi_ENUM_GuideType::HINT;
    if (level == 4) type = ZaPi_ENUM_GuideType::REFRESH;
    if (type != ZaPi_ENUM_GuideType::NONE && flagDone(type)) return ZaPi_ENUM_GuideType::NONE;
    return type;
}

// The undo guide: level 2 of map 1, on the first tile sent to the bar while its flag is not stored and it
// has not run in this visit of the game scene.
bool startsRecallGuide(int mapID, int level, bool recallFlagStored, bool shownThisVisit);

// The tutorial panel's demo board: at most 18 tiles (six faces three times).
inline constexpr int kDemoBoardMaxTiles = 18;
inline constexpr int kDemoFaces = 6;

struct DemoLayer {
    float x = 0, y = 0;
    int z = 0;                                // 0, -100, -200 ... from the lowest layer up
    std::vector<std::array<float, 2>> tiles;  // inside the layer
};

// The demo board from its layout text; the layer point and each tile point are pulled toward the origin
// separately (as the board's spacing, per coordinate). Nothing, with `error` set, when the text is not a
// layout, has no tiles, more than 18, or a count that is not a multiple of three.
std::optional<std::vector<DemoLayer>> demoBoardFrom(std::string_view text, std::string* error = nullptr);

// The demo bar's slot positions (its first slot is further right than the game's bar, which has the
// side panels beside it).
inline constexpr float kDemoBarFirstX = -206;
inline constexpr float kDemoBarPitch = 84;
inline float demoBarSlotX(int slot) {
    return kDemoBarFirstX + kDemoBarPitch * static_cast<float>(slot);
}

}  // namespace zapi
