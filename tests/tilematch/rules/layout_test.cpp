/*
 * Follows a layout from text to screen: parsing, placing its tiles with the spacing pulled in,
 * naming what makes it unplayable, writing it back, and scaling the board to a canvas. Parsing and
 * the playability check are separate stages, so a text can parse well and still have a layout
 * problem.
 */
#include "tilematch/rules/layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zapi {
namespace {

TEST(TileLayout, SpacingOffsetsPullEveryFullFiftyUnitsTowardTheOrigin) {
    struct Case {
        int coordinate;
        int cut;
        float offset;
    };
    // The count of full fifties is cut toward zero on both sides: 184 holds three, giving 3 * -8 =
    // -24, and -99 holds one, giving +5 rather than +10.
    for (const Case& c :
         {Case{0, kCubeIntervalCutX, 0}, Case{49, kCubeIntervalCutX, 0}, Case{50, kCubeIntervalCutX, -8},
          Case{-50, kCubeIntervalCutX, 8}, Case{184, kCubeIntervalCutX, -24},
          Case{105, kCubeIntervalCutY, -10}, Case{-99, kCubeIntervalCutY, 5}})
        EXPECT_EQ(spacingOffset(c.coordinate, c.cut), c.offset) << c.coordinate;
}

TEST(TileLayout, TilesSitAtLayerOriginPlusOffsetPulledTowardTheBoardOrigin) {
    // The unknown key "extra" does not make the parser refuse the text.
    auto layout = parseCubePathTxt(R"({"l":[{"p":[0,0,0],"t":[[184,105,7]]},
                                           {"p":[100,-50,-100],"t":[[0,0,0],[-150,0,0]]}],"extra":1})");
    ASSERT_TRUE(layout);
    const auto tiles = boardTiles(*layout);
    ASSERT_EQ(tiles.size(), 3u);
    // 184 - 24 = 160 across and 105 - 10 = 95 up.
    EXPECT_EQ(tiles[0].x, 160);
    EXPECT_EQ(tiles[0].y, 95);
    EXPECT_EQ(tiles[1].layer, 1);
    EXPECT_EQ(tiles[1].x, 84);        // X = 100: pulled by 16
    EXPECT_EQ(tiles[1].localX, -16);  // inside its layer, whose origin is (100, -50)
    EXPECT_EQ(tiles[1].y, -45);
    EXPECT_EQ(tiles[2].x, -42);  // X = -50: pushed back by 8
    EXPECT_EQ(layoutProblem(*layout), "");
}

TEST(TileLayout, TextsThatAreNoLayoutAreRefusedWithAReason) {
    // The texts fail at different depths: no JSON, the wrong outer type, a missing or short "p", a
    // short tile, a string or a fraction as a number, a value beyond the int range, and a missing
    // "t".
    for (const char* text :
         {"", "[]", "{\"l\":3}", "{\"l\":[{\"t\":[]}]}", "{\"l\":[{\"p\":[0,0],\"t\":[]}]}",
          "{\"l\":[{\"p\":[0,0,0],\"t\":[[1,2]]}]}", "{\"l\":[{\"p\":[0,0,0],\"t\":[[1,\"2\",3]]}]}",
          "{\"l\":[{\"p\":[0,0,0],\"t\":[[1,2.5,3]]}]}", "{\"l\":[{\"p\":[0,0,1e30],\"t\":[]}]}",
          "{\"l\":[{\"p\":[0,0,0]}]}"}) {
        std::string error;
        EXPECT_FALSE(parseCubePathTxt(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TileLayout, UnplayableLayoutsAreNamed) {
    ZaPi_CubePathTxt twoTiles{{{{0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}}}};
    EXPECT_NE(layoutProblem(twoTiles), "");
    // Three tiles in all, so the count is fine and the second layer's depth of -200 is what gets
    // refused.
    ZaPi_CubePathTxt wrongDepth{{{{0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}}, {{0, 0, -200}, {{0, 0, 0}}}}};
    EXPECT_NE(layoutProblem(wrongDepth), "");
    EXPECT_NE(layoutProblem({}), "");
    // Changing nothing but the depth clears the problem, which proves that the depth was the only
    // cause.
    wrongDepth.l[1].p[2] = -100;
    EXPECT_EQ(layoutProblem(wrongDepth), "");
}

TEST(TileLayout, WrittenLayoutsReadBackTheSame) {
    ZaPi_CubePathTxt layout{{{{0, 0, 0}, {{-142, 106, 0}, {42, 0, 3}}}, {{5, -5, -100}, {{0, 0, 0}}}}};
    auto back = parseCubePathTxt(writeCubePathTxt(layout));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->l.size(), 2u);
    EXPECT_EQ(back->l[0].t, layout.l[0].t);
    EXPECT_EQ(back->l[1].p, layout.l[1].p);
}

TEST(TileLayout, TheBoardFitsTheUsableAreaAndNeverGrowsPastOnePointTwo) {
    // Centres spanning 644 across and 420 up and down on a 1080 x 1920 canvas: min(1.359, 2.647) capped.
    Extents wide{-322, -210, 322, 210};
    const auto fit = fitBoard(wide, 1080, 1920);
    EXPECT_FLOAT_EQ(fit.scale, 1.2f);
    EXPECT_FLOAT_EQ(fit.x, 0);
    EXPECT_NEAR(fit.y, 88.215f, 1e-3);
    // Taller than the usable area of 720 x 1280 (749.57 high): scaled below 1.
    Extents tall{0, -500, 0, 500};
    EXPECT_LT(fitBoard(tall, 720, 1280).scale, 1.0f);
    EXPECT_NEAR(fitBoard(tall, 720, 1280).scale, 749.57f / 1105, 1e-4);
}

}  // namespace
}  // namespace zapi
