// The logic of one classic placement: the drop, the full lines, the tray's fit flags, and the generator
// when the tray empties. Goal: under 50 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/block_bench_support.h"
#include "blockmodes/classic/rules/classic_game.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"

namespace {

using bench_support::loadClassic;

BlockStage midGameBoard() {
    const char* rows[] = {"##.###.##.", "#..##...##", "###.####.#", ".#..#..###", "#######...",
                          "#...##..##", "##.###.#.#", "#.#..##..#", "####.#####", ".##.##.##."};
    return bench_support::stageFromRows(rows);
}

// The last piece of the tray lands and clears a row, so the fit flags are taken and a new tray is dealt.
void BM_PlacementEmptyingTheTray(benchmark::State& state) {
    loadClassic();
    eng::random().seed(3);
    const BlockStage board = midGameBoard();
    const BlockItem* bar = Q5_BLOCK_Check::getBlockById(12);
    for (auto _ : state) {
        state.PauseTiming();
        classic::ClassicGame game;
        game.stage() = board;
        game.setScore(900);
        game.slot(2) = classic::TrayPiece{bar, bar->id, std::nullopt, true};
        state.ResumeTiming();
        auto outcome = game.place(2, {4, 7}, false);
        game.refreshFits();
        if (game.verdict() == classic::TrayVerdict::DealNewTray) game.dealTray(0.5f);
        game.refreshFits();
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(game.verdict());
    }
}
BENCHMARK(BM_PlacementEmptyingTheTray);

// A placement with two pieces left: the drop, the lines and the two fit flags.
void BM_PlacementKeepingTheTray(benchmark::State& state) {
    loadClassic();
    const BlockStage board = midGameBoard();
    const BlockItem* bar = Q5_BLOCK_Check::getBlockById(12);
    const BlockItem* square = Q5_BLOCK_Check::getBlockById(31);
    const BlockItem* ell = Q5_BLOCK_Check::getBlockById(48);
    for (auto _ : state) {
        state.PauseTiming();
        classic::ClassicGame game;
        game.stage() = board;
        game.slot(0) = classic::TrayPiece{square, square->id, std::nullopt, true};
        game.slot(1) = classic::TrayPiece{ell, ell->id, std::nullopt, true};
        game.slot(2) = classic::TrayPiece{bar, bar->id, std::nullopt, true};
        state.ResumeTiming();
        auto outcome = game.place(2, {4, 7}, false);
        game.refreshFits();
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(game.verdict());
    }
}
BENCHMARK(BM_PlacementKeepingTheTray);

}  // namespace

BENCHMARK_MAIN();
