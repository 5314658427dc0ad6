#pragma once
// The engine's one random source. Every game draws through it so a seed makes a run repeatable.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}

    void seed(uint64_t value) { gen_.seed(value); }

    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
    }
    // Float in [minInclusive, maxInclusive].
    float rangeF(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(gen_);
    }
    // Float in [0, 1).
    float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }
    bool chance(float probability) { return value() < probability; }

    // Fisher-Yates shuffle on this source.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    std::mt19937_64& generator() { return gen_; }

  private:
    std::mt19937_64 gen_;
};

// The process-wide source (seeded by the program's --seed, by tests directly).
Random& random();

}  // namespace eng
