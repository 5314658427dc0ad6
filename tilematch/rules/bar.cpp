/*
 * Keeps the tiles of the collection bar as a list of entries whose flags move from open to settled
 * to being removed. add inserts a tile and decides a loss, fresh gives out slots and settles a
 * triple, land starts the removal of landed triples, and dropEliminated erases them. Indices refer
 * to the current list, so they go stale with every insertion or erasure.
 */
#include "tilematch/rules/bar.h"

#include <algorithm>

namespace zapi {

namespace {

// Groups the chosen entries by kind in order of first appearance; each group holds entry indices.
template <class Keep>
std::vector<std::vector<int>> groupByKind(const std::vector<BarEntry>& entries, Keep keep) {
    std::vector<std::vector<int>> groups;
    // Runs parallel to groups: kinds[k] is the kind of groups[k]. Entries of kinds 4, 7, 4 give
    // the groups {0, 2} and {1}.
    std::vector<int> kinds;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (!keep(entries[i])) continue;
        auto at = std::find(kinds.begin(), kinds.end(), entries[i].kind);
        if (at == kinds.end()) {
            kinds.push_back(entries[i].kind);
            groups.push_back({i});
        } else {
            groups[at - kinds.begin()].push_back(i);
        }
    }
    return groups;
}

}  // namespace

void CollectionBar::clear() {
    entries_.clear();
    canMove_ = true;
}

BarAdd CollectionBar::add(int kind) {
    const int n = size();
    int index = n;
    int found = 0;
    for (int i = 0; i < n; ++i) {
        if (entries_[i].kind != kind || entries_[i].eliminating) continue;
        ++found;
        // For kinds 4, 4, 7 a new 4 goes to index 2, in front of the 7. A third 4 found here sends
        // the new tile to the end instead.
        if (found < 3) {
            index = i + 1;
        } else {
            index = n;
            break;
        }
    }
    // Only tiles of its kind outside settled triples can complete a triple with the new one.
    const auto pairs = std::count_if(entries_.begin(), entries_.end(), [kind](const BarEntry& e) {
        return e.kind == kind && !e.willEliminate && !e.eliminating;
    });
    // Judged before the insertion, so six open tiles mean the new one is the seventh. It loses
    // with one open tile of its kind and is saved by two.
    BarAdd result{index, pairs < 2 && openCount() >= kBarSlots - 1};
    if (result.loses) canMove_ = false;
    entries_.insert(entries_.begin() + index, BarEntry{kind});
    return result;
}

std::vector<int> CollectionBar::fresh() {
    std::vector<int> slots(entries_.size(), -1);
    int slot = 0;
    // Kinds 4, 7, 4 get the slots 0, 2, 1, so equal tiles sit side by side.
    for (const auto& group : groupByKind(entries_, [](const BarEntry& e) { return !e.willEliminate; }))
        for (int i : group) slots[i] = slot++;
    // Must follow the slot loop: the tiles of a triple completed just now still need a slot to fly
    // to. They get -1 from the next call on.
    judgeWillEliminate();
    return slots;
}

void CollectionBar::judgeWillEliminate() {
    for (const auto& group : groupByKind(entries_, [](const BarEntry& e) { return !e.willEliminate; }))
        if (group.size() >= 3) {
            for (int k = 0; k < 3; ++k) entries_[group[k]].willEliminate = true;
            return;
        }
}

BarLanding CollectionBar::land(int index) {
    BarLanding result;
    if (index >= 0 && index < size()) entries_[index].arrived = true;
    auto live = [](const BarEntry& e) { return !e.eliminating; };
    const bool allLanded = std::all_of(entries_.begin(), entries_.end(),
                                       [&](const BarEntry& e) { return !live(e) || e.arrived; });
    bool pending = false;
    for (const auto& com : groupByKind(entries_, live)) {
        if (com.size() < 3) continue;
        // Set for any kind with three live tiles, even when they are removed in this same call.
        // Such a landing reports neither a loss nor warningOff.
        pending = true;
        const auto arrived =
            std::count_if(com.begin(), com.end(), [&](int i) { return entries_[i].arrived; });
        // The triple waits until three of its kind have landed; a later landing checks it again.
        if (arrived < 3) continue;
        for (int k = 0; k < 3; ++k) {
            entries_[com[k]].eliminating = true;
            result.removed.push_back(com[k]);
        }
        ++result.triples;
    }
    if (!pending) result.warningOff = size() < kBoxWarnNum;
    // The tap that filled the bar only cleared canMove_; the loss is reported here once the last
    // live tile is down.
    result.lost = !pending && allLanded && !canMove_;
    return result;
}

void CollectionBar::dropEliminated() {
    std::erase_if(entries_, [](const BarEntry& e) { return e.eliminating; });
}

int CollectionBar::openCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const BarEntry& e) {
        return !e.willEliminate && !e.eliminating;
    }));
}

int CollectionBar::liveCount() const {
    // Settled tiles still count here, unlike in openCount: three settled and two others give 5
    // here and 2 there.
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const BarEntry& e) { return !e.eliminating; }));
}

int CollectionBar::lastLive() const {
    for (int i = size() - 1; i >= 0; --i)
        if (!entries_[i].eliminating) return i;
    return -1;
}

void CollectionBar::remove(int index) {
    if (index < 0 || index >= size()) return;
    // Copied before the erase, as a reference would then point at another entry or past the end.
    const BarEntry gone = entries_[static_cast<size_t>(index)];
    entries_.erase(entries_.begin() + index);
    if (!gone.willEliminate || gone.eliminating) return;
    // When one of three settled tiles leaves, the other two become open again and count towards
    // openCount.
    for (BarEntry& e : entries_)
        if (e.kind == gone.kind && e.willEliminate && !e.eliminating) e.willEliminate = false;
}

}  // namespace zapi
