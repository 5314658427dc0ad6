/*
 * Draws lines and polygons into a small headless frame and reads pixels back to see where ink
 * landed. SetUp builds a renderer, a UI runtime, a black-background camera and a canvas. A test
 * adds a shape from a JSON template or a world object, and frame() steps the world once before
 * copying the frame. Screen size is shared state, so TearDown puts it back to 720 x 1280.
 */
#include "engine/ui/line_graphic.h"

#include <gtest/gtest.h>

#include "engine/gfx/renderer.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_runtime.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {
namespace {

// A 72 x 128 frame, a tenth of the reference: 1 pixel = 10 canvas units; the camera (size 6.4) shows
// 10 pixels per world unit.
class LineGraphicTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = Renderer::create({.headless = true, .frameWidth = 72, .frameHeight = 128});
        // A failed ASSERT here keeps the test body from running, but TearDown still runs, so it
        // has to cope with a null ui.
        ASSERT_NE(renderer, nullptr);
        ui = std::make_unique<UiRuntime>(world, UiServices{renderer.get(), nullptr, nullptr});
        GameObject* eye = world.createObject("Camera");
        eye->transform().setPosition({0, 0, -10});
        Camera* camera = eye->addComponent<Camera>();
        camera->orthographicSize = 6.4f;
        camera->backgroundColor = {0, 0, 0, 1};
        canvas = test::makeCanvas(world, "Canvas");
    }
    void TearDown() override {
        ui.reset();
        Screen::setSize(720, 1280);
    }
    Image frame() {
        world.step(1 / 60.f);
        return renderer->readPixels();
    }
    GameObject* build(const char* json) {
        return world.instantiate(nlohmann::json::parse(json), &canvas->gameObject());
    }

    World world;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiRuntime> ui;
    Canvas* canvas = nullptr;
};

TEST_F(LineGraphicTest, ADottedLineFromATemplateDrawsDotsWithGapsAndShrinks) {
    GameObject* aim = build(R"({"name": "Aim", "rect": {"size": [0, 0]},
        "components": [{"type": "Line", "points": [[0, -500], [0, 500]], "dotSpacing": 100, "dotRadius": 30,
                        "endScale": 0.34, "color": "#FFFFFF"}]})");
    // The "Line" type in the template has to give a LineGraphic; the pixels below are its work.
    ASSERT_NE(aim->getComponent<LineGraphic>(), nullptr);
    Image f = frame();
    // Dots every 10 px from frame y 114 (the line's start, 50 px below the centre) upwards.
    EXPECT_GT(f.at(36, 114).r, 200);
    EXPECT_LT(f.at(36, 109).r, 40) << "a gap between dots";
    EXPECT_GT(f.at(36, 104).r, 200);
    EXPECT_GT(f.at(38, 114).r, 200) << "the first dot is 3 px wide";
    EXPECT_LT(f.at(38, 14).r, 60) << "the last dot is about 1 px: shrunk by endScale";
    EXPECT_GT(f.at(36, 14).r, 60);
}

TEST_F(LineGraphicTest, AFilledOutlineIsAPolygonWithItsNotchLeftOpen) {
    build(R"({"name": "Shape", "rect": {"size": [0, 0]},
        "components": [{"type": "Line", "points": [[-200, -200], [200, -200], [200, 200], [0, 0], [-200, 200]],
                        "fill": true, "width": 0, "color": "#FF0000"}]})");
    Image f = frame();
    // The outline spans x 16..56 and y 44..84, and its fourth point pulls the top edge down to the
    // centre (36, 64).
    EXPECT_GT(f.at(36, 80).r, 240) << "inside, below the notch";
    EXPECT_LT(f.at(36, 54).r, 20) << "inside the notch: outside the polygon";
    EXPECT_GT(f.at(53, 48).r, 240) << "the right arm";
}

TEST_F(LineGraphicTest, AWorldLineIsSeenThroughTheCamera) {
    GameObject* object = world.createObject("Track");
    auto* line = object->addComponent<LineRenderer>();
    line->points = {{-2, 0}, {2, 0}};
    line->width = 0.6f;
    line->color = {0, 1, 0, 1};
    Image f = frame();
    EXPECT_GT(f.at(36, 64).g, 240);
    EXPECT_GT(f.at(20, 64).g, 200) << "2 units left of the centre, within the round cap";
    // The line runs from x 16 to 56. A cap of half the width adds 3 px, down to x 13, so column 10
    // stays background.
    EXPECT_LT(f.at(10, 64).g, 20);
    EXPECT_LT(f.at(36, 60).g, 20) << "0.6 units wide: 6 px";
}

}  // namespace
}  // namespace eng
