// The logic of one classic placement: the drop, the full lines, the tray's fit flags, and the generator
// when the tray empties. Goal: under 50 microseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "blockmodes/classic/rules/classic_game.h"
#include "engine/core/random.h"
#include "hub/rules/block_check.h"

namespace {

std::string resourceText(const std::string& relative) {
    const auto root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::ifstream in(root / "resources" / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void loadClassic() {
    static const std::string text = resourceText("Q5_BNormal/config/blockItem.json");
    if (!Q5_BLOCK_Check::initBlockItem(text, false)) std::abort();
    Q5_BLOCK_Check::scoreCheck = true;
}

// A mid-game board with row 4 one bar of three short of full.
BlockStage midGameBoard() {
    const char* rows[] = {"##.###.##.", "#..##...##", "###.####.#", ".#..#..###", "#######...",
                          "#...##..##", "##.###.#.#", "#.#..##..#", "####.#####", ".##.##.##."};
    BlockStage stage(10, 10);
    for (int n = 0; n < 10; ++n)
        for (int m = 0; m < 10; ++m) stage.at(n, m) = rows[n][m] == '#' ? BlockCode::Block : BlockCode::Empty;
    return stage;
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
