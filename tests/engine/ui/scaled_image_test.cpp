// An image under a scaled parent is baked at the size it shows at once its scale has settled. Whatever
// changes after that (sprite, size, scale, colour, material, fill) must show on screen exactly as an image
// made with the new settings shows: a picture left over from before the change is a visible fault.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// Sprites with edges and an inner ring, so a picture stretched from another size or left stale differs.
constexpr const char* kSheet = R"({"sprites": {
  "disc": {"size": [64, 64], "layers": [{"shape": "circle", "fill": "#20C040"},
                                        {"shape": "circle", "fill": "#F0E020", "inset": 16}]},
  "square": {"size": [64, 64], "layers": [{"shape": "rect", "fill": "#C03020"},
                                          {"shape": "rect", "fill": "#2040C0", "inset": 20}]}}})";

struct Look {
    std::string sprite = "disc";
    Vec2 size{200, 200};
    float parentScale = 0.6f;
    Color color = Color::white();
    std::string material;
    ImageType type = ImageType::Simple;
};

// A 180 x 320 headless frame: 1 pixel = 4 reference units, so the 200-unit image rests at 50 pixels and
// shows at 30 under the 0.6 parent.
class ScaledImage : public testing::Test {
  protected:
    void SetUp() override {
        renderer = Renderer::create({.headless = true, .frameWidth = 180, .frameHeight = 320});
        ASSERT_NE(renderer, nullptr);
        sprites = std::make_unique<SpriteLibrary>(*renderer);
        ASSERT_TRUE(sprites->loadSheetText(kSheet, "test"));
    }
    void TearDown() override { Screen::setSize(720, 1280); }

    struct Scene {
        World world;
        std::unique_ptr<UiRuntime> ui;
        GameObject* parent = nullptr;
        UiImage* image = nullptr;
    };

    std::unique_ptr<Scene> makeScene(const Look& look) {
        auto scene = std::make_unique<Scene>();
        scene->ui =
            std::make_unique<UiRuntime>(scene->world, UiServices{renderer.get(), sprites.get(), nullptr});
        Canvas* canvas = test::makeCanvas(scene->world, "Canvas");
        scene->parent = scene->world.createObject("Board", &canvas->gameObject());
        scene->parent->transform().makeRect();
        scene->parent->transform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Off the pixel grid, as a board under a scaled layout is.
        scene->parent->transform().setAnchoredPosition({13.7f, -21.3f});
        scene->image = test::makeImage(*scene->parent, "Cell", {0, 0}, {200, 200});
        apply(*scene, look);
        return scene;
    }

    static void apply(Scene& scene, const Look& look) {
        scene.parent->transform().setLocalScale({look.parentScale, look.parentScale, 1});
        UiImage& image = *scene.image;
        image.sprite = look.sprite;
        image.transform().setSizeDelta(look.size);
        image.color = look.color;
        image.material = look.material;
        image.type = look.type;
        image.fill.method = FillMethod::Horizontal;
        image.fill.amount = 0.5f;
    }

    Image settledFrame(Scene& scene) {
        for (int i = 0; i < 3; ++i) scene.world.step(0.016f);
        return renderer->readPixels();
    }

    // A scene settled with `before`, then changed by `change`, shows what a fresh scene made with `after`
    // shows (and the change is one that can be seen).
    void expectChangeShowsAsFresh(const Look& before, const Look& after,
                                  const std::function<void(Scene&)>& change) {
        auto changed = makeScene(before);
        const Image old = settledFrame(*changed);
        change(*changed);
        const Image shown = settledFrame(*changed);
        changed.reset();
        auto fresh = makeScene(after);
        const Image expected = settledFrame(*fresh);
        ASSERT_NE(expected.rgba, old.rgba) << "the change is visible";
        EXPECT_EQ(shown.rgba, expected.rgba);
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteLibrary> sprites;
};

TEST_F(ScaledImage, AChangeAfterTheBakeShowsAsAFreshImageWithTheNewLookShows) {
    struct Case {
        const char* what;
        std::function<void(Look&)> change;
    };
    const Case cases[] = {
        {"sprite", [](Look& l) { l.sprite = "square"; }},
        {"size",
         [](Look& l) {
             l.size = {260, 120};
         }},
        {"parent scale", [](Look& l) { l.parentScale = 0.45f; }},
        {"colour",
         [](Look& l) {
             l.color = {0.3f, 0.6f, 1, 1};
         }},
        {"alpha",
         [](Look& l) {
             l.color = {1, 1, 1, 0.5f};
         }},
        {"material", [](Look& l) { l.material = "Grey"; }},
        {"fill", [](Look& l) { l.type = ImageType::Filled; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Look before;
        Look after = before;
        c.change(after);

        expectChangeShowsAsFresh(before, after, [&](Scene& scene) { apply(scene, after); });
    }
}

TEST_F(ScaledImage, ASheetChangedUnderASettledImageShowsItsNewPicture) {
    // The same name drawn by another sheet: the image keeps no picture from the sheet it settled with.
    constexpr const char* kRedrawn = R"({"sprites": {
      "disc": {"size": [64, 64], "layers": [{"shape": "rect", "fill": "#8020A0"},
                                            {"shape": "circle", "fill": "#10E0E0", "inset": 12}]}}})";
    struct Case {
        const char* what;
        std::function<void(SpriteLibrary&)> change;
    };
    const Case cases[] = {
        {"shared sheet loaded over it",
         [&](SpriteLibrary& l) { ASSERT_TRUE(l.loadSheetText(kRedrawn, "over")); }},
        {"game sheet set",
         [&](SpriteLibrary& l) { ASSERT_TRUE(l.setGameSheetText("Game", kRedrawn, "game")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (float scale : {1.0f, 0.6f}) {
            SCOPED_TRACE(scale);
            sprites.reset();  // the first sheet again
            SetUp();
            Look look;
            look.parentScale = scale;
            expectChangeShowsAsFresh(look, look, [&](Scene&) { c.change(*sprites); });
        }
    }
}

TEST_F(ScaledImage, ASettledScaleIsBakedAtTheSizeItShowsAndARunningOneReusesTheRestingBake) {
    auto scene = makeScene({});
    scene->world.step(0.016f);
    const size_t afterFirstFrame = sprites->bakeCount();
    settledFrame(*scene);
    EXPECT_EQ(sprites->bakeCount(), afterFirstFrame + 1) << "one bake at the shown size";

    // A scale that changes every frame (a tween) draws the bakes it has, scaled.
    const size_t settled = sprites->bakeCount();
    for (int i = 1; i <= 10; ++i) {
        scene->parent->transform().setLocalScale({0.6f + 0.01f * i, 0.6f + 0.01f * i, 1});
        scene->world.step(0.016f);
    }
    EXPECT_EQ(sprites->bakeCount(), settled);
}

}  // namespace
}  // namespace eng
