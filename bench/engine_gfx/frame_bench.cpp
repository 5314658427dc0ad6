// Drawing cost of a typical puzzle-game frame on the headless software renderer at 720 x 1280, and the
// cost of laying out and re-rendering labels whose text changes every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/text_cache.h"
#include "engine/gfx/text_layout.h"

namespace {
using namespace eng;

// The repository's resources folder, as the build names it (a compiler cache may make __FILE__ relative).
std::string resourceRoot() {
    return (std::filesystem::path(PB_SOURCE_DIR) / "resources").string();
}

// What the drawing benchmarks share. The renderer and font are declared before the sprite library
// and text cache built from them; members are destroyed in reverse order, so both users go first.
struct Scene {
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Font> font;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<TextCache> texts;

    // Runs before the timed loop in each benchmark, so loading the sheets and the font is not
    // measured. The log level is set first to keep lesser messages of the loading quiet.
    Scene() {
        setLogLevel(LogLevel::Error);
        RendererConfig config;
        renderer = Renderer::create(config);
        font = Font::openDefault();
        sprites = std::make_unique<SpriteLibrary>(*renderer, font);
        sprites->loadGame(resourceRoot(), "");
        texts = std::make_unique<TextCache>(*renderer, font);
    }
    // The size of the target rectangle, cut to whole pixels, is also the size asked of the
    // library, so 62 x 62 cells and 64 x 64 blocks are separate requests. The result is
    // dereferenced directly: the name must be one the library can serve.
    void sprite(const char* name, PixelRect at) {
        renderer->draw(*sprites->get(name, static_cast<int>(at.w), static_cast<int>(at.h)), at);
    }
    // Only the box's size goes into the lookup, not its position, so a label can move without a
    // new layout. A label without a texture draws nothing.
    void label(const std::string& text, PixelRect box, const TextStyle& style) {
        auto rendered = texts->get(text, style, {box.w, box.h});
        if (rendered->texture) renderer->draw(*rendered->texture, rendered->destIn(box));
    }
};

// Both tables must keep eight entries, because the benchmarks index them with i % 8.
const char* kBlocks[] = {"block_red",  "block_orange", "block_yellow", "block_green",
                         "block_cyan", "block_blue",   "block_purple", "block_pink"};
const char* kWidgets[] = {"icon_star", "icon_heart", "coin",        "button_round_pause",
                          "star",      "icon_gear",  "bubble_blue", "icon_home"};

// Sizes run 22, 28, 34, 40; even labels are bold and every third one has an outline. Size and
// outline together give eight different styles, in a pattern that repeats every 12 labels.
TextStyle labelStyle(int i) {
    TextStyle s;
    s.size = 22 + (i % 4) * 6;
    s.bold = i % 2 == 0;
    if (i % 3 == 0) {
        s.outlineColor = Color{0.1f, 0.12f, 0.3f, 0.4f};
        s.outlineWidth = 2;
    }
    return s;
}

// Label 3 at version 0 reads "Level 111" (3 x 37). Raising the version by one changes every
// number, so none of the 100 texts used below is one of the previous version's.
std::string labelText(int i, int version) {
    static const char* words[] = {"得分", "Score", "关卡", "Level", "金币", "Coins", "最佳", "Best"};
    return std::string(words[i % 8]) + " " + std::to_string(i * 37 + version);
}

// 100 board cells + 30 cached labels, nothing else: the raw load the brief names.
void BM_Frame100SpritesAnd30Labels(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.renderer->beginFrame(Color{0.08f, 0.09f, 0.32f, 1});
        // Ten columns and ten rows in steps of 64, so the cells touch: the last one starts at
        // (616, 776).
        for (int i = 0; i < 100; ++i)
            scene.sprite(kBlocks[i % 8], {40.0f + (i % 10) * 64, 200.0f + (i / 10) * 64, 64, 64});
        // The version stays 0, so the texts are the same in every frame and only the first has to
        // render them.
        for (int i = 0; i < 30; ++i)
            scene.label(labelText(i, 0), {24.0f + (i % 3) * 224, 880.0f + (i / 3) * 38, 220, 36},
                        labelStyle(i));
        scene.renderer->present();
    }
    // Read after the loop, so it is the count of the last frame and not a total.
    state.counters["draws"] = scene.renderer->drawCallsThisFrame();
}
BENCHMARK(BM_Frame100SpritesAnd30Labels)->Unit(benchmark::kMillisecond);

// A complete typical screen: full-screen background, board, 10 x 10 cells, 40 widgets, 30 labels.
void BM_TypicalGameFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.renderer->beginFrame(Color::black());
        // The background goes first, since everything after it is drawn over it.
        scene.sprite("background", {0, 0, 720, 1280});
        scene.sprite("board", {40, 200, 640, 640});
        for (int i = 0; i < 100; ++i) {
            // Rows 4 to 9 are full (60 cells); above them only 0, 7, 14, 21, 28 and 35 are filled.
            // That makes 66 blocks and 34 empty cells.
            bool filled = i >= 40 || i % 7 == 0;
            scene.sprite(filled ? kBlocks[i % 8] : "cell_empty",
                         {44.0f + (i % 10) * 63, 204.0f + (i / 10) * 63, 62, 62});
        }
        // These 36 and the four buttons below make the 40 widgets.
        for (int i = 0; i < 36; ++i)
            scene.sprite(kWidgets[i % 8], {28.0f + (i % 12) * 56, 880.0f + (i / 12) * 60, 52, 52});
        scene.sprite("button_primary", {40, 1080, 300, 100});
        scene.sprite("button_secondary", {380, 1080, 300, 100});
        scene.sprite("button_danger", {40, 1196, 300, 72});
        scene.sprite("button_disabled", {380, 1196, 300, 72});
        // The rows are 17 pixels apart but the boxes 36 high, so neighbouring rows overlap and
        // text is blended over text.
        for (int i = 0; i < 30; ++i)
            scene.label(labelText(i, 0), {24.0f + (i % 3) * 224, 20.0f + (i / 3) * 17, 220, 36},
                        labelStyle(i));
        scene.renderer->present();
    }
    state.counters["draws"] = scene.renderer->drawCallsThisFrame();
}
BENCHMARK(BM_TypicalGameFrame)->Unit(benchmark::kMillisecond);

// Layout only (measure, wrap, align) of 100 labels whose text changed.
void BM_Relayout100ChangingLabels(benchmark::State& state) {
    Scene scene;
    int version = 0;
    for (auto _ : state) {
        ++version;
        for (int i = 0; i < 100; ++i) {
            // Calls the layout directly, past the text cache, so no result can be reused. Taking
            // the glyph pointer keeps the compiler from dropping the work.
            TextLayout layout = layoutText(*scene.font, labelText(i, version), labelStyle(i), {220, 36});
            benchmark::DoNotOptimize(layout.glyphs.data());
        }
    }
}
BENCHMARK(BM_Relayout100ChangingLabels)->Unit(benchmark::kMicrosecond);

// Layout, pixels and texture upload of 100 labels whose text changed (each a cache miss).
void BM_Rerender100ChangingLabels(benchmark::State& state) {
    Scene scene;
    int version = 0;
    for (auto _ : state) {
        // Raised before the labels are requested, so each frame asks for texts the frame before
        // did not have.
        ++version;
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(scene.texts->get(labelText(i, version), labelStyle(i), {220, 36}));
    }
}
BENCHMARK(BM_Rerender100ChangingLabels)->Unit(benchmark::kMicrosecond);

// Best fit searches sizes, so it costs several layouts.
void BM_Relayout100BestFitLabels(benchmark::State& state) {
    Scene scene;
    int version = 0;
    for (auto _ : state) {
        ++version;
        for (int i = 0; i < 100; ++i) {
            // Size 48 replaces the style's own and cannot be the answer, as such a line is taller
            // than the 36 pixel box. The longer text and narrower box make the search go further
            // down.
            TextStyle s = labelStyle(i);
            s.size = 48;
            s.bestFit = true;
            TextLayout layout = layoutText(*scene.font, labelText(i, version) + " 继续挑战", s, {160, 36});
            benchmark::DoNotOptimize(layout.glyphs.data());
        }
    }
}
BENCHMARK(BM_Relayout100BestFitLabels)->Unit(benchmark::kMicrosecond);

// Paints straight from the description, so the library's stored pictures play no part. A name
// missing from the sheet ends the benchmark with an error instead of a null dereference.
void BM_BakeSprite(benchmark::State& state, const char* name, int w, int h) {
    Scene scene;
    const SpriteDesc* desc = scene.sprites->find(name);
    if (!desc) return state.SkipWithError("no such sprite in the shared sheet");
    // The baked image is a temporary that lives until the end of the statement, so the pointer is
    // still valid when it is used.
    for (auto _ : state) benchmark::DoNotOptimize(bakeSprite(*desc, w, h, scene.font.get()).rgba.data());
}
// The second argument becomes part of the reported name. The pictures range from 4,096 pixels here
// to 921,600 for the background, 225 times as many, hence the different units.
BENCHMARK_CAPTURE(BM_BakeSprite, block_64, "block_red", 64, 64)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BakeSprite, button_300x100, "button_primary", 300, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BakeSprite, panel_560x600, "panel", 560, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BakeSprite, background_720x1280, "background", 720, 1280)->Unit(benchmark::kMillisecond);

// A picture to a texture, as the sprite library makes one: painted in the renderer's own pixels (an opaque
// picture straight into its words), against the plain bake converted by the renderer.
void BM_BakeToTexture(benchmark::State& state, const char* name, int w, int h, bool inRendererPixels) {
    Scene scene;
    const SpriteDesc* desc = scene.sprites->find(name);
    if (!desc) return state.SkipWithError("no such sprite in the shared sheet");
    for (auto _ : state) {
        // Declared inside the loop, so giving up the texture at the end of each iteration is timed
        // too.
        TextureRef texture;
        if (inRendererPixels) {
            // The opaque flag tells which member holds the picture: argb if set, otherwise
            // straight. The words are moved rather than copied, which is fine as baked is not used
            // again.
            BakedPicture baked = bakeSpriteForRenderer(*desc, w, h, scene.font.get());
            texture = baked.opaque ? scene.renderer->createOpaqueTexture(std::move(baked.argb), w, h)
                                   : scene.renderer->createTexture(baked.straight);
        } else {
            texture = scene.renderer->createTexture(bakeSprite(*desc, w, h, scene.font.get()));
        }
        benchmark::DoNotOptimize(texture.get());
    }
}
// Each pair differs only in the last argument, so the gap between a name and its _plain twin is
// the cost of converting the pixels.
BENCHMARK_CAPTURE(BM_BakeToTexture, background_720x1280, "background", 720, 1280, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BakeToTexture, background_720x1280_plain, "background", 720, 1280, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BakeToTexture, button_300x100, "button_primary", 300, 100, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BakeToTexture, button_300x100_plain, "button_primary", 300, 100, false)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// Breakdown of the frame: clearing alone, and 100 blended 64 x 64 sprites alone.
void BM_ClearOnly(benchmark::State& state) {
    // The baseline: take this time off the sprite benchmark below to get the cost of the sprites
    // alone.
    Scene scene;
    for (auto _ : state) {
        scene.renderer->beginFrame(Color::black());
        scene.renderer->present();
    }
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMicrosecond);

// Same grid and blocks as BM_Frame100SpritesAnd30Labels but without labels, so the difference
// between the two is roughly what the 30 cached labels cost.
void BM_100BlockSpritesOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.renderer->beginFrame(Color::black());
        for (int i = 0; i < 100; ++i)
            scene.sprite(kBlocks[i % 8], {40.0f + (i % 10) * 64, 200.0f + (i / 10) * 64, 64, 64});
        scene.renderer->present();
    }
}
BENCHMARK(BM_100BlockSpritesOnly)->Unit(benchmark::kMicrosecond);
}  // namespace

// Defines main, so another source linked into the same program must not have this line too.
BENCHMARK_MAIN();
