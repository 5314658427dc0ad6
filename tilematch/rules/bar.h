#pragma once
// The collection bar's rules apart from its flights: where a tapped tile is inserted, which tiles form the
// pending triple, which slot each tile flies to, when landed triples vanish and when the level is lost.
// The scene keeps one entry per tile in the bar, in bar order, and calls these as tiles are added and land.
// A triple is settled the moment its third tile is added: from then on its tiles hold no slot, neither for
// the next tap nor for the loss, however long they take to fly in and fade out.
#include <vector>

namespace zapi {

inline constexpr int kBarSlots = 7;
inline constexpr int kBoxWarnNum = 5;

struct BarEntry {
    int kind = 0;
    bool arrived = false;        // landed in its slot
    bool willEliminate = false;  // member of a settled triple (still flying in or landed, not yet removed)
    bool eliminating = false;    // being removed
};

struct BarAdd {
    int index = 0;       // where the tile enters the bar
    bool loses = false;  // a seventh tile that completes nothing: taps stop, the loss follows its landing
};

struct BarLanding {
    std::vector<int> removed;  // indices (before removal) of the triples' tiles now being removed
    int triples = 0;           // triples removed by this landing
    bool lost = false;         // nothing pending, everything landed and the bar cannot move
    bool warningOff = false;   // no kind holds three tiles and fewer than kBoxWarnNum tiles remain
};

class CollectionBar {
  public:
    const std::vector<BarEntry>& entries() const { return entries_; }
    bool canMove() const { return canMove_; }
    int size() const { return static_cast<int>(entries_.size()); }

    void clear();
    // Inserts a tile of `kind` directly behind the last tile of its kind (at the end when there is none,
    // or when three of its kind are already there). The loss counts only tiles outside settled triples: the
    // seventh of those, when it completes nothing, loses.
    BarAdd add(int kind);
    // Whether a tap may send one more tile: the bar is not lost and fewer than kBarSlots tiles hold slots.
    bool takesTile() const { return canMove_ && openCount() < kBarSlots; }
    // Tiles holding a slot: neither in a settled triple nor being removed.
    int openCount() const;
    // The slot of every entry (-1 for a pending triple's tiles, which keep flying where they were sent),
    // tiles grouped by kind in order of first appearance; then marks the next pending triple, as one
    // re-layout does.
    std::vector<int> fresh();
    // Marks the first three tiles of the first kind with three unmarked tiles; at most one triple a call.
    void judgeWillEliminate();
    // Entry `index` has landed: landed triples are removed, and the loss is decided. A loss decided by add
    // stands while settled triples land and vanish; only reopen() lifts it.
    BarLanding land(int index);
    // Drops the entries being removed (their removal effect is over).
    void dropEliminated();
    // Tiles not being removed.
    int liveCount() const;
    // Index of the rightmost tile not being removed, -1 when none.
    int lastLive() const;
    // Takes entry `index` out of the bar (a tile sent back to the board). A settled triple that loses a tile
    // is unsettled again: its other tiles take slots and wait for a new third.
    void remove(int index);
    // Play goes on after a loss (a revive): a landing without a triple no longer loses at once.
    void reopen() { canMove_ = true; }

  private:
    std::vector<BarEntry> entries_;
    bool canMove_ = true;
};

}  // namespace zapi
