#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/font.h"
#include "engine/gfx/line_breaker.h"
#include "engine/gfx/text_cache.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_raster.h"
#include "engine/gfx/utf8.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

class TextTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { font = Font::openDefault(); }
    static void TearDownTestSuite() { font.reset(); }
    void SetUp() override {
        ASSERT_TRUE(font) << "a font is needed (fonts-wqy-microhei)";
        renderer = test::headlessRenderer(64, 64);
        ASSERT_TRUE(renderer);
    }
    static TextStyle style(int size) {
        TextStyle s;
        s.size = size;
        return s;
    }
    // Lines of a layout as text, from the glyph rows.
    static std::vector<std::u32string> lines(const TextLayout& layout) {
        std::vector<std::u32string> out;
        float lastY = -1e9f;
        for (const auto& g : layout.glyphs) {
            if (g.y != lastY) out.emplace_back(), lastY = g.y;
            out.back().push_back(g.ch);
        }
        return out;
    }

    static std::shared_ptr<Font> font;
    std::unique_ptr<Renderer> renderer;
};
std::shared_ptr<Font> TextTest::font;

TEST_F(TextTest, DefaultFontIsTheChineseOne) {
    EXPECT_NE(font->path().find("wqy-microhei"), std::string::npos) << font->path();
    EXPECT_GT(font->advance(U'中', 28, false), 20);
}

TEST_F(TextTest, MeasureGrowsWithTextSizeAndBold) {
    Vec2 one = measureText(*font, "中", style(40));
    Vec2 two = measureText(*font, "中中", style(40));
    EXPECT_NEAR(one.x, 40, 3);
    EXPECT_NEAR(two.x, 2 * one.x, 1);
    EXPECT_GE(one.y, 40);
    Vec2 big = measureText(*font, "Score", style(56));
    EXPECT_GT(big.x, measureText(*font, "Score", style(28)).x * 1.8f);
    TextStyle bold = style(28);
    bold.bold = true;
    EXPECT_GT(measureText(*font, "Score 1234", bold).x, measureText(*font, "Score 1234", style(28)).x);
}

TEST_F(TextTest, MeasureWithAWidthWrapsToMoreLines) {
    TextStyle s = style(28);
    Vec2 single = measureText(*font, "今天我们一起玩消除游戏", s);
    Vec2 wrapped = measureText(*font, "今天我们一起玩消除游戏", s, 120);
    EXPECT_LE(wrapped.x, 120);
    EXPECT_GT(wrapped.y, single.y * 2.5f);
}

TEST_F(TextTest, WrappedChineseKeepsPunctuationOffLineStartsAndInsideTheBox) {
    const char* text = "恭喜过关！你获得了三颗星，继续挑战下一关吧。准备好了吗？";
    for (float width : {100.0f, 150.0f, 170.0f, 230.0f}) {
        TextLayout layout = layoutText(*font, text, style(28), {width, 0});
        auto rows = lines(layout);
        ASSERT_GT(rows.size(), 1u);
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_FALSE(isClosingPunctuation(rows[i][0])) << "width " << width;
        EXPECT_LE(layout.contentSize.x, width);
    }
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFitsAndStopsAtTheMinimum) {
    TextStyle s = style(64);
    s.bestFit = true;
    s.minSize = 12;
    Vec2 box{200, 80};
    TextLayout fitted = layoutText(*font, "Excellent!", s, box);
    EXPECT_LT(fitted.size, 64);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.contentSize.x, box.x);
    EXPECT_LE(fitted.contentSize.y, box.y);
    // One size larger must not fit, or the shrink went too far.
    TextStyle larger = s;
    larger.size = fitted.size + 1;
    larger.bestFit = false;
    EXPECT_FALSE(layoutText(*font, "Excellent!", larger, box).fits);

    TextLayout hopeless = layoutText(*font, "这段文字无论如何都放不进这么小的框里", s, {40, 20});
    EXPECT_EQ(hopeless.size, 12);
    EXPECT_FALSE(hopeless.fits);

    TextLayout roomy = layoutText(*font, "OK", s, {400, 200});
    EXPECT_EQ(roomy.size, 64) << "text that fits keeps its size";
}

TEST_F(TextTest, AlignmentPlacesTheBlockInsideTheBox) {
    Vec2 box{300, 100};
    TextStyle s = style(28);
    s.hAlign = HAlign::Left;
    s.vAlign = VAlign::Top;
    TextLayout left = layoutText(*font, "Hi", s, box);
    s.hAlign = HAlign::Right;
    s.vAlign = VAlign::Bottom;
    TextLayout right = layoutText(*font, "Hi", s, box);
    EXPECT_FLOAT_EQ(left.glyphs[0].x, 0);
    EXPECT_FLOAT_EQ(left.glyphs[0].y, 0);
    EXPECT_NEAR(right.glyphs[0].x + right.contentSize.x, 300, 0.5f);
    EXPECT_NEAR(right.glyphs[0].y + right.contentSize.y, 100, 0.5f);
}

TEST_F(TextTest, LetterAndLineSpacingWidenTheBlock) {
    TextStyle s = style(28);
    Vec2 plain = measureText(*font, "ABCD\nEF", s);
    s.letterSpacing = 4;
    s.lineSpacing = 1.5f;
    Vec2 spaced = measureText(*font, "ABCD\nEF", s);
    EXPECT_NEAR(spaced.x - plain.x, 12, 0.5f);
    EXPECT_GT(spaced.y, plain.y + 10);
}

TEST_F(TextTest, RenderedLabelHasTheColourAndOutline) {
    TextCache cache(*renderer, font);
    TextStyle s = style(40);
    s.color = Color{1, 1, 1, 1};
    s.outlineColor = Color::fromHex("#1B1F4A").value();
    s.outlineWidth = 2;
    s.bold = true;
    auto label = cache.get("中", s, {0, 0});
    ASSERT_TRUE(label->texture);
    renderer->beginFrame(Color{1, 0, 0, 1});
    renderer->draw(*label->texture, label->destIn({0, 0, 64, 64}));
    Image frame = renderer->readPixels();
    int white = 0, dark = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            Rgba8 p = frame.at(x, y);
            white += p.r > 240 && p.g > 240 && p.b > 240;
            dark += p.r < 40 && p.g < 40 && p.b > 60 && p.b < 90;
        }
    EXPECT_GT(white, 40);
    EXPECT_GT(dark, 40) << "the outline colour surrounds the glyph";
}

// The outline is the ink grown by a round pen of the outline's width: every pixel takes the strongest ink
// within reach, full inside radius - 0.5 and fading over the last pixel. Glyphs that touch or overlap
// (close digits, a letter pair, Chinese) must grow as one ink, at widths whole and fractional.
TEST_F(TextTest, TheOutlineIsTheWholeInkGrownByARoundPen) {
    struct Case {
        const char* text;
        float width;
        int size;
    };
    for (const Case& c :
         {Case{"1380", 2, 76}, Case{"WAV", 1, 40}, Case{"得分 11", 2.5f, 34}, Case{"77", 3, 24}}) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.width);
        TextStyle s = style(c.size);
        s.bold = true;
        s.letterSpacing = -6;      // glyph boxes overlap
        s.color = Color::clear();  // the picture's alpha is then the outline's coverage alone
        s.outlineColor = Color::black();
        s.outlineWidth = c.width;
        const TextLayout layout = layoutText(*font, c.text, s, {0, 0});
        const TextPicture picture = rasterizeText(*font, layout, s);
        ASSERT_FALSE(picture.image.empty());
        const int w = picture.image.width, h = picture.image.height;
        std::vector<int> ink(static_cast<size_t>(w) * h, 0);
        for (const PlacedGlyph& g : layout.glyphs) {
            const GlyphBitmap& bm = font->glyph(g.ch, layout.size, s.bold);
            const int gx =
                static_cast<int>(std::lround(g.x)) + bm.offsetX - static_cast<int>(picture.offset.x);
            const int gy = static_cast<int>(std::lround(g.y)) - static_cast<int>(picture.offset.y);
            for (int y = 0; y < bm.height; ++y)
                for (int x = 0; x < bm.width; ++x) {
                    int& at = ink[static_cast<size_t>(gy + y) * w + gx + x];
                    at = std::max<int>(at, bm.coverage[static_cast<size_t>(y) * bm.width + x]);
                }
        }
        const int reach = static_cast<int>(std::ceil(c.width));
        int mismatches = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int want = 0;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int sx = x - dx, sy = y - dy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        const float pen = std::clamp(
                            c.width + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                        const int v = ink[static_cast<size_t>(sy) * w + sx];
                        want = std::max(want, pen >= 1 ? v : static_cast<int>(v * pen));
                    }
                mismatches += picture.image.at(x, y).a != want;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(TextTest, CacheReturnsTheSameLabelUntilAnInputChanges) {
    TextCache cache(*renderer, font);
    TextStyle s = style(28);
    auto first = cache.get("得分 120", s, {200, 40});
    EXPECT_EQ(cache.renderCount(), 1u);
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(cache.get("得分 120", s, {200, 40}), first);
    EXPECT_EQ(cache.renderCount(), 1u);

    struct Change {
        const char* what;
        std::string text;
        TextStyle style;
        Vec2 box;
    };
    TextStyle recoloured = s, resized = s, outlined = s, bolded = s, aligned = s, spaced = s;
    recoloured.color = Color{1, 0, 0, 1};
    resized.size = 30;
    outlined.outlineWidth = 2;
    outlined.outlineColor = Color::black();
    bolded.bold = true;
    aligned.hAlign = HAlign::Left;
    spaced.letterSpacing = 1;
    std::vector<Change> changes{
        {"text", "得分 121", s, {200, 40}},         {"colour", "得分 120", recoloured, {200, 40}},
        {"size", "得分 120", resized, {200, 40}},   {"outline", "得分 120", outlined, {200, 40}},
        {"bold", "得分 120", bolded, {200, 40}},    {"alignment", "得分 120", aligned, {200, 40}},
        {"spacing", "得分 120", spaced, {200, 40}}, {"box", "得分 120", s, {220, 40}}};
    size_t renders = cache.renderCount();
    for (const auto& change : changes) {
        auto label = cache.get(change.text, change.style, change.box);
        EXPECT_NE(label, first) << change.what;
        EXPECT_EQ(cache.renderCount(), ++renders) << change.what;
    }
}

TEST_F(TextTest, CacheDropsTheLeastRecentlyUsedBeyondCapacity) {
    TextCache cache(*renderer, font, 2);
    auto a = cache.get("a", style(20), {});
    cache.get("b", style(20), {});
    cache.get("a", style(20), {});  // a is now the most recent
    cache.get("c", style(20), {});  // evicts b
    EXPECT_EQ(cache.size(), 2u);
    size_t renders = cache.renderCount();
    EXPECT_EQ(cache.get("a", style(20), {}), a);
    cache.get("b", style(20), {});
    EXPECT_EQ(cache.renderCount(), renders + 1);
}

TEST_F(TextTest, BlankAndBrokenTextNeverFail) {
    TextCache cache(*renderer, font);
    EXPECT_EQ(cache.get("", style(28), {100, 40})->texture, nullptr);
    EXPECT_EQ(cache.get("   ", style(28), {100, 40})->texture, nullptr);
    EXPECT_TRUE(cache.get("bad \xFF\xFE utf8", style(28), {100, 40})->texture);

    TextCache fontless(*renderer, nullptr);
    EXPECT_EQ(fontless.get("hello", style(28), {})->texture, nullptr);
    EXPECT_EQ(fontless.measure("hello", style(28)), (Vec2{}));
}

TEST(FontOpen, MissingFileLogsAndGivesNull) {
    test::LogRecorder log;
    EXPECT_EQ(Font::open("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.mentions("/nonexistent/font.ttf"));
}

}  // namespace
}  // namespace eng
