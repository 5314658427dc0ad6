#pragma once
// The one random order of the block family: a Fisher-Yates shuffle on the engine's random source, so a
// seeded run deals the same trays and every permutation is equally likely.
#include <vector>

#include "engine/core/random.h"

template <class T>
void blockShuffle(std::vector<T>& items) {
    eng::random().shuffle(items);
}
