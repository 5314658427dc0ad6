/*
 * Draws into a small headless renderer and compares the pixels read back with values worked out by
 * hand. The fixture opens a black 64 x 48 frame before each test, and the tests read it in
 * mid-frame without presenting, so readPixels has to include whatever was drawn before it. Colours
 * go in as floats from 0 to 1 and come back as bytes; exact comparison is used where nothing is
 * blended, near() where rounding may differ. The later tests cover the clip and target stacks, PNG
 * files and textures that outlive their renderer.
 */
#include "engine/gfx/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gfx_test_support.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace {
using test::near;

// Sets the destination alone, so that a test changes just the source, flip or rotation it is
// about.
DrawParams params(PixelRect dest) {
    DrawParams p;
    p.dest = dest;
    return p;
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = test::headlessRenderer(64, 48);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, which would use
        // the null renderer.
        ASSERT_TRUE(renderer);
        renderer->beginFrame(Color::black());
    }
    // Reads back the whole frame for one pixel; tests that look at many pixels should call
    // readPixels once and keep the image.
    Rgba8 pixel(int x, int y) { return renderer->readPixels().at(x, y); }
    TextureRef solid(int w, int h, Rgba8 c) { return renderer->createTexture(test::solidImage(w, h, c)); }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, ReportsFrameSizeAndADefaultDpiHeadless) {
    EXPECT_EQ(renderer->frameWidth(), 64);
    EXPECT_EQ(renderer->frameHeight(), 48);
    EXPECT_GT(renderer->dpi(), 0);
    EXPECT_EQ(renderer->viewport(), (PixelRect{0, 0, 64, 48}));
    // Without a window there is no scaling or offset, so window points map to the same frame
    // points.
    EXPECT_EQ(renderer->windowToFrame({10, 20}), (Vec2{10, 20}));
}

TEST_F(RendererTest, ClearAndFillRectPaintExactColours) {
    renderer->beginFrame(Color::fromHex("#2B2F77").value());
    renderer->fillRect({8, 8, 16, 16}, Color::fromHex("#FF5A5F").value());
    EXPECT_EQ(pixel(0, 0), (Rgba8{0x2B, 0x2F, 0x77, 255}));
    EXPECT_EQ(pixel(8, 8), (Rgba8{0xFF, 0x5A, 0x5F, 255}));
    // The rectangle covers 8 up to but not including 8 + 16 = 24, so 23 is the last painted pixel
    // and 24 still shows the clear colour.
    EXPECT_EQ(pixel(23, 23), (Rgba8{0xFF, 0x5A, 0x5F, 255}));
    EXPECT_EQ(pixel(24, 24), (Rgba8{0x2B, 0x2F, 0x77, 255}));
}

TEST_F(RendererTest, TranslucentFillBlendsOverWhatIsThere) {
    renderer->beginFrame(Color{0, 0, 1, 1});
    renderer->fillRect({0, 0, 64, 48}, Color{1, 0, 0, 0.5f});
    // Half of 255 is 127.5, which may round either way for red and blue, hence near().
    EXPECT_TRUE(near(pixel(5, 5), {128, 0, 127, 255})) << pixel(5, 5);
}

TEST_F(RendererTest, TintMultipliesColourAndAlpha) {
    auto white = solid(8, 8, {255, 255, 255, 255});
    renderer->draw(*white, PixelRect{0, 0, 8, 8}, Color{1, 0.5f, 0, 0.5f});
    // White times the tint is (255, 128, 0); the tint's alpha of 0.5 over black halves that to
    // about (128, 64, 0).
    EXPECT_TRUE(near(pixel(4, 4), {128, 64, 0, 255})) << pixel(4, 4);
    EXPECT_EQ(pixel(9, 4), (Rgba8{0, 0, 0, 255}));
}

TEST_F(RendererTest, TextureAlphaBlendsAndScalesToTheDestination) {
    auto halfRed = solid(2, 2, {255, 0, 0, 128});
    renderer->beginFrame(Color{0, 1, 0, 1});
    renderer->draw(*halfRed, PixelRect{10, 10, 20, 20});
    // The picture covers 10 to 29 both ways, so (12, 28) lies inside it. An alpha of 128 keeps 128
    // / 255 of the red and leaves 127 of the green below.
    EXPECT_TRUE(near(pixel(12, 28), {128, 127, 0, 255})) << pixel(12, 28);
    EXPECT_EQ(pixel(31, 31), (Rgba8{0, 255, 0, 255}));
}

// Unscaled, untinted draws into the headless frame take a copy-or-blend fast path; it must agree with SDL's
// blending and honour clips and the frame's edges.
TEST_F(RendererTest, PlainDrawsBlendLikeSdlAndStayInsideClipAndFrame) {
    Image image(8, 8);
    // The left half has to be blended and the right half can be copied, so one picture exercises
    // both ways of drawing.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image.set(x, y, x < 4 ? Rgba8{255, 0, 0, 128} : Rgba8{0, 0, 255, 255});
    auto tex = renderer->createTexture(image);
    renderer->beginFrame(Color{0, 1, 0, 1});
    renderer->draw(*tex, PixelRect{0, 0, 8, 8});
    // Read before the scaled draw, which serves as the reference. Pixel (21, 1) there comes from
    // the translucent half as well, so the two must match.
    Rgba8 fast = pixel(1, 1);
    renderer->draw(*tex, PixelRect{20, 0, 16, 16});  // scaled: SDL's own blitter
    EXPECT_TRUE(near(fast, pixel(21, 1), 2)) << fast << " vs " << pixel(21, 1);
    EXPECT_TRUE(near(fast, {128, 127, 0, 255})) << fast;
    EXPECT_EQ(pixel(6, 6), (Rgba8{0, 0, 255, 255}));

    renderer->beginFrame(Color::black());
    // The clip leaves pixels 10 to 12 of a picture that covers 8 to 15. Pixel (12, 12) is the
    // picture's (4, 4), the first opaque blue one, while 9 and 13 lie just outside the clip.
    renderer->pushClip({10, 10, 3, 3});
    renderer->draw(*tex, PixelRect{8, 8, 8, 8});
    renderer->popClip();
    EXPECT_EQ(pixel(9, 9), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(pixel(12, 12), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixel(13, 13), (Rgba8{0, 0, 0, 255}));
    // Partly outside the frame on every side.
    renderer->draw(*tex, PixelRect{-4, -4, 8, 8});
    // Just the picture's first four columns and rows fit here, so the frame's last pixel shows (3,
    // 3), translucent red. In the draw above, frame pixel (1, 1) shows the picture's (5, 5),
    // opaque blue.
    renderer->draw(*tex, PixelRect{60, 44, 8, 8});
    EXPECT_EQ(pixel(1, 1), (Rgba8{0, 0, 255, 255}));
    EXPECT_TRUE(near(pixel(63, 47), {128, 0, 0, 255})) << pixel(63, 47);
    // Drawing order holds between queued SDL fills and direct draws.
    renderer->fillRect({60, 44, 4, 4}, Color::white());
    EXPECT_EQ(pixel(63, 47), (Rgba8{255, 255, 255, 255}));
    renderer->draw(*tex, PixelRect{60, 44, 8, 8});
    // Red at alpha 128 over the white fill gives (255, 127, 127). If the fill were painted after
    // the direct draw, the pixel would be plain white.
    EXPECT_TRUE(near(pixel(63, 47), {255, 127, 127, 255})) << pixel(63, 47);
}

// A tint of an unscaled draw (a colour, a fade, or both) takes the same fast path and must agree with SDL's
// tinted blending, on opaque and on translucent pixels; an opaque tint of an opaque pixel exactly.
TEST_F(RendererTest, TintedPlainDrawsBlendLikeSdl) {
    Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.set(
                x, y,
                x < 4 ? Rgba8{255, 0, 0, 128} : Rgba8{static_cast<uint8_t>(40 + 25 * y), 200, 255, 255});
    auto tex = renderer->createTexture(image);
    // Three fades, two opaque colours, and a colour and fade together.
    const Color tints[] = {{1, 1, 1, 0.1f},      {1, 1, 1, 0.5f},       {1, 1, 1, 0.9f},
                           {0.75f, 0.78f, 1, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.55f, 0.58f, 0.91f, 0.5f}};
    for (const Color& tint : tints) {
        renderer->beginFrame(Color{0, 1, 0, 1});
        renderer->draw(*tex, PixelRect{0, 0, 8, 8}, tint);
        renderer->draw(*tex, PixelRect{20, 0, 16, 16}, tint);  // scaled: SDL's own blitter
        SCOPED_TRACE(testing::Message() << tint.r << "," << tint.g << "," << tint.b << "," << tint.a);
        EXPECT_TRUE(near(pixel(1, 1), pixel(21, 1), 2)) << pixel(1, 1) << " vs " << pixel(21, 1);
        // The picture's (6, y) lands at x 20 + 2 * 6 = 32 and 33 in the doubled copy, from row 2 *
        // y. Rows 1 and 5 differ in red (65 and 165), so a wrong row shows. With an opaque tint
        // nothing is blended and no difference is allowed.
        for (int y : {1, 5})
            EXPECT_TRUE(near(pixel(6, y), pixel(33, 2 * y), tint.a < 1 ? 2 : 0))
                << pixel(6, y) << " vs " << pixel(33, 2 * y);
    }
}

TEST_F(RendererTest, SourceRectFlipAndRotationPickTheRightPixels) {
    // Left half red, right half blue.
    Image image(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) image.set(x, y, x < 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
    auto tex = renderer->createTexture(image);

    DrawParams fromRight = params({0, 0, 8, 8});
    // The source is given in the texture's pixels: columns 2 and 3 are the blue half, stretched
    // here to 8 x 8.
    fromRight.source = PixelRect{2, 0, 2, 2};
    renderer->draw(*tex, fromRight);
    EXPECT_EQ(pixel(1, 1), (Rgba8{0, 0, 255, 255}));

    DrawParams flipped = params({16, 0, 16, 8});
    flipped.flip = Flip::Horizontal;
    renderer->draw(*tex, flipped);
    EXPECT_EQ(pixel(17, 4), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(pixel(30, 4), (Rgba8{255, 0, 0, 255}));

    // 90 degrees clockwise about the centre: the red left half ends on top.
    DrawParams turned = params({32, 16, 16, 16});
    turned.rotationDeg = 90;
    renderer->draw(*tex, turned);
    EXPECT_EQ(pixel(40, 18), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(pixel(40, 30), (Rgba8{0, 0, 255, 255}));
}

TEST_F(RendererTest, ClipsNestByIntersectionAndPopBack) {
    renderer->pushClip({10, 10, 30, 30});
    // Together the clips leave x 20 to 39 and y 10 to 24. After the first pop the outer clip must
    // be back, which limits the green fill to x 10 to 39 and y 30 to 39.
    renderer->pushClip({20, 0, 40, 25});
    renderer->fillRect({0, 0, 64, 48}, Color{1, 0, 0, 1});
    renderer->popClip();
    renderer->fillRect({0, 30, 64, 18}, Color{0, 1, 0, 1});
    renderer->popClip();
    renderer->fillRect({0, 45, 64, 3}, Color{0, 0, 1, 1});

    EXPECT_EQ(pixel(25, 15), (Rgba8{255, 0, 0, 255}));  // inside both clips
    EXPECT_EQ(pixel(15, 15), (Rgba8{0, 0, 0, 255}));    // outside the inner clip
    EXPECT_EQ(pixel(25, 27), (Rgba8{0, 0, 0, 255}));    // below the inner clip
    EXPECT_EQ(pixel(15, 35), (Rgba8{0, 255, 0, 255}));  // outer clip only
    EXPECT_EQ(pixel(45, 35), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(pixel(60, 46), (Rgba8{0, 0, 255, 255}));  // no clip
}

// Clips that share no pixel must let nothing through; an empty intersection may not be taken for
// having no clip.
TEST_F(RendererTest, DisjointClipsHideEverything) {
    renderer->pushClip({0, 0, 10, 10});
    renderer->pushClip({20, 20, 10, 10});
    renderer->fillRect({0, 0, 64, 48}, Color::white());
    renderer->popClip();
    renderer->popClip();
    Image frame = renderer->readPixels();
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            ASSERT_EQ(frame.at(x, y), (Rgba8{0, 0, 0, 255})) << x << "," << y;
}

TEST_F(RendererTest, RenderTargetCollectsDrawingAndComposesLater) {
    auto target = renderer->createTarget(16, 16);
    ASSERT_TRUE(target);
    EXPECT_EQ(renderer->readPixels(target).at(3, 3).a, 0) << "fresh targets start transparent";

    renderer->pushClip({0, 0, 4, 4});  // the frame's clip must not leak into the target
    // The fill below lies wholly outside the frame's clip, so a leaked clip would leave the target
    // empty and fail the check at (8, 8).
    renderer->pushTarget(target);
    renderer->fillRect({4, 4, 8, 8}, Color{1, 1, 0, 1});
    // Without an argument readPixels reads the frame, even while a target is pushed.
    EXPECT_EQ(renderer->readPixels().at(0, 0), (Rgba8{0, 0, 0, 255})) << "the frame is untouched";
    renderer->popTarget();
    renderer->popClip();

    Image inside = renderer->readPixels(target);
    EXPECT_EQ(inside.at(8, 8), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(inside.at(1, 1).a, 0);

    renderer->draw(*target, PixelRect{32, 16, 16, 16});
    // The target is drawn at (32, 16), so its painted pixel (8, 8) appears at (40, 24) and its
    // transparent (1, 1) at (33, 17).
    EXPECT_EQ(pixel(40, 24), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(pixel(33, 17), (Rgba8{0, 0, 0, 255})) << "transparent target pixels leave the frame";
}

TEST_F(RendererTest, UnbalancedPopsAndBadTargetsWarnWithoutHarm) {
    test::LogRecorder log;
    renderer->popClip();
    renderer->popTarget();
    renderer->pushTarget(solid(2, 2, {1, 2, 3, 4}));
    renderer->pushTarget(nullptr);
    // One line for each bad call: two pops with nothing to pop, a texture that is not a target,
    // and a null target. The count is taken before createTarget is called with a zero width.
    EXPECT_EQ(log.lines.size(), 4u);
    renderer->fillRect({0, 0, 2, 2}, Color::white());
    EXPECT_EQ(pixel(0, 0), (Rgba8{255, 255, 255, 255})) << "still drawing into the frame";
    EXPECT_EQ(renderer->createTarget(0, 5), nullptr);
}

TEST_F(RendererTest, PngOfTheFrameReadsBackIdentical) {
    renderer->beginFrame(Color{0.2f, 0.4f, 0.6f, 1});
    renderer->fillRect({5, 5, 10, 7}, Color{1, 0.5f, 0, 1});
    test::TempFolder folder("gfx_renderer_frame");
    std::string path = (folder / "frame.png").string();
    ASSERT_TRUE(renderer->savePng(path));
    Image written = renderer->readPixels();
    Image read = loadImageFile(path);
    ASSERT_EQ(read.width, 64);
    ASSERT_EQ(read.height, 48);
    // PNG is lossless, so every byte must come back, alpha included.
    EXPECT_EQ(read.rgba, written.rgba);
}

TEST_F(RendererTest, DecodesPngBytesAndRejectsGarbage) {
    // Width and height differ, so mixing them up would show in the decoded texture.
    Image source = test::solidImage(3, 5, {10, 200, 30, 255});
    test::TempFolder folder("gfx_decode");
    std::string path = (folder / "decode.png").string();
    ASSERT_TRUE(savePng(source, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    auto tex = renderer->decodeTexture(bytes);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 3);
    EXPECT_EQ(tex->height(), 5);
    renderer->draw(*tex, PixelRect{0, 0, 3, 5});
    EXPECT_EQ(pixel(1, 1), (Rgba8{10, 200, 30, 255}));

    test::LogRecorder log;
    std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(renderer->decodeTexture(garbage), nullptr);
    EXPECT_EQ(renderer->decodeTexture({}), nullptr);
    // Unreadable bytes and empty input each give a null texture and one log line; the recorder
    // starts after the good decode.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(RendererLifetime, TexturesOutlivingTheirRendererTurnInvalid) {
    auto renderer = test::headlessRenderer(8, 8);
    ASSERT_TRUE(renderer);
    TextureRef tex = renderer->createTexture(test::solidImage(2, 2, {1, 2, 3, 255}));
    TextureRef target = renderer->createTarget(4, 4);
    ASSERT_TRUE(tex->valid());
    // SDL destroys a renderer's textures along with it, so the references still held here must
    // drop their SDL pointer. The size stays readable.
    renderer.reset();
    EXPECT_FALSE(tex->valid());
    EXPECT_FALSE(target->valid());
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->sdlTexture(), nullptr);
}

TEST(RendererConfigCheck, RejectsAnEmptyFrame) {
    test::LogRecorder log;
    // A frame without width gives a null renderer and a logged reason, so callers have to check
    // the result.
    EXPECT_EQ(test::headlessRenderer(0, 100), nullptr);
    EXPECT_TRUE(log.mentions("frame size"));
}

}  // namespace
}  // namespace eng
