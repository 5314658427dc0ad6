// One frame of a typical game screen, updated and drawn headless at 720 x 1280 on the software renderer:
// a background, a 10 x 10 board of world sprites, 40 widgets, 30 labels and a burst of 50 small images
// that move every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_runtime.h"

namespace eng {
namespace {

// Times a whole screen by building it once and stepping its world repeatedly. The constructor sets
// up the drawing services, then a camera with world sprites, a background canvas tied to that
// camera, and a scaled canvas for widgets, labels and sparks. Each later frame moves the sparks
// and advances the world one step. Components pick their picture by a key of this sheet, so a key
// renamed here must also change in the constructor.
constexpr const char* kSheet = R"({
  "sprites": {
    "bg":     {"size": [720, 1280], "layers": [{"fill": {"type": "linear", "stops": ["#2B3A67", "#496A81"]}}]},
    "tile":   {"size": [64, 64], "layers": [{"shape": "roundRect", "radius": 10, "fill": "#FF5A5F", "bevel": 3}]},
    "button": {"size": [200, 80], "scale": "fixed", "layers": [{"shape": "roundRect", "radius": 20, "fill": "#4CAF50"}]},
    "dot":    {"size": [16, 16], "layers": [{"shape": "circle", "fill": "#FFE066"}]}
  }
})";

struct GameScreen {
    GameScreen() {
        renderer = Renderer::create({.headless = true, .frameWidth = 720, .frameHeight = 1280});
        // The sprite library and text cache are built on the renderer, and the runtime takes
        // pointers to all three, so it must come last.
        sprites = std::make_unique<SpriteLibrary>(*renderer);
        sprites->loadSheetText(kSheet, "bench");
        texts = std::make_unique<TextCache>(*renderer, Font::openDefault());
        ui = std::make_unique<UiRuntime>(world, UiServices{renderer.get(), sprites.get(), texts.get()});

        GameObject* eye = world.createObject("Main Camera");
        eye->transform().setPosition({0, 0, -10});
        auto* camera = eye->addComponent<Camera>();
        camera->orthographicSize = 6.4f;
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 10; ++col) {
                GameObject* tile = world.createObject("Tile");
                // Centres the grid on the origin: columns 0 to 9 give x from -2.97 to 2.97. The
                // 0.66 pitch leaves 0.04 between tiles 0.62 wide.
                tile->transform().setPosition({(col - 4.5f) * 0.66f, (row - 4.5f) * 0.66f, 0});
                auto* sprite = tile->addComponent<SpriteRenderer>();
                sprite->sprite = "tile";
                sprite->size = {0.62f, 0.62f};
            }
        }

        GameObject* back = world.createObject("Back");
        back->transform().makeRect();
        auto* backCanvas = back->addComponent<Canvas>();
        backCanvas->renderMode = RenderMode::ScreenSpaceCamera;
        backCanvas->worldCamera = camera->handleAs<Camera>();
        backCanvas->sortingOrder = -10;
        GameObject* bg = world.createObject("Bg", back);
        // Anchors at opposite corners with zero offsets stretch the background over its parent's
        // whole rect, so it needs no size of its own.
        bg->transform().setAnchors({0, 0}, {1, 1});
        bg->transform().setOffsets({0, 0}, {0, 0});
        bg->addComponent<UiImage>()->sprite = "bg";

        GameObject* hud = world.createObject("Hud");
        hud->transform().makeRect();
        auto* scaler = hud->addComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        hud->addComponent<Canvas>();
        hud->addComponent<GraphicRaycaster>();
        for (int i = 0; i < 40; ++i) {
            GameObject* widget = world.createObject("Widget", hud);
            widget->transform().setSizeDelta({150, 56});
            // The integer division i / 4 picks the row. Widgets 0 to 19 sit at y 560 down to 480;
            // the extra 880 puts 20 to 39 at -420 down to -500. Rows are 20 apart but 56 high, so
            // they overlap.
            widget->transform().setAnchoredPosition(
                {(i % 4 - 1.5f) * 170, 560.0f - (i / 4) * 20 - (i < 20 ? 0 : 880)});
            widget->addComponent<UiImage>()->sprite = "button";
            widget->addComponent<Button>();
        }
        for (int i = 0; i < 30; ++i) {
            GameObject* label = world.createObject("Label", hud);
            label->transform().setSizeDelta({200, 40});
            label->transform().setAnchoredPosition({(i % 3 - 1) * 220.0f, 420.0f - (i / 3) * 30});
            auto* text = label->addComponent<Text>();
            // Gives 30 different strings, Score 0 to Score 3480, so no two labels show the same
            // text.
            text->text = "Score " + std::to_string(i * 120);
            text->fontSize = 26;
        }
        for (int i = 0; i < 50; ++i) {
            auto* dot = world.createObject("Spark", hud);
            dot->transform().setSizeDelta({16, 16});
            dot->addComponent<UiImage>()->sprite = "dot";
            sparks.push_back(dot);
        }
    }

    void frame() {
        ++frameIndex;
        for (size_t i = 0; i < sparks.size(); ++i) {
            // The sparks share one radius per frame, so they form a growing ring: 14 on the first
            // call, 246 on the 59th, back to 10 on the 60th.
            float angle = static_cast<float>(i) * 0.4f, radius = 10.0f + (frameIndex % 60) * 4.0f;
            sparks[i]->transform().setAnchoredPosition({std::cos(angle) * radius, std::sin(angle) * radius});
        }
        world.step(1.0f / 60);
    }

    // Members are destroyed in reverse order: ui goes before the services it points to, and the
    // world outlives them all.
    World world;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<UiRuntime> ui;
    std::vector<GameObject*> sparks;
    int frameIndex = 0;
};

void BM_TypicalGameScreenFrame(benchmark::State& state) {
    GameScreen screen;
    for (int i = 0; i < 5; ++i) screen.frame();  // bakes and label renders happen once
    for (auto _ : state) screen.frame();
    // Read once after the loop, so it is not an average over the iterations.
    state.counters["drawCalls"] = screen.renderer->drawCallsThisFrame();
}
BENCHMARK(BM_TypicalGameScreenFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace eng

BENCHMARK_MAIN();
