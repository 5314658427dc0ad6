/*
 * Renders UI effects into a headless frame and checks single pixels of the image read back. The
 * EffectsRender fixture links renderer, sprite library, UiRuntime and canvas, and at() turns
 * canvas points into pixels. Tests set up an effect, step the world so that it animates and draws,
 * then call readPixels() and compare brightness on and beside the place where the effect belongs.
 */
#include <gtest/gtest.h>

#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/ui/input_field.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/text_input_backend.h"
#include "engine/ui/trail.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

constexpr float kFrame = 1 / 60.f;
// The fill is 51 per channel, dark enough for a shine above 200 to stand out from the disc itself.
constexpr const char* kSheet =
    R"({"sprites": {"disc": {"size": [64, 64], "layers": [{"shape": "ellipse", "fill": "#333333"}]}}})";

// A full reference-size headless frame, so canvas units are pixels and (0, 0) is pixel (360, 640).
class EffectsRender : public testing::Test {
  protected:
    void SetUp() override {
        renderer = Renderer::create({.headless = true, .frameWidth = 720, .frameHeight = 1280});
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // renderer without checking it again.
        ASSERT_NE(renderer, nullptr);
        sprites = std::make_unique<SpriteLibrary>(*renderer);
        ASSERT_TRUE(sprites->loadSheetText(kSheet, "test"));
        ui = std::make_unique<UiRuntime>(world, UiServices{renderer.get(), sprites.get(), nullptr});
        canvas = test::makeCanvas(world, "Canvas");
    }
    // The runtime holds pointers to the renderer and the sprite library, so it goes while both
    // still exist.
    void TearDown() override { ui.reset(); }
    // Pixel at canvas point (x, y), y up.
    Rgba8 at(const Image& frame, float x, float y) {
        // Image rows count downwards while canvas y points up, hence the minus: canvas point (0,
        // 130) is pixel (360, 510).
        return frame.at(static_cast<int>(360 + x), static_cast<int>(640 - y));
    }
    ShineEffect* shineHalfway(UiImage* image) {
        auto* shine = image->gameObject().addComponent<ShineEffect>();
        shine->angle = 0;
        shine->width = 60;
        shine->duration = 1;
        shine->color = Color::white();
        // 30 frames of 1/60 are half of the one second sweep, which puts the upright band near the
        // middle of the image.
        for (int i = 0; i < 30; ++i) world.step(kFrame);  // renders each frame
        return shine;
    }

    World world;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<UiRuntime> ui;
    Canvas* canvas = nullptr;
};

TEST_F(EffectsRender, ShineBrightensOnlyTheBandInsideTheRect) {
    UiImage* image = test::makeImage(canvas->gameObject(), "Plate", {0, 0}, {400, 200});
    image->color = {0.2f, 0.2f, 0.2f, 1};
    ShineEffect* shine = shineHalfway(image);
    float centre = shine->bandCentreAt(0);
    Image frame = renderer->readPixels();
    EXPECT_GT(at(frame, centre, 0).r, 200) << "in the band";
    // The band is 60 wide, so it ends 30 from its centre: 120 away shows only the plate, whose 0.2
    // grey is about 51.
    EXPECT_LT(at(frame, centre + 120, 0).r, 80) << "beside the band";
    EXPECT_LT(at(frame, centre, 130).r, 10) << "above the rect";
}

TEST_F(EffectsRender, ShineFollowsTheSpriteOutline) {
    UiImage* image = test::makeImage(canvas->gameObject(), "Coin", {0, 0}, {200, 200});
    image->sprite = "disc";
    ShineEffect* shine = shineHalfway(image);
    float centre = shine->bandCentreAt(0);
    Image frame = renderer->readPixels();
    EXPECT_GT(at(frame, centre, 0).r, 200) << "through the middle of the disc";
    // In its top pixel row the disc is under 40 wide: the band's edge there lies over transparent corners.
    EXPECT_EQ(at(frame, centre + 27, 99).r, 0) << "band clipped to the opaque span";
    EXPECT_GT(at(frame, centre + 10, 99).r, 200) << "still drawn inside the disc near its top";
}

TEST_F(EffectsRender, TrailAndCaretDraw) {
    GameObject* star = world.createObject("Star", &canvas->gameObject());
    star->transform().setSizeDelta({10, 10});
    auto* trail = star->addComponent<Trail>();
    trail->startWidth = 20;
    trail->time = 1;
    trail->startColor = trail->endColor = Color{1, 0, 0, 1};
    // Moves from -100 to 100 in eleven frames, under a fifth of a second, so with a time of 1 the
    // whole path is still there. The star has no image, so red pixels can only come from the
    // trail.
    for (int i = 0; i <= 10; ++i) {
        star->transform().setAnchoredPosition({-100 + i * 20.f, 0});
        world.step(kFrame);
    }
    Image frame = renderer->readPixels();
    EXPECT_GT(at(frame, -50, 0).r, 200) << "on the path behind the star";
    EXPECT_LT(at(frame, -50, 40).r, 10) << "off the path";

    struct Quiet : TextInputBackend {
        void start(const Rect&) override {}
        void stop() override {}
    } quiet;
    // The backend is a local object registered by pointer, so it must be unregistered before the
    // test returns. Only EXPECT checks lie in between, so a failed one still reaches that cleanup.
    setTextInputBackend(&quiet);
    UiImage* box = test::makeImage(canvas->gameObject(), "Box", {0, -300}, {300, 60});
    box->color = Color::black();
    GameObject* label = world.createObject("Label", &box->gameObject());
    label->transform().setAnchors({0, 0}, {1, 1});
    label->transform().setSizeDelta({0, 0});
    auto* text = label->addComponent<Text>();
    text->alignment = TextAnchor::MiddleLeft;
    auto* field = box->gameObject().addComponent<InputField>();
    field->textComponent = text->handleAs<Text>();
    field->caretColor = Color::white();
    field->caretWidth = 4;
    field->caretBlinkRate = 0;
    world.step(kFrame);
    field->activate();
    world.step(kFrame);
    Image withCaret = renderer->readPixels();
    Rect caret = field->caretRect();
    // The caret is 4 wide, so x + 2 samples its middle, and -300 is the box's centre line.
    EXPECT_GT(at(withCaret, caret.x + 2, -300).r, 200) << "caret at the start of the empty field";
    field->deactivate();
    setTextInputBackend(nullptr);
}

}  // namespace
}  // namespace eng
