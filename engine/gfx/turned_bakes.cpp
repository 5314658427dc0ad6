#include "engine/gfx/turned_bakes.h"

#include <cmath>
#include <utility>

namespace eng::gfx_detail {
namespace {
bool sameBox(const ClipBox& a, const ClipBox& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
}  // namespace

bool TurnedBakes::Key::operator==(const Key& o) const {
    // Exact comparisons: the copy holds what these very numbers put on the frame.
    return serial == o.serial && copy == o.copy && sameBox(source, o.source) && sameBox(area, o.area) &&
           dest.x == o.dest.x && dest.y == o.dest.y && dest.w == o.dest.w && dest.h == o.dest.h &&
           pivotX == o.pivotX && pivotY == o.pivotY && degrees == o.degrees;
}

const TurnedCopy* TurnedBakes::find(uint64_t serial, const SoftwareCopy& copy, ClipBox source, DestBox dest,
                                    float pivotX, float pivotY, float degrees, ClipBox area) {
    const Key key{serial, &copy, source, dest, pivotX, pivotY, degrees, area};
    for (Entry& entry : entries_) {
        if (!(entry.key == key)) continue;
        const bool earlierFrame = entry.idleFrames > 0;
        entry.idleFrames = 0;
        if (!entry.baked) {
            // Drawn twice in one frame (a picture across two repainted patches) tells nothing yet.
            if (!earlierFrame) return nullptr;
            // Seen again a frame later: worth turning once. A turned bound too large to keep stays a note.
            const double w = std::fabs(dest.w) + std::fabs(dest.h), pixels = w * w;
            if (pixels <= static_cast<double>(kMaxPixels))
                entry.turned = turnedCopy(copy, source, dest, pivotX, pivotY, degrees, area);
            entry.baked = true;
        }
        return entry.turned.copy ? &entry.turned : nullptr;
    }
    if (entries_.size() < kMaxEntries) entries_.push_back({key, {}, false, 0});
    return nullptr;
}

void TurnedBakes::endFrame() {
    std::erase_if(entries_, [](Entry& entry) { return ++entry.idleFrames > kKeepFrames; });
}

}  // namespace eng::gfx_detail
