#pragma once
// The two-card launcher: the current card, which the next shot fires, and the next card. New next cards
// are drawn uniformly from the spawn list (merged values up to 128 join it); every refill whose counter is a
// multiple of 30 gives the next card a coin. A swap card is spent only when a shot fires another card than
// the one dealt into the current slot.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace merge {

struct Card {
    int value = 2;
    bool coin = false;
    bool operator==(const Card&) const = default;
};

inline constexpr int kMaxSpawnValue = 128;
inline constexpr int kCoinCardEvery = 30;

class Launcher {
  public:
    std::vector<int> spawnList{2};
    int pieceNum = 1;  // fills of this scene, counted before anything else
    Card current;
    Card next;

    // The first fill of a scene: the given values, no coins.
    void firstFill(int currentValue, int nextValue);
    // The next card moves into the current slot and a new next card is drawn.
    void refill(eng::Random& random);
    int drawValue(eng::Random& random) const;
    // Appends a merged value once, when it is small enough.
    bool offerToSpawnList(int value);

    // Exchanges the two cards; possible only between a deal and the next shot.
    bool canSwap() const { return dealt_.has_value(); }
    void swapCards();
    // An accepted shot: whether a swap card is spent (the current card is not the one dealt and a card is
    // held); the deal record is cleared either way.
    bool shotSpendsCard(int cardsHeld);

  private:
    struct Deal {
        Card current, next;
    };
    std::optional<Deal> dealt_;
};

}  // namespace merge
