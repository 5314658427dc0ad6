/*
 * Turns a list of points into triangles in frame pixels and hands them to the renderer. Both draw
 * methods compose a local-to-frame map, let the shared shape code refill the component's own mesh
 * from it, and submit that mesh. The mesh is rebuilt on each draw, so changed points or dot
 * settings show without any dirty flag.
 */
#include "engine/ui/line_graphic.h"

#include "engine/gfx/renderer.h"

namespace eng {
namespace {
// Screen pixels are y-up, frame pixels y-down.
Affine toFrame(const DrawContext& context, const Transform& t) {
    Affine flip{1, 0, 0, -1, 0, context.targetHeight};
    return flip * context.worldToScreen * t.localToWorld();
}

void drawMesh(DrawContext& context, const Mesh& mesh) {
    if (!mesh.indices.empty()) context.renderer.drawTriangles(mesh.vertices, mesh.indices);
}
}  // namespace

void LineShape::buildMesh(const Affine& localToFrame, Color color, Mesh& mesh) const {
    mesh.clear();
    if (points.empty() || color.a <= 0) return;
    std::vector<Vec2> framePoints;
    framePoints.reserve(points.size() + 1);
    for (Vec2 p : points) framePoints.push_back(localToFrame.apply(p));
    float scale = localToFrame.scaleX();
    if (fill) addFilledPolygon(mesh, framePoints, color);
    if (dotSpacing > 0) {
        // The repeated first point gives the dots a closing segment to run along. It is added
        // after the fill, which gets the outline without the duplicate.
        if (closed && framePoints.size() > 2) framePoints.push_back(framePoints.front());
        std::vector<Vec2> dots = pointsAlong(framePoints, dotSpacing * scale, dotPhase * scale);
        // The divisor is the last dot's index, so the fraction runs from 0 to 1: five dots with
        // endScale 0.5 get radius factors 1, 0.875, 0.75, 0.625 and 0.5. A lone dot divides by 1
        // and keeps its full radius.
        float last = dots.size() > 1 ? static_cast<float>(dots.size() - 1) : 1;
        for (size_t i = 0; i < dots.size(); ++i)
            addDisc(mesh, dots[i], dotRadius * scale * lerpF(1, endScale, static_cast<float>(i) / last),
                    color);
    } else if (width > 0) {
        addPolyline(mesh, framePoints, width * scale, color, closed);
    }
}

void LineGraphic::draw(DrawContext& context) {
    buildMesh(toFrame(context, transform()), drawColor(context.alpha), mesh_);
    drawMesh(context, mesh_);
}

void LineRenderer::draw(DrawContext& context) {
    Color c = color;
    c.a *= context.alpha;
    buildMesh(toFrame(context, transform()), c, mesh_);
    drawMesh(context, mesh_);
}

}  // namespace eng
