// The colour-block scene as the program runs it headless at 720 x 1280: frames while a chain of two clears
// plays out on a board nine rows high (cells bursting, falls, the second group, the rise with a new bar), on
// single cells and on bars.
// Goal: under 1.5 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "colourblock/rules/board_record.h"
#include "colourblock/rules/tray_record.h"
#include "tests/colourblock/chain_board.h"

namespace {

using namespace colourblock;
using test_boards::chainBoard;
using test_boards::placeChain;

std::string pieces() {
    Tray tray;
    for (int k = 0; k < kSelectSlots; ++k) {
        Piece pair = pieceShape(1);
        for (auto& c : pair.selectArray) c.color = ItemColor::Yellow;
        tray.select[static_cast<size_t>(k)] = pair;
    }
    return selectAreaToJson(tray);
}

// Frames while a yellow pair released over columns 1-2 at frame 90 lands (at about frame 126) and the
// chain, falls and rise it starts run on `board`, up to frame `windowEnd`.
void timeChain(benchmark::State& state, const char* label, const Board& board, int windowEnd) {
    scene_bench::timeFrames(state, {.label = label,
                                    .scene = "Q5_H_BlockColor_Game",
                                    .texts = {{"CenterAreaDatajson", boardToJson(board)},
                                              {"SelectAreaDatajson", pieces()},
                                              {"HolderAreaDataJson", "[]"}},
                                    .numbers = {{"selectColorNum", 3}},
                                    .script = "at 70 drag-at 97 1179 187 725 20\n",
                                    .windowStart = 126,
                                    .windowEnd = windowEnd});
}

// The chain, falls and rise run until about frame 220.
void BM_ColourFrame_ChainAnimating(benchmark::State& state) {
    timeChain(state, "colour", chainBoard(), 220);
}
BENCHMARK(BM_ColourFrame_ChainAnimating)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same chain on a board of bars: an upright pair on the chain's green falls whole twice, the stack beside
// it is six rows of three-cell bars under a placed piece with two holes, all risen by the turn's rise.
Board barBoard() {
    Board board;
    placeChain(board);
    const int pair[] = {4, 6};  // upright: the lower cell joins upwards
    const ItemColor pairColours[] = {ItemColor::Red, ItemColor::Blue};
    board.addBar(0, 3, 1, 2, pair, pairColours);
    const int row[] = {1, 2, 3};
    const ItemColor stack[2][3] = {{ItemColor::Red, ItemColor::Yellow, ItemColor::Blue},
                                   {ItemColor::Blue, ItemColor::Green, ItemColor::Red}};
    for (int y = 0; y < 6; ++y) board.addBar(3, y, 3, 1, row, stack[y % 2]);
    // Box column by column: holes at [0, 0] and [1, 2].
    const int zigzag[] = {0, 7, 6, 4, 15, 0};
    const ItemColor zigzagColours[] = {ItemColor::Empty, ItemColor::Yellow, ItemColor::Yellow,
                                       ItemColor::Red,   ItemColor::Red,    ItemColor::Empty};
    board.addBar(3, 6, 2, 3, zigzag, zigzagColours);
    return board;
}

void BM_ColourFrame_BarsAnimating(benchmark::State& state) {
    timeChain(state, "colour_bars", barBoard(), 250);
}
BENCHMARK(BM_ColourFrame_BarsAnimating)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
