/*
 * Checks screen fitting, letter spacing and camera capture against worked numbers. The fitting
 * rules are first called directly with screen sizes, then through components that act on their own
 * objects once the world steps. Spacing is read back from the vertices it shifts. Capture is run
 * on a camera with distinctive settings, which must be unchanged afterwards. The screen size is
 * set statically, so it is shared between tests.
 */
#include "framework/ui_widgets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/sys/screen.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_runtime.h"
#include "framework/image_capture_tool.h"
#include "tests/support/temp_folder.h"

namespace {

struct FitCase {
    int width, height;
    float match;  // 0 keeps the reference width, 1 the height
    // At 2:1 or taller this is height/width over 16/9: 1600/720 = 2.222, divided by 1.778, gives
    // 1.25. Below 2:1 it stays 1, as 1080x2159 shows, and a zero width also gives 1.
    float backgroundScale;
};

TEST(ScreenFit, QuotientOfHeightByWidthChoosesTheMatchAndTheBackgroundScale) {
    const FitCase cases[] = {
        {720, 1280, 1, 1},     {1080, 2160, 0, 1.125f}, {1080, 2159, 1, 1},
        {720, 1600, 0, 1.25f}, {1080, 2400, 0, 1.25f},  {540, 960, 1, 1},
        {768, 1024, 1, 1},     {1280, 720, 1, 1},       {0, 100, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(VoskarSDK_ScreenFit::CanvasMatch(c.width, c.height), c.match)
            << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(VoskarSDK_ScreenFit::BackgroundScale(c.width, c.height), c.backgroundScale)
            << c.width << "x" << c.height;
    }
}

TEST(ScreenFit, TheComponentsApplyTheRulesToTheirObjects) {
    eng::World world;
    eng::Screen::setSize(720, 1600);
    eng::GameObject* canvas = world.createObject("Canvas");
    auto* scaler = canvas->addComponent<eng::CanvasScaler>();
    // Starts at the opposite of the expected value, so the 0 read below can only come from the
    // component.
    scaler->matchWidthOrHeight = 1;
    canvas->addComponent<VoskarSDK_ScalerInit>();
    eng::GameObject* background = world.createObject("Bg", canvas);
    background->addComponent<VoskarSDK_BgFitScale>();
    world.step(1 / 60.f);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
    EXPECT_FLOAT_EQ(background->transform().localScale().x, 1.25f);
    // Puts back a 16:9 size, because the static screen setting outlives this test's world.
    eng::Screen::setSize(720, 1280);
}

// Takes the first vertex of each six-vertex quad. The test vertices start at zero, so each x is
// exactly the shift given to that character.
std::vector<float> xs(const std::vector<eng::Vec2>& vertices) {
    std::vector<float> out;
    for (std::size_t i = 0; i < vertices.size(); i += 6) out.push_back(vertices[i].x);
    return out;
}

TEST(TextSpacing, EachCharacterOfALineMovesByItsIndexTimesTheSpacing) {
    std::vector<eng::Vec2> oneLine(18);  // "abc"
    TextSpacing::ModifyVertices(oneLine, "abc", 10);
    EXPECT_EQ(xs(oneLine), (std::vector<float>{0, 10, 20}));
    // Half of the line's total widening, negated: two gaps of 10 make 20, so the shift is -10.
    EXPECT_FLOAT_EQ(TextSpacing::CentreOffset(3, 10), -10);

    std::vector<eng::Vec2> twoLines(6 * 5);  // "ab\ncd": the newline has a quad of its own
    // The newline still counts as index 2 of its line and moves by 20; "c" then restarts at 0.
    TextSpacing::ModifyVertices(twoLines, "ab\ncd", 10);
    EXPECT_EQ(xs(twoLines), (std::vector<float>{0, 10, 20, 0, 10})) << "each line starts again at its first";
}

TEST(ImageCapture, TheCameraKeepsItsBackgroundClearFlagsAndTargetAndThePictureHasTheAskedSize) {
    eng::RendererConfig config;
    config.headless = true;
    auto renderer = eng::Renderer::create(config);
    ASSERT_NE(renderer, nullptr);
    eng::World world;
    eng::UiRuntime ui(world, eng::UiServices{renderer.get(), nullptr, nullptr});
    auto* camera = world.createObject("Cam")->addComponent<eng::Camera>();
    camera->backgroundColor = eng::Color(0.2f, 0.4f, 0.6f, 1);
    camera->clearFlags = eng::CameraClear::Nothing;
    // A 16x16 target differs from both capture sizes, so a picture of the asked size cannot have
    // come from it.
    eng::TextureRef own = renderer->createTarget(16, 16);
    camera->targetTexture = own;

    eng::TextureRef picture = ImageCaptureTool::Capture(*camera, 64, 32, true);
    // Stops the test here on null, since the next lines dereference the picture.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 32);
    EXPECT_EQ(camera->clearFlags, eng::CameraClear::Nothing);
    EXPECT_FLOAT_EQ(camera->backgroundColor.b, 0.6f);
    EXPECT_EQ(camera->targetTexture, own);

    eng::test::TempFolder folder("capture");
    auto written = ImageCaptureTool::Capture(*camera, 40, 20, false, folder.path().string(), "");
    EXPECT_TRUE(written.success);
    EXPECT_EQ(written.outputDirectory, folder.path().string() + "/");
    EXPECT_EQ(written.outputPath, folder.path().string() + "/image.png");
    eng::Image png = eng::loadImageFile(written.outputPath);
    EXPECT_EQ(png.width, 40);
    EXPECT_EQ(camera->targetTexture, own);

    // The folder does not exist: the capture must report failure yet still name the path it tried,
    // and leave no file there.
    auto failed = ImageCaptureTool::Capture(*camera, 40, 20, false, (folder / "missing").string(), "shot");
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.outputPath, (folder / "missing").string() + "/shot.png");
    EXPECT_FALSE(std::filesystem::exists(failed.outputPath));
}

}  // namespace
