/*
 * Times component updates and the building of object trees from JSON descriptions. Every benchmark
 * creates a World of its own; the three that build trees time only the instantiate call and
 * destroy the result with the clock paused, so each iteration starts from the same state. The
 * descriptions name Spinner by string, which is why it is registered before such a tree is built.
 * The template benchmarks write their files to a temporary folder first and delete it once the
 * loop is done.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace {

struct Spinner : eng::Component {
    // Grows without wrapping and is not registered as a field below, so a description can set
    // speed only.
    float angle = 0;
    float speed = 1;

  protected:
    void update() override { angle += speed * world().time().deltaTime; }
};

void BM_FrameOf5000UpdatingObjects(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 5000; ++i) world.createObject("o")->addComponent<Spinner>();
    // One untimed step first, so whatever the objects do only on their first frame stays out of
    // the measurement.
    world.step(1 / 60.f);
    for (auto _ : state) world.step(1 / 60.f);
}
BENCHMARK(BM_FrameOf5000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// Builds a description of exactly `objects` objects, the root included. For 200: the root is 1, 49
// full rows of an item and three parts bring it to 197, and the last row adds its item and only
// two parts.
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
        // push_back copies the item, so its parts must already be in it.
        root["children"].push_back(item);
    }
    return root;
}

void BM_Clone200ObjectPanel(benchmark::State& state) {
    // Maps the JSON key to the member. The library may call this function several times while it
    // settles the iteration count, so the registration is repeated.
    eng::defineComponent<Spinner>("Spinner").field("speed", &Spinner::speed);
    eng::World world;
    auto description = panelTemplate(200);
    auto* parent = world.createObject("Canvas");
    for (auto _ : state) {
        auto* panel = world.instantiate(description, parent);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        // Without this the parent would gain another 200 objects on each iteration.
        world.destroyImmediate(panel);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Clone200ObjectPanel)->Unit(benchmark::kMicrosecond);

// Goal: under 1 ms. A 200-object dialog: 10 rows (templates) of a button (a template) holding an icon
// badge (a template), each instance changing texts, speeds and rects of the levels below it.
void BM_Instantiate200ObjectDialogOfNestedTemplates(benchmark::State& state) {
    eng::defineComponent<Spinner>("Spinner").field("speed", &Spinner::speed);
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("pb_dialog_bench_" + std::to_string(::getpid()));
    fs::create_directories(root / "prefab");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // world reads it.
    std::ofstream(root / "prefab" / "Badge.json") << R"({"name": "Badge", "rect": {"size": [40, 40]},
        "components": [{"type": "Spinner", "speed": 1}], "children": [{"name": "Dot", "rect": {"size": [8, 8]}}]})";
    // Six objects: the button, Label, Badge with its Dot, Shadow and Glow. The Dot is switched off
    // here and on again by the row, one level further out.
    std::ofstream(root / "prefab" / "Button.json") << R"({"name": "Button", "rect": {"size": [200, 80]},
        "components": [{"type": "Spinner"}],
        "children": [{"name": "Label", "components": [{"type": "Spinner", "speed": 2}]},
                     {"template": "prefab/Badge", "name": "Badge", "overrides": {"Dot": {"active": false}}},
                     {"name": "Shadow"}, {"name": "Glow"}]})";
    nlohmann::json row = {{"name", "Row"},
                          {"rect", {{"size", {600, 90}}}},
                          {"children", nlohmann::json::array()}};
    for (int b = 0; b < 3; ++b) {
        // The offsets are -210, 0 and 210, and the button speeds 0, 1 and 2.
        row["children"].push_back({{"template", "prefab/Button"},
                                   {"name", "Button" + std::to_string(b)},
                                   {"rect", {{"pos", {b * 210 - 210, 0}}}},
                                   {"components", {{{"type", "Spinner"}, {"speed", b}}}},
                                   {"overrides", {{"Label", {{"speed", 3}}}, {"Badge/Dot", {{"active", true}}}}}});
    }
    row["children"].push_back({{"name", "Separator"}});
    std::ofstream(root / "prefab" / "Row.json") << row.dump();
    nlohmann::json dialog = {{"name", "Dialog"}, {"rect", {{"size", {640, 1000}}}}, {"children", nlohmann::json::array()}};
    for (int r = 0; r < 10; ++r) {
        // The speed of Button1's Label is now given at three levels: 2 in the button, 3 in the row
        // and r here. The total is 1 + 10 rows of 20 (the row, 3 x 6, the separator) = 201
        // objects.
        dialog["children"].push_back({{"template", "prefab/Row"},
                                      {"name", "Row" + std::to_string(r)},
                                      {"rect", {{"pos", {0, -r * 95}}}},
                                      {"overrides", {{"Button1/Label", {{"speed", r}}}}}});
    }
    eng::World world(root);
    auto* parent = world.createObject("Canvas");
    int objects = 0;
    for (auto _ : state) {
        auto* built = world.instantiate(dialog, parent, "Dialog");
        benchmark::DoNotOptimize(built);
        state.PauseTiming();
        // A std::function, because the lambda has to call itself by name.
        std::function<void(eng::GameObject*)> count = [&](eng::GameObject* o) {
            ++objects;
            for (auto& child : o->children()) count(child.get());
        };
        // Reset for each tree, so the counter reports one dialog and not the sum over all
        // iterations.
        objects = 0;
        count(built);
        world.destroyImmediate(built);
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    fs::remove_all(root);
}
BENCHMARK(BM_Instantiate200ObjectDialogOfNestedTemplates)->Unit(benchmark::kMicrosecond);

// Goal: under 0.5 s and 100 MB. A template that includes itself four times per level, stopped at the
// object budget.
void BM_InstantiateAtTheObjectBudget(benchmark::State& state) {
    eng::setLogLevel(eng::LogLevel::Error);
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("pb_budget_bench_" + std::to_string(::getpid()));
    fs::create_directories(root / "prefab");
    // Each level holds four times the objects of the one above: 1, 4, 16, and 1,365 in total after
    // five levels below the root. Nothing in the template itself ends the recursion.
    std::ofstream(root / "prefab" / "Loop.json") << R"({"name": "Loop", "children": [{"template": "prefab/Loop"},
        {"template": "prefab/Loop"}, {"template": "prefab/Loop"}, {"template": "prefab/Loop"}]})";
    eng::World world(root);
    for (auto _ : state) {
        auto* built = world.instantiate("prefab/Loop");
        benchmark::DoNotOptimize(built);
        state.PauseTiming();
        world.destroyImmediate(built);
        state.ResumeTiming();
    }
    // Only after the loop, as the templates belong to the world's root folder while it runs.
    fs::remove_all(root);
}
BENCHMARK(BM_InstantiateAtTheObjectBudget)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
