#include <gtest/gtest.h>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"

namespace eng {
namespace {

class UnchangedFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RendererConfig config;
        config.headless = true;
        config.frameWidth = 32;
        config.frameHeight = 32;
        config.skipUnchangedFrames = true;
        renderer = Renderer::create(config);
        ASSERT_TRUE(renderer);
        Image red(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) red.set(x, y, {255, 0, 0, 255});
        texture = renderer->createTexture(red);
    }
    void drawFrame(Color tint, float x = 4) {
        renderer->beginFrame(Color::black());
        renderer->pushClip({0, 0, 32, 32});
        renderer->draw(*texture, PixelRect{x, 4, 8, 8}, tint);
        renderer->popClip();
        renderer->present();
    }
    std::unique_ptr<Renderer> renderer;
    TextureRef texture;
};

TEST_F(UnchangedFrameTest, SameDrawListIsNotPaintedAgain) {
    drawFrame(Color::white());
    drawFrame(Color::white());
    drawFrame(Color::white());
    EXPECT_EQ(renderer->framesShown(), 1);
    EXPECT_EQ(renderer->framesSkipped(), 2);
    EXPECT_EQ(renderer->readPixels().at(6, 6).r, 255);
}

TEST_F(UnchangedFrameTest, AnyChangeInTheListPaintsTheFrame) {
    drawFrame(Color::white());
    drawFrame(Color{1, 1, 1, 0.5f});      // tint
    drawFrame(Color{1, 1, 1, 0.5f}, 12);  // position
    EXPECT_EQ(renderer->framesShown(), 3);
    Image frame = renderer->readPixels();
    EXPECT_EQ(frame.at(6, 6).r, 0) << "the old place is cleared";
    EXPECT_GT(frame.at(14, 6).r, 100);
    EXPECT_LT(frame.at(14, 6).r, 160) << "drawn at half strength";
}

TEST_F(UnchangedFrameTest, RecordedTrianglesAreReplayedAndTheirCornersCount) {
    auto triangleFrame = [&](float right) {
        std::vector<Vertex> corners{
            {{2, 2}, Color{0, 1, 0, 1}}, {{right, 2}, Color{0, 1, 0, 1}}, {{2, 30}, Color{0, 1, 0, 1}}};
        std::vector<int> indices{0, 1, 2};
        renderer->beginFrame(Color::black());
        renderer->drawTriangles(corners, indices);
        renderer->present();
    };
    triangleFrame(30);
    triangleFrame(30);
    EXPECT_EQ(renderer->framesShown(), 1);
    EXPECT_EQ(renderer->readPixels().at(20, 5).g, 255) << "played back from the recording";
    triangleFrame(12);
    EXPECT_EQ(renderer->framesShown(), 2) << "a moved corner is a new frame";
    EXPECT_EQ(renderer->readPixels().at(20, 5).g, 0);
}

TEST_F(UnchangedFrameTest, ReadBackMidFramePaintsWhatWasRecorded) {
    renderer->beginFrame(Color::black());
    renderer->draw(*texture, PixelRect{0, 0, 8, 8});
    EXPECT_EQ(renderer->readPixels().at(2, 2).r, 255);
    renderer->present();
    EXPECT_EQ(renderer->framesShown(), 1);
}

}  // namespace
}  // namespace eng
