#pragma once
// What the map column and the level page show, apart from drawing: the picture of each map (open or
// locked), where its star counter and the flag stand, the level page's grid and each level button's look,
// and the positions file the authors' tool prints.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tilematch/rules/level_tables.h"

namespace zapi {

// Picture names: an open map "bg_map_03", "bg_map_12"; a locked one "bg_map_01_4".
std::string mapPictureName(int mapID, bool open);

struct MapPicture {
    int mapID = 1;
    bool open = false;
    std::string picture;
    bool showStars = false;  // open maps show their stars
    std::string starText;    // "7/30"
    ZaPi_pos starPos;
    bool showFlag = false;  // on the map of the next level
    ZaPi_pos flagPos;
};

struct MapProgress {
    bool open = false;
    int stars = 0;
    int maxStar = 0;
};

// One map picture from its row of "config/mapThingPos" (none: positions at 0) and its progress.
MapPicture mapPicture(int mapID, const MapProgress& progress, const ZaPi_MapInfoPos* positions,
                      int nextMapID);

// The level page's grid: three buttons a row, 130 units a row.
inline constexpr int kLevelsPerRow = 3;
inline constexpr float kLevelRowHeight = 130;
float levelGridHeight(int levels);

struct LevelButton {
    bool open = false;
    bool showNumber = false;
    bool showStars = false;  // played to an end
    int litStars = 0;
    bool animateStars = false;  // the first showing after its first win: the stars light one by one
};

struct LevelButtonInput {
    bool open = false;
    int dotLevel = 0;
    int stars = 0;
    int highestPlayedDot = 0;  // "haveNoPlayLevel"
    int levelInMap = 1;
    bool animationDue = false;  // the stored star animation is not shown yet
    int animationDot = 0;       // its dot level
};
LevelButton levelButton(const LevelButtonInput& input);
// The star animation is shown for the first two rows only; later levels light at once and stay due.
inline constexpr int kAnimatedLevels = 6;

// The positions file as the authors' tool prints it: one row per map picture, members "mapPos",
// "starInfoPos", "flagPos", each {"x", "y", "z"}.
std::string printMapThingPos(const std::vector<ZaPi_MapInfoPos>& rows);

}  // namespace zapi
