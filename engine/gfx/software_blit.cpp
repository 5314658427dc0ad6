#include "engine/gfx/software_blit.h"

#include <algorithm>
#include <cstring>

namespace eng::gfx_detail {
namespace {
// x * a / 255 for the two channels packed at bits 0 and 16, rounded.
inline uint32_t scalePair(uint32_t pair, uint32_t a) {
    uint32_t t = pair * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t over(uint32_t src, uint32_t dst) {
    uint32_t inverse = 255u - (src >> 24);
    uint32_t rb = scalePair(dst & 0x00FF00FFu, inverse);
    uint32_t g = scalePair((dst >> 8) & 0x000000FFu, inverse) << 8;
    return 0xFF000000u | ((src & 0x00FFFFFFu) + rb + g);
}
}  // namespace

std::shared_ptr<const SoftwareCopy> SoftwareCopy::from(const Image& image) {
    if (image.empty() || image.width > 65535) return nullptr;
    auto copy = std::make_shared<SoftwareCopy>();
    copy->width = image.width;
    copy->height = image.height;
    copy->pixels = PixelBuffer(static_cast<size_t>(image.width) * image.height);
    copy->rowStart.reserve(static_cast<size_t>(image.height) + 1);
    for (int y = 0; y < image.height; ++y) {
        copy->rowStart.push_back(static_cast<uint32_t>(copy->runs.size()));
        int kindOfRun = -1;  // 0 clear, 1 opaque, 2 partial
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* px = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            Rgba8 c{px[0], px[1], px[2], px[3]};
            uint32_t a = c.a;
            // v * a / 255 rounded, without a division per channel.
            auto pre = [a](uint32_t v) {
                uint32_t t = v * a + 128;
                return (t + (t >> 8)) >> 8;
            };
            copy->pixels[static_cast<size_t>(y) * image.width + x] =
                (a << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
            int kind = a == 0 ? 0 : a == 255 ? 1 : 2;
            if (kind != kindOfRun) {
                if (kind != 0)
                    copy->runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(x + 1), kind == 1});
                kindOfRun = kind;
            } else if (kind != 0) {
                copy->runs.back().end = static_cast<uint16_t>(x + 1);
            }
        }
    }
    copy->rowStart.push_back(static_cast<uint32_t>(copy->runs.size()));
    return copy;
}

void blitOver(const SoftwareCopy& copy, int x, int y, uint32_t* dst, int dstPitchBytes, ClipBox clip,
              uint32_t fade) {
    int y0 = std::max(clip.y0, y), y1 = std::min(clip.y1, y + copy.height);
    for (int row = y0; row < y1; ++row) {
        int sy = row - y;
        const uint32_t* src = &copy.pixels[static_cast<size_t>(sy) * copy.width];
        uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) +
                                                    static_cast<size_t>(row) * dstPitchBytes);
        // The frame is larger than the caches: ask for a few rows ahead's lines while this row blends.
        if (row + 4 < y1) {
            auto* ahead = reinterpret_cast<uint8_t*>(out) + 4 * static_cast<size_t>(dstPitchBytes);
            int left = std::max(clip.x0, x), right = std::min(clip.x1, x + copy.width);
            for (int px = left; px < right; px += 16)
                __builtin_prefetch(ahead + static_cast<size_t>(px) * 4, 1);
        }
        for (uint32_t r = copy.rowStart[sy]; r < copy.rowStart[sy + 1]; ++r) {
            const SoftwareCopy::Run& run = copy.runs[r];
            int from = std::max(clip.x0, x + run.begin), to = std::min(clip.x1, x + run.end);
            if (from >= to) continue;
            if (fade < 255) {
                // Premultiplied pixels fade by scaling every channel, alpha included.
                for (int px = from; px < to; ++px) {
                    uint32_t s = src[px - x];
                    uint32_t faded =
                        scalePair(s & 0x00FF00FFu, fade) | (scalePair((s >> 8) & 0x00FF00FFu, fade) << 8);
                    out[px] = over(faded, out[px]);
                }
            } else if (run.opaque) {
                std::memcpy(out + from, src + (from - x), static_cast<size_t>(to - from) * 4);
            } else {
                for (int px = from; px < to; ++px) out[px] = over(src[px - x], out[px]);
            }
        }
    }
}

}  // namespace eng::gfx_detail
