#include "engine/gfx/sprite_baker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/checked_number.h"
#include "engine/gfx/icons.h"
#include "engine/gfx/software_blit.h"
#include "engine/gfx/sprite_sheet.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/text_raster.h"

namespace eng {
namespace {
float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A layer's shape placed in the picture, answering signed distance in pixels.
class PlacedShape {
  public:
    PlacedShape(const Layer& layer, int width, int height, float unit, Font* font) : layer_(layer) {
        const Shape& s = layer.shape;
        float x = layer.box[0] * width + (layer.inset[0] + layer.offset.x) * unit;
        float y = layer.box[1] * height + (layer.inset[1] + layer.offset.y) * unit;
        float w = layer.box[2] * width - (layer.inset[0] + layer.inset[2]) * unit;
        float h = layer.box[3] * height - (layer.inset[1] + layer.inset[3]) * unit;
        center_ = {x + w / 2, y + h / 2};
        if (s.keepAspect) w = h = std::min(w, h);
        half_ = {std::max(0.0f, w / 2), std::max(0.0f, h / 2)};
        float rad = layer.rotationDeg * kDeg2Rad;
        cos_ = std::cos(rad), sin_ = std::sin(rad);
        corner_ = std::min({s.cornerRadius * unit, half_.x, half_.y});
        buildPolygon();
        if (s.kind == ShapeKind::Icon) icon_ = s.iconShape.get();
        if (s.kind == ShapeKind::Glyph && font && !s.text.empty()) buildGlyph(*font);
    }

    Vec2 halfSize() const { return half_; }
    Vec2 center() const { return center_; }
    bool rotated() const { return layer_.rotationDeg != 0; }
    float cornerRadius() const { return corner_; }

    Vec2 local(Vec2 p) const {
        Vec2 d = p - center_;
        return {d.x * cos_ + d.y * sin_, -d.x * sin_ + d.y * cos_};
    }

    float distance(Vec2 p) const {
        Vec2 q = local(p);
        switch (layer_.shape.kind) {
            case ShapeKind::Rect:
                return boxDistance(q, half_, corner_);
            case ShapeKind::Ellipse:
                return ellipseDistance(q);
            case ShapeKind::Polygon:
            case ShapeKind::Star:
            case ShapeKind::Triangle:
            case ShapeKind::Arrow:
            case ShapeKind::Path:
                return polygonDistance(polygon_, q) - corner_;
            case ShapeKind::Icon: {
                if (!icon_) return 1e9f;
                float side = 2 * std::min(half_.x, half_.y);
                if (side <= 0) return 1e9f;
                return iconDistance(*icon_, q / side + Vec2{0.5f, 0.5f}) * side;
            }
            case ShapeKind::Glyph: {
                // Coverage is no distance: where there is no ink at all the glyph counts as far away, or a
                // shadow's blur would shade the whole box as if it were the edge.
                float ink = glyphCoverage(q);
                return ink > 0 ? 0.5f - ink : 1e9f;
            }
        }
        return 1e9f;
    }

    // Fraction of the shape's box, for paints and gloss.
    Vec2 uv(Vec2 p) const {
        Vec2 q = local(p);
        return {half_.x > 0 ? (q.x + half_.x) / (2 * half_.x) : 0.5f,
                half_.y > 0 ? (q.y + half_.y) / (2 * half_.y) : 0.5f};
    }

  private:
    float ellipseDistance(Vec2 q) const {
        if (half_.x <= 0 || half_.y <= 0) return 1e9f;
        if (std::fabs(half_.x - half_.y) < 0.01f) return q.length() - half_.x;
        // First-order estimate (value over gradient length): exact on the edge, which is what coverage needs.
        float k0 = Vec2{q.x / half_.x, q.y / half_.y}.length();
        float k1 = Vec2{q.x / (half_.x * half_.x), q.y / (half_.y * half_.y)}.length();
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(half_.x, half_.y);
    }

    void buildPolygon() {
        const Shape& s = layer_.shape;
        std::vector<Vec2> unitPts;
        if (s.kind == ShapeKind::Path || (s.kind == ShapeKind::Polygon && !s.pathPoints.empty())) {
            // Points are fractions of the box, y down.
            for (const auto& p : s.pathPoints) unitPts.push_back({p.x * 2 - 1, p.y * 2 - 1});
        } else if (s.kind == ShapeKind::Polygon) {
            for (int i = 0; i < s.sides; ++i) {
                float a = -kPi / 2 + 2 * kPi * i / s.sides;
                unitPts.push_back({std::cos(a), std::sin(a)});
            }
        } else if (s.kind == ShapeKind::Star) {
            for (int i = 0; i < s.starPoints * 2; ++i) {
                float a = -kPi / 2 + kPi * i / s.starPoints;
                float r = i % 2 == 0 ? 1 : s.innerRatio;
                unitPts.push_back({r * std::cos(a), r * std::sin(a)});
            }
            // Lift the star so its outer points span the box height evenly (its bottom points sit higher).
            float bottom = std::cos(kPi / s.starPoints);
            for (auto& p : unitPts) p.y = (p.y + 1) / (1 + bottom) * 2 - 1;
        } else if (s.kind == ShapeKind::Triangle) {
            unitPts = {{0, -1}, {1, 1}, {-1, 1}};
        } else if (s.kind == ShapeKind::Arrow) {
            unitPts = {{-1, -0.35f}, {0.1f, -0.35f}, {0.1f, -0.9f}, {1, 0},
                       {0.1f, 0.9f}, {0.1f, 0.35f},  {-1, 0.35f}};
        } else {
            return;
        }
        // Shrink by the corner radius so rounding keeps the outer size.
        Vec2 scale{std::max(0.0f, half_.x - corner_), std::max(0.0f, half_.y - corner_)};
        for (const auto& p : unitPts) polygon_.push_back({p.x * scale.x, p.y * scale.y});
    }

    void buildGlyph(Font& font) {
        TextStyle style;
        style.size = std::clamp(roundedInteger(2 * std::min(half_.x, half_.y) * 0.82f), 1, 512);
        style.bold = layer_.shape.bold;
        style.wrap = false;
        TextLayout layout = layoutText(font, layer_.shape.text, style, {});
        glyph_ = rasterizeText(font, layout, style).image;
        float fit = glyph_.empty() ? 1
                                   : std::min({1.0f, 2 * half_.x / static_cast<float>(glyph_.width),
                                               2 * half_.y / static_cast<float>(glyph_.height)});
        glyphScale_ = fit;
    }

    float glyphCoverage(Vec2 q) const {
        if (glyph_.empty()) return 0;
        // Ink centred in the box; bilinear so rotated or shrunk glyphs stay smooth.
        float gx = q.x / glyphScale_ + glyph_.width / 2.0f - 0.5f,
              gy = q.y / glyphScale_ + glyph_.height / 2.0f - 0.5f;
        int x0 = truncatedInteger(std::floor(gx)), y0 = truncatedInteger(std::floor(gy));
        float fx = gx - x0, fy = gy - y0;
        auto a = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= glyph_.width || y >= glyph_.height) return 0.0f;
            return glyph_.rgba[(static_cast<size_t>(y) * glyph_.width + x) * 4 + 3] / 255.0f;
        };
        return lerpF(lerpF(a(x0, y0), a(x0 + 1, y0), fx), lerpF(a(x0, y0 + 1), a(x0 + 1, y0 + 1), fx), fy);
    }

    const Layer& layer_;
    Vec2 center_, half_;
    float cos_ = 1, sin_ = 0, corner_ = 0;
    std::vector<Vec2> polygon_;
    const Icon* icon_ = nullptr;
    Image glyph_;
    float glyphScale_ = 1;
};

// One band of the sprite's rows, [top, top + rows) of a sprite `height` rows tall: every pixel depends on
// its own position only, so a large sprite bakes a band at a time in a small float buffer.
struct Canvas {
    int width, height;
    int top = 0, rows = 0;
    std::vector<float> px;  // premultiplied RGBA of the band
    void over(int x, int y, Color c, float alpha) {
        if (alpha <= 0) return;
        float* p = &px[(static_cast<size_t>(y - top) * width + x) * 4];
        float keep = 1 - alpha;
        p[0] = c.r * alpha + p[0] * keep, p[1] = c.g * alpha + p[1] * keep, p[2] = c.b * alpha + p[2] * keep;
        p[3] = alpha + p[3] * keep;
    }
    // over() for pixels [x0, x1) of row y, all the same colour: the same sums, in a loop with no branch.
    void overRun(int x0, int x1, int y, Color c, float alpha) {
        if (alpha <= 0 || x1 <= x0) return;
        float* p = &px[(static_cast<size_t>(y - top) * width + x0) * 4];
        const float keep = 1 - alpha;
        const float r = c.r * alpha, g = c.g * alpha, b = c.b * alpha;
        for (int i = 0; i < x1 - x0; ++i, p += 4) {
            p[0] = r + p[0] * keep, p[1] = g + p[1] * keep, p[2] = b + p[2] * keep;
            p[3] = alpha + p[3] * keep;
        }
    }
};

Color strokeOver(Color base, Color stroke, float amount) {
    float a = amount + base.a * (1 - amount);
    if (a <= 0) return Color::clear();
    auto mix = [&](float s, float b) { return (s * amount + b * base.a * (1 - amount)) / a; };
    return {mix(stroke.r, base.r), mix(stroke.g, base.g), mix(stroke.b, base.b), a};
}

// Stands for the distance of a pixel deep inside a box: every band and cover clamps as it would for the
// true distance, which lies at least two pixels beyond the stroke and bevel.
constexpr float kDeepInside = 1e6f;

void drawLayer(Canvas& canvas, const PlacedShape& shape, const Layer& layer, float unit, bool allowRowRuns) {
    const PaintSampler paint(layer.fill);
    const bool shadowed = layer.shadowColor.a > 0;
    const Vec2 shadowShift = layer.shadowOffset * unit;
    const float blur = std::max(0.5f, layer.shadowBlur * unit);
    const float bevel = layer.bevelSize * unit, stroke = layer.strokeWidth * unit;

    int x0 = 0, y0 = 0, x1 = canvas.width, y1 = canvas.height;
    if (!shape.rotated()) {
        Vec2 reach = shape.halfSize() + Vec2{2, 2};
        if (shadowed) reach += Vec2{std::fabs(shadowShift.x), std::fabs(shadowShift.y)} + Vec2{blur, blur};
        x0 = std::max(0, truncatedInteger(shape.center().x - reach.x));
        y0 = std::max(0, truncatedInteger(shape.center().y - reach.y));
        x1 = std::min(canvas.width, truncatedInteger(std::ceil(shape.center().x + reach.x)));
        y1 = std::min(canvas.height, truncatedInteger(std::ceil(shape.center().y + reach.y)));
    }
    // Deep inside an unrotated box (every pixel centre in [deepX0, deepX1) x [deepY0, deepY1)) cover is
    // full and the stroke and bevel bands are zero, so the shape's distance need not be worked out there:
    // any distance that deep clamps to the same values. When the layer also has no shadow or gloss and its
    // paint changes only vertically, nothing varies along such a row: its first pixel is worked out in full
    // and the rest of the run repeats it.
    int deepX0 = 0, deepX1 = 0, deepY0 = 0, deepY1 = 0;
    if (allowRowRuns && layer.shape.kind == ShapeKind::Rect && !shape.rotated()) {
        float margin = std::max(stroke, bevel) + shape.cornerRadius() + 2;
        Vec2 lo = shape.center() - shape.halfSize() + Vec2{margin, margin};
        Vec2 hi = shape.center() + shape.halfSize() - Vec2{margin, margin};
        deepX0 = truncatedInteger(std::ceil(lo.x - 0.5f));
        deepX1 = truncatedInteger(std::floor(hi.x - 0.5f) + 1.0);
        deepY0 = truncatedInteger(std::ceil(lo.y - 0.5f));
        deepY1 = truncatedInteger(std::floor(hi.y - 0.5f) + 1.0);
    }
    const bool rowRuns = !shadowed && layer.glossAlpha <= 0 && paint.constantAlongX();
    y0 = std::max(y0, canvas.top);
    y1 = std::min(y1, canvas.top + canvas.rows);
    for (int y = y0; y < y1; ++y) {
        const bool rowIsDeep = y >= deepY0 && y < deepY1 && deepX1 > deepX0;
        const bool rowHasRun = rowIsDeep && rowRuns;
        bool runKnown = false;
        Color runColor;
        float runAlpha = 0;
        for (int x = x0; x < x1; ++x) {
            const bool deep = rowIsDeep && x >= deepX0 && x < deepX1;
            const bool inRun = rowHasRun && deep;
            if (inRun && runKnown) {
                // The rest of the run repeats its first pixel.
                const int end = std::min(x1, deepX1);
                canvas.overRun(x, end, y, runColor, runAlpha);
                x = end - 1;
                continue;
            }
            Vec2 p{x + 0.5f, y + 0.5f};
            if (shadowed) {
                float ds = shape.distance(p - shadowShift);
                canvas.over(x, y, layer.shadowColor,
                            layer.shadowColor.a * layer.opacity * (1 - smoothstep(-blur, blur, ds)));
            }
            float d = deep ? -kDeepInside : shape.distance(p);
            float cover = clamp01(0.5f - d);
            if (cover <= 0) continue;
            Vec2 uv = shape.uv(p);
            Color c = layer.hasFill ? paint.at(uv) : Color::clear();
            if (bevel > 0 && c.a > 0 && !deep) {
                float top = clamp01(0.5f + shape.distance(p - Vec2{0, bevel}));
                float bottom = clamp01(0.5f + shape.distance(p + Vec2{0, bevel}));
                if (top > 0) c = Color::lerp(c, adjustLightness(c, layer.bevelLight), top);
                if (bottom > 0) c = Color::lerp(c, adjustLightness(c, -layer.bevelDark), bottom);
            }
            if (layer.glossAlpha > 0 && c.a > 0) {
                Vec2 e{(uv.x - layer.glossCenter.x) / std::max(0.01f, layer.glossSize.x),
                       (uv.y - layer.glossCenter.y) / std::max(0.01f, layer.glossSize.y)};
                float g = layer.glossAlpha * (1 - smoothstep(0.2f, 1.0f, e.length()));
                c = {lerpF(c.r, 1, g), lerpF(c.g, 1, g), lerpF(c.b, 1, g), c.a};
            }
            if (stroke > 0 && layer.strokeColor.a > 0) {
                float band = clamp01(0.5f + d + stroke) * layer.strokeColor.a;
                c = strokeOver(c, layer.strokeColor, band);
            }
            float alpha = c.a * cover * layer.opacity;
            if (inRun) {
                runKnown = true;
                runColor = c;
                runAlpha = alpha;
            }
            canvas.over(x, y, c, alpha);
        }
    }
}
}  // namespace

Color Paint::at(Vec2 uv) const {
    return PaintSampler(*this).at(uv);
}

PaintSampler::PaintSampler(const Paint& paint) : paint_(paint) {
    Vec2 dir{std::cos(paint.angleDeg * kDeg2Rad), std::sin(paint.angleDeg * kDeg2Rad)};
    // cos(90 degrees) is not exactly zero in floats; a vertical gradient must not lean.
    if (std::fabs(dir.x) < 1e-6f) dir.x = 0;
    if (std::fabs(dir.y) < 1e-6f) dir.y = 0;
    float extent = (std::fabs(dir.x) + std::fabs(dir.y)) * 0.5f;
    direction_ = dir / (extent * 2);
}

bool PaintSampler::constantAlongX() const {
    if (paint_.kind == Paint::Kind::Solid || paint_.stops.size() < 2) return true;
    return paint_.kind == Paint::Kind::Linear && direction_.x == 0;
}

Color PaintSampler::at(Vec2 uv) const {
    const auto& stops = paint_.stops;
    if (paint_.kind == Paint::Kind::Solid || stops.size() < 2)
        return stops.empty() ? paint_.color : stops.front().color;
    float t = 0;
    if (paint_.kind == Paint::Kind::Linear) {
        t = (uv - Vec2{0.5f, 0.5f}).dot(direction_) + 0.5f;
    } else {
        t = Vec2::distance(uv, paint_.center) / std::max(0.001f, paint_.radius);
    }
    t = clamp01(t);
    if (t <= stops.front().position) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].position) {
            float span = stops[i].position - stops[i - 1].position;
            return Color::lerp(stops[i - 1].color, stops[i].color,
                               span > 0 ? (t - stops[i - 1].position) / span : 1);
        }
    }
    return stops.back().color;
}

namespace {
// Premultiplied float pixels to straight RGBA bytes, every byte written. Runs of equal pixels (a gradient's
// rows, a plain box's inside) convert once and repeat.
void convertPixels(const float* px, size_t count, uint8_t* out) {
    const float* previous = nullptr;
    uint32_t converted = 0;
    for (size_t i = 0; i < count; ++i, out += 4) {
        const float* p = px + i * 4;
        if (!previous || std::memcmp(p, previous, 4 * sizeof(float)) != 0) {
            previous = p;
            uint8_t c[4] = {0, 0, 0, 0};
            const float a = clamp01(p[3]);
            if (a > 0) {
                const float inverse = 255.0f / a;
                for (int k = 0; k < 3; ++k)
                    c[k] = static_cast<uint8_t>(std::min(p[k] * inverse, 255.0f) + 0.5f);
                c[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
            }
            std::memcpy(&converted, c, 4);
        }
        std::memcpy(out, &converted, 4);
    }
}

// Paints the sprite a band of rows at a time: `rowsFor(top, rows)` says where a band's straight RGBA bytes
// go, and `done(top, rows)` is told once they are there.
template <typename RowsFor, typename Done>
void paintBands(const SpriteDesc& sprite, int width, int height, Font* font, bool allowRowRuns, int bandRows,
                RowsFor rowsFor, Done done) {
    float unit = sprite.fixedScale ? 1.0f
                                   : std::min(width / std::max(1.0f, sprite.nativeSize.x),
                                              height / std::max(1.0f, sprite.nativeSize.y));
    // Placed once for the whole sprite: a text layer rasterises its glyphs here.
    std::vector<PlacedShape> shapes;
    shapes.reserve(sprite.layers.size());
    for (const Layer& layer : sprite.layers) shapes.emplace_back(layer, width, height, unit, font);

    // 64 rows of a full-width picture are under 200 KB of floats, where the whole would be 16 bytes a pixel.
    const int band = std::clamp(bandRows, 1, height);
    Canvas canvas{width, height, 0, band, std::vector<float>(static_cast<size_t>(width) * band * 4)};
    for (int top = 0; top < height; top += band) {
        canvas.top = top;
        canvas.rows = std::min(band, height - top);
        std::fill(canvas.px.begin(), canvas.px.end(), 0.0f);
        for (size_t i = 0; i < shapes.size(); ++i)
            drawLayer(canvas, shapes[i], sprite.layers[i], unit, allowRowRuns);
        convertPixels(canvas.px.data(), static_cast<size_t>(canvas.rows) * width, rowsFor(top, canvas.rows));
        done(top, canvas.rows);
    }
}
}  // namespace

Image bakeSprite(const SpriteDesc& sprite, int width, int height, Font* font, bool allowRowRuns,
                 int bandRows) {
    if (width <= 0 || height <= 0) return {};
    Image image(width, height);
    paintBands(
        sprite, width, height, font, allowRowRuns, bandRows,
        [&](int top, int) { return &image.rgba[static_cast<size_t>(top) * width * 4]; }, [](int, int) {});
    return image;
}

BakedPicture bakeSpriteForRenderer(const SpriteDesc& sprite, int width, int height, Font* font) {
    BakedPicture baked;
    if (width <= 0 || height <= 0) return baked;
    // While every row so far is opaque, each band is painted into a scratch band and moved into the words;
    // the first row that is not turns the picture into straight RGBA, the rows before it given back.
    baked.opaque = true;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> scratch(rowBytes * static_cast<size_t>(std::min(kBakeBandRows, height)));
    auto rowsFor = [&](int top, int) {
        return baked.opaque ? scratch.data() : &baked.straight.rgba[static_cast<size_t>(top) * rowBytes];
    };
    auto done = [&](int top, int rows) {
        if (!baked.opaque) return;
        if (baked.argb.empty()) baked.argb = gfx_detail::PixelBuffer(static_cast<size_t>(width) * height);
        for (int r = 0; r < rows; ++r) {
            const size_t y = static_cast<size_t>(top + r);
            if (gfx_detail::copyOpaqueRgbaRow(&scratch[r * rowBytes], width, &baked.argb[y * width]))
                continue;
            baked.opaque = false;
            baked.straight = Image(width, height);
            uint8_t* out = baked.straight.rgba.data();
            for (size_t i = 0; i < static_cast<size_t>(top) * width; ++i, out += 4) {
                const uint32_t word = baked.argb[i];
                out[0] = static_cast<uint8_t>(word >> 16), out[1] = static_cast<uint8_t>(word >> 8);
                out[2] = static_cast<uint8_t>(word), out[3] = static_cast<uint8_t>(word >> 24);
            }
            std::memcpy(out, scratch.data(), static_cast<size_t>(rows) * rowBytes);
            baked.argb = {};
            return;
        }
    };
    paintBands(sprite, width, height, font, true, kBakeBandRows, rowsFor, done);
    return baked;
}

}  // namespace eng
