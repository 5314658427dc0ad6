// Tile-match layouts and tables: outside text read as a level layout (placed on the board, its covers
// worked out, dealt and fitted to the screen) and as each table of maps, levels and map pictures.
#include "tests/fuzz/fuzz_support.h"
#include "tilematch/rules/cover.h"
#include "tilematch/rules/deal.h"
#include "tilematch/rules/layout.h"
#include "tilematch/rules/level_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    if (auto layout = zapi::parseCubePathTxt(text)) {
        (void)zapi::layoutProblem(*layout);
        const auto tiles = zapi::boardTiles(*layout);
        if (tiles.size() <= 400) {
            const zapi::CoverGraph graph(tiles);
            (void)zapi::dealFaces(static_cast<int>(tiles.size()), 14, 14, size);
        }
        (void)zapi::fitBoard(zapi::extentsOf(tiles), 720, 1280);
        (void)zapi::writeCubePathTxt(*layout);
    }
    auto maps = zapi::parseMapTable(text, "fuzz maps");
    auto levels = zapi::parseLevelTable(text, "fuzz levels");
    (void)zapi::parseMapThingPos(text, "fuzz positions");
    const zapi::LevelTables tables(maps.value_or(std::vector<zapi::ZaPi_MapInfoOne>{}),
                                   levels.value_or(std::vector<zapi::ZaPi_LevelInfoOne>{}));
    for (int dot : {-1, 0, 1, 13, 2147483647}) (void)tables.readLevelAndMapByDoLevel(dot);
    for (int map : {-1, 1, 2, 1000}) {
        (void)tables.readDotLevel(map, 1);
        (void)tables.readNextLevel(2147483647, map);
        (void)tables.getNestLevelAndMap({2147483647, map});
    }
    return 0;
}
