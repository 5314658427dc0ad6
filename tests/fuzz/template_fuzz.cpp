// Templates: outside text parsed and built into objects with every registered component, under a canvas,
// then stepped and drawn (a small headless frame with the default font, so labels are rasterised too).
#include <memory>

#include "engine/anim/anim_registry.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/text_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/widget_registry.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
// Renderer, sprites and text cache for the headless frame. The renderer is declared first because
// the other two are built from a reference to it; members are destroyed in reverse order, so it
// also goes last.
struct Drawing {
    std::unique_ptr<eng::Renderer> renderer =
        eng::Renderer::create({.headless = true, .frameWidth = 90, .frameHeight = 160});
    std::unique_ptr<eng::SpriteLibrary> sprites;
    std::unique_ptr<eng::TextCache> texts;
    Drawing() {
        // Without a renderer the other two pointers stay null, and the runtime is then handed
        // three null services.
        if (!renderer) return;
        sprites = std::make_unique<eng::SpriteLibrary>(*renderer);
        sprites->loadSheetText(
            R"({"sprites": {"panel": {"size": [64, 64], "layers": [{"shape": "roundRect", "radius": 12,
                "fill": "#3366FF"}]}}})",
            "fuzz");
        texts = std::make_unique<eng::TextCache>(*renderer, eng::Font::openDefault());
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    static const bool registered = [] {
        eng::registerUiComponents();
        eng::registerUiWidgetComponents();
        eng::registerAnimComponents();
        return true;
    }();
    (void)registered;
    // Built on the first input and kept for later ones, while the world and runtime below are new
    // each time.
    static Drawing drawing;
    auto description = eng::parseJson(fuzz::text(data, size), "fuzz template");
    // Text that is not a JSON object is dropped before any world is built.
    if (!description || !description->is_object()) return 0;
    eng::World world;
    eng::UiRuntime ui(world,
                      eng::UiServices{drawing.renderer.get(), drawing.sprites.get(), drawing.texts.get()});
    // The canvas is made first because the parsed template is instantiated as its child.
    eng::GameObject* canvas = world.createObject("Canvas");
    canvas->transform().makeRect();
    canvas->addComponent<eng::CanvasScaler>()->uiScaleMode = eng::ScaleMode::ScaleWithScreenSize;
    canvas->addComponent<eng::Canvas>();
    world.instantiate(*description, canvas);
    // A second step also runs the objects in the state the first one left them.
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);
    return 0;
}
