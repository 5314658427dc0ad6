/*
 * Checks sprites along their whole path: JSON text is parsed into sprite descriptions, these are
 * baked into pixels, and a library hands the results out as textures, keeping large ones in a disk
 * cache. The bake tests describe a small sprite inline and sample pixels whose value follows from
 * the geometry. The parser tests look at the parsed descriptions and at the log, since bad input
 * is reported and skipped rather than thrown. The library tests share a fixture with a small
 * renderer and a temporary folder, and several of them destroy one library before the next one
 * reads what it left on disk. The last two tests compare different ways of painting the same
 * sprite byte by byte.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/gfx/font.h"
#include "engine/gfx/software_blit.h"
#include "engine/gfx/sprite_baker.h"
#include "engine/gfx/sprite_library.h"
#include "engine/gfx/sprite_sheet.h"
#include "gfx_test_support.h"

namespace eng {
namespace {

// Parses a sheet and hands back one sprite by value, because the sheet itself ends with this call.
// A missing name gives an empty description instead of a failure, so a typing slip in a test shows
// up only in its pixel checks. The shared sheet, when given, lends its icons, palette and
// templates.
SpriteDesc only(std::string_view json, std::string_view name = "s", const SpriteSheet* shared = nullptr) {
    SpriteSheet sheet = parseSpriteSheet(json, "test", shared);
    auto it = sheet.sprites.find(name);
    return it == sheet.sprites.end() ? SpriteDesc{} : it->second;
}

// The midpoint of the strongest and weakest channel, on the 0 to 255 scale; alpha plays no part.
// For #FF5A5F it is (255 + 90) / 2 = 172.5.
float lightness(Rgba8 c) {
    return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2.0f;
}

TEST(SpriteBake, RoundedRectHasClearCornersOpaqueCentreAndSoftEdges) {
    SpriteDesc s = only(R"({"sprites": {"s": {"size": [64, 64],
        "layers": [{"shape": "roundRect", "radius": 16, "fill": "#3A86FF"}]}}})");
    // Baked at its native size, so one unit of the sheet is one pixel and the radius is 16. Pixel
    // (2, 2) has its centre 13.5 from the arc's centre on both axes, about 19 away, hence outside.
    Image img = bakeSprite(s, 64, 64);
    EXPECT_EQ(img.at(0, 0).a, 0);
    EXPECT_EQ(img.at(2, 2).a, 0);
    EXPECT_EQ(img.at(32, 32), (Rgba8{0x3A, 0x86, 0xFF, 255}));
    EXPECT_EQ(img.at(32, 0).a, 255) << "straight edges reach the border";
    // Along the corner arc some pixels are only partly covered: the edge is anti-aliased.
    int partial = 0;
    // The diagonal and the whole corner square add to the same count, so a pixel may count twice.
    // The total only has to show that soft pixels exist, not how many there are.
    for (int i = 0; i < 16; ++i) partial += img.at(i, 16 - i).a > 0 && img.at(i, 16 - i).a < 255;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) partial += img.at(x, y).a > 20 && img.at(x, y).a < 235;
    EXPECT_GT(partial, 8);
}

TEST(SpriteBake, CircleIsRoundAtAnySize) {
    SpriteDesc s = only(R"({"sprites": {"s": {"layers": [{"shape": "circle", "fill": "#FFFFFF"}]}}})");
    // An even small size, an odd one whose middle falls inside a pixel, and a large one.
    for (int size : {8, 33, 200}) {
        Image img = bakeSprite(s, size, size);
        EXPECT_EQ(img.at(0, 0).a, 0) << size;
        EXPECT_EQ(img.at(size / 2, size / 2).a, 255) << size;
        // Coverage at the rim is close to the area inside the circle: about half at the boundary.
        int total = 0;
        // Alpha is every fourth byte, starting at index 3. Its sum divided by 255 is the covered
        // area in pixels, with rim pixels counted by their share.
        for (size_t i = 3; i < img.rgba.size(); i += 4) total += img.rgba[i];
        // Any error sits along the rim, so the tolerance grows with the side and not with the
        // area: size 8 expects about 50.3 within 4.8, size 200 about 31416 within 120.
        EXPECT_NEAR(total / 255.0, kPi * size * size / 4, size * 0.6) << size;
    }
}

// Both sprites are 100 x 100 and are baked at 400 x 300. The fitting scale is the smaller ratio,
// min(4, 3) = 3, so that corner grows from 10 to 30 pixels, while the fixed one stays at 10.
TEST(SpriteBake, FixedScaleKeepsRadiusWhileFitScaleGrowsIt) {
    const char* json = R"({"sprites": {
        "fixed": {"size": [100, 100], "scale": "fixed", "layers": [{"shape": "roundRect", "radius": 10, "fill": "#FFFFFF"}]},
        "fit": {"size": [100, 100], "layers": [{"shape": "roundRect", "radius": 10, "fill": "#FFFFFF"}]}}})";
    SpriteSheet sheet = parseSpriteSheet(json, "test");
    Image fixed = bakeSprite(sheet.sprites["fixed"], 400, 300);
    Image fit = bakeSprite(sheet.sprites["fit"], 400, 300);
    // Point 8 px in along the diagonal: inside a 10 px corner is marginal, inside a 30 px corner is clear.
    EXPECT_GT(fixed.at(5, 5).a, 200);
    // The pixel's centre is 24.5 from the arc's centre on both axes, about 34.6 away and outside
    // the radius of 30. In the fixed sprite the same pixel is about 6.4 away and inside 10.
    EXPECT_EQ(fit.at(5, 5).a, 0);
    EXPECT_EQ(fit.at(200, 150).a, 255);
}

TEST(SpriteBake, LinearGradientRunsTopToBottom) {
    SpriteDesc s = only(R"({"sprites": {"s": {"layers": [
        {"fill": {"type": "linear", "angle": 90, "stops": ["#FF0000", "#0000FF"]}}]}}})");
    // Angle 90 runs down the picture. Colours are taken at pixel centres, so even the end rows are
    // slightly mixed: row 0 is 0.5 / 64 of the way and its red is about 253, which is why the
    // checks leave some room.
    Image img = bakeSprite(s, 16, 64);
    EXPECT_GT(img.at(8, 0).r, 240);
    EXPECT_LT(img.at(8, 0).b, 15);
    EXPECT_GT(img.at(8, 63).b, 240);
    EXPECT_NEAR(img.at(8, 32).r, 127, 6);
}

TEST(SpriteBake, RadialGradientIsLightInTheCentreDarkAtTheRim) {
    SpriteDesc s = only(R"({"sprites": {"s": {"layers": [{"shape": "circle",
        "fill": {"type": "radial", "center": [0.5, 0.5], "radius": 0.5, "stops": ["#FFFFFF", "#000000"]}}]}}})");
    Image img = bakeSprite(s, 64, 64);
    EXPECT_GT(img.at(32, 32).r, 240);
    // The gradient's radius is half the side, 32 pixels. Row 2 is 29.5 from the centre, about 92%
    // of the way to black, which leaves roughly 20.
    EXPECT_LT(img.at(32, 2).r, 30);
}

// The bevel is 3 pixels wide at native size, so rows 1 and 70 of 72 fall inside it and the middle
// does not. The middle must keep the exact fill colour, which also makes it the reference for the
// other two.
TEST(SpriteBake, BevelLightensTheTopAndDarkensTheBottom) {
    SpriteDesc s = only(R"({"sprites": {"s": {"size": [72, 72], "layers": [{"shape": "roundRect", "radius": 8,
        "fill": "#FF5A5F", "bevel": {"size": 3, "light": 0.18, "dark": 0.22}}]}}})");
    Image img = bakeSprite(s, 72, 72);
    float middle = lightness(img.at(36, 36)), top = lightness(img.at(36, 1)),
          bottom = lightness(img.at(36, 70));
    EXPECT_EQ(img.at(36, 36), (Rgba8{0xFF, 0x5A, 0x5F, 255}));
    // With the middle at 172.5, the top must pass about 190 and the bottom must stay under about
    // 147.
    EXPECT_GT(top, middle * 1.1f);
    EXPECT_LT(bottom, middle * 0.85f);
}

TEST(SpriteBake, StrokeSitsInsideTheEdge) {
    SpriteDesc s = only(R"({"sprites": {"s": {"size": [40, 40], "layers": [
        {"fill": "#1E2262", "stroke": {"color": "#3A3F9A", "width": 2}}]}}})");
    Image img = bakeSprite(s, 40, 40);
    // A stroke 2 wide fills columns 0 and 1 completely. Column 2, where stroke and fill meet, is
    // left out, and column 3 is plain fill.
    EXPECT_EQ(img.at(0, 20), (Rgba8{0x3A, 0x3F, 0x9A, 255}));
    EXPECT_EQ(img.at(1, 20), (Rgba8{0x3A, 0x3F, 0x9A, 255}));
    EXPECT_EQ(img.at(3, 20), (Rgba8{0x1E, 0x22, 0x62, 255}));
}

TEST(SpriteBake, ShadowFallsBelowTheShape) {
    SpriteDesc s = only(R"({"sprites": {"s": {"size": [64, 64], "layers": [{"shape": "roundRect", "radius": 6,
        "inset": [8, 8, 8, 16], "fill": "#FFFFFF", "shadow": {"color": "#000000", "offset": [0, 8], "blur": 3}}]}}})");
    Image img = bakeSprite(s, 64, 64);
    // The inset ends the shape at row 48 and the offset carries its shadow on to row 56. Row 52
    // therefore shows shadow alone: dark, and well covered despite the blur.
    Rgba8 under = img.at(32, 52);
    EXPECT_GT(under.a, 100);
    EXPECT_LT(under.r, 20);
    // The shadow's own top edge is at row 16, too far down for a blur of 3 to reach row 2.
    EXPECT_EQ(img.at(32, 2).a, 0) << "no shadow above";
}

TEST(SpriteBake, AGlyphShadowStaysUnderItsInkNotItsBox) {
    auto font = Font::openDefault();
    ASSERT_TRUE(font);
    SpriteDesc s = only(R"({"sprites": {"s": {"size": [64, 64], "layers": [{"shape": "glyph", "text": "?",
        "bold": true, "inset": 4, "fill": "#FFFFFF", "shadow": {"color": "#000000", "offset": [0, 2], "blur": 1.5}}]}}})");
    // Glyph layers need the font handed in; the other bakes here do without one.
    Image img = bakeSprite(s, 64, 64, font.get());
    int ink = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) ink += img.rgba[i] > 128;
    // At least 102 of the 4096 pixels must be mostly opaque. Without this check an empty picture
    // would pass the corner checks below.
    EXPECT_GT(ink, 64 * 64 / 40) << "the glyph is drawn";
    // The inset of 4 and the offset of 2 would put a box-shaped shadow over x 4 to 60 and y 6 to
    // 62. All four points lie inside that area but away from the question mark, so any alpha here
    // means the box was shaded.
    for (auto [x, y] : {std::pair{6, 6}, {57, 6}, {6, 57}, {57, 57}})
        EXPECT_EQ(img.at(x, y).a, 0) << "no shade in the box's corner " << x << "," << y;
}

TEST(SpriteBake, LayersStackInOrder) {
    // The inset of 16 keeps the circle between 16 and 48, so (2, 2) still shows the first layer
    // and the middle shows the second.
    SpriteDesc s = only(R"({"sprites": {"s": {"layers": [
        {"fill": "#FF0000"}, {"shape": "circle", "inset": 16, "fill": "#00FF00"}]}}})");
    Image img = bakeSprite(s, 64, 64);
    EXPECT_EQ(img.at(2, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.at(32, 32), (Rgba8{0, 255, 0, 255}));
}

TEST(SpriteBake, EveryIconOfTheCommonSheetDrawsInkInsideItsSquareOnly) {
    SpriteSheet common = loadSpriteSheetFile(std::string(TEST_SOURCE_DIR) + "/resources/common/sprites.json");
    // An empty icon list would let the loop below pass without testing anything.
    ASSERT_FALSE(common.icons.empty());
    for (const auto& [name, icon] : common.icons) {
        // Each icon gets a one-layer sheet of its own, and its name is looked up through the
        // common sheet passed as the shared one.
        SpriteDesc s = only(std::string(R"({"sprites": {"s": {"layers": [{"shape": "icon", "icon": ")") +
                                name + R"(", "fill": "#FFFFFF"}]}}})",
                            "s", &common);
        Image img = bakeSprite(s, 64, 64);
        int ink = 0;
        for (size_t i = 3; i < img.rgba.size(); i += 4) ink += img.rgba[i] > 128;
        // Between 204 and 3072 of the 4096 pixels must be mostly opaque. The lower bound catches
        // an icon that draws next to nothing, the upper one an icon that floods its square.
        EXPECT_GT(ink, 64 * 64 / 20) << name;
        EXPECT_LT(ink, 64 * 64 * 3 / 4) << name;
        EXPECT_EQ(img.at(0, 0).a, 0) << name;
    }
}

TEST(SpriteSheetParse, TemplatesFillParametersAndPaletteNames) {
    SpriteSheet sheet = parseSpriteSheet(R"({
        "palette": {"red": "#FF5A5F"},
        "templates": {"block": {"size": [72, 72], "args": {"r": 4}, "layers": [{"shape": "roundRect", "radius": "$r", "fill": "$color"}]}},
        "sprites": {"a": {"template": "block", "args": {"color": "red"}},
                    "b": {"template": "block", "args": {"color": "#00FF00", "r": 12}, "size": [40, 40]}}})",
                                         "test");
    // Templates are not sprites themselves, so only "a" and "b" count.
    ASSERT_EQ(sheet.sprites.size(), 2u);
    const SpriteDesc& a = sheet.sprites["a"];
    EXPECT_EQ(a.nativeSize, (Vec2{72, 72}));
    // The argument "red" takes the place of $color first and is then looked up in the palette.
    // Sprite "b" passes a plain hex colour through the same marker.
    EXPECT_EQ(a.layers.at(0).fill.color, Color::fromHex("#FF5A5F").value());
    // Sprite "a" gives no radius, so the template's default of 4 holds. Sprite "b" overrides it
    // with 12, and its own size replaces the template's.
    EXPECT_FLOAT_EQ(a.layers[0].shape.cornerRadius, 4);
    const SpriteDesc& b = sheet.sprites["b"];
    EXPECT_EQ(b.nativeSize, (Vec2{40, 40}));
    EXPECT_FLOAT_EQ(b.layers.at(0).shape.cornerRadius, 12);
}

TEST(SpriteSheetParse, FamiliesMakeOneSpritePerValueAndWrittenOutNamesWin) {
    SpriteSheet sheet = parseSpriteSheet(R"({
        "templates": {"dot": {"size": [8, 8], "layers": [{"shape": "circle", "fill": "$color"}]}},
        "sprites": {"dot_{color}": {"template": "dot", "each": {"color": ["#FF0000", "#00FF00"]}},
                    "dot_#00FF00": {"template": "dot", "size": [20, 20], "args": {"color": "#0000FF"}},
                    "tile_{face}_{tone}": {"template": "dot", "args": {"color": "#FFFFFF"},
                                           "each": {"face": ["a", "b"], "tone": ["light", "dark"]}}}})",
                                         "test");
    // Two dots and four tiles, one for each pair of face and tone. The written-out "dot_#00FF00"
    // takes the place of the family's member of that name instead of adding a seventh.
    EXPECT_EQ(sheet.sprites.size(), 6u);
    EXPECT_EQ(sheet.sprites["dot_#FF0000"].layers.at(0).fill.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(sheet.sprites["dot_#00FF00"].nativeSize, (Vec2{20, 20})) << "the written-out sprite wins";
    EXPECT_EQ(sheet.sprites["dot_#00FF00"].layers.at(0).fill.color, (Color{0, 0, 1, 1}));
    for (const char* name : {"tile_a_light", "tile_a_dark", "tile_b_light", "tile_b_dark"})
        EXPECT_TRUE(sheet.sprites.contains(name)) << name;
}

// The value "x{c}" contains the very marker it replaces. Putting it in once per marker gives
// "dot_x{c}_x{c}"; scanning the result again would find a new marker each time and never end.
TEST(SpriteSheetParse, AValueHoldingItsOwnMarkerIsPutInOnceAndAHugeFamilyIsCutShort) {
    // The recorder has to exist before the parse whose messages it collects.
    test::LogRecorder log;
    SpriteSheet sheet = parseSpriteSheet(R"({
        "templates": {"dot": {"size": [8, 8], "layers": [{"shape": "circle", "fill": "#FFFFFF"}]}},
        "sprites": {"dot_{c}_{c}": {"template": "dot", "each": {"c": ["x{c}", "y"]}}}})",
                                         "test");
    EXPECT_TRUE(sheet.sprites.contains("dot_x{c}_x{c}"));
    EXPECT_TRUE(sheet.sprites.contains("dot_y_y"));

    // 20 x 20 x 20 combinations: the third key would pass the bound, so the family stops at 400 members.
    std::string values = "[";
    // Builds the JSON list ["0","1",...,"19"], with a comma before each value but the first.
    for (int i = 0; i < 20; ++i) values += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
    values += "]";
    SpriteSheet huge = parseSpriteSheet(R"({"templates": {"dot": {"size": [8, 8], "layers": []}},
        "sprites": {"d_{a}_{b}_{c}": {"template": "dot", "each": {"a": )" +
                                            values + R"(, "b": )" + values + R"(, "c": )" + values + "}}}}",
                                        "test");
    // Two keys give 20 * 20 = 400 members, and the third would raise that to 8000.
    EXPECT_EQ(huge.sprites.size(), 400u);
    EXPECT_TRUE(log.mentions("the family is cut"));
}

TEST(SpriteSheetParse, FamiliesNameTheirTemplateGiveValuesArgumentsAndSpreadLayerLists) {
    // The numbers 1 and 2 of "joint" serve twice, in the sprite's name and in the name of its
    // template. The entry "$extra" stands for a list of layers: the family sets it to an empty
    // list, and the value "red" brings its own.
    SpriteSheet sheet = parseSpriteSheet(R"({
        "palette": {"red": "#FF0000", "blue": "#0000FF"},
        "templates": {
            "cell_1": {"size": [10, 10], "args": {"mark": "#FFFFFF"},
                       "layers": [{"fill": "$color"}, {"fill": "$mark"}, "$extra"]},
            "cell_2": {"size": [20, 20], "layers": [{"fill": "$color"}, "$extra"]}},
        "sprites": {"c_{color}_{joint}": {"template": "cell_{joint}", "args": {"extra": []},
            "each": {"color": [{"value": "red", "args": {"mark": "#00FF00",
                                                          "extra": [{"fill": "blue"}, {"fill": "#FFFF00"}]}},
                               "blue"],
                     "joint": [1, 2]}}}})",
                                         "test");
    ASSERT_EQ(sheet.sprites.size(), 4u);
    const SpriteDesc& red1 = sheet.sprites["c_red_1"];
    EXPECT_EQ(red1.nativeSize, (Vec2{10, 10})) << "the joint picks the template";
    // The two layers the template writes out plus the two in red's "extra".
    ASSERT_EQ(red1.layers.size(), 4u) << "the value's own list of layers is spread in";
    EXPECT_EQ(red1.layers[0].fill.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(red1.layers[1].fill.color, (Color{0, 1, 0, 1})) << "the value's argument beats the default";
    EXPECT_EQ(red1.layers[2].fill.color, (Color{0, 0, 1, 1})) << "spread layers use the palette";
    EXPECT_EQ(red1.layers[3].fill.color, (Color{1, 1, 0, 1}));
    const SpriteDesc& blue1 = sheet.sprites["c_blue_1"];
    // Blue keeps the family's empty "extra", so only the two written layers remain, and its mark
    // falls back to the template's white.
    ASSERT_EQ(blue1.layers.size(), 2u) << "an empty list drops the entry";
    EXPECT_EQ(blue1.layers[0].fill.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(blue1.layers[1].fill.color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(sheet.sprites["c_blue_2"].nativeSize, (Vec2{20, 20}));
    // cell_2 has one written layer and takes red's two extra ones. It has no $mark, and the
    // argument red gives for it does no harm.
    EXPECT_EQ(sheet.sprites["c_red_2"].layers.size(), 3u);
}

TEST(SpriteSheetParse, BadFamilyValuesAreReportedAndSkipped) {
    // A template name, the family's list of values, the number of sprites that should survive, and
    // a piece of the message that must be logged.
    struct Case {
        const char* tpl;
        const char* each;
        size_t sprites;
        const char* logged;
    };
    // A bad value costs only its own member: the first and third cases keep the sprite made from
    // their good value. The other three have no good value, or no template to go with it, and give
    // none.
    const Case cases[] = {
        {"dot", R"({"c": [{"args": {"color": "#FF0000"}}, "#00FF00"]})", 1, "needs a \"value\""},
        {"dot", R"({"c": [{"value": [1, 2]}]})", 0, "has no usable value"},
        {"dot", R"({"c": [{"value": "a", "args": 3}, "b"]})", 1, "may have an \"args\" object"},
        {"dot", R"({"c": []})", 0, "must be a list of values"},
        {"dot_{c}", R"({"c": ["x"]})", 0, "unknown template \"dot_x\""},
    };
    for (const Case& c : cases) {
        // A recorder for each case, so that a message from an earlier case cannot satisfy this
        // one.
        test::LogRecorder log;
        SpriteSheet sheet = parseSpriteSheet(std::string(R"({"templates": {"dot": {"layers": []}},
            "sprites": {"d_{c}": {"template": ")") +
                                                 c.tpl + R"(", "each": )" + c.each + "}}}",
                                             "test");
        EXPECT_EQ(sheet.sprites.size(), c.sprites) << c.each;
        EXPECT_TRUE(log.mentions(c.logged)) << c.each;
    }
}

TEST(SpriteSheetParse, IconsComeFromTheSheetTheSharedSheetOrTheLayerItself) {
    SpriteSheet shared = parseSpriteSheet(R"({"palette": {"ink": "#102030"},
        "icons": {"dot": [{"circle": [0.5, 0.5], "r": 0.3}]},
        "templates": {"badge": {"layers": [{"shape": "icon", "icon": "$icon", "fill": "ink"}]}},
        "sprites": {"plain": {"layers": []}}})",
                                          "shared");
    // The template "badge" lives in the shared sheet, yet sprite "b" fills it with "bar", an icon
    // only the game's sheet has. Icon names in a borrowed template are therefore looked up in the
    // game's sheet as well.
    SpriteSheet game = parseSpriteSheet(R"({
        "icons": {"bar": [{"box": [0.5, 0.5, 0.8, 0.2]}]},
        "sprites": {"a": {"template": "badge", "args": {"icon": "dot"}},
                    "b": {"template": "badge", "args": {"icon": "bar"}},
                    "c": {"layers": [{"shape": "icon", "icon": [{"line": [[0.1, 0.1], [0.9, 0.9]], "width": 0.2}]}]}}})",
                                        "game", &shared);
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(game.sprites.contains(name)) << name;
        // The icon's shape is already attached when parsing ends, so the bakes below need neither
        // sheet.
        EXPECT_TRUE(game.sprites[name].layers.at(0).shape.iconShape) << name;
    }
    EXPECT_EQ(game.sprites["a"].layers[0].fill.color, Color::fromHex("#102030").value())
        << "the shared palette reaches the game's sheet";
    Image dot = bakeSprite(game.sprites["a"], 40, 40);
    // The dot's radius is 0.3 * 40 = 12 around the middle. Pixel (3, 20) is 16.5 away from it and
    // stays clear.
    EXPECT_GT(dot.at(20, 20).a, 200);
    EXPECT_EQ(dot.at(3, 20).a, 0);
    Image bar = bakeSprite(game.sprites["b"], 40, 40);
    // The box is given by its centre and size, so it covers columns 4 to 36 and rows 16 to 24. (6,
    // 20) lies inside it and (20, 8) above it.
    EXPECT_GT(bar.at(6, 20).a, 200);
    EXPECT_EQ(bar.at(20, 8).a, 0);
}

TEST(IconParts, MalformedPartsAreSkippedWithAWarning) {
    test::LogRecorder log;
    SpriteSheet sheet = parseSpriteSheet(R"({"icons": {
        "mixed": [{"circle": "centre"}, {"line": [[0, 0]]}, {"box": [1, 2]}, {"blob": 1}, 3,
                  {"circle": [0.5, 0.5], "r": 0.2}],
        "nothing": [{"polygon": [[0, 0], [1, 1]]}],
        "notAList": {"circle": [0.5, 0.5]}},
        "sprites": {"s": {"layers": [{"shape": "icon", "icon": "nothing"}]}}})",
                                         "test");
    ASSERT_TRUE(sheet.icons.contains("mixed"));
    // Of the six parts only the last circle is well formed, and the five bad ones before it do not
    // cost the icon.
    EXPECT_EQ(sheet.icons["mixed"]->size(), 1u);
    // Two points make no polygon. An icon left without parts is not kept, which is why the sprite
    // that asks for it reports an unknown icon.
    EXPECT_FALSE(sheet.icons.contains("nothing"));
    EXPECT_FALSE(sheet.icons.contains("notAList"));
    // Five bad parts in "mixed", the two-point polygon and the icon that is not a list make seven.
    // More lines are allowed, such as the one for the unknown icon.
    EXPECT_GE(log.lines.size(), 7u);
    EXPECT_TRUE(log.mentions("unknown icon \"nothing\""));
}

// One malformed sheet. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct BadSheet {
    const char* name;
    const char* json;
    size_t sprites;  // how many still load
};

class MalformedSheet : public ::testing::TestWithParam<BadSheet> {};

// Whatever survives a bad sheet must still be paintable, so each remaining sprite is baked too, at
// a small size to keep it quick.
TEST_P(MalformedSheet, LogsAndFallsBackWithoutThrowing) {
    test::LogRecorder log;
    SpriteSheet sheet;
    EXPECT_NO_THROW(sheet = parseSpriteSheet(GetParam().json, "bad.json"));
    EXPECT_EQ(sheet.sprites.size(), GetParam().sprites);
    EXPECT_FALSE(log.lines.empty());
    for (auto& [name, desc] : sheet.sprites) EXPECT_NO_THROW(bakeSprite(desc, 16, 16));
}

// How much is lost depends on where the fault lies. A broken sheet or an unknown template leaves
// no sprite, while a bad colour, shape or number inside a layer still leaves the sprite itself,
// hence the counts of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSheet,
    ::testing::Values(
        BadSheet{"TruncatedJson", R"({"sprites": {"a": )", 0}, BadSheet{"NotAnObject", "[1, 2]", 0},
        BadSheet{"SpritesNotAnObject", R"({"sprites": 5})", 0},
        BadSheet{"SpriteNotAnObject", R"({"sprites": {"a": 3, "b": {"layers": []}}})", 1},
        BadSheet{"UnknownTemplate", R"({"sprites": {"a": {"template": "nope"}}})", 0},
        BadSheet{"BadColour", R"({"sprites": {"a": {"layers": [{"fill": "#GG0000"}]}}})", 1},
        BadSheet{
            "WrongTypes",
            R"({"sprites": {"a": {"size": "big", "layers": [{"shape": 7, "radius": "x", "inset": [1], "bevel": "y"}]}}})",
            1},
        BadSheet{"OneStopGradient",
                 R"({"sprites": {"a": {"layers": [{"fill": {"type": "linear", "stops": ["#FFF"]}}]}}})", 1},
        BadSheet{"UnknownShapeAndIcon",
                 R"({"sprites": {"a": {"layers": [{"shape": "blob"}, {"shape": "icon", "icon": "?"}, 4]}}})",
                 1},
        BadSheet{"BadPathPoints",
                 R"({"sprites": {"a": {"layers": [{"shape": "path", "points": [[0, 0], "x"]}]}}})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each test its own renderer and an empty folder that goes away afterwards.
class SpriteLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = test::headlessRenderer(64, 64);
        ASSERT_TRUE(renderer);
        // The process id in the name keeps test processes that run side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() / ("pb_sprite_library_" + std::to_string(::getpid()));
        // An earlier process with the same id may have ended before its TearDown and left files
        // behind, which would look like cache hits to the tests below.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::unique_ptr<Renderer> renderer;
    std::filesystem::path folder;
};

// A baked texture is found again by name and size together. Asking for the same pair must return
// the very same texture, and another size must cost a second bake.
TEST_F(SpriteLibraryTest, BakesOncePerNameAndSize) {
    SpriteLibrary sprites(*renderer);
    ASSERT_TRUE(sprites.loadSheetText(
        R"({"sprites": {"dot": {"size": [32, 32], "layers": [{"shape": "circle"}]}}})", "test"));
    TextureRef a = sprites.get("dot", 40, 40);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 40);
    EXPECT_EQ(sprites.get("dot", 40, 40), a);
    EXPECT_EQ(sprites.bakeCount(), 1u);
    TextureRef b = sprites.get("dot", 20, 20);
    EXPECT_NE(b, a);
    EXPECT_EQ(sprites.bakeCount(), 2u);
    EXPECT_EQ(sprites.get("dot")->width(), 32) << "native size";
}

// A size from damaged data bakes at most a couple of screens' worth of pixels, in the asked aspect, so a
// screen of such sprites starts in a moment instead of baking gigabytes; real sprites bake as asked.
TEST_F(SpriteLibraryTest, ASizePastAnyScreenBakesAtMostTwoScreensInItsAspect) {
    // "whole" says whether the request is baked in full once each side has been cut to
    // kMaxBakeExtent, with no further shrinking to fit the pixel budget.
    struct Case {
        int screenWidth, screenHeight, width, height;
        bool whole;
    };
    const Case cases[] = {
        {720, 1280, 720, 1280, true},        // a full-screen background
        {1440, 2560, 1440, 2560, true},      // the same on a large screen
        {720, 1280, 84, 100000, true},       // a tall sliver: only its long side is cut, to the largest bake
        {720, 1280, 4096, 1000, false},      // wide and big
        {720, 1280, 100000, 100000, false},  // both sides past the largest bake
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " on " +
                     std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
        // The budget depends on the screen, so each case needs a renderer of its own size instead
        // of the fixture's 64 x 64 one.
        auto screen = test::headlessRenderer(c.screenWidth, c.screenHeight);
        ASSERT_TRUE(screen);
        SpriteLibrary sprites(*screen);
        ASSERT_TRUE(sprites.loadSheetText(R"({"sprites": {"sq": {"layers": [{"shape": "rect"}]}}})", "test"));
        TextureRef baked = sprites.get("sq", c.width, c.height);
        ASSERT_TRUE(baked);
        // The aspect is taken after each side has been cut to the largest extent. 100000 x 100000
        // thus asks for 1, and the sliver for 84 over the largest extent.
        const double asked = std::min<double>(c.width, SpriteLibrary::kMaxBakeExtent) /
                             std::min<double>(c.height, SpriteLibrary::kMaxBakeExtent);
        // A screen smaller than kSmallestScreenPixels counts as that many pixels, so the budget
        // does not shrink with tiny screens such as the fixture's.
        const long most =
            SpriteLibrary::kMaxBakeScreens *
            std::max(SpriteLibrary::kSmallestScreenPixels, static_cast<long>(c.screenWidth) * c.screenHeight);
        EXPECT_LE(static_cast<long>(baked->width()) * baked->height(), most);
        // Sides are whole pixels, so a shrunken picture can miss the aspect slightly; 1% allows
        // for that.
        EXPECT_NEAR(static_cast<double>(baked->width()) / baked->height(), asked, asked * 0.01);
        // Compared in both directions: a case marked whole must come back at full size, and one
        // that is not must come back smaller.
        EXPECT_EQ(baked->width() == std::min(c.width, SpriteLibrary::kMaxBakeExtent) &&
                      baked->height() == std::min(c.height, SpriteLibrary::kMaxBakeExtent),
                  c.whole);
    }
}

TEST_F(SpriteLibraryTest, UnknownNameAndMalformedSheetGiveThePlaceholder) {
    test::LogRecorder log;
    SpriteLibrary sprites(*renderer);
    EXPECT_FALSE(sprites.loadSheetText("{not json", "broken.json"));
    EXPECT_TRUE(log.mentions("broken.json"));
    // An unknown name still gives a texture of the asked size, so whoever draws it needs no
    // special case for it.
    TextureRef missing = sprites.get("nothing", 24, 24);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->width(), 24);
    // The other size is a new request that the first texture cannot answer. If the report were
    // tied to each bake, this call would log the name a second time.
    sprites.get("nothing", 30, 30);
    size_t mentions = 0;
    for (const auto& line : log.lines) mentions += line.find("\"nothing\"") != std::string::npos;
    EXPECT_EQ(mentions, 1u) << "a missing name is reported once";
    // A side of zero leaves nothing to draw, so this gives null and not the placeholder.
    EXPECT_EQ(sprites.get("nothing", 0, 10), nullptr);
    EXPECT_FALSE(sprites.loadSheetFile((folder / "absent.json").string()));
}

TEST_F(SpriteLibraryTest, PngInAnImageFolderWinsOverTheSheet) {
    ASSERT_TRUE(savePng(test::solidImage(10, 6, {1, 2, 3, 255}), (folder / "logo.png").string()));
    SpriteLibrary sprites(*renderer);
    // The sheet describes the same name at 64 x 64 in white, so the native size checked below
    // tells which of the two sources was used.
    sprites.loadSheetText(R"({"sprites": {"logo": {"size": [64, 64], "layers": [{"fill": "#FFFFFF"}]}}})",
                          "test");
    sprites.addImageFolder(folder.string());
    EXPECT_EQ(sprites.nativeSize("logo"), (Vec2{10, 6}));
    TextureRef logo = sprites.get("logo", 64, 64);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 10) << "the picture is drawn scaled, not re-baked";
    // Reading a picture file does not count as a bake.
    EXPECT_EQ(sprites.bakeCount(), 0u);
}

// Sheets merge by name: the second one replaces "a" and leaves "b", which it does not mention, as
// it was.
TEST_F(SpriteLibraryTest, LaterSheetsOverrideEarlierNames) {
    SpriteLibrary sprites(*renderer);
    sprites.loadSheetText(
        R"({"sprites": {"a": {"size": [10, 10], "layers": []}, "b": {"size": [5, 5], "layers": []}}})",
        "one");
    sprites.loadSheetText(R"({"sprites": {"a": {"size": [20, 20], "layers": []}}})", "two");
    EXPECT_EQ(sprites.nativeSize("a"), (Vec2{20, 20}));
    EXPECT_EQ(sprites.nativeSize("b"), (Vec2{5, 5}));
}

TEST_F(SpriteLibraryTest, GameSheetsAreANamespaceSwappedWithTheGame) {
    std::filesystem::create_directories(folder / "common");
    std::filesystem::create_directories(folder / "GameA");
    std::filesystem::create_directories(folder / "GameB");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a library reads it.
    auto write = [&](const std::string& path, const std::string& text) {
        std::ofstream(folder / path) << text;
    };
    // Every sprite gets a width of its own (10, 11, 20, 21, 30), so a native width alone tells
    // which sheet a name was found in.
    write("common/sprites.json",
          R"({"templates": {"box": {"size": ["$w", 8], "layers": [{"fill": "#FFFFFF"}]}},
        "sprites": {"shared": {"template": "box", "args": {"w": 10}}, "face": {"template": "box", "args": {"w": 11}}}})");
    // The template "box" is defined only in the common sheet, so these sprites load only if the
    // game's sheet can use common templates.
    write("GameA/sprites.json", R"({"sprites": {"face": {"template": "box", "args": {"w": 20}},
        "only_a": {"template": "box", "args": {"w": 21}}}})");
    write("GameB/sprites.json", R"({"sprites": {"face": {"template": "box", "args": {"w": 30}}}})");

    SpriteLibrary sprites(*renderer);
    sprites.loadGame(folder.string(), "GameA");
    EXPECT_EQ(sprites.nativeSize("face").x, 20) << "the game's sprite first";
    EXPECT_EQ(sprites.nativeSize("common/face").x, 11);
    EXPECT_EQ(sprites.nativeSize("GameA/face").x, 20);
    EXPECT_EQ(sprites.nativeSize("shared").x, 10);
    EXPECT_FALSE(sprites.has("GameA/shared")) << "a game-qualified name looks only in the game";
    EXPECT_TRUE(sprites.has("only_a"));
    // Kept for the comparison after the switch. GameB's "face" is then asked for under the same
    // name and size, so those two alone must not be enough to find this texture again.
    TextureRef faceA = sprites.get("face", 20, 8);

    sprites.setGame("GameB");
    EXPECT_EQ(sprites.game(), "GameB");
    EXPECT_FALSE(sprites.has("only_a")) << "the old game's sheet is unloaded";
    EXPECT_FALSE(sprites.has("GameA/face"));
    EXPECT_EQ(sprites.nativeSize("face").x, 30);
    EXPECT_NE(sprites.get("face", 20, 8), faceA) << "no bake of the old game is reused";
    EXPECT_EQ(sprites.nativeSize("shared").x, 10) << "common sprites stay";

    // No folder of this name exists. The game then adds no sprites, and "face" falls back to the
    // common one, 11 wide, just as it does with no game at all.
    sprites.setGame("NoSheet");
    EXPECT_EQ(sprites.nativeSize("face").x, 11);
    sprites.setGame("");
    EXPECT_EQ(sprites.game(), "");
    EXPECT_EQ(sprites.nativeSize("face").x, 11);
}

TEST_F(SpriteLibraryTest, DefaultSheetLoadsCleanAndEverySpriteShows) {
    // Set up before the sheet loads, so that any warning of the load is caught.
    test::LogRecorder log;
    auto font = Font::openDefault();
    SpriteLibrary sprites(*renderer, font);
    sprites.loadGame(std::string(TEST_SOURCE_DIR) + "/resources", "");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    std::vector<std::string> expected{
        "block_red",        "block_orange",  "block_yellow", "block_green", "block_cyan", "block_blue",
        "block_purple",     "block_pink",    "cell_empty",   "board",       "background", "button_primary",
        "button_secondary", "button_danger", "panel",        "backdrop",    "coin",       "star",
        "ribbon",           "circle",        "white",        "icon_check",  "icon_cross", "icon_plus",
        "icon_heart",       "icon_lock",     "icon_coin",    "icon_gear",   "icon_play",  "icon_pause",
        "icon_home",        "icon_sound",    "icon_music",   "icon_vibrate"};
    for (const auto& name : expected) EXPECT_TRUE(sprites.has(name)) << name;
    for (const auto& name : sprites.names()) {
        const SpriteDesc* desc = sprites.find(name);
        // Baked directly from the description, without the library's textures, at native size.
        // names() supplied the name, so find() has an entry to return.
        Image img = bakeSprite(*desc, static_cast<int>(desc->nativeSize.x),
                               static_cast<int>(desc->nativeSize.y), font.get());
        int visible = 0;
        for (size_t i = 3; i < img.rgba.size(); i += 4) visible += img.rgba[i] > 0;
        // At least a tenth of the pixels must have some alpha, however faint, so a soft backdrop
        // passes and an empty sprite fails.
        EXPECT_GT(visible, static_cast<int>(img.rgba.size() / 4 / 10)) << name;
    }
    Image cell = bakeSprite(*sprites.find("block_red"), 72, 72);
    EXPECT_EQ(cell.at(0, 0).a, 0) << "rounded corner";
    EXPECT_EQ(cell.at(36, 40).a, 255);
}

TEST_F(SpriteLibraryTest, LargeBakesComeBackFromTheDiskCacheOnTheNextRun) {
    const char* sheet =
        R"({"sprites": {"bg": {"size": [200, 200], "layers": [{"shape": "roundRect", "radius": 20,
        "fill": {"type": "linear", "angle": 90, "stops": ["#2B2F77", "#141852"]}}]}}})";
    auto cache = folder / "bakes";
    // A backdrop, and a round button the size of a scene's corner buttons (slow to paint, quick to read).
    for (const auto& [width, height] : {std::pair{200, 200}, std::pair{96, 96}}) {
        {
            // This library lives in a block of its own because new bakes wait in memory. They are
            // on disk once it is destroyed, before the second library asks for the same picture.
            SpriteLibrary sprites(*renderer);
            sprites.setBakeCacheFolder(cache);
            ASSERT_TRUE(sprites.loadSheetText(sheet, "test"));
            ASSERT_TRUE(sprites.get("bg", width, height));
            EXPECT_EQ(sprites.bakeCount(), 1u) << width;
        }
        SpriteLibrary again(*renderer);
        again.setBakeCacheFolder(cache);
        ASSERT_TRUE(again.loadSheetText(sheet, "test"));
        ASSERT_TRUE(again.get("bg", width, height));
        EXPECT_EQ(again.bakeCount(), 0u) << width << ": read back, not painted";
    }

    // A changed sheet must not reuse the old picture.
    SpriteLibrary changed(*renderer);
    changed.setBakeCacheFolder(cache);
    // The first "20," in the text belongs to the radius, since "200," does not contain it. The
    // radius becomes 30 while name and size stay the same, so only the sprite's content can tell
    // the old entry from the new picture.
    ASSERT_TRUE(
        changed.loadSheetText(std::string(sheet).replace(std::string(sheet).find("20,"), 3, "30,"), "test"));
    ASSERT_TRUE(changed.get("bg", 200, 200));
    EXPECT_EQ(changed.bakeCount(), 1u);
}

TEST_F(SpriteLibraryTest, BakeCacheGivesBackThePixelsItStored) {
    BakeCache cache;
    cache.setFolder(folder / "raw");
    Image picture(130, 140);
    // The bytes vary in all four channels, alpha included, so a swapped channel or a premultiplied
    // pixel would show in the comparison.
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<uint8_t>(i * 7);
    cache.store(42, picture);
    auto back = cache.load(42, 130, 140);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, picture.rgba);
    // 140 x 130 has exactly as many bytes as 130 x 140, so the length alone could not refuse it;
    // the sides themselves must be compared.
    EXPECT_FALSE(cache.load(42, 140, 130)) << "another size is another picture";
    EXPECT_FALSE(cache.load(43, 130, 140));
}

// A tidy removes what killed writes left (once they are old enough not to be another copy's write in
// flight) and, over its size, the entries least recently used: a read counts as a use.
TEST_F(SpriteLibraryTest, TheBakeCacheTidiesStrayWritesAndItsLeastRecentlyUsedEntries) {
    namespace fs = std::filesystem;
    BakeCache cache;
    const fs::path raw = folder / "raw";
    cache.setFolder(raw);
    const auto now = fs::file_time_type::clock::now();
    // Entries 1, 2 and 3 written three, two and one hours ago.
    std::map<uint64_t, fs::path> fileOf;
    for (uint64_t key : {1, 2, 3}) {
        cache.store(key, Image(100, 100));
        // The test does not know how a key becomes a file name. It takes the file that is not yet
        // in the map as the one just written.
        for (const auto& entry : fs::directory_iterator(raw))
            if (std::none_of(fileOf.begin(), fileOf.end(),
                             [&](const auto& e) { return e.second == entry.path(); }))
                fileOf[key] = entry.path();
        // Key 1 becomes three hours old, key 2 two hours and key 3 one hour.
        fs::last_write_time(fileOf[key], now - std::chrono::hours(4 - static_cast<int>(key)));
    }
    ASSERT_EQ(fileOf.size(), 3u);
    // The read makes entry 1 the most recently used, although it was written first. Without it,
    // entry 1 would be the one to go below.
    ASSERT_TRUE(cache.load(1, 100, 100)) << "the oldest, read now";
    const fs::path stray = fileOf[1].string() + ".tmp-cut";
    const fs::path inFlight = fileOf[1].string() + ".tmp-now";
    std::ofstream(stray) << "cut short";
    std::ofstream(inFlight) << "being written";
    // Only this temporary is made old; the other keeps the time of its writing a moment ago, which
    // marks it as possibly still in use.
    fs::last_write_time(stray, now - std::chrono::hours(1));

    // The three pictures are equal in size and the limit is twice one file, so exactly one entry
    // has to go. Entry 1 was just read and entry 3 is an hour old, which leaves entry 2.
    cache.tidy(2 * fs::file_size(fileOf[1]));
    EXPECT_FALSE(fs::exists(stray));
    EXPECT_TRUE(fs::exists(inFlight)) << "a write in flight is spared";
    EXPECT_TRUE(fs::exists(fileOf[1])) << "read last";
    EXPECT_FALSE(fs::exists(fileOf[2])) << "the least recently used";
    EXPECT_TRUE(fs::exists(fileOf[3]));
    cache.tidy();
    EXPECT_TRUE(fs::exists(fileOf[1]) && fs::exists(fileOf[3])) << "under the size nothing goes";
}

TEST_F(SpriteLibraryTest, ACacheEntryOfTheRightSizeWithOtherBytesIsRefused) {
    // What an unsynced write can leave after a power cut: the file's length, not its contents.
    struct Damage {
        const char* what;
        std::streamoff at;  // from the end
        std::string bytes;  // written there, or
        bool swap = false;  // the eight bytes there swapped with the eight after them
    };
    // None of these changes the file's length. The swap keeps even the set of bytes the same, so a
    // check that merely added them up would miss it; the order has to count too.
    const Damage damages[] = {
        {"one byte near the end", -3, "\x5A"},
        {"a page of zeros in the middle", -40000, std::string(4096, '\0')},
        {"two words swapped", -20000, "", true},
    };
    Image picture(130, 140);
    // Bytes eight apart differ by 57 (modulo 256), so swapping two neighbouring words really
    // changes the content.
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<uint8_t>(i * 7 + i / 8);
    for (const Damage& damage : damages) {
        // Each damage starts from a fresh folder holding one good entry, so the loop below touches
        // that file alone.
        std::filesystem::remove_all(folder / "raw");
        BakeCache cache;
        cache.setFolder(folder / "raw");
        cache.store(42, picture);
        for (auto& entry : std::filesystem::directory_iterator(folder / "raw")) {
            // Opened for reading and writing together, which keeps the content. Opening for output
            // alone would empty the file and test its length instead.
            std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
            if (damage.swap) {
                char first[8], second[8];
                file.seekg(damage.at, std::ios::end);
                file.read(first, 8).read(second, 8);
                // The read moved the file's position on by sixteen bytes, and a file stream needs
                // a seek between reading and writing.
                file.seekp(damage.at, std::ios::end);
                file.write(second, 8).write(first, 8);
            } else {
                file.seekp(damage.at, std::ios::end);
                file.write(damage.bytes.data(), static_cast<std::streamsize>(damage.bytes.size()));
            }
        }
        EXPECT_FALSE(cache.load(42, 130, 140)) << damage.what;
    }
}

// The stored picture itself stays intact and only the file grows. A loader that read just the
// length it expected would not notice.
TEST_F(SpriteLibraryTest, ACacheEntryWithBytesPastItsPictureIsRefused) {
    BakeCache cache;
    cache.setFolder(folder / "raw");
    Image picture(130, 140);
    cache.store(42, picture);
    for (auto& entry : std::filesystem::directory_iterator(folder / "raw"))
        std::ofstream(entry.path(), std::ios::binary | std::ios::app) << "left over";
    EXPECT_FALSE(cache.load(42, 130, 140));
}

TEST_F(SpriteLibraryTest, AnOpaqueEntryIsKeptAsTheRenderersWordsAndReadBackAsEitherKind) {
    BakeCache cache;
    cache.setFolder(folder / "raw");
    const int width = 70, height = 50;
    gfx_detail::PixelBuffer words(static_cast<size_t>(width) * height);
    // The top byte is forced to 255 because storeOpaque is for opaque pixels; the lower three
    // bytes get scattered values, so a shifted or swapped word shows.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    cache.storeOpaque(7, words.data(), width, height);
    auto entry = cache.loadEntry(7, width, height);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->opaque);
    ASSERT_EQ(entry->argb.size(), words.size());
    // The words must come back bit for bit, with no conversion on the way.
    EXPECT_TRUE(std::equal(words.data(), words.data() + words.size(), entry->argb.data()));
    auto straight = cache.load(7, width, height);
    ASSERT_TRUE(straight);
    // Row 3, column 5 is word 3 * 70 + 5 = 215. Red sits in bits 16 to 23, green in 8 to 15 and
    // blue in 0 to 7, which is the order the straight RGBA pixel is checked against.
    const uint32_t word = words[static_cast<size_t>(3) * width + 5];
    EXPECT_EQ(straight->at(5, 3), (Rgba8{static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
                                         static_cast<uint8_t>(word), 255}));
    EXPECT_FALSE(cache.loadEntry(7, height, width));
}

// A sheet with an opaque backdrop and a translucent round button, both large enough for the disk cache.
constexpr const char* kCachedPair =
    R"({"sprites": {"bg": {"size": [240, 200], "layers": [{"fill": {"type": "linear", "angle": 90,
    "stops": ["#2B2F77", "#141852"]}}]}, "button": {"size": [120, 120], "layers": [{"shape": "roundRect",
    "radius": 30, "fill": "#F0A020"}]}}})";

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    // With an error code a folder that does not exist gives an empty list instead of an exception.
    // The tests below rely on this before anything has been written.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) files.push_back(entry.path());
    return files;
}

TEST_F(SpriteLibraryTest, NewBakesReachTheDiskOnlyWhenFlushedAndAKillAtAnyMomentLeavesNoTornEntry) {
    const auto cache = folder / "bakes";
    // Killed before the flush (a child that ends without running any destructor): nothing on disk.
    const pid_t early = ::fork();
    if (early == 0) {
        SpriteLibrary sprites(*renderer);
        sprites.setBakeCacheFolder(cache);
        // Both pictures must be painted and waiting as pending entries while the folder is still
        // empty.
        bool ok = sprites.loadSheetText(kCachedPair, "test") && sprites.get("bg", 240, 200) &&
                  sprites.get("button", 120, 120) && sprites.pendingBakeCacheEntries() == 2 &&
                  filesIn(cache).empty();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(early, &status, 0), early);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the bakes waited in memory";
    EXPECT_TRUE(filesIn(cache).empty());

    // Killed while it writes, again and again at different moments: every entry under its own name is
    // whole, and the next start draws exactly what a fresh paint does.
    const std::uintmax_t whole[] = {32 + 240 * 200 * 4, 32 + 120 * 120 * 4};
    // The growing delays spread the kill over painting, writing and the moments between rounds;
    // which one is hit varies from run to run.
    for (int delayMs : {0, 1, 2, 3, 5, 8, 13, 21}) {
        const pid_t writer = ::fork();
        if (writer == 0) {
            for (;;) {
                // Finished entries are removed before every round, so each round has to paint and
                // write again and the kill has writes to interrupt. Temporaries stay where they
                // are.
                for (const auto& file : filesIn(cache))
                    if (file.extension() == ".bake") std::filesystem::remove(file);
                SpriteLibrary sprites(*renderer);
                sprites.setBakeCacheFolder(cache);
                sprites.loadSheetText(kCachedPair, "test");
                sprites.get("bg", 240, 200);
                sprites.get("button", 120, 120);
                sprites.flushBakeCache();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(writer, SIGKILL);
        // Waiting for the child makes sure it has ended before its files are examined, so nothing
        // changes them during the checks.
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        for (const auto& file : filesIn(cache)) {
            if (file.extension() != ".bake") continue;  // a temporary the kill cut short
            const auto size = std::filesystem::file_size(file);
            EXPECT_TRUE(size == whole[0] || size == whole[1]) << file << " is " << size << " bytes";
        }
        // This library may read entries or paint the ones that are missing. The other has no cache
        // folder and has to paint, which makes it the reference for both cases.
        SpriteLibrary later(*renderer);
        later.setBakeCacheFolder(cache);
        ASSERT_TRUE(later.loadSheetText(kCachedPair, "test"));
        SpriteLibrary fresh(*renderer);
        ASSERT_TRUE(fresh.loadSheetText(kCachedPair, "test"));
        for (auto [name, width, height] : {std::tuple{"bg", 240, 200}, std::tuple{"button", 120, 120}}) {
            TextureRef got = later.get(name, width, height), painted = fresh.get(name, width, height);
            ASSERT_TRUE(got && painted && got->softwareCopy() && painted->softwareCopy());
            EXPECT_EQ(got->opaque(), painted->opaque()) << name;
            // The pixels are compared as the renderer keeps them, so an entry of the right length
            // with wrong content fails here although it passed the size check.
            const auto& a = got->softwareCopy()->pixels;
            const auto& b = painted->softwareCopy()->pixels;
            ASSERT_EQ(a.size(), b.size());
            EXPECT_TRUE(std::equal(a.data(), a.data() + a.size(), b.data())) << name << " after " << delayMs;
        }
    }
    // The last start kept what it had to paint; one more reads both back.
    SpriteLibrary last(*renderer);
    last.setBakeCacheFolder(cache);
    last.loadSheetText(kCachedPair, "test");
    last.get("bg", 240, 200);
    last.get("button", 120, 120);
    EXPECT_EQ(last.bakeCount(), 0u);
}

TEST_F(SpriteLibraryTest, DamagedCacheFilesArePaintedAgain) {
    const char* sheet = R"({"sprites": {"bg": {"size": [200, 200], "layers": [{"fill": "#FF0000"}]}}})";
    auto cache = folder / "bakes";
    {
        // The block ends this library before the files are cut, so its entry is on disk by then.
        SpriteLibrary sprites(*renderer);
        sprites.setBakeCacheFolder(cache);
        sprites.loadSheetText(sheet, "test");
        sprites.get("bg", 200, 200);
    }
    for (auto& entry : std::filesystem::directory_iterator(cache)) {
        // A 200 x 200 picture needs 160000 bytes of pixels, so the 100 bytes left cannot hold it.
        // The next library must treat the entry as absent and paint once.
        std::filesystem::resize_file(entry.path(), 100);  // cut short, as a crash mid-write could
    }
    SpriteLibrary again(*renderer);
    again.setBakeCacheFolder(cache);
    again.loadSheetText(sheet, "test");
    ASSERT_TRUE(again.get("bg", 200, 200));
    EXPECT_EQ(again.bakeCount(), 1u);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// The row-at-a-time fill of deep box interiors must give exactly the pixels of the pixel-by-pixel path, and
// painting in bands of rows (small or the whole height) the pixels of one pass.
TEST(SpriteBakerRowRuns, SamePixelsAsThePixelByPixelPathInAnyBandOfRows) {
    SpriteSheet sheet = loadSpriteSheetFile(std::string(TEST_SOURCE_DIR) + "/resources/common/sprites.json");
    ASSERT_FALSE(sheet.sprites.empty());
    const std::pair<int, int> sizes[] = {{64, 64}, {260, 96}, {300, 420}, {720, 1280}};
    int compared = 0;
    for (const auto& [name, desc] : sheet.sprites) {
        for (auto [w, h] : sizes) {
            // 300 x 420 is 126000 pixels and passes for every sprite; 720 x 1280 is 921600 and
            // runs for the background alone.
            if (w * h > 200000 && name != "background") continue;  // keep the test quick
            Image fast = bakeSprite(desc, w, h, nullptr, true);
            // The plain path is also painted in bands of 7 rows, which divides none of the heights
            // but 420, so its band borders fall at other rows than those of a single pass.
            Image slow = bakeSprite(desc, w, h, nullptr, false, 7);
            ASSERT_EQ(fast.rgba, slow.rgba) << name << " at " << w << "x" << h;
            Image onePass = bakeSprite(desc, w, h, nullptr, true, h);
            ASSERT_EQ(fast.rgba, onePass.rgba) << name << " at " << w << "x" << h << " in one band";
            ++compared;
        }
    }
    // Guards against a sheet with so few sprites that the loop would prove little.
    EXPECT_GT(compared, 100);
}

// Painted as the renderer keeps it, a picture gives the very pixels the renderer's own conversion of the
// plain bake does: opaque ones as words, any other as straight RGBA, also when the first see-through row
// comes bands after the top (the rows before it given back from the words).
TEST(SpriteBakerForRenderer, TheRenderersPixelsOfThePlainBake) {
    SpriteSheet sheet = loadSpriteSheetFile(std::string(TEST_SOURCE_DIR) + "/resources/common/sprites.json");
    ASSERT_FALSE(sheet.sprites.empty());
    // The box of "top" ends 0.6 of the way down, so its upper rows are opaque and the clear ones
    // come late. "bottom" has opaque white under its second layer, so it stays opaque whatever
    // alpha that layer has.
    SpriteSheet late = parseSpriteSheet(
        R"({"sprites": {"top": {"size": [100, 300], "layers": [{"box": [0, 0, 1, 0.6], "fill": "#3060C0"}]},
        "bottom": {"size": [100, 300], "layers": [{"fill": "#FFFFFF"}, {"box": [0.2, 0.9, 0.5, 0.1],
        "fill": "#80FF0000"}]}}})",
        "test");
    // Added to the common sheet's sprites, so both go through the same sizes and checks.
    for (auto& [name, desc] : late.sprites) sheet.sprites[name] = desc;
    int opaque = 0, seeThrough = 0;
    for (const auto& [name, desc] : sheet.sprites) {
        for (auto [w, h] : {std::pair{64, 64}, {300, 420}, {720, 1280}}) {
            if (w * h > 200000 && name != "background") continue;  // keep the test quick
            const Image plain = bakeSprite(desc, w, h);
            const BakedPicture baked = bakeSpriteForRenderer(desc, w, h);
            // The reference: the plain bake, converted the way the renderer does it.
            auto copy = gfx_detail::SoftwareCopy::from(plain);
            ASSERT_TRUE(copy);
            bool plainOpaque = true;
            for (size_t i = 3; i < plain.rgba.size() && plainOpaque; i += 4)
                plainOpaque = plain.rgba[i] == 255;
            // The flag tells which member of the result holds the picture, so it is checked before
            // either is read.
            ASSERT_EQ(baked.opaque, plainOpaque) << name << " at " << w << "x" << h;
            if (baked.opaque) {
                ASSERT_EQ(baked.argb.size(), copy->pixels.size());
                ASSERT_TRUE(
                    std::equal(baked.argb.data(), baked.argb.data() + baked.argb.size(), copy->pixels.data()))
                    << name << " at " << w << "x" << h;
                ++opaque;
            } else {
                ASSERT_EQ(baked.straight.rgba, plain.rgba) << name << " at " << w << "x" << h;
                ++seeThrough;
            }
        }
    }
    // Both kinds have to occur, or one of the two branches above would go untested.
    EXPECT_GT(opaque, 2);
    EXPECT_GT(seeThrough, 100);
}

}  // namespace
}  // namespace eng
