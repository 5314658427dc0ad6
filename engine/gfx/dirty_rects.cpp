#include "engine/gfx/dirty_rects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace eng::gfx_detail {
namespace {
long long pixels(const PixelRect& r) {
    return static_cast<long long>(r.w) * static_cast<long long>(r.h);
}

PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

// What painting `a` and `b` as one costs beyond painting them apart (negative: merging saves).
long long mergeCost(const PixelRect& a, const PixelRect& b) {
    return pixels(bounding(a, b)) - pixels(a) - pixels(b) - DirtyRects::kRectCostPixels;
}
}  // namespace

DirtyRects::DirtyRects(int areaWidth, int areaHeight, int maxRects)
    : areaW_(std::max(0, areaWidth)), areaH_(std::max(0, areaHeight)), maxRects_(std::max(1, maxRects)) {}

void DirtyRects::add(const PixelRect& bounds) {
    if (!std::isfinite(bounds.x) || !std::isfinite(bounds.y) || !std::isfinite(bounds.w) ||
        !std::isfinite(bounds.h)) {
        // Where such a draw lands cannot be told: all of the area.
        insert({0, 0, static_cast<float>(areaW_), static_cast<float>(areaH_)});
        while (static_cast<int>(rects_.size()) > maxRects_) mergeCheapestPair();
        return;
    }
    // No width or height (a mesh along a line) still touches the pixels at its edge.
    if (bounds.w < 0 || bounds.h < 0) return;
    const float x0 = std::max(0.0f, std::floor(bounds.x) - 1), y0 = std::max(0.0f, std::floor(bounds.y) - 1);
    const float x1 = std::min(static_cast<float>(areaW_), std::ceil(bounds.right()) + 1);
    const float y1 = std::min(static_cast<float>(areaH_), std::ceil(bounds.bottom()) + 1);
    if (!(x1 > x0) || !(y1 > y0)) return;
    insert({x0, y0, x1 - x0, y1 - y0});
    while (static_cast<int>(rects_.size()) > maxRects_) mergeCheapestPair();
}

void DirtyRects::insert(PixelRect rect) {
    // Absorb every rectangle worth painting together with this one; the grown one may reach others.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < rects_.size(); ++i) {
            if (mergeCost(rects_[i], rect) > 0) continue;
            rect = bounding(rects_[i], rect);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            grew = true;
            break;
        }
    }
    rects_.push_back(rect);
}

void DirtyRects::mergeCheapestPair() {
    size_t bestA = 0, bestB = 1;
    long long best = std::numeric_limits<long long>::max();
    for (size_t a = 0; a < rects_.size(); ++a)
        for (size_t b = a + 1; b < rects_.size(); ++b) {
            long long cost = mergeCost(rects_[a], rects_[b]);
            if (cost < best) best = cost, bestA = a, bestB = b;
        }
    PixelRect merged = bounding(rects_[bestA], rects_[bestB]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
    insert(merged);
}

long long DirtyRects::paintedPixels() const {
    long long total = 0;
    for (const PixelRect& r : rects_) total += pixels(r);
    return total;
}

}  // namespace eng::gfx_detail
