// The props' searches on a 150-tile board: a hint that has to pass over most of a crowded bar before its
// candidate fits, and a shuffle of every face still on the board.
#include <benchmark/benchmark.h>

#include "tilematch/rules/deal.h"
#include "tilematch/rules/props.h"

namespace {

constexpr int kTiles = 150;

std::vector<int> boardKinds() {
    return zapi::dealFaces(kTiles, 14, 20, 3);
}

void BM_HintSearch(benchmark::State& state) {
    auto kinds = boardKinds();
    // Six singles in the bar, the last of which has a partner: five candidates fail before one fits, and
    // its kind is looked for across the whole board.
    std::vector<zapi::BarEntry> bar;
    for (int k : {1, 2, 3, 4, 5, 6}) bar.push_back({k, true, false, false});
    bar[5].kind = 5;
    int last = -1;
    for (int i = 0; i < kTiles; ++i)
        if (kinds[i] == 5) last = i;
    for (int& k : kinds)
        if (k == 5) k = 7;
    kinds[last] = 5;
    for (auto _ : state) {
        auto plan = zapi::planHint(bar, kinds);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_HintSearch);

void BM_Shuffle(benchmark::State& state) {
    auto faces = boardKinds();
    std::vector<uint8_t> onBoard(kTiles, 1);
    for (int i = 0; i < kTiles; i += 10) onBoard[i] = 0;  // some tiles sit in the bar
    zapi::DealRandom random(11);
    for (auto _ : state) {
        zapi::shuffleBoardFaces(faces, onBoard, [&](int n) { return random.below(n); });
        benchmark::DoNotOptimize(faces.data());
    }
}
BENCHMARK(BM_Shuffle);

}  // namespace
