/*
 * Renders whole scenes without a window and compares single pixels with the colours expected
 * there. SetUp makes a blue background, a green 2 x 2 world sprite at the centre and an empty
 * canvas; the tests add images, masks, fills or a camera capture to it. A world step draws the
 * frame that pixel() then reads, so changes to the scene show only after another step. The text
 * test uses a renderer and world of its own, at full size.
 */
#include <gtest/gtest.h>

#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/text_cache.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// A single flat green sprite, so a pixel inside it has the same colour at whatever size it is
// drawn.
constexpr const char* kSheet =
    R"({"sprites": {"sq": {"size": [64, 64], "layers": [{"shape": "rect", "fill": "#00FF00"}]}}})";

// A 72 x 128 headless frame: a tenth of the reference resolution, so 1 pixel = 10 reference units and a
// camera of size 6.4 shows 10 pixels per world unit.
class SceneRender : public testing::Test {
  protected:
    void SetUp() override {
        renderer = Renderer::create({.headless = true, .frameWidth = 72, .frameHeight = 128});
        ASSERT_NE(renderer, nullptr);
        sprites = std::make_unique<SpriteLibrary>(*renderer);
        ASSERT_TRUE(sprites->loadSheetText(kSheet, "test"));
        // The runtime gets plain pointers to the renderer and sprites, so both must outlive it;
        // TearDown drops it first.
        ui = std::make_unique<UiRuntime>(world, UiServices{renderer.get(), sprites.get(), nullptr});
        GameObject* eye = world.createObject("Camera");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = {0, 0, 1, 1};
        GameObject* block = world.createObject("Block");
        auto* sprite = block->addComponent<SpriteRenderer>();
        sprite->sprite = "sq";
        sprite->size = {2, 2};
        canvas = test::makeCanvas(world, "Canvas");
    }
    void TearDown() override {
        ui.reset();
        Screen::setSize(720, 1280);
    }
    // Copies the whole last frame for each call. x and y count from the top left, y downwards,
    // unlike canvas units, where y goes up.
    Rgba8 pixel(int x, int y) {
        Image frame = renderer->readPixels();
        return frame.at(x, y);
    }
    // Using one value for anchor and pivot sets the image flush inside that corner: {0, 0} gives x
    // 0..10, y 118..128 in the frame.
    UiImage* cornerImage(const std::string& name, Vec2 anchor, Color color) {
        auto* image = test::makeImage(canvas->gameObject(), name, {0, 0}, {100, 100});
        image->transform().setAnchors(anchor, anchor);
        image->transform().setPivot(anchor);
        image->color = color;
        return image;
    }

    // Members are destroyed in reverse order, so sprites go before the renderer they were made
    // with, and the world goes last.
    World world;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<UiRuntime> ui;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

const Rgba8 kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST_F(SceneRender, CameraBackgroundWorldSpriteAndOverlayLandWhereExpected) {
    cornerImage("Red", {0, 0}, {1, 0, 0, 1});
    world.step(0.016f);
    EXPECT_EQ(pixel(5, 5), kBlue);     // background
    EXPECT_EQ(pixel(36, 64), kGreen);  // the sprite: 2 units = 20 px around the centre
    // Near the sprite's top-left corner: it covers x 26..46 and y 54..74, so column 24 below is
    // background.
    EXPECT_EQ(pixel(27, 55), kGreen);
    EXPECT_EQ(pixel(24, 64), kBlue);
    EXPECT_EQ(pixel(5, 122), kRed);  // the overlay image: bottom-left 10 x 10 px (y down in the frame)
    EXPECT_EQ(pixel(12, 122), kBlue);
}

TEST_F(SceneRender, OverlayDrawsOverTheSpriteAndHierarchyOrderStacks) {
    auto* first = test::makeImage(canvas->gameObject(), "First", {0, 0}, {100, 100});
    first->color = {1, 0, 0, 1};
    auto* second = test::makeImage(canvas->gameObject(), "Second", {0, 0}, {50, 50});
    second->color = {1, 1, 1, 1};
    world.step(0.016f);
    EXPECT_EQ(pixel(36, 64), kWhite);
    // First covers x 31..41, y 59..69 and Second only about 33.5..38.5, 61.5..66.5, so this pixel
    // belongs to First alone.
    EXPECT_EQ(pixel(32, 60), kRed);
    // As first sibling Second is drawn before First, which is larger and covers it completely.
    second->transform().setAsFirstSibling();
    world.step(0.016f);
    EXPECT_EQ(pixel(36, 64), kRed);
}

TEST_F(SceneRender, CanvasGroupAlphaAndRectMaskApply) {
    UiImage* hidden = cornerImage("Hidden", {0, 0}, {1, 0, 0, 1});
    hidden->gameObject().addComponent<CanvasGroup>()->alpha = 0;
    GameObject* mask = world.createObject("Mask", &canvas->gameObject());
    mask->transform().setAnchors({1, 1}, {1, 1});
    mask->transform().setPivot({1, 1});
    mask->transform().setSizeDelta({100, 100});
    mask->transform().setAnchoredPosition({0, 0});
    mask->addComponent<RectMask>();
    // Centred in the mask, Big would reach x 52..82 and down to y 20. Both blue pixels below lie
    // in that area, so only the mask can have cut them.
    auto* big = test::makeImage(*mask, "Big", {0, 0}, {300, 300});
    big->color = {1, 0, 0, 1};
    world.step(0.016f);
    EXPECT_EQ(pixel(5, 122), kBlue);  // alpha 0
    EXPECT_EQ(pixel(66, 5), kRed);    // inside the mask (top-right 10 x 10)
    EXPECT_EQ(pixel(58, 5), kBlue);   // the big image is cut at the mask's edge
    EXPECT_EQ(pixel(66, 14), kBlue);
}

TEST_F(SceneRender, CaptureRendersOneCameraIntoATextureAndRestoresIt) {
    cornerImage("Red", {0, 0}, {1, 0, 0, 1});
    camera->clearFlags = CameraClear::SolidColor;
    // No step comes before this: the capture draws the camera's view by itself, into a 36 x 64
    // texture and not the frame.
    TextureRef picture = captureCamera(ui->sceneRenderer(), *renderer, *camera, 36, 64, true);
    ASSERT_NE(picture, nullptr);
    Image pixels = renderer->readPixels(picture);
    ASSERT_EQ(pixels.width, 36);
    EXPECT_EQ(pixels.at(18, 32), kGreen);  // 5 px per unit at 64 high: 10 x 10 px in the middle
    EXPECT_EQ(pixels.at(2, 2).a, 0);       // background cleared to transparent
    // At this half scale the red image would cover about x 0..5, y 59..64, so the pixel would show
    // it if overlays were drawn.
    EXPECT_EQ(pixels.at(2, 62).a, 0);      // the overlay is not part of a camera capture
    // The capture cleared to transparent although this colour is opaque, so the camera's own
    // settings have to be back in place afterwards.
    EXPECT_EQ(camera->backgroundColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(SceneRender, FilledImageShowsOnlyItsPart) {
    // The block is the same green and covers the same pixels as the bar, so it would hide the part
    // left unfilled.
    world.find("Block")->setActive(false);
    auto* bar = test::makeImage(canvas->gameObject(), "Bar", {0, 0}, {200, 100});
    bar->sprite = "sq";
    bar->type = ImageType::Filled;
    bar->fill = {FillMethod::Horizontal, 0, 0.5f, true};
    world.step(0.016f);  // the bar spans x 26..46, y 59..69 of the frame
    EXPECT_EQ(pixel(30, 64), kGreen);
    EXPECT_EQ(pixel(42, 64), kBlue);
    // Half a turn clockwise from the bottom sweeps up the left side, so x 26..36 is shown again,
    // this time by angle and not by width.
    bar->fill = {FillMethod::Radial360, 0, 0.5f, true};  // bottom origin clockwise half: the left half
    world.step(0.016f);
    EXPECT_EQ(pixel(28, 64), kGreen);
    EXPECT_EQ(pixel(44, 64), kBlue);
}

TEST_F(SceneRender, TextBestFitShrinksAndLabelsRenderOnlyOnChange) {
    auto font = Font::openDefault();
    if (!font) GTEST_SKIP() << "no font on this machine";
    // The fixture works on a 72 x 128 frame. At 720 x 1280 one canvas unit is one pixel, so
    // rendered sizes can be compared directly with the label's limits.
    Screen::setSize(720, 1280);
    auto big = Renderer::create({.headless = true, .frameWidth = 720, .frameHeight = 1280});
    // The cache, world and runtime are declared after what they use, so they are destroyed in a
    // workable order: runtime, world, cache, renderer.
    TextCache texts(*big, font);
    World textWorld;
    UiRuntime textUi(textWorld, UiServices{big.get(), nullptr, &texts});
    Canvas* hud = test::makeCanvas(textWorld, "Hud");
    GameObject* object = textWorld.createObject("Label", &hud->gameObject());
    object->transform().setSizeDelta({300, 80});
    auto* label = object->addComponent<Text>();
    label->bestFit = true;
    label->maxSize = 60;
    label->minSize = 10;
    label->text = "Hi";
    textWorld.step(0.016f);
    // Two letters fit the 300 x 80 box at the largest size allowed, so best fit has nothing to
    // shrink.
    EXPECT_EQ(label->renderedSize(), 60);
    // Taken after the first step, which had to render the label once; later counts are measured
    // against this.
    size_t renders = texts.renderCount();
    label->color.a = 0.5f;  // fades tint the texture, no new render
    textWorld.step(0.016f);
    EXPECT_EQ(texts.renderCount(), renders);
    label->text = "The quick brown fox jumps over the lazy dog, twice over";
    textWorld.step(0.016f);
    EXPECT_GT(texts.renderCount(), renders);
    EXPECT_LT(label->renderedSize(), 60);
    EXPECT_GE(label->renderedSize(), 10);
    // The preferred width is not held to the box's 300 units, even though the text was shrunk to
    // fit.
    EXPECT_GT(label->preferredWidth(), 300);
}

}  // namespace
}  // namespace eng
