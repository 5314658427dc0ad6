// The bubble shooter's home map as the program runs it headless at 720 x 1280: frames while a finger drags
// the map along (pages recycle as they pass), and the scene's object count after the map was scrolled
// across 500 levels and back. Goals: under 1 ms a frame, and the count at the end equal to the start.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "bench/puzzlebox_app/scene_bench_fixture.h"
#include "bubble/home_map.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Long drags down the screen from frame 30 on: the map scrolls towards later levels through them.
std::string dragScript() {
    std::string script;
    for (int k = 0; k < 6; ++k)
        script += "at " + std::to_string(30 + 50 * k) + " drag-at 360 250 360 1050 40\n";
    return script;
}

void BM_BubbleHomeFrame_Scrolling(benchmark::State& state) {
    scene_bench::timeFrames(state, {.label = "bubble_home_scroll",
                                    .scene = "Q5_07_MoTaVe_Home",
                                    .texts = {{"Q5_07_MoTaVenewestLV", "1"}},
                                    .script = dragScript(),
                                    .windowStart = 32,
                                    .windowEnd = 320});
}
BENCHMARK(BM_BubbleHomeFrame_Scrolling)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int objectsUnder(const eng::GameObject& object) {
    int count = 1;
    for (size_t k = 0; k < object.transform().childCount(); ++k)
        count += objectsUnder(object.transform().child(k)->gameObject());
    return count;
}

// Moves the map's content by `distance` units a frame at a time, as a fast drag would.
int scrollFrames(app::Program& program, int& frame, float distance) {
    auto* map = bubble::Q5_07_MoTaVe_scrollViewBase::instance;
    if (!map || !map->content) return 0;
    const float step = distance < 0 ? -240.0f : 240.0f;
    int frames = 0;
    for (float done = 0; std::abs(done) < std::abs(distance); done += step, ++frames) {
        eng::Transform& t = map->content->transform();
        t.setAnchoredPosition({t.anchoredPosition().x, t.anchoredPosition().y - step});
        program.runFrame(frame++);
    }
    return frames;
}

void BM_BubbleHome_ObjectsAfterFiveHundredLevelsAndBack(benchmark::State& state) {
    const scene_bench::ScratchFolder folder("bubble_home_count");
    const scene_bench::SceneRun run{.label = "bubble_home_count", .scene = "Q5_07_MoTaVe_Home"};
    int before = 0, after = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene_bench::prepareFolder(run, folder.path());
        app::Program program(scene_bench::sceneOptions(run, folder.path()));
        if (!program.start()) {
            state.SkipWithError("the program did not start");
            break;
        }
        int frame = 1;
        for (; frame < 10; ++frame) program.runFrame(frame);
        eng::GameObject* canvas = program.world().find("Canvas");
        before = canvas ? objectsUnder(*canvas) : 0;
        state.ResumeTiming();
        frames = scrollFrames(program, frame, 84 * 720.0f);  // 504 levels up the map
        frames += scrollFrames(program, frame, -90 * 720.0f);
        state.PauseTiming();
        after = canvas ? objectsUnder(*canvas) : 0;
        state.ResumeTiming();
    }
    state.counters["objects_before"] = before;
    state.counters["objects_after"] = after;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BubbleHome_ObjectsAfterFiveHundredLevelsAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
