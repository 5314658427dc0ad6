#pragma once
// Parameters of renderer drawing calls. All coordinates are frame pixels with y growing DOWN (the UI layer
// converts from its own world space once, where it walks the tree).
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace eng {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    // Empty (w or h zero) when they do not overlap.
    PixelRect intersect(const PixelRect& o) const;
};

// A corner of a coloured triangle (Renderer::drawTriangles): frame pixels, straight-alpha colour.
struct Vertex {
    Vec2 position;
    Color color;
};

enum class Flip : uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

enum class BlendMode : uint8_t {
    Alpha,     // ordinary "over" compositing
    Additive,  // glows, sparkles
    Replace,   // copies pixels including alpha (clearing holes in render targets)
};

struct DrawParams {
    PixelRect dest;
    // Texture pixels to take; the whole texture when absent.
    std::optional<PixelRect> source;
    // Clockwise on screen, about `pivot` given as a fraction of `dest` (0.5, 0.5 = centre).
    float rotationDeg = 0;
    Vec2 pivot{0.5f, 0.5f};
    // Multiplies the texture's colour and alpha (fades use the alpha).
    Color tint = Color::white();
    Flip flip = Flip::None;
    BlendMode blend = BlendMode::Alpha;
};

}  // namespace eng
