// One chain of merges resolved on a full board: detection, targets, slides, rising, again until a pass merges
// nothing (goal: under 10 us).
#include <benchmark/benchmark.h>

#include "numbermerge/rules/chain.h"

namespace {

// All 35 visible cells taken and a 2 shot into the overflow row under column 0, whose ladder 2, 4, ... 128
// (bottom up) folds into 256 in seven passes. The other columns alternate large values, no two neighbours
// alike, so they never join in, even after column 0 has risen.
merge::Board fullBoardWithALadder() {
    merge::Board board;
    const int others[4][2] = {{8192, 16384}, {32768, 65536}, {8192, 16384}, {32768, 65536}};
    for (int r = 0; r < merge::kRows; ++r) {
        board.at(r, 0).value = 128 >> r;
        for (int c = 1; c < merge::kCols; ++c) board.at(r, c).value = others[c - 1][r % 2];
    }
    board.at(merge::kOverflowRow, 0).value = 2;
    return board;
}

void BM_ResolveChainOnAFullBoard(benchmark::State& state) {
    const merge::Board start = fullBoardWithALadder();
    const merge::BoardGeometry geometry;
    const merge::CellPos landed{merge::kOverflowRow, 0};
    merge::ChainOutcome outcome;
    for (auto _ : state) {
        merge::Board board = start;
        outcome = merge::resolveChain(board, landed, landed, geometry);
        benchmark::DoNotOptimize(board);
    }
    if (outcome.merges != 7 || outcome.lastValue != 256) state.SkipWithError("the ladder did not fold up");
    state.counters["merges"] = outcome.merges;
    state.counters["passes"] = outcome.passes;
}
BENCHMARK(BM_ResolveChainOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
