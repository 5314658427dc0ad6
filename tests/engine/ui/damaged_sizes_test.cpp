// Sizes, widths, counts and radii from damaged templates, styles and sprite sheets: each is clamped with a
// log line, and a frame with it draws in reasonable time and memory instead of aborting, hanging or crashing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/gfx/font.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/sprite_sheet.h"
#include "engine/gfx/text_cache.h"
#include "engine/ui/line_graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_runtime.h"
#include "engine/ui/ui_styles.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

// A valid sheet with one 64 x 64 sprite, loaded for every test here, so image tests can name "sq"
// without a sheet of their own.
constexpr const char* kSheet =
    R"({"sprites": {"sq": {"size": [64, 64], "layers": [{"shape": "rect", "fill": "#00FF00"}]}}})";

// The reference screen at its full size, with the default font, so labels are really rasterised.
class DamagedSizes : public testing::Test {
  protected:
    // Builds the parts in the order they depend on each other: the sprite library and text cache
    // need the renderer, and the runtime needs all three. A skip or a failed ASSERT returns early
    // and leaves the later members null; the test body does not run then.
    void SetUp() override {
        font = Font::openDefault();
        if (!font) GTEST_SKIP() << "no font on this machine";
        Screen::setSize(720, 1280);
        renderer = Renderer::create({.headless = true, .frameWidth = 720, .frameHeight = 1280});
        ASSERT_NE(renderer, nullptr);
        sprites = std::make_unique<SpriteLibrary>(*renderer);
        ASSERT_TRUE(sprites->loadSheetText(kSheet, "test"));
        texts = std::make_unique<TextCache>(*renderer, font);
        // The runtime gets raw pointers, so the fixture remains the owner and has to outlive it.
        ui = std::make_unique<UiRuntime>(world, UiServices{renderer.get(), sprites.get(), texts.get()});
        canvas = test::makeCanvas(world, "Canvas");
    }
    // Ends the runtime while the world and the services it points to still exist. After a skipped
    // SetUp there is nothing to reset, which is harmless.
    void TearDown() override { ui.reset(); }

    // Instantiates under the canvas, so the object takes part in UI layout and drawing. The text
    // must be well-formed JSON, because parse throws otherwise: the damage in these tests lies in
    // the values, not the syntax.
    GameObject* build(const std::string& json) {
        return world.instantiate(nlohmann::json::parse(json), &canvas->gameObject());
    }

    // Members are destroyed from the last to the first, so each one must stay below those it uses;
    // the renderer comes before the sprites and texts.
    std::shared_ptr<Font> font;
    World world;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<UiRuntime> ui;
    Canvas* canvas = nullptr;
};

// A test name from a case's description: its letters and digits.
template <class Info>
std::string caseName(const Info& info) {
    // GoogleTest accepts just letters, digits and underscores here and needs unique names, so
    // "dots 1e-9 apart" becomes "dots1e9apart". Signs and dots vanish: two cases that differ in
    // nothing else would collide.
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// The test wraps the array in an object called "Damaged", the name the log line must contain.
struct TemplateCase {
    const char* what;
    const char* components;  // the "components" array of one object, 300 x 100 reference units
    bool clamped = true;     // false: a legal value, which drawing must bound by itself
};

// The values go past different limits: 2147483647 is the largest int, 1e20 fits a float but no
// integer type, and 1e300 fits a double but no float. The dot case is legal yet asks for 700 /
// 1e-9 = 7e11 dots, so drawing has to limit the count.
const TemplateCase kTemplateCases[] = {
    {"outline past int",
     R"([{"type": "Text", "text": "Score 88", "outlineColor": "#000000", "outlineWidth": 2147483647}])"},
    {"outline 100000",
     R"([{"type": "Text", "text": "Score 88", "outlineColor": "#000000", "outlineWidth": 100000}])"},
    {"outline 10000",
     R"([{"type": "Text", "text": "Score 88", "outlineColor": "#000000", "outlineWidth": 10000}])"},
    {"outline 1e300",
     R"([{"type": "Text", "text": "Score 88", "outlineColor": "#000000", "outlineWidth": 1e300}])"},
    {"font size 1e20", R"([{"type": "Text", "text": "Score 88", "fontSize": 1e20}])"},
    {"font size negative", R"([{"type": "Text", "text": "Score 88", "fontSize": -40}])"},
    {"best fit max 1e9",
     R"([{"type": "Text", "text": "Score 88", "bestFit": true, "maxSize": 1e9, "minSize": 1e9}])"},
    {"letter spacing 1e12", R"([{"type": "Text", "text": "Score 88", "letterSpacing": 1e12}])"},
    {"line spacing 1e30", R"([{"type": "Text", "text": "a\nb\nc", "lineSpacing": 1e30}])"},
    {"outline component 1e9",
     R"([{"type": "Text", "text": "Hi"}, {"type": "Outline", "effectDistance": [1e9, 1e9]}])"},
    {"dots 1e-9 apart",
     R"([{"type": "Line", "points": [[0, 0], [700, 0]], "dotSpacing": 1e-9, "dotRadius": 3}])", false},
    {"dot radius 1e30",
     R"([{"type": "Line", "points": [[0, 0], [700, 0]], "dotSpacing": 30, "dotRadius": 1e30}])"},
    {"line width 1e30", R"([{"type": "Line", "points": [[0, 0], [700, 0]], "width": 1e30}])"},
};

// The fixture already derives from testing::Test, so WithParamInterface adds the parameter without
// a second Test base.
class DamagedTemplate : public DamagedSizes, public testing::WithParamInterface<TemplateCase> {};

TEST_P(DamagedTemplate, IsClampedWithALogLineAndAFrameDraws) {
    // Must exist before the object is built: the log is checked before the first frame, so the
    // clamp has to be reported during instantiation.
    test::LogCapture log;
    GameObject* object =
        build(std::string(R"({"name": "Damaged", "rect": {"size": [300, 100]}, "components": )") +
              GetParam().components + "}");
    ASSERT_NE(object, nullptr);
    if (GetParam().clamped) {
        EXPECT_TRUE(log.contains("Damaged")) << "no line names the object";
    }
    // Drawing is part of the test. For the Line cases, which have no Text to inspect, getting
    // through these frames is the main check.
    for (int frame = 0; frame < 3; ++frame) world.step(1 / 60.0f);
    if (auto* text = object->getComponent<Text>()) {
        const TextStyle style = text->styleAt(1);
        EXPECT_LE(style.outlineWidth, TextLimits::kMaxOutline);
        EXPECT_LE(style.size, TextLimits::kMaxSize);
        // The lower bound matters for the negative font size, which would pass the upper check
        // unclamped.
        EXPECT_GE(style.size, 1);
        EXPECT_LE(style.lineSpacing, TextLimits::kMaxLineSpacing);
        EXPECT_LE(style.letterSpacing, TextLimits::kMaxLetterSpacing);
    }
}

// Runs the test once per table row; a new row needs a description that stays unique after
// caseName.
INSTANTIATE_TEST_SUITE_P(Values, DamagedTemplate, testing::ValuesIn(kTemplateCases),
                         caseName<testing::TestParamInfo<TemplateCase>>);

TEST_F(DamagedSizes, AnImageSizedPastMemoryBakesAtTheLargestBake) {
    test::LogCapture log;
    // At four bytes a pixel this area would take 4e16 bytes, so the bake has to be limited before
    // anything is allocated. The log line must name the sprite.
    auto* image = test::makeImage(canvas->gameObject(), "Huge", {0, 0}, {1e8f, 1e8f});
    image->sprite = "sq";
    world.step(1 / 60.0f);
    EXPECT_TRUE(log.contains("\"sq\" asked for a ")) << "no line names the sprite";
}

// Positions far past the frame (saturated to the integer's end on their way to pixels) draw nothing; under
// the sanitizers no cast or sum on the way overflows.
TEST_F(DamagedSizes, ImagesPlacedPastTheIntegerRangeDrawNothingAndOverflowNothing) {
    // 3e9 is just past the largest 32-bit int, about 2.147e9, and 1e20 is past 64 bits as well.
    // The negative value tries the other end.
    for (float at : {1e20f, -1e20f, 3e9f}) {
        SCOPED_TRACE(at);
        for (const char* sprite : {"sq", ""}) {
            auto* image = test::makeImage(canvas->gameObject(), "Far", {at, at}, {120, 80});
            image->sprite = sprite;
            // This one sits at the origin and has the extreme value as its width, so its edges
            // leave the range rather than its position. With -1e20 the width is negative.
            auto* wide = test::makeImage(canvas->gameObject(), "Wide", {0, 0}, {at, 80});
            wide->sprite = sprite;
            world.step(1 / 60.0f);
            world.step(1 / 60.0f);
            // Removed at once, so each round draws its own two images and the twelve of the whole
            // test never pile up.
            world.destroyImmediate(&image->gameObject());
            world.destroyImmediate(&wide->gameObject());
        }
    }
}

// A label in a box past any screen, or a negative one, is laid out in a bounded box and draws.
TEST_F(DamagedSizes, ALabelInABoxPastAnyScreenDraws) {
    // The first two sizes pair a negative side with a huge one, so neither axis can rely on the
    // other being valid. The test has no expectations of its own: it passes by drawing without a
    // crash.
    for (Vec2 size : {Vec2{-1e20f, 1e20f}, Vec2{1e20f, -1e20f}, Vec2{3e9f, 3e9f}}) {
        GameObject* object = world.createObject("Label", &canvas->gameObject());
        object->transform().setSizeDelta(size);
        auto* text = object->addComponent<Text>();
        text->text = "Level 12\nBest 4500";
        // Lower-right text is placed from the far edges of the box, so the extreme size enters the
        // position of the lines.
        text->alignment = TextAnchor::LowerRight;
        world.step(1 / 60.0f);
        world.destroyImmediate(object);
    }
}

struct StyleCase {
    const char* what;
    const char* style;
};

// Without the word "style" in its description, the case for 1e20 would get the same test name as
// the one for -1e20, since caseName drops the minus sign.
const StyleCase kStyleCases[] = {
    {"outline 1e8", R"({"fontSize": 40, "outline": {"color": "#000000", "width": 1e8}})"},
    {"outline 1e20", R"({"fontSize": 40, "outline": {"color": "#000000", "width": 1e20}})"},
    {"outline 1e300", R"({"fontSize": 40, "outline": {"color": "#000000", "width": 1e300}})"},
    {"style font size 1e20", R"({"fontSize": 1e20})"},
    {"font size -1e20", R"({"fontSize": -1e20})"},
    {"max size 1e20", R"({"bestFit": true, "maxSize": 1e20, "minSize": -1e20})"},
    {"spacings 1e300", R"({"lineSpacing": 1e300, "letterSpacing": -1e300})"},
};

class DamagedStyle : public DamagedSizes, public testing::WithParamInterface<StyleCase> {};

TEST_P(DamagedStyle, IsClampedWithALogLineAndAStyledLabelDraws) {
    test::LogCapture log;
    // The second argument names the source, and the log check below looks for that name.
    const StyleSheet sheet = StyleSheet::parse(
        nlohmann::json::parse(std::string(R"({"text": {"damaged": )") + GetParam().style + "}}"),
        "damaged.json");
    const TextLook* look = sheet.text("damaged");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(log.contains("damaged.json")) << "no line names the styles";
    // The fields of a look are optional and may be missing from a style, so each is checked just
    // where it is present. A style with nothing but a font size skips the outline and spacing
    // checks.
    if (look->outlineWidth) {
        EXPECT_LE(*look->outlineWidth, TextLimits::kMaxOutline);
    }
    for (const auto& size : {look->fontSize, look->minSize, look->maxSize}) {
        if (!size) continue;
        // Covers the negative sizes: -1e20 has to come out as at least 1.
        EXPECT_GE(*size, 1);
        EXPECT_LE(*size, TextLimits::kMaxSize);
    }
    if (look->lineSpacing) {
        EXPECT_LE(*look->lineSpacing, TextLimits::kMaxLineSpacing);
    }
    if (look->letterSpacing) {
        // Checked from below because the table's letter spacing is -1e300; line spacing is
        // positive there and is checked from above.
        EXPECT_GE(*look->letterSpacing, -TextLimits::kMaxLetterSpacing);
    }

    GameObject* object = build(R"({"name": "Styled", "rect": {"size": [300, 100]},
                                   "components": [{"type": "Text", "text": "Level 12"}]})");
    auto* text = object->getComponent<Text>();
    // Applies the clamped look to a label built without any style, so the frames below draw with
    // the values that came out of the parser.
    look->applyTo(*text);
    // Set after applyTo, so the colour is black whether or not the style had an outline.
    text->outlineColor = Color::black();
    for (int frame = 0; frame < 3; ++frame) world.step(1 / 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedStyle, testing::ValuesIn(kStyleCases),
                         caseName<testing::TestParamInfo<StyleCase>>);

struct SheetCase {
    const char* what;
    const char* sheet;
};

// Each sheet calls its sprite "x", the name the test asks for. The values hit counts, coordinates,
// radii and sizes; 1e30 still fits a float, but its square, 1e60, does not.
const SheetCase kSheetCases[] = {
    {"icon star points 1e20",
     R"({"icons": {"s": [{"star": [0.5, 0.5], "points": 1e20}]},
         "sprites": {"x": {"size": [64, 64], "layers": [{"shape": "icon", "icon": "s", "fill": "#FFFFFF"}]}}})"},
    {"icon gear teeth -1e20",
     R"({"icons": {"g": [{"gear": [0.5, 0.5], "teeth": -1e20, "r": 1e30}]},
         "sprites": {"x": {"size": [64, 64], "layers": [{"shape": "icon", "icon": "g", "fill": "#FFFFFF"}]}}})"},
    {"icon point and box 1e30",
     R"({"icons": {"p": [{"polygon": [[0, 0], [1e30, 0], [0, -1e30]]}, {"box": [0.5, 0.5, 1e30, 1e30]}]},
         "sprites": {"x": {"size": [64, 64], "layers": [{"shape": "icon", "icon": "p", "fill": "#FFFFFF"}]}}})"},
    {"native size 1e9",
     R"({"sprites": {"x": {"size": [1e9, 1e9], "layers": [{"shape": "rect", "fill": "#FFFFFF"}]}}})"},
    {"corner radius 1e20",
     R"({"sprites": {"x": {"size": [64, 64], "layers": [{"shape": "roundRect", "radius": 1e20, "fill": "#FFFFFF"}]}}})"},
    {"stroke, bevel and blur 1e20",
     R"({"sprites": {"x": {"size": [64, 64], "layers": [{"shape": "rect", "fill": "#FFFFFF",
         "stroke": {"color": "#000000", "width": 1e20}, "bevel": 1e20,
         "shadow": {"blur": 1e20, "offset": [1e20, -1e20]}}]}}})"},
    {"box 1e20",
     R"({"sprites": {"x": {"size": [64, 64], "layers": [{"shape": "circle", "box": [-1e20, 0, 1e20, 1], "fill": "#FFFFFF"}]}}})"},
    {"glyph in a huge box",
     R"({"sprites": {"x": {"size": [64, 64], "layers": [{"shape": "glyph", "text": "A", "box": [0, 0, 1e6, 1e6], "fill": "#FFFFFF"}]}}})"},
};

class DamagedSheet : public DamagedSizes, public testing::WithParamInterface<SheetCase> {};

TEST_P(DamagedSheet, IsClampedWithALogLineAndBakes) {
    test::LogCapture log;
    // Loading must succeed: a damaged number is clamped and does not make the library refuse the
    // sheet.
    ASSERT_TRUE(sprites->loadSheetText(GetParam().sheet, "damaged-sheet"));
    // Either wording will do. The check comes before the first get(), so the line has to come from
    // loading and not from baking.
    EXPECT_TRUE(log.contains("clamp") || log.contains("outside")) << "no line tells of the clamp";
    EXPECT_NE(sprites->get("x"), nullptr);
    // A second size with other proportions than 64 x 64, so the clamped values are also used in a
    // bake away from the native size.
    EXPECT_NE(sprites->get("x", 200, 120), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedSheet, testing::ValuesIn(kSheetCases),
                         caseName<testing::TestParamInfo<SheetCase>>);

}  // namespace
}  // namespace eng
