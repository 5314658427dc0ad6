// Mouse input in a frame whose screen area is smaller than the frame: a click lands on the screen pixel
// under it, through the same transform the drawing uses, and a click in a bar lies outside the screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/gfx/renderer.h"
#include "engine/sys/screen.h"
#include "engine/ui/input_queue.h"

namespace eng {
namespace {

struct ClickCase {
    int frameX, frameY;
    Vec2 expected;  // screen pixels, y up
};

class InputMapping : public ::testing::TestWithParam<ClickCase> {};

TEST_P(InputMapping, AClickLandsOnTheScreenPixelUnderIt) {
    RendererConfig config;
    config.frameWidth = 1280;
    config.frameHeight = 720;
    auto renderer = Renderer::create(config);
    ASSERT_TRUE(renderer);
    ScreenArea area = Screen::fitInFrame(1280, 720);
    renderer->setFrameLayout(1280, 720,
                             {static_cast<float>(area.x), static_cast<float>(area.y),
                              static_cast<float>(area.width), static_cast<float>(area.height)});
    Screen::setSize(area.width, area.height);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = GetParam().frameX;
    event.button.y = GetParam().frameY;
    InputQueue queue;
    ASSERT_TRUE(queue.handleSdlEvent(event, renderer.get()));
    auto inputs = queue.take();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].kind, PointerInput::Kind::Down);
    EXPECT_EQ(inputs[0].position, GetParam().expected);
    Screen::setSize(720, 1280);
}

// The 1280 x 720 frame shows a 405 x 720 screen from x 437.
INSTANTIATE_TEST_SUITE_P(Clicks, InputMapping,
                         ::testing::Values(ClickCase{437, 0, {0, 720}}, ClickCase{641, 360, {204, 360}},
                                           ClickCase{841, 719, {404, 1}}, ClickCase{100, 360, {-337, 360}},
                                           ClickCase{1200, 700, {763, 20}}));

}  // namespace
}  // namespace eng
