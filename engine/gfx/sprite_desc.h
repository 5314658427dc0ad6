#pragma once
// A procedural sprite as data: a stack of layers, each a shape with a paint and optional effects. Parsed from
// a JSON sheet (sprite_sheet.h documents the format) and turned into pixels by bakeSprite().
// Lengths are in sprite units: the sprite's native size, or frame pixels for fixed-scale sprites.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/icons.h"

namespace eng {

struct GradientStop {
    float position = 0;  // 0..1 along the gradient
    Color color;
};

struct Paint {
    enum class Kind : uint8_t { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color = Color::white();
    std::vector<GradientStop> stops;  // sorted by position; at least two for gradients
    float angleDeg = 90;              // linear: direction the stops run in, 90 = top to bottom (y down)
    Vec2 center{0.5f, 0.5f};          // radial: fraction of the shape's box
    float radius = 0.5f;              // radial: distance in box fractions (u and v) where the last stop sits
    // Colour at a point given as a fraction (u, v) of the shape's box.
    Color at(Vec2 uv) const;
};

enum class ShapeKind : uint8_t { Rect, Ellipse, Polygon, Star, Triangle, Arrow, Path, Icon, Glyph };

// A paint with its per-gradient set-up done once, for sampling every pixel of a bake.
class PaintSampler {
  public:
    explicit PaintSampler(const Paint& paint);
    Color at(Vec2 uv) const;
    // True when the colour never depends on the horizontal position (solid, or a vertical gradient).
    bool constantAlongX() const;

  private:
    const Paint& paint_;
    Vec2 direction_;
};

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    float cornerRadius = 0;                 // Rect, Polygon, Star, Triangle: rounding of the corners
    int sides = 6;                          // Polygon
    int starPoints = 5;                     // Star
    float innerRatio = 0.5f;                // Star: inner radius / outer radius
    std::vector<Vec2> pathPoints;           // Path: corners as fractions of the box
    std::string icon;                       // Icon: the name it was given (for log lines)
    std::shared_ptr<const Icon> iconShape;  // Icon: resolved when the sheet is parsed; null draws nothing
    std::string text;                       // Glyph: UTF-8 text drawn with the sheet's font
    bool bold = true;                       // Glyph
    bool keepAspect = false;  // fit a square (circle, icon, polygon) centred in the box instead of stretching
};

struct Layer {
    Shape shape;
    Paint fill;
    bool hasFill = true;
    Color strokeColor = Color::clear();
    float strokeWidth = 0;  // inside the shape's edge
    float bevelSize = 0;    // lighter band along the top edge, darker along the bottom
    float bevelLight = 0.18f;
    float bevelDark = 0.22f;
    float glossAlpha = 0;  // soft white spot, clipped to the shape
    Vec2 glossCenter{0.32f, 0.24f};
    Vec2 glossSize{0.30f, 0.18f};
    Color shadowColor = Color::clear();  // soft copy of the shape drawn under it
    Vec2 shadowOffset{0, 4};
    float shadowBlur = 6;
    float opacity = 1;
    float rotationDeg = 0;
    float box[4] = {0, 0, 1, 1};    // x, y, w, h as fractions of the sprite
    float inset[4] = {0, 0, 0, 0};  // left, top, right, bottom in units, taken off the box
    Vec2 offset;                    // units
};

struct SpriteDesc {
    std::string name;
    Vec2 nativeSize{64, 64};
    // Fixed-scale sprites (panels, buttons) keep their lengths in frame pixels whatever size they are
    // baked at; the others scale lengths with the sprite.
    bool fixedScale = false;
    std::vector<Layer> layers;
};

}  // namespace eng
