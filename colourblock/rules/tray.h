#pragma once
// The pieces offered below the board: three select slots and the hold slot. A select slot keeps its place
// when another is used; three new pieces come once the select area is empty (while refilling is allowed).
#include <array>
#include <optional>

#include "colourblock/rules/piece.h"
#include "engine/core/random.h"

namespace colourblock {

inline constexpr int kSelectSlots = 3;
inline constexpr int kHoldSlot = kSelectSlots;  // source index of the held piece

class Tray {
  public:
    std::array<std::optional<Piece>, kSelectSlots> select;
    std::optional<Piece> hold;
    int SelectColorNum = 0;      // pieces left in the select area
    bool isCreateSelect = true;  // false from game over until restart

    // Three new pieces for the score (CreateSelectBorder), each slot counted as it is made.
    void CreateSelectBorder(int currentScore, eng::Random& random);
    // The piece of a source (0..2 select slots, kHoldSlot the hold slot), or null.
    const Piece* piece(int source) const;
    // The hold slot takes a select-area piece while it is empty; counts as using that piece.
    bool canHold(int source) const;
    bool moveToHold(int source, int currentScore, eng::Random& random);
    // The piece leaves for the board; a select-area piece lowers the count (refilling at 0), the held one
    // does not.
    std::optional<Piece> take(int source, int currentScore, eng::Random& random);
    // Game over: everything goes and nothing refills until restart.
    void clearForGameOver();
    // Restart: refilling is allowed again and three pieces are made for the score held now.
    void restart(int currentScore, eng::Random& random);

  private:
    void used(int currentScore, eng::Random& random);
};

}  // namespace colourblock
