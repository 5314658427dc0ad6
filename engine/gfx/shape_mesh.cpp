/*
 * Builds triangle lists by appending coloured vertices and indices to a caller's mesh, so several
 * shapes can share one mesh. Outlines first lose near-duplicate points, because the edge
 * directions worked out later need edges of real length. Polygons are then cut into index triples
 * and given a fading rim, while lines become one strip per segment with a disc at every point.
 * Points spaced along a line are computed separately and touch no mesh. Nothing is kept between
 * calls.
 */
#include "engine/gfx/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/checked_number.h"

namespace eng {
namespace {
constexpr float kRim = 1.0f;  // pixels of fade at every edge

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive or negative by the direction of travel: (0,0), (10,0), (10,10), (0,10) gives 100, and
// the reverse order gives -100. Callers use the sign to tell which side of an edge is outside.
float signedArea(std::span<const Vec2> p) {
    float area = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += cross(p[j], p[i]);
    return area / 2;
}

// Works for either winding, since only mixed signs mean outside. A point exactly on an edge gives
// a zero and counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// A near-zero vector comes back as zero rather than being divided by its tiny length.
Vec2 normalised(Vec2 v) {
    float length = v.length();
    return length > 1e-6f ? v / length : Vec2{0, 0};
}

int push(Mesh& mesh, Vec2 at, Color color) {
    mesh.vertices.push_back({at, color});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

// Corners must be given in order around the outline, as the split runs along a-c.
void quad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Drops repeated points (and a closing point equal to the first), which would make zero-length edges.
std::vector<Vec2> distinct(std::span<const Vec2> points, bool closed) {
    // Each point is compared with the last one kept, so a point revisited later in the path stays.
    std::vector<Vec2> out;
    for (Vec2 p : points)
        if (out.empty() || Vec2::distance(out.back(), p) > 1e-4f) out.push_back(p);
    if (closed && out.size() > 1 && Vec2::distance(out.front(), out.back()) <= 1e-4f) out.pop_back();
    return out;
}
}  // namespace

std::vector<int> triangulate(std::span<const Vec2> input) {
    std::vector<int> triangles;
    size_t n = input.size();
    if (n < 3) return triangles;
    float area = signedArea(input);
    if (std::fabs(area) < 1e-6f) return triangles;
    std::vector<int> remaining(n);
    for (size_t i = 0; i < n; ++i) remaining[i] = static_cast<int>(i);
    // Multiplying by this makes a convex corner's cross product positive whichever way the outline
    // runs.
    float winding = area > 0 ? 1.0f : -1.0f;
    // Each pass removes one ear; a pass that finds none (a self-touching outline) takes the flattest corner
    // so the loop always ends.
    while (remaining.size() > 3) {
        size_t m = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            int ia = remaining[(i + m - 1) % m], ib = remaining[i], ic = remaining[(i + 1) % m];
            Vec2 a = input[ia], b = input[ib], c = input[ic];
            if (cross(b - a, c - b) * winding <= 0) continue;  // reflex or flat
            bool empty = true;
            for (int k : remaining) {
                // Skipped by index, not position: another vertex lying on one of these corners
                // still blocks the ear.
                if (k == ia || k == ib || k == ic) continue;
                if (insideTriangle(input[k], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<long>(i));
            clipped = true;
        }
        // The corner at the front of the list goes whatever its shape, so every pass shortens the
        // list by one and the total stays n - 2 triangles.
        if (!clipped) {
            triangles.insert(triangles.end(), {remaining[m - 1], remaining[0], remaining[1]});
            remaining.erase(remaining.begin());
        }
    }
    triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return triangles;
}

void addFilledPolygon(Mesh& mesh, std::span<const Vec2> input, Color color) {
    // Triangulation must run on the cleaned list, since its indices are used below to address the
    // vertices pushed from that same list.
    std::vector<Vec2> points = distinct(input, true);
    std::vector<int> triangles = triangulate(points);
    if (triangles.empty()) return;
    size_t n = points.size();
    float winding = signedArea(points) > 0 ? 1.0f : -1.0f;
    Color clear = color.withAlpha(0);
    // The mesh may already hold other shapes, so local indices are shifted by this start.
    int base = static_cast<int>(mesh.vertices.size());
    for (Vec2 p : points) push(mesh, p, color);
    for (int index : triangles) mesh.indices.push_back(base + index);
    // The rim: each corner pushed out along its mitre, fading to clear.
    int rim = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Vec2 before = points[(i + n - 1) % n], at = points[i], after = points[(i + 1) % n];
        Vec2 e1 = normalised(at - before), e2 = normalised(after - at);
        Vec2 n1{e1.y * winding, -e1.x * winding}, n2{e2.y * winding, -e2.x * winding};
        Vec2 mitre = normalised(n1 + n2);
        float along = mitre.dot(n1);
        // Dividing by the cosine keeps the rim one pixel from both edges. At corner (0,0) of the
        // square above, along is 0.707 and reach 1.414, putting the rim vertex at (-1,-1). Sharp
        // spikes are held to four pixels, or the rim would shoot far out.
        float reach = along > 0.25f ? kRim / along : kRim * 4;
        push(mesh, at + mitre * reach, clear);
    }
    for (size_t i = 0; i < n; ++i) {
        int j = static_cast<int>((i + 1) % n);
        quad(mesh, base + static_cast<int>(i), base + j, rim + j, rim + static_cast<int>(i));
    }
}

void addDisc(Mesh& mesh, Vec2 centre, float radius, Color color) {
    if (radius <= 0) return;
    // About one segment per three pixels of circumference, within 8 to 64: radius 12 gives 26,
    // radius 3 is raised from 7 to 8.
    int segments = std::clamp(truncatedInteger(std::ceil(2 * kPi * radius / 3)), 8, 64);
    Color clear = color.withAlpha(0);
    // The fade straddles the true radius, half a pixel to each side.
    float inner = std::max(0.0f, radius - kRim / 2), outer = radius + kRim / 2;
    int middle = push(mesh, centre, color);
    int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        Vec2 direction{std::cos(a), std::sin(a)};
        push(mesh, centre + direction * inner, color);
        push(mesh, centre + direction * outer, clear);
    }
    for (int i = 0; i < segments; ++i) {
        int in0 = first + 2 * i, out0 = in0 + 1;
        // The modulo joins the last segment back to the first pair of vertices.
        int in1 = first + 2 * ((i + 1) % segments), out1 = in1 + 1;
        mesh.indices.insert(mesh.indices.end(), {middle, in0, in1});
        quad(mesh, in0, in1, out1, out0);
    }
}

void addPolyline(Mesh& mesh, std::span<const Vec2> input, float width, Color color, bool closed) {
    std::vector<Vec2> points = distinct(input, closed);
    if (points.empty() || width <= 0) return;
    float half = width / 2;
    if (points.size() == 1) {
        addDisc(mesh, points[0], half, color);
        return;
    }
    Color clear = color.withAlpha(0);
    // Width 4 gives a solid core to 1.5 either side of the centre line and a fade out to 2.5.
    // Below width 1 the core is zero and only the fades remain.
    float core = std::max(0.0f, half - kRim / 2), edge = half + kRim / 2;
    size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 along = normalised(b - a), side{-along.y, along.x};
        int a0 = push(mesh, a + side * edge, clear), a1 = push(mesh, a + side * core, color);
        int a2 = push(mesh, a - side * core, color), a3 = push(mesh, a - side * edge, clear);
        int b0 = push(mesh, b + side * edge, clear), b1 = push(mesh, b + side * core, color);
        int b2 = push(mesh, b - side * core, color), b3 = push(mesh, b - side * edge, clear);
        // Three strips side by side across the line: fade, core, fade.
        quad(mesh, a0, b0, b1, a1);
        quad(mesh, a1, b1, b2, a2);
        quad(mesh, a2, b2, b3, a3);
    }
    // Round joins and caps.
    for (size_t i = 0; i < points.size(); ++i) addDisc(mesh, points[i], half, color);
}

float polylineLength(std::span<const Vec2> points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::distance(points[i - 1], points[i]);
    return total;
}

std::vector<Vec2> pointsAlong(std::span<const Vec2> points, float spacing, float phase) {
    std::vector<Vec2> out;
    if (spacing <= 0 || points.empty()) return out;
    // A negative phase counts as 0 and a large one wraps: phase 9 with spacing 4 starts at 1.
    float next = std::fmod(std::max(0.0f, phase), spacing);
    // Both distances run from the start of the whole line, so spacing carries over corners. With
    // spacing 4, phase 1 and two segments of length 10, dots fall at 1, 5, 9, then 13 and 17.
    float travelled = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        float length = Vec2::distance(a, b);
        // Bounded: a spacing tiny beside the travelled length would never move `next` on.
        while (next <= travelled + length + 1e-4f && length > 0 && out.size() < kMaxDotsAlong) {
            out.push_back(Vec2::lerp(a, b, std::clamp((next - travelled) / length, 0.0f, 1.0f)));
            next += spacing;
        }
        travelled += length;
    }
    // A lone point has no segment to walk, so it yields a dot only when the wrapped phase is zero.
    if (points.size() == 1 && next == 0) out.push_back(points[0]);
    return out;
}

}  // namespace eng
