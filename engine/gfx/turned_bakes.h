#pragma once
// Internal: turned pictures kept as plain copies. A picture drawn turned but otherwise the same frame after
// frame (a tilted tile fading in and out, a badge at a slant) is turned once and then blitted as it stands;
// one that turns on (a spinner) never repeats and is drawn turned each time. A copy lasts while it is drawn.
#include <cstdint>
#include <vector>

#include "engine/gfx/software_blit.h"

namespace eng::gfx_detail {

class TurnedBakes {
  public:
    // The largest turned copy kept (pixels), and how many are kept at most.
    static constexpr long long kMaxPixels = 512 * 512;
    static constexpr size_t kMaxEntries = 64;
    // Frames a copy, or the note of a draw seen once, lasts without being drawn.
    static constexpr int kKeepFrames = 2;

    // The turned copy of `copy` (the picture with serial `serial`) as the arguments of blitRotatedOver put it
    // inside `area`, when the same draw was made in one of the last frames; null the first time (the draw is
    // noted, and the same draw again in that frame finds nothing) and when nothing lands inside `area` or
    // the copy would be too large.
    const TurnedCopy* find(uint64_t serial, const SoftwareCopy& copy, ClipBox source, DestBox dest,
                           float pivotX, float pivotY, float degrees, ClipBox area);
    // Ends a frame: copies and notes not drawn for kKeepFrames frames go.
    void endFrame();

    size_t size() const { return entries_.size(); }

  private:
    struct Key {
        uint64_t serial;
        const SoftwareCopy* copy;
        ClipBox source;
        DestBox dest;
        float pivotX, pivotY, degrees;
        ClipBox area;
        bool operator==(const Key& o) const;
    };
    struct Entry {
        Key key;
        TurnedCopy turned;  // empty while the draw has been seen once
        bool baked = false;
        int idleFrames = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng::gfx_detail
