#include "tilematch/rules/props.h"

namespace zapi {

int undoTarget(const std::vector<BarEntry>& bar) {
    for (int i = static_cast<int>(bar.size()) - 1; i >= 0; --i)
        if (!bar[i].eliminating) return i;
    return -1;
}

namespace {

// Board tiles of `kind` (any kind when -1: the first tile on the board decides), at most `need`, in order.
std::vector<int> fetchTiles(const std::vector<int>& boardKinds, int kind, int need, int* fetchedKind) {
    std::vector<int> tiles;
    for (int i = 0; i < static_cast<int>(boardKinds.size()) && static_cast<int>(tiles.size()) < need; ++i) {
        const int k = boardKinds[i];
        if (k < 0) continue;
        if (kind < 0) kind = k;
        if (k == kind) tiles.push_back(i);
    }
    *fetchedKind = kind;
    return tiles;
}

}  // namespace

HintPlan planHint(const std::vector<BarEntry>& bar, const std::vector<int>& boardKinds) {
    HintPlan plan;
    const int inBar = static_cast<int>(bar.size());
    if (inBar >= kBarSlots) {
        plan.refusal = HintRefusal::BarFull;
        return plan;
    }
    // An empty bar still has its first candidate: a whole triple.
    for (int p = 0; p == 0 || p < inBar; ++p) {
        int kind = -1;
        int same = 0;
        if (p < inBar && !bar[p].willEliminate) {
            kind = bar[p].kind;
            for (int i = p + 1; i < inBar; ++i)
                if (bar[i].kind == kind && !bar[i].willEliminate) ++same;
        }
        const int need = kind < 0 ? 3 : 2 - same;
        // A kind that already holds three unmarked tiles needs nothing: fetching none would spend the prop.
        if (need <= 0 || inBar + need > kBarSlots) continue;
        int fetched = -1;
        auto tiles = fetchTiles(boardKinds, kind, need, &fetched);
        if (tiles.empty()) continue;  // its tiles are all on their way back: nothing to fetch
        plan.candidate = kind < 0 ? -1 : p;
        plan.kind = fetched;
        plan.need = need;
        plan.tiles = std::move(tiles);
        return plan;
    }
    plan.refusal = HintRefusal::NoWay;
    return plan;
}

}  // namespace zapi
