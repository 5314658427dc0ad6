#pragma once
// Lines, dots and filled polygons as graphics: "Line" inside canvases (a Graphic; local units are the rect's)
// and "LineRenderer" in the world (local units are world units). The aim line of a shooter is a dotted Line
// whose points change every frame; outlines and arrows are solid ones; a filled outline is a polygon.
//
//   {"type": "Line", "points": [[0, 0], [120, 300]], "dotSpacing": 28, "dotRadius": 7, "endScale": 0.5,
//    "color": "#FFFFFFCC"}
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/shape_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/world_graphic.h"

namespace eng {

struct LineShape {
    std::vector<Vec2> points;  // local units
    float width = 4;           // stroke width; 0 draws no stroke
    bool closed = false;       // join the last point to the first
    bool fill = false;         // fill the outline as a polygon (under the stroke)
    float dotSpacing = 0;      // > 0: dots this far apart along the line instead of a stroke
    float dotRadius = 6;
    float dotPhase = 0;  // distance of the first dot from the start; animate it to make the dots march
    float endScale = 1;  // dot radius at the end of the line relative to the start

    void setPoints(std::vector<Vec2> list) { points = std::move(list); }
    // The triangles, in frame pixels, for a local -> frame map.
    void buildMesh(const Affine& localToFrame, Color color, Mesh& mesh) const;
};

class LineGraphic : public Graphic, public LineShape {
  public:
    LineGraphic() { raycastTarget = false; }
    void draw(DrawContext& context) override;

  private:
    Mesh mesh_;
};

class LineRenderer : public WorldGraphic, public LineShape {
  public:
    Color color = Color::white();
    void draw(DrawContext& context) override;

  private:
    Mesh mesh_;
};

}  // namespace eng
