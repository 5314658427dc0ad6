/*
 * Times one frame of the tween system under a steady load of running tweens: on objects, on plain
 * floats, grouped in sequences, and driven by a whole world step. Each benchmark sets up its own
 * World, installs the tween manager in it and creates tweens that loop without end, so the load
 * does not shrink however many iterations run. One step is taken before the timed loop, which
 * keeps first-frame work out of the result.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace {

// Must stay divisible by four, since the sequence benchmark makes a quarter as many sequences with
// four tweens each.
constexpr int kTweens = 10000;

// Goal: 10,000 running tweens stepped in under 1 ms per frame.
void BM_Step10000TransformTweens(benchmark::State& state) {
    eng::World world;
    auto& tweens = eng::installTweens(world);
    for (int i = 0; i < kTweens; ++i) {
        auto h = world.createObject("o")->handle();
        // An even mix, 2,500 tweens of each kind.
        switch (i % 4) {
            case 0:
                // Endless loops matter here: a tween that ran once for 2 seconds would be over
                // after 120 frames.
                eng::tweenLocalMove(h, {100, 50, 0}, 2).setLoops(-1, eng::LoopType::Yoyo);
                break;
            case 1:
                eng::tweenScale(h, 1.2f, 1.5f).setLoops(-1, eng::LoopType::Yoyo).setEase(eng::Ease::OutBack);
                break;
            case 2:
                eng::tweenLocalRotate(h, 720, 3, eng::RotateMode::Beyond360).setLoops(-1);
                break;
            default:
                eng::tweenAnchorPosY(h, 300, 1)
                    .setLoops(-1, eng::LoopType::Yoyo)
                    .setEase(eng::Ease::InOutSine);
        }
    }
    tweens.update(1 / 60.f, 1 / 60.f);
    for (auto _ : state) tweens.update(1 / 60.f, 1 / 60.f);
    // Shows whether all 10,000 were still running at the end.
    state.counters["tweens"] = tweens.activeCount();
}
BENCHMARK(BM_Step10000TransformTweens)->Unit(benchmark::kMicrosecond);

void BM_Step10000ValueTweens(benchmark::State& state) {
    eng::World world;
    auto& tweens = eng::installTweens(world);
    // Sized once and never resized, because the tweens keep pointers into it.
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        // Durations run from 1.0 to 1.6 seconds, so the tweens do not all turn round in the same
        // frame.
        eng::tweenTo([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + (i % 7) * 0.1f)
            .setLoops(-1, eng::LoopType::Yoyo);
    }
    tweens.update(1 / 60.f, 1 / 60.f);
    for (auto _ : state) tweens.update(1 / 60.f, 1 / 60.f);
}
BENCHMARK(BM_Step10000ValueTweens)->Unit(benchmark::kMicrosecond);

// 2,500 sequences of four children each (the coin-fly shape: burst, then fly, as one eased sequence).
void BM_Step2500Sequences(benchmark::State& state) {
    eng::World world;
    auto& tweens = eng::installTweens(world);
    for (int i = 0; i < kTweens / 4; ++i) {
        auto h = world.createObject("coin")->handle();
        // One pass takes 1.1 seconds: move and scale together until 0.3, the flight until 0.8, a
        // pause until 0.9, then the shrink to nothing.
        eng::sequence()
            .append(eng::tweenLocalMove(h, {50, 50, 0}, 0.3f))
            .join(eng::tweenScale(h, 1.5f, 0.3f))
            .append(eng::tweenLocalMove(h, {400, 600, 0}, 0.5f))
            .appendInterval(0.1f)
            .append(eng::tweenScale(h, 0.0f, 0.2f))
            .setEase(eng::Ease::InSine)
            .setLoops(-1);
    }
    tweens.update(1 / 60.f, 1 / 60.f);
    for (auto _ : state) tweens.update(1 / 60.f, 1 / 60.f);
}
BENCHMARK(BM_Step2500Sequences)->Unit(benchmark::kMicrosecond);

// The whole frame through the world, so the manager's system call and time bookkeeping are included.
void BM_WorldFrameWith10000Tweens(benchmark::State& state) {
    eng::World world;
    eng::installTweens(world);
    for (int i = 0; i < kTweens; ++i)
        eng::tweenLocalMoveX(world.createObject("o")->handle(), 100, 1).setLoops(-1, eng::LoopType::Yoyo);
    // Steps the world and not the manager, so the objects' own frame cost counts as well.
    world.step(1 / 60.f);
    for (auto _ : state) world.step(1 / 60.f);
}
BENCHMARK(BM_WorldFrameWith10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
