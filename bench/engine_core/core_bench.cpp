#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace {

struct Spinner : eng::Component {
    float angle = 0;
    float speed = 1;

  protected:
    void update() override { angle += speed * world().time().deltaTime; }
};

void BM_FrameOf5000UpdatingObjects(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 5000; ++i) world.createObject("o")->addComponent<Spinner>();
    world.step(1 / 60.f);
    for (auto _ : state) world.step(1 / 60.f);
}
BENCHMARK(BM_FrameOf5000UpdatingObjects)->Unit(benchmark::kMicrosecond);

nlohmann::json panelTemplate(int objects) {
    nlohmann::json root = {
        {"name", "Panel"}, {"rect", {{"size", {600, 800}}}}, {"children", nlohmann::json::array()}};
    int made = 1;
    for (int row = 0; made < objects; ++row) {
        nlohmann::json item = {
            {"name", "Item" + std::to_string(row)},
            {"rect",
             {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pos", {0, -60 * row}}, {"size", {0, 56}}}},
            {"components", {{{"type", "Spinner"}, {"speed", 2}}}},
            {"children", nlohmann::json::array()}};
        ++made;
        for (int k = 0; k < 3 && made < objects; ++k, ++made) {
            item["children"].push_back(
                {{"name", "Part" + std::to_string(k)}, {"rect", {{"size", {40, 40}}}}});
        }
        root["children"].push_back(item);
    }
    return root;
}

void BM_Clone200ObjectPanel(benchmark::State& state) {
    eng::defineComponent<Spinner>("Spinner").field("speed", &Spinner::speed);
    eng::World world;
    auto description = panelTemplate(200);
    auto* parent = world.createObject("Canvas");
    for (auto _ : state) {
        auto* panel = world.instantiate(description, parent);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        world.destroyImmediate(panel);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Clone200ObjectPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
