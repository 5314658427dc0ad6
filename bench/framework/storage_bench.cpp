// A store read of one recorded key while the key index holds 400 keys (goal: under 1 us).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/prefs/preferences.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"

namespace {

void BM_StoreReadOfOneKeyWith400KeysRecorded(benchmark::State& state) {
    eng::preferences().deleteAll();
    VoskarSDK_GlobalValue::GameName = "Bench";
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    for (int i = 0; i < 400; ++i) store.SetInt("level_best_" + std::to_string(i), i);
    int sum = 0;
    for (auto _ : state) sum += store.GetInt("level_best_200");
    benchmark::DoNotOptimize(sum);
    eng::preferences().deleteAll();
}
BENCHMARK(BM_StoreReadOfOneKeyWith400KeysRecorded)->Unit(benchmark::kNanosecond);

}  // namespace
