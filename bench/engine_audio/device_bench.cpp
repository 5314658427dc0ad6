// Closing the audio device ends every run of the program, so on the dummy driver (headless runs and
// tests) opening and closing it should take a few milliseconds (goal: under 10 ms together), not the
// tens that a full device buffer's sleep costs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/audio/audio_system.h"

namespace {

void BM_OpenAndCloseDummyDevice(benchmark::State& state) {
    eng::AudioSettings settings;
    settings.driver = "dummy";
    for (auto _ : state) {
        eng::AudioSystem audio;
        if (!audio.open(settings)) {
            state.SkipWithError("the dummy audio driver did not open");
            break;
        }
        audio.close();
    }
}
BENCHMARK(BM_OpenAndCloseDummyDevice)->Unit(benchmark::kMillisecond)->UseRealTime();

// A device that has been running a while: the close waits for the mixing thread to wake.
void BM_CloseRunningDummyDevice(benchmark::State& state) {
    eng::AudioSettings settings;
    settings.driver = "dummy";
    for (auto _ : state) {
        state.PauseTiming();
        eng::AudioSystem audio;
        if (!audio.open(settings)) {
            state.SkipWithError("the dummy audio driver did not open");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        state.ResumeTiming();
        audio.close();
    }
}
BENCHMARK(BM_CloseRunningDummyDevice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
