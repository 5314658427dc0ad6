#pragma once
// Triangles for lines, dots and filled polygons, in frame pixels, with a one-pixel soft rim so edges are
// anti-aliased on the software renderer (the rim's vertices fade to transparent). Pure geometry: the
// renderer draws a mesh with Renderer::drawTriangles.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/draw_types.h"

namespace eng {

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// A filled simple polygon (convex or not, either winding). Fewer than three points, or no area: nothing.
void addFilledPolygon(Mesh& mesh, std::span<const Vec2> points, Color color);
// A polyline of the given width with round joins and caps; `closed` joins the last point to the first.
void addPolyline(Mesh& mesh, std::span<const Vec2> points, float width, Color color, bool closed = false);
void addDisc(Mesh& mesh, Vec2 centre, float radius, Color color);

// Points every `spacing` along the polyline, the first `phase` (0..spacing) after its start; animating the
// phase makes dots march. Empty for a non-positive spacing; at most kMaxDotsAlong points.
inline constexpr std::size_t kMaxDotsAlong = 4096;
std::vector<Vec2> pointsAlong(std::span<const Vec2> points, float spacing, float phase = 0);
// Length of the polyline.
float polylineLength(std::span<const Vec2> points);

// Ear-clipping triangulation of a simple polygon: indices into `points`, three per triangle (n - 2
// triangles); empty when the polygon has fewer than three points or no area.
std::vector<int> triangulate(std::span<const Vec2> points);

}  // namespace eng
