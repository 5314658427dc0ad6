/*
 * Turns one detected group into a merge plan, or into nothing when its shape has no rule. The
 * constructor fixes the new value, run dispatches on the number of entries, and one method per
 * shape picks the target and the slides. Three and four pieces are first sorted by row, and the
 * shape rules rely on that order when they compare entries by index. The board is not touched
 * here; the plan only describes the merge.
 */
#include "numbermerge/rules/resolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace merge {

namespace {

constexpr float kSpeed = BoardGeometry::kCleanMoveSpeed;

class Resolver {
  public:
    Resolver(std::vector<GroupEntry> list, int value, std::optional<CellPos> fireIndex)
        : e_(std::move(list)), fire_(fireIndex) {
        // The size is read from e_ because the list has been moved from. Sizes outside 2 to 4 also
        // get a factor here, but run refuses them before the value is used.
        const std::int64_t factor = e_.size() == 2 ? 2 : e_.size() == 3 ? 4 : 8;
        // Multiplied in 64 bits and capped at 2^30, which fits an int and is still a power of two:
        // 2^28 times 8 would be 2^31 and becomes 2^30.
        value_ =
            static_cast<int>(std::min<std::int64_t>(std::int64_t{value} * factor, std::int64_t{1} << 30));
    }

    std::optional<MergePlan> run() {
        const size_t n = e_.size();
        if (n < 2 || n > 4) return std::nullopt;
        if (n == 2) return pair();
        // Three in one row need no sorting, so they are handled in the order detection found them.
        if (n == 3 && row(0) == row(1) && row(1) == row(2)) return rowOfThree();
        std::vector<GroupEntry> sorted = e_;
        // Exchange sort: entries of one row keep the detection's order.
        for (size_t i = 0; i < sorted.size(); ++i)
            for (size_t j = 0; j + 1 < sorted.size() - i; ++j)
                if (sorted[j + 1].cell.row < sorted[j].cell.row) std::swap(sorted[j], sorted[j + 1]);
        e_ = std::move(sorted);
        return n == 3 ? three() : four();
    }

  private:
    int row(size_t i) const { return e_[i].cell.row; }
    int col(size_t i) const { return e_[i].cell.col; }
    // Seconds, not units: neighbouring columns on the default panel are 112 apart, which takes
    // 0.28.
    float dx(size_t i, size_t j) const { return std::fabs(e_[i].pos.x - e_[j].pos.x) / kSpeed; }
    float dy(size_t i, size_t j) const { return std::fabs(e_[i].pos.y - e_[j].pos.y) / kSpeed; }
    Slide slide(size_t from, size_t to, float duration) const {
        return {e_[from].cell, e_[to].cell, duration, 0};
    }

    // `c` is the time the slides take. For 0.28 the pulse comes at 0.112 and the value is written
    // at 0.29, just after the pieces have arrived.
    MergePlan plan(size_t target, std::vector<Slide> slides, float c) const {
        MergePlan p;
        p.target = e_[target].cell;
        p.value = value_;
        p.pieces = static_cast<int>(e_.size());
        p.slides = std::move(slides);
        p.compoundAt = 0.4f * c;
        p.writeAt = c + 0.01f;
        return p;
    }

    std::optional<MergePlan> pair() const {
        size_t mover = 0, target = 1;
        float d = 0;
        if (col(0) == col(1)) {
            d = dy(0, 1);
            // In one column the upper piece is the target, whatever the order of the entries.
            if (row(0) < row(1)) std::swap(mover, target);
        } else {
            d = dx(0, 1);
            // In two columns the second entry is the target unless the shot went into the first
            // one's column. For a pair in columns 2 and 3, a shot into column 2 merges there;
            // without a shot, or with a negative cell, it merges into the second entry.
            if (fire_ && fire_->row >= 0 && fire_->col >= 0 && fire_->col == col(0)) std::swap(mover, target);
        }
        return plan(target, {slide(mover, target, d)}, d);
    }

    std::optional<MergePlan> rowOfThree() const {
        // The mean column is the middle piece of three neighbours: columns 1, 2 and 3 give 6 / 3 =
        // 2. One duration serves both slides, as both neighbours are one step away.
        const int m = (col(0) + col(1) + col(2)) / 3;
        if (col(0) == m) return plan(0, {slide(1, 0, dx(0, 1)), slide(2, 0, dx(0, 1))}, dx(0, 1));
        if (col(1) == m) return plan(1, {slide(0, 1, dx(0, 1)), slide(2, 1, dx(0, 1))}, dx(0, 1));
        if (col(2) == m) {
            eng::logInfo("横一   1-----------");
            return plan(2, {slide(0, 2, dx(0, 2)), slide(1, 2, dx(0, 2))}, dx(0, 2));
        }
        return std::nullopt;
    }

    // The target is the corner, the piece with a mate in its row and another in its column. For
    // (0, 0), (0, 1), (1, 1) the lone lower piece shares column 1, so (0, 1) is the target. Three
    // in one column take the second branch group, where entry 1 is the middle one.
    std::optional<MergePlan> three() const {
        if (row(0) == row(1)) {
            if (col(2) == col(0))
                return plan(0, {slide(2, 0, dy(0, 2)), slide(1, 0, dx(0, 1))}, std::max(dy(0, 2), dx(0, 1)));
            if (col(2) == col(1))
                return plan(1, {slide(2, 1, dy(1, 2)), slide(0, 1, dx(0, 1))}, std::max(dy(1, 2), dx(0, 1)));
            return std::nullopt;
        }
        if (col(1) == col(0))
            return plan(1, {slide(0, 1, dy(0, 1)), slide(2, 1, dx(1, 2))}, std::max(dy(0, 1), dx(1, 2)));
        if (col(2) == col(0))
            return plan(2, {slide(0, 2, dy(0, 2)), slide(1, 2, dx(1, 2))}, std::max(dy(0, 2), dx(1, 2)));
        return std::nullopt;
    }

    std::optional<MergePlan> four() const {
        // A: three on top, one below.
        if (row(0) == row(1) && row(1) == row(2) && row(3) != row(0)) {
            if (col(0) == col(3))
                return plan(0, {slide(3, 0, dy(0, 3)), slide(1, 0, dx(0, 1)), slide(2, 0, dx(0, 1))},
                            std::max(dy(0, 3), dx(0, 1)));
            if (col(1) == col(3))
                return plan(1, {slide(3, 1, dy(1, 3)), slide(0, 1, dx(1, 2)), slide(2, 1, dx(1, 2))},
                            std::max(dy(1, 3), dx(1, 2)));
            if (col(2) == col(3))
                return plan(2, {slide(3, 2, dy(2, 3)), slide(0, 2, dx(0, 2)), slide(1, 2, dx(0, 2))},
                            std::max(dy(2, 3), dx(0, 2)));
            return std::nullopt;
        }
        // B: one on top and three below, or all four in one row.
        if (row(1) == row(2) && row(2) == row(3)) {
            // Here the middle of the three decides, not the lone piece: over columns 1, 2 and 3
            // the target is in column 2 even if the single piece sits above column 1.
            const int m = (col(1) + col(2) + col(3)) / 3;
            if (col(1) == m)
                return plan(1, {slide(0, 1, dy(0, 1)), slide(2, 1, dx(1, 2)), slide(3, 1, dx(1, 2))},
                            std::max(dy(0, 1), dx(1, 2)));
            if (col(2) == m)
                return plan(2, {slide(0, 2, dy(0, 2)), slide(1, 2, dx(1, 2)), slide(3, 2, dx(1, 2))},
                            std::max(dy(0, 2), dx(1, 2)));
            if (col(3) == m)
                return plan(3, {slide(0, 3, dy(0, 3)), slide(1, 3, dx(1, 3)), slide(2, 3, dx(1, 3))},
                            std::max(dy(0, 3), dx(1, 3)));
            return std::nullopt;
        }
        // C: three in one column, beginning with entry 0.
        const int sameColumn = (col(1) == col(0)) + (col(2) == col(0)) + (col(3) == col(0));
        // The second of the three column pieces from the top is the target, and the sort makes it
        // the first entry after 0 that shares the column. The final return needs no test, since
        // only entries 2 and 3 are left to match.
        if (sameColumn >= 2) {
            if (col(1) == col(0) && col(2) == col(0))
                return plan(1, {slide(0, 1, dy(0, 1)), slide(2, 1, dy(0, 1)), slide(3, 1, dx(1, 3))},
                            std::max(dy(0, 1), dx(1, 3)));
            if (col(1) == col(0) && col(3) == col(0))
                return plan(1, {slide(0, 1, dy(0, 1)), slide(3, 1, dy(0, 1)), slide(2, 1, dx(1, 2))},
                            std::max(dy(0, 1), dx(1, 2)));
            return plan(2, {slide(0, 2, dy(0, 2)), slide(3, 2, dy(0, 2)), slide(1, 2, dx(1, 2))},
                        std::max(dy(0, 2), dx(1, 2)));
        }
        // D: two rows of two, merged in two stages.
        if (row(0) == row(1) && row(2) == row(3)) {
            // Each row first closes up into one column, then the lower piece joins the upper. For
            // a 2 x 2 block, entry 3 slides to 2 and 1 to 0, then 2 to 0. The first matching
            // column decides, so a block merges on the side of entry 0.
            if (col(2) == col(0))
                return twoStage(0, slide(3, 2, dy(2, 3)), slide(1, 0, dx(0, 1)), 2, dx(0, 2));
            if (col(3) == col(0))
                return twoStage(0, slide(2, 3, dy(2, 3)), slide(1, 0, dx(0, 1)), 3, dx(0, 3));
            if (col(2) == col(1))
                return twoStage(1, slide(3, 2, dy(2, 3)), slide(0, 1, dx(0, 1)), 2, dx(1, 2));
            if (col(3) == col(1))
                return twoStage(1, slide(2, 3, dy(2, 3)), slide(0, 1, dx(0, 1)), 3, dx(1, 3));
        }
        return std::nullopt;
    }

    MergePlan twoStage(size_t target, Slide lower, Slide upper, size_t receiver, float t2) const {
        const float t1 = lower.duration;
        // The receiver waits until the lower slide has reached it. It is a mover as well, so the
        // plan names all three cells that must be emptied.
        Slide second = slide(receiver, target, t2);
        second.delay = t1;
        // The 0 is a placeholder: both times are set below from the sum of the two stages.
        MergePlan p = plan(target, {lower, upper, second}, 0);
        p.compoundAt = 0.4f * (t1 + t2);
        p.writeAt = t1 + t2 + 0.01f;
        p.twoStage = true;
        return p;
    }

    std::vector<GroupEntry> e_;
    std::optional<CellPos> fire_;
    int value_ = 0;
};

}  // namespace

std::optional<MergePlan> resolveGroup(std::vector<GroupEntry> list, int value,
                                      std::optional<CellPos> fireIndex) {
    return Resolver(std::move(list), value, fireIndex).run();
}

}  // namespace merge
