#pragma once
// Dealing faces over a layout: every kind gets the same number of triples, the first kinds of the shuffled
// picture order one triple more while triples are left over; then the deck is shuffled onto the tiles.
#include <cstdint>
#include <utility>
#include <vector>

namespace zapi {

// The shuffle the game uses: each element in turn is swapped with one at a random index of the whole list.
// `randomIndex(n)` returns an index in [0, n).
template <class T, class RandomIndex>
void randomList(std::vector<T>& items, RandomIndex&& randomIndex) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) std::swap(items[i], items[randomIndex(n)]);
}

// How many tiles of each kind a board of `tiles` tiles with `kinds` kinds holds (index = kind in picture
// order). The counts add up to 3 * (tiles / 3); a kind may get none when kinds exceed the triples.
std::vector<int> dealCounts(int tiles, int kinds);

// The unshuffled deck: picture index (0 .. kinds-1) of each card, kind after kind.
std::vector<int> dealDeck(int tiles, int kinds);

// A small, fully specified random source for generators and their proofs (the same numbers on every
// platform and standard library).
class DealRandom {
  public:
    explicit DealRandom(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

  private:
    uint64_t state_;
};

// A deal as the game makes it, on a seeded source: the kinds' pictures are `kinds` of `pictures` shuffled,
// the deck shuffled over the tiles. Returns the face (picture index) of every tile in creation order.
std::vector<int> dealFaces(int tiles, int kinds, int pictures, uint64_t seed);

}  // namespace zapi
