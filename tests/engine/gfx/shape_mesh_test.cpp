/*
 * Checks the geometry behind drawn shapes, first as numbers and then as pixels. triangulate turns
 * an outline into triples of point indices, and pointsAlong places dots at even distances on a
 * path. The add functions append their shapes to one Mesh, whose vertices and indices
 * drawTriangles then paints. Degenerate outlines, zero spacing and bad indices must give nothing.
 */
#include "engine/gfx/shape_mesh.h"

#include <gtest/gtest.h>

#include "gfx_test_support.h"

namespace eng {
namespace {

// Adds up half the absolute cross product of two sides of each triangle. Without a sign, the
// winding doesn't matter, and overlapping triangles make the sum too large instead of cancelling
// out.
float triangleArea(const std::vector<Vec2>& p, const std::vector<int>& idx) {
    float total = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        total += std::fabs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    }
    return total;
}

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
    float area;
};

class Triangulation : public ::testing::TestWithParam<PolygonCase> {};

// The triangles cover the polygon exactly once: n - 2 of them, summing to its area, in either winding.
TEST_P(Triangulation, CoversThePolygonOnce) {
    std::vector<Vec2> points = GetParam().points;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> triangles = triangulate(points);
        // Six points of the L give 4 triangles, so 12 indices. Together with the area this rules
        // out both gaps and overlaps.
        ASSERT_EQ(triangles.size(), 3 * (points.size() - 2)) << GetParam().name;
        EXPECT_NEAR(triangleArea(points, triangles), GetParam().area, 1e-3f) << GetParam().name;
        std::reverse(points.begin(), points.end());
    }
}

// The areas are worked out by hand: the arrow is a 3 x 2 shaft plus a head of 4 * 2 / 2, so 10,
// and the star a 2 x 2 square plus four points of 4 each, so 20. A corner on a straight edge still
// counts as a point.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    ::testing::Values(PolygonCase{"Square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 16},
                      PolygonCase{"LShape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 7},
                      PolygonCase{"Arrow", {{0, 1}, {3, 1}, {3, 0}, {5, 2}, {3, 4}, {3, 3}, {0, 3}}, 10},
                      PolygonCase{
                          "Star", {{0, -5}, {1, -1}, {5, 0}, {1, 1}, {0, 5}, {-1, 1}, {-5, 0}, {-1, -1}}, 20},
                      PolygonCase{"CollinearCorner", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {0, 2}}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triangulation, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    // Three points on one line enclose no area, so no flat triangle may come out.
    EXPECT_TRUE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

struct DotCase {
    float spacing, phase;
    std::vector<Vec2> expected;
};

class DotsAlong : public ::testing::TestWithParam<DotCase> {};

TEST_P(DotsAlong, FallAtEvenDistancesAroundCorners) {
    std::vector<Vec2> path{{0, 0}, {10, 0}, {10, 10}};
    // The path is 20 long with its corner at 10. Spacing 8 with phase 3 puts dots at distances 3,
    // 11 and 19, and 11 is one unit past the corner, at (10, 1).
    std::vector<Vec2> dots = pointsAlong(path, GetParam().spacing, GetParam().phase);
    ASSERT_EQ(dots.size(), GetParam().expected.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x, GetParam().expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(dots[i].y, GetParam().expected[i].y, 1e-4f) << i;
    }
}

// A dot right at the path's end counts, as spacing 5 shows. Phase 11 wraps to 11 - 8 = 3, and
// spacing 0 gives no dots.
INSTANTIATE_TEST_SUITE_P(Spacings, DotsAlong,
                         ::testing::Values(DotCase{5, 0, {{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}}},
                                           DotCase{8, 0, {{0, 0}, {8, 0}, {10, 6}}},
                                           DotCase{8, 3, {{3, 0}, {10, 1}, {10, 9}}},
                                           DotCase{8, 11, {{3, 0}, {10, 1}, {10, 9}}}, DotCase{0, 0, {}}));

TEST(ShapeMesh, DrawsFilledPolygonsAndLinesWithSoftEdges) {
    auto renderer = test::headlessRenderer(64, 64);
    ASSERT_TRUE(renderer);
    renderer->beginFrame(Color::black());
    Mesh mesh;
    std::vector<Vec2> lShape{{4, 4}, {30, 4}, {30, 12}, {12, 12}, {12, 30}, {4, 30}};
    addFilledPolygon(mesh, lShape, Color{1, 0, 0, 1});
    std::vector<Vec2> line{{40, 10}, {60, 10}, {60, 50}};
    addPolyline(mesh, line, 6, Color{0, 1, 0, 1});
    addDisc(mesh, {20, 50}, 8, Color{0, 0, 1, 1});
    // The three shapes share one vertex list, so the indices of a later shape must count the
    // vertices already in the mesh.
    renderer->drawTriangles(mesh.vertices, mesh.indices);
    Image frame = renderer->readPixels();
    EXPECT_TRUE(test::near(frame.at(8, 8), {255, 0, 0, 255}, 3));
    EXPECT_TRUE(test::near(frame.at(8, 25), {255, 0, 0, 255}, 3));
    EXPECT_TRUE(test::near(frame.at(20, 20), {0, 0, 0, 255}, 3)) << "the L's notch stays empty";
    EXPECT_TRUE(test::near(frame.at(50, 10), {0, 255, 0, 255}, 3));
    EXPECT_TRUE(test::near(frame.at(60, 30), {0, 255, 0, 255}, 3));
    // The line is 6 wide around its path, so its upright part covers x 57 to 63 and the inside of
    // the corner stays black.
    EXPECT_TRUE(test::near(frame.at(50, 30), {0, 0, 0, 255}, 3));
    EXPECT_TRUE(test::near(frame.at(20, 50), {0, 0, 255, 255}, 3));
    // The rim: a pixel on the polygon's straight edge is partly covered.
    Rgba8 edge = frame.at(30, 8);
    // The limits are wide because just a partial cover matters: a hard edge would give 0 or 255.
    EXPECT_GT(edge.r, 40);
    EXPECT_LT(edge.r, 230);
}

TEST(ShapeMesh, IndicesOutOfRangeDrawNothing) {
    auto renderer = test::headlessRenderer(16, 16);
    ASSERT_TRUE(renderer);
    renderer->beginFrame(Color::black());
    std::vector<Vertex> corners{
        {{0, 0}, Color::white()}, {{16, 0}, Color::white()}, {{0, 16}, Color::white()}};
    // Three corners allow indices 0 to 2, so 3 is one past the end. A triangle of the valid
    // corners would have turned (2, 2) white.
    std::vector<int> bad{0, 1, 3};
    renderer->drawTriangles(corners, bad);
    EXPECT_EQ(renderer->readPixels().at(2, 2), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace eng
