// Draws skeletons and particles through the UI render walk into a headless frame, as a player would
// see them; the PNGs land in the build folder for a look by eye.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_registry.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/world.h"
#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AnimRenderTest : public ::testing::Test {
  protected:
    // gtest skips the test body after a fatal failure here, so tests can use renderer and canvas
    // without checking them again.
    void SetUp() override {
        // The component types must be registered before a description that names them is
        // instantiated.
        registerAnimComponents();
        RendererConfig config;
        config.frameWidth = 720;
        config.frameHeight = 1280;
        renderer = Renderer::create(config);
        ASSERT_TRUE(renderer);
        sprites = std::make_unique<SpriteLibrary>(*renderer, Font::openDefault());
        sprites->loadGame(TEST_SOURCE_DIR "/resources", "");
        ui = std::make_unique<UiRuntime>(world, UiServices{renderer.get(), sprites.get(), nullptr});
        canvas = world.instantiate(nlohmann::json::parse(R"({"name": "Canvas", "layer": "UI",
            "rect": {"stretch": true}, "components": [{"type": "Canvas"}]})"));
        ASSERT_NE(canvas, nullptr);
    }
    // Everything is parented to the canvas, which puts it in the UI tree that gets drawn.
    GameObject* add(nlohmann::json description) { return world.instantiate(description, canvas); }
    // Asks the renderer for its pixels again on each call, so keep scans coarse.
    Rgba8 pixel(int x, int yFromTop) { return renderer->readPixels().at(x, yFromTop); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }

    // Members are destroyed in reverse order: ui goes first, while the world, renderer and sprites
    // it was given still exist. Keep this order.
    World world{TEST_SOURCE_DIR "/resources"};
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<UiRuntime> ui;
    GameObject* canvas = nullptr;
};

// Sums the colour channels and ignores alpha: (9, 10, 10) gives 29 and is dark, (10, 10, 10) gives
// 30 and is not.
bool dark(Rgba8 c) {
    return c.r + c.g + c.b < 30;
}

TEST_F(AnimRenderTest, CurtainCoversTheScreenCentreOnlyOnceClosed) {
    GameObject* object = add(nlohmann::json::parse(R"({"name": "Curtain", "rect": {"size": [720, 1280]},
        "components": [{"type": "SkeletalAnimation", "data": "common/skeletons/curtain"}]})"));
    auto* curtain = object->getComponent<SkeletalAnimation>();
    run(1);
    EXPECT_TRUE(dark(pixel(360, 640))) << "open: the centre shows the clear colour";
    curtain->setAnimation(0, "close", false);
    // The close animation lasts 0.5 s, which is 30 frames, plus one to spare.
    run(31);
    EXPECT_FALSE(dark(pixel(360, 640)));
    EXPECT_FALSE(dark(pixel(20, 100)));
    EXPECT_FALSE(dark(pixel(700, 1200)));
    test::TempFolder shots("anim_curtain");
    EXPECT_TRUE(renderer->savePng((shots / "curtain_closed.png").string()));
}

TEST_F(AnimRenderTest, EffectsDrawTheirPartsAndParticles) {
    auto* logo = add(nlohmann::json::parse(R"({"name": "Logo", "rect": {"pos": [0, 300], "size": [10, 10]},
        "components": [{"type": "SkeletalAnimation", "data": "common/skeletons/logo", "animation": "animation"}]})"));
    add(nlohmann::json::parse(R"({"name": "Stars", "rect": {"pos": [0, -150], "size": [10, 10]},
        "components": [{"type": "SkeletalAnimation", "data": "common/skeletons/star_burst", "animation": "animation"}]})"));
    auto* sparks =
        add(nlohmann::json::parse(R"({"name": "Sparks", "rect": {"pos": [0, -400], "size": [10, 10]},
        "components": [{"type": "ParticleEmitter", "sprite": "star", "burstCount": 40, "lifetime": [1, 2],
                        "speed": [80, 260], "gravity": [0, -200], "startSize": [18, 30], "endSize": 4,
                        "startColor": "#FFD23F", "endColor": "#FF5A5F00", "rotationSpeed": [-180, 180]}]})"));
    run(24);
    ASSERT_NE(logo, nullptr);
    // 24 frames are 0.4 s and the shortest lifetime is 1 s, so the burst of 40 is still alive; 30
    // leaves slack.
    EXPECT_GT(sparks->getComponent<ParticleEmitter>()->particleCount(), 30);
    test::TempFolder shots("anim_effects");
    EXPECT_TRUE(renderer->savePng((shots / "effects.png").string()));
    // Positions count upwards from the centre and pixels downwards from the top, so the logo at y
    // 300 is at row 640 - 300 = 340.
    EXPECT_FALSE(dark(pixel(360, 340))) << "the logo plate";
    int lit = 0;
    // The emitter at y -400 is at row 1040. The scan starts 100 rows above it, clear of the stars
    // centred on row 790, and samples every fourth pixel both ways, 85 rows of 180.
    for (int y = 940; y < 1280; y += 4)
        for (int x = 0; x < 720; x += 4) lit += dark(pixel(x, y)) ? 0 : 1;
    EXPECT_GT(lit, 20) << "particles around the emitter";
}

}  // namespace
}  // namespace eng
