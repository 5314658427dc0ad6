// Art-as-data costs. Goals: parsing the shared sheet (about 120 sprites and 45 icons) under 5 ms and a
// library start with two game switches under 5 ms, so a start or a game switch never waits on them;
// painting the contact sheet of the shared sprites under 1.5 s (the test suite paints every sheet's).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/gfx/contact_sheet.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/sprite_sheet.h"

namespace {
using namespace eng;

// As the build names it (a compiler cache may make __FILE__ relative).
std::filesystem::path resourceRoot() {
    return std::filesystem::path(PB_SOURCE_DIR) / "resources";
}

std::string sheetText(const std::string& relative) {
    std::ifstream in(resourceRoot() / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string commonSheetText() {
    return sheetText("common/sprites.json");
}

void BM_ParseCommonSheet(benchmark::State& state) {
    setLogLevel(LogLevel::Error);
    std::string text = commonSheetText();
    size_t sprites = 0;
    for (auto _ : state) {
        SpriteSheet sheet = parseSpriteSheet(text, "common");
        sprites = sheet.sprites.size();
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_ParseCommonSheet)->Unit(benchmark::kMillisecond);

// The largest game sheets, parsed over the shared one as a game start or switch parses them (families and
// templates expanded).
const char* const kGameSheets[] = {"ZaPi/sprites_shell.json", "ZaPi/sprites_faces.json",
                                   "Q5_07_MoTaVe/sprites.json", "Q5_H_BlockColor/sprites.json",
                                   "Q5_3_2048_Main/sprites.json"};

void BM_ParseGameSheet(benchmark::State& state) {
    setLogLevel(LogLevel::Error);
    const SpriteSheet common = parseSpriteSheet(commonSheetText(), "common");
    const std::string name = kGameSheets[state.range(0)];
    const std::string text = sheetText(name);
    size_t sprites = 0;
    for (auto _ : state) {
        SpriteSheet sheet = parseSpriteSheet(text, name, &common);
        sprites = sheet.sprites.size();
        benchmark::DoNotOptimize(sheet);
    }
    state.SetLabel(name);
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["KB"] = static_cast<double>(text.size()) / 1000;
}
BENCHMARK(BM_ParseGameSheet)->DenseRange(0, std::size(kGameSheets) - 1)->Unit(benchmark::kMillisecond);

void BM_LoadLibraryAndSwitchGames(benchmark::State& state) {
    setLogLevel(LogLevel::Error);
    auto renderer = Renderer::create({});
    for (auto _ : state) {
        SpriteLibrary library(*renderer);
        library.loadGame(resourceRoot().string(), "Q5_BLOCK");
        library.setGame("Q5_BNormal");
        library.setGame("Q5_BLOCK");
        benchmark::DoNotOptimize(library.names().size());
    }
}
BENCHMARK(BM_LoadLibraryAndSwitchGames)->Unit(benchmark::kMillisecond);

void BM_ContactSheetOfEverySprite(benchmark::State& state) {
    setLogLevel(LogLevel::Error);
    auto font = Font::openDefault();
    SpriteSheet sheet = parseSpriteSheet(commonSheetText(), "common");
    std::vector<const SpriteDesc*> sprites;
    for (const auto& [name, desc] : sheet.sprites) sprites.push_back(&desc);
    for (auto _ : state) {
        ContactSheet out = renderContactSheet(sprites, 96, font.get(), 12);
        benchmark::DoNotOptimize(out.image.rgba.data());
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_ContactSheetOfEverySprite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
