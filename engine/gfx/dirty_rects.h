#pragma once
// The parts of a frame to paint again: a few whole-pixel rectangles inside the screen area, gathered from
// the bounds of what changed. Rectangles that lie close are merged when their common bounds cost little
// more to paint than the two apart; beyond a handful the cheapest pairs are merged, so several small
// changes far apart (tiles flying, a clock ticking) repaint a few small patches instead of one rectangle
// stretched over everything between them.
#include <vector>

#include "engine/gfx/draw_types.h"

namespace eng::gfx_detail {

class DirtyRects {
  public:
    // A rectangle costs what its pixels cost plus this many pixels' worth for going over the frame's
    // commands once more; two rectangles whose bounds cost no more than that beyond them are merged.
    static constexpr long long kRectCostPixels = 64 * 64;
    static constexpr int kDefaultMaxRects = 8;

    DirtyRects(int areaWidth, int areaHeight, int maxRects = kDefaultMaxRects);

    // Adds the pixels a draw may touch: widened to whole pixels plus one on each side (smooth edges) and
    // kept inside the area. A rectangle of negative size or with nothing inside the area adds nothing;
    // one with a coordinate that is not a finite number adds the whole area.
    void add(const PixelRect& bounds);

    // Whole-pixel rectangles covering everything added, at most the cap; they may overlap.
    const std::vector<PixelRect>& rects() const { return rects_; }
    // The pixels painting them all costs (overlaps counted once per rectangle).
    long long paintedPixels() const;

  private:
    void insert(PixelRect rect);
    void mergeCheapestPair();

    int areaW_, areaH_;
    int maxRects_;
    std::vector<PixelRect> rects_;
};

}  // namespace eng::gfx_detail
