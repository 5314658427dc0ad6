/*
 * Deals, swaps and fires the two cards, with dealt_ keeping the cards as dealt so that a shot can
 * tell whether a swap changed the current one.
 */
#include "numbermerge/rules/launcher.h"

#include <algorithm>

namespace merge {

void Launcher::firstFill(int currentValue, int nextValue) {
    ++pieceNum;
    current = {currentValue, false};
    next = {nextValue, false};
    dealt_ = Deal{current, next};
}

int Launcher::drawValue(eng::Random& random) const {
    if (spawnList.empty()) return 2;
    return spawnList[static_cast<size_t>(random.range(0, static_cast<int>(spawnList.size())))];
}

void Launcher::refill(eng::Random& random) {
    ++pieceNum;
    current = next;
    // The counter has already risen, so the refill that brings it to 30 puts the coin on the new
    // next card.
    next = {drawValue(random), pieceNum % kCoinCardEvery == 0};
    dealt_ = Deal{current, next};
}

bool Launcher::offerToSpawnList(int value) {
    if (value > kMaxSpawnValue || std::find(spawnList.begin(), spawnList.end(), value) != spawnList.end())
        return false;
    spawnList.push_back(value);
    return true;
}

void Launcher::swapCards() {
    if (!dealt_) return;
    std::swap(current, next);
}

bool Launcher::shotSpendsCard(int cardsHeld) {
    // Compared before the record is cleared; swapping two equal cards, coin flag included, costs
    // nothing.
    const bool spends = cardsHeld > 0 && dealt_ && !(current == dealt_->current);
    dealt_.reset();
    return spends;
}

}  // namespace merge
