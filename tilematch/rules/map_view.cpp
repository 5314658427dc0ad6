/*
 * Works out what the map screen shows from plain progress values, without drawing anything:
 * picture names, star texts, grid height and button states. It also prints edited thing positions
 * as JSON under the key names parseMapThingPos reads.
 */
#include "tilematch/rules/map_view.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace zapi {

std::string mapPictureName(int mapID, bool open) {
    // The closed name carries the bare map number, the open one pads it to two digits: map 3 gives
    // "bg_map_01_3" or "bg_map_03".
    if (!open) return "bg_map_01_" + std::to_string(mapID);
    char name[32];
    std::snprintf(name, sizeof name, "bg_map_%02d", mapID);
    return name;
}

MapPicture mapPicture(int mapID, const MapProgress& progress, const ZaPi_MapInfoPos* positions,
                      int nextMapID) {
    MapPicture picture;
    picture.mapID = mapID;
    picture.open = progress.open;
    picture.picture = mapPictureName(mapID, progress.open);
    // Without a positions row both points keep their defaults.
    if (positions) {
        picture.starPos = positions->starInfoPos;
        picture.flagPos = positions->flagPos;
    }
    if (progress.open) {
        picture.showStars = true;
        picture.starText = std::to_string(progress.stars) + "/" + std::to_string(progress.maxStar);
        picture.showFlag = mapID == nextMapID;
    }
    return picture;
}

float levelGridHeight(int levels) {
    if (levels <= 0) return 0;
    // Rounds up, so a partly filled last row gets full height.
    return static_cast<float>((levels + kLevelsPerRow - 1) / kLevelsPerRow) * kLevelRowHeight;
}

LevelButton levelButton(const LevelButtonInput& input) {
    LevelButton button;
    button.open = input.open;
    if (!input.open) return button;
    button.showNumber = true;
    // An open level beyond the highest played one shows its number but no stars.
    if (input.dotLevel > input.highestPlayedDot) return button;
    button.showStars = true;
    button.litStars = input.stars < 0 ? 0 : (input.stars > 3 ? 3 : input.stars);
    button.animateStars =
        input.animationDue && input.animationDot == input.dotLevel && input.levelInMap <= kAnimatedLevels;
    return button;
}

std::string printMapThingPos(const std::vector<ZaPi_MapInfoPos>& rows) {
    using ordered = nlohmann::ordered_json;
    // The ordered type keeps keys as inserted; plain nlohmann::json would sort flagPos ahead of
    // mapPos.
    auto pos = [](const ZaPi_pos& p) { return ordered{{"x", p.x}, {"y", p.y}, {"z", p.z}}; };
    ordered list = ordered::array();
    for (const auto& row : rows)
        list.push_back(ordered{{"mapPos", pos(row.mapPos)},
                               {"starInfoPos", pos(row.starInfoPos)},
                               {"flagPos", pos(row.flagPos)}});
    return eng::dumpJson(list);
}

}  // namespace zapi
