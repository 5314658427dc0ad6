// A tap's logic (the free test, the bar's insertion, slotting and landing) and building a level's board
// model from its layout text, on the largest committed level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tilematch/rules/bar.h"
#include "tilematch/rules/cover.h"
#include "tilematch/rules/deal.h"
#include "tilematch/rules/layout.h"

namespace {

// Size is the length of the text in bytes, not a tile count. On a tie the first file met stays,
// and an empty folder gives an empty string.
std::string largestLayout() {
    std::string best;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(PB_SOURCE_DIR) /
                                                                "resources/ZaPi/config/CubePathTxt")) {
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().size() > best.size()) best = text.str();
    }
    return best;
}

void BM_TapLogic(benchmark::State& state) {
    const auto layout = zapi::parseCubePathTxt(largestLayout());
    const auto tiles = zapi::boardTiles(*layout);
    const zapi::CoverGraph graph(tiles);
    std::vector<uint8_t> onBoard(tiles.size(), 1);
    const int top = static_cast<int>(tiles.size()) - 1;  // a tile of the top layer: free
    zapi::CollectionBar bar;
    // Leaves two tiles of kind 1 among five, so one more 1 makes three. Each tile is slotted and
    // landed before the next is added, using the index that add returned.
    for (int kind : {1, 2, 1, 3, 4}) {
        const auto added = bar.add(kind);
        bar.fresh();
        bar.land(added.index);
    }
    for (auto _ : state) {
        // Each iteration taps into a copy, so it always meets the same five tiles; on the shared
        // bar the second iteration would start from a different state. The copy's cost is part of
        // the measured time.
        zapi::CollectionBar copy = bar;
        bool free = graph.isFree(top, onBoard);
        const auto added = copy.add(1);  // completes the triple
        auto slots = copy.fresh();
        auto landing = copy.land(added.index);
        benchmark::DoNotOptimize(free);
        benchmark::DoNotOptimize(slots);
        benchmark::DoNotOptimize(landing);
    }
}
BENCHMARK(BM_TapLogic);

// The file is read once before the loop, so only parsing, tile building, the cover graph and the
// deal are timed.
void BM_BuildLevelModel(benchmark::State& state) {
    const auto text = largestLayout();
    for (auto _ : state) {
        auto layout = zapi::parseCubePathTxt(text);
        auto tiles = zapi::boardTiles(*layout);
        zapi::CoverGraph graph(tiles);
        auto faces = zapi::dealFaces(static_cast<int>(tiles.size()), 14, 14, 1);
        benchmark::DoNotOptimize(graph);
        benchmark::DoNotOptimize(faces);
    }
    // The loop's tiles are gone by here, so the count comes from one more parse, after the timing
    // has ended.
    state.counters["tiles"] = static_cast<double>(zapi::boardTiles(*zapi::parseCubePathTxt(text)).size());
}
BENCHMARK(BM_BuildLevelModel)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
