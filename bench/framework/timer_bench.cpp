// One timer pass over 1,000 active timers (goal: under 30 us a pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "framework/timer.h"

namespace {

constexpr int kTimers = 1000;

// Timers that are not due: the common frame, where every timer only adds the frame time.
void BM_TimerPassNoneDue(benchmark::State& state) {
    VoskarSDKTimer::Reset();
    for (int i = 0; i < kTimers; ++i) VoskarSDKTimer::Forever([] {}, 1e9f, 1e9f);
    VoskarSDKTimer::RunPass(1 / 60.f);
    for (auto _ : state) VoskarSDKTimer::RunPass(1 / 60.f);
    VoskarSDKTimer::Reset();
}
BENCHMARK(BM_TimerPassNoneDue)->Unit(benchmark::kMicrosecond);

// Every timer fires every pass and is bound to a live owner.
void BM_TimerPassAllDueWithOwners(benchmark::State& state) {
    VoskarSDKTimer::Reset();
    eng::World world;
    std::vector<eng::GameObject*> owners;
    int fired = 0;
    for (int i = 0; i < kTimers; ++i) {
        owners.push_back(world.createObject("owner"));
        VoskarSDKTimer::Forever([&fired] { ++fired; }, 0, 0, 0, owners.back());
    }
    VoskarSDKTimer::RunPass(1 / 60.f);
    for (auto _ : state) VoskarSDKTimer::RunPass(1 / 60.f);
    benchmark::DoNotOptimize(fired);
    VoskarSDKTimer::Reset();
}
BENCHMARK(BM_TimerPassAllDueWithOwners)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
