// A window asked for SDL's framebuffer acceleration presents through a GL context of its own, uploading and
// copying only the changed rectangles. The window test needs an X display with GL (Xvfb will do) and is
// skipped without one; it checks the GL's buffer the copies to the window are taken from.
#include "engine/gfx/gl_window_present.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gfx/renderer.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

TEST(GlWindowPresent, ReadsTheAccelerationHintAsSdlDoes) {
    struct Case {
        const char* hint;
        bool asks;
    };
    for (const Case& c : {Case{nullptr, false},
                          {"", false},
                          {"0", false},
                          {"false", false},
                          {"FALSE", false},
                          {"software", false},
                          {"Software", false},
                          {"1", true},
                          {"true", true},
                          {"opengl", true},
                          {"opengles2", true}}) {
        EXPECT_EQ(gfx_detail::framebufferHintAsksForAcceleration(c.hint), c.asks)
            << (c.hint ? c.hint : "unset");
    }
}

constexpr int kW = 240;
constexpr int kH = 320;

Image gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.set(x, y, {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h), 60, 255});
    return image;
}

// A still backdrop with two squares that move apart, so later frames change in two places far apart;
// the colours' channels all differ, so a swapped byte order shows.
void paint(Renderer& r, const TextureRef& backdrop, int step) {
    r.beginFrame(Color{0.1f, 0.2f, 0.4f});
    r.draw(*backdrop, PixelRect{0, 0, kW, kH});
    r.fillRect({10.0f + 7 * step, 20, 30, 25}, Color{0.9f, 0.3f, 0.1f, 1.0f});
    r.fillRect({150, 250.0f - 9 * step, 40, 33}, Color{0.2f, 0.8f, 0.5f, 0.6f});
    r.present();
}

class EnvironmentValue {
  public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~EnvironmentValue() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

  private:
    const char* name_;
    std::string old_;
};

TEST(GlWindowPresent, ChangedRectanglesPaintTheWindowsBufferLikeAWholePaint) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    EnvironmentValue driver("SDL_VIDEODRIVER", "x11");
    EnvironmentValue hint("SDL_FRAMEBUFFER_ACCELERATION", "1");
    RendererConfig config;
    config.headless = false;
    config.frameWidth = kW;
    config.frameHeight = kH;
    config.windowWidth = kW;
    config.windowHeight = kH;
    auto window = Renderer::create(config);
    if (!window) GTEST_SKIP() << "no window on " << display;
    if (!window->presentsThroughGl()) GTEST_SKIP() << "no GL present on " << display;
    ASSERT_EQ(window->frameWidth(), kW);
    ASSERT_EQ(window->frameHeight(), kH);
    auto whole = test::headlessRenderer(kW, kH);
    ASSERT_TRUE(whole);
    TextureRef onWindow = window->createTexture(gradient(kW, kH)),
               onWhole = whole->createTexture(gradient(kW, kH));
    for (int step = 0; step < 6; ++step) paint(*window, onWindow, step);
    EXPECT_GE(window->patchesLastShown(), 2);  // the last frames went out as copies of two patches
    paint(*whole, onWhole, 5);
    const Image shown = window->readWindowThroughGl(), expected = whole->readPixels();
    ASSERT_EQ(shown.width, expected.width);
    ASSERT_EQ(shown.height, expected.height);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(shown.at(x, y), expected.at(x, y)) << "at " << x << "," << y;
}

}  // namespace
}  // namespace eng
