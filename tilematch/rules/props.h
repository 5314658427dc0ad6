#pragma once
// The board side of the three level props, settled before anything moves: which bar tile an undo sends
// back, which board tiles a hint fetches and how a shuffle re-deals the faces. The scene carries the plans
// out; a plan that does nothing is a refusal and costs nothing.
#include <cstdint>
#include <vector>

#include "tilematch/rules/bar.h"
#include "tilematch/rules/deal.h"

namespace zapi {

// Undo: the rightmost bar tile that is not being removed (a tile lands beside its kind, so this need not be
// the tile tapped last). -1 when the bar holds none: the bar's "nothing to take back" note, no prop used.
int undoTarget(const std::vector<BarEntry>& bar);
inline int undoTarget(const CollectionBar& bar) {
    return undoTarget(bar.entries());
}

enum class HintRefusal {
    None,
    BarFull,  // seven tiles in the bar, the cleared ones included: the press does nothing
    NoWay,    // no candidate fits the bar or has tiles on the board: the "haveNoWay" toast
};

struct HintPlan {
    HintRefusal refusal = HintRefusal::None;
    int candidate = -1;      // bar position whose kind is completed; -1 when the bar gave no kind
    int kind = -1;           // kind fetched (the first board tile's when the bar gave none)
    int need = 0;            // tiles the candidate asks for
    std::vector<int> tiles;  // board tiles fetched, in board order (may be fewer than need)
};

// `boardKinds` holds every tile of the level in board order (layers bottom first, tiles in child order):
// its kind while it lies on the board, -1 while it is in the bar or flying. Candidates are the bar's
// positions from the left: a tile not in a pending triple asks for the rest of its triple (2 minus the
// later tiles of its kind), any other position for a whole triple of the first board tile's kind. The first
// candidate whose tiles fit beside the bar's seven slots and that finds tiles on the board is taken;
// covered tiles are fetched like free ones, lowest layers first.
HintPlan planHint(const std::vector<BarEntry>& bar, const std::vector<int>& boardKinds);

// Shuffle: the faces of the tiles still on the board (onBoard[i] != 0) are re-dealt among themselves with
// the game's swap shuffle; tiles in the bar keep theirs. Positions and covered states do not depend on
// faces, so they stay as they were.
template <class RandomIndex>
void shuffleBoardFaces(std::vector<int>& faces, const std::vector<uint8_t>& onBoard,
                       RandomIndex&& randomIndex) {
    std::vector<int> at;
    std::vector<int> deck;
    at.reserve(faces.size());
    deck.reserve(faces.size());
    for (int i = 0; i < static_cast<int>(faces.size()); ++i)
        if (i < static_cast<int>(onBoard.size()) && onBoard[i]) {
            at.push_back(i);
            deck.push_back(faces[i]);
        }
    randomList(deck, randomIndex);
    for (std::size_t k = 0; k < at.size(); ++k) faces[at[k]] = deck[k];
}

}  // namespace zapi
