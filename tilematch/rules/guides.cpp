/*
 * Holds the guide rules that depend on stored flags and builds the tutorial's demo board. The
 * board text goes through the level layout parser first, then through count checks, and only then
 * are positions computed, so a refused text yields a reason and no partial board.
 */
#include "tilematch/rules/guides.h"

namespace zapi {

std::string guideFlagKey(ZaPi_ENUM_GuideType type) {
    const int number = static_cast<int>(type);
    if (number < 0 || number > 3) return {};
    return "guide_" + std::to_string(number);
}

bool startsRecallGuide(int mapID, int level, bool recallFlagStored, bool shownThisVisit) {
    return mapID == 1 && level == 2 && !recallFlagStored && !shownThisVisit;
}

std::optional<std::vector<DemoLayer>> demoBoardFrom(std::string_view text, std::string* error) {
    std::string reason;
    auto layout = parseCubePathTxt(text, &reason);
    auto fail = [&](std::string why) -> std::optional<std::vector<DemoLayer>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!layout) return fail(reason);
    // The parser accepts an empty layer list and any tile count, so the limits are applied here.
    std::size_t tiles = 0;
    for (const auto& floor : layout->l) tiles += floor.t.size();
    if (tiles == 0) return fail("no tiles");
    if (tiles > kDemoBoardMaxTiles) return fail(std::to_string(tiles) + " tiles, more than 18");
    if (tiles % 3 != 0) return fail(std::to_string(tiles) + " tiles, not a multiple of three");
    std::vector<DemoLayer> layers;
    for (const auto& floor : layout->l) {
        DemoLayer layer;
        // Layer and tile are pulled separately, unlike in boardTiles: a layer at 30 with a tile at
        // 30 stays at 60 here, while boardTiles pulls the sum 60 by 8 to 52.
        layer.x = static_cast<float>(floor.p[0]) + spacingOffset(floor.p[0], kCubeIntervalCutX);
        layer.y = static_cast<float>(floor.p[1]) + spacingOffset(floor.p[1], kCubeIntervalCutY);
        layer.z = floor.p[2];
        for (const auto& t : floor.t)
            layer.tiles.push_back({static_cast<float>(t[0]) + spacingOffset(t[0], kCubeIntervalCutX),
                                   static_cast<float>(t[1]) + spacingOffset(t[1], kCubeIntervalCutY)});
        layers.push_back(std::move(layer));
    }
    return layers;
}

}  // namespace zapi
