// The level list's recycling on its own: 5,000 levels, 4 to a row, a window of 32 buttons, scrolled to the
// last level and back in drag-sized steps with the list updated after each. Reports the time of the whole
// round trip and the objects under the content at the end (the window's 32, however far it went).
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/recycling_list.h"

namespace eng {
namespace {

constexpr RecyclingList::Layout kLevels{.count = 5000,
                                        .window = 32,
                                        .perLine = 4,
                                        .leading = 100,
                                        .pitch = 170,
                                        .crossFirst = -240,
                                        .crossPitch = 160,
                                        .bandStart = -100};

void BM_RecyclingListScrollsFiveThousandLevelsAndBack(benchmark::State& state) {
    World world;
    GameObject* viewport = world.createObject("Viewport");
    viewport->transform().makeRect();
    GameObject* content = world.createObject("Content", viewport);
    content->transform().makeRect();
    GameObject* pattern = world.createObject("Button");
    pattern->transform().makeRect();
    RecyclingList list;
    int binds = 0;
    list.build(*content, *pattern, kLevels, [&binds](GameObject&, int) { ++binds; });
    const float end = list.contentLength();
    constexpr float kStep = 60;  // a brisk drag's move in one frame
    for (auto _ : state) {
        for (float y = 0; y < end; y += kStep) {
            content->transform().setLocalPosition({0, y, 0});
            list.update();
        }
        for (float y = end; y > 0; y -= kStep) {
            content->transform().setLocalPosition({0, y, 0});
            list.update();
        }
        content->transform().setLocalPosition({0, 0, 0});
        for (int settle = 0; settle < 8; ++settle) list.update();
    }
    state.counters["objects"] = static_cast<double>(content->children().size());
    state.counters["firstShown"] = static_cast<double>(list.indexAt(0) + 1);
    state.counters["rebinds"] = benchmark::Counter(binds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RecyclingListScrollsFiveThousandLevelsAndBack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace eng
