/*
 * Turns tile and kind counts into faces: counts per kind, then a sorted deck, then pictures and
 * order drawn from one seeded source.
 */
#include "tilematch/rules/deal.h"

#include <numeric>

namespace zapi {

std::vector<int> dealCounts(int tiles, int kinds) {
    if (kinds <= 0 || tiles < 3) return std::vector<int>(kinds > 0 ? kinds : 0, 0);
    const int average = (tiles / 3) / kinds;
    // 20 tiles and 4 kinds: average 1, extra (20 - 12) / 3 = 2, so the counts are 6, 6, 3, 3.
    int extra = (tiles - average * kinds * 3) / 3;
    std::vector<int> counts(kinds, 0);
    for (int k = 0; k < kinds; ++k) {
        counts[k] = average * 3;
        if (extra > 0) {
            counts[k] += 3;
            --extra;
        }
    }
    return counts;
}

std::vector<int> dealDeck(int tiles, int kinds) {
    std::vector<int> deck;
    const auto counts = dealCounts(tiles, kinds);
    for (int k = 0; k < static_cast<int>(counts.size()); ++k) deck.insert(deck.end(), counts[k], k);
    return deck;
}

std::vector<int> dealFaces(int tiles, int kinds, int pictures, uint64_t seed) {
    DealRandom random(seed);
    auto pick = [&random](int n) { return random.below(n); };
    std::vector<int> order(pictures > 0 ? pictures : 0);
    std::iota(order.begin(), order.end(), 0);
    // This shuffle draws before the deck's; swapping the two changes the deal of a given seed.
    randomList(order, pick);
    auto deck = dealDeck(tiles, kinds);
    // A kind past the picture list keeps its own number.
    for (int& card : deck) card = card < static_cast<int>(order.size()) ? order[card] : card;
    randomList(deck, pick);
    return deck;
}

}  // namespace zapi
