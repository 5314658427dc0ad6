#pragma once
// CPU-side RGBA picture: what the renderer reads back, what sprites and text are baked into before they
// become textures, and what PNG files hold.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 from(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }
};

// Straight (not premultiplied) alpha, rows top to bottom, 4 bytes per pixel in R, G, B, A order.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    // Callers keep x, y inside the picture; no bounds check on this hot path.
    Rgba8 at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Rgba8 c) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
};

// Writes a PNG; false and a log line on failure.
bool savePng(const Image& image, const std::string& path);
// Decodes PNG or JPG bytes; an empty image and a log line when they are not a picture.
Image decodeImage(std::span<const uint8_t> bytes);
// Reads a PNG or JPG file; an empty image and a log line when it is missing or not a picture.
Image loadImageFile(const std::string& path);

}  // namespace eng
