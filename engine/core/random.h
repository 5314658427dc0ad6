#pragma once
// The engine's one random source. Every game draws through it so a seed makes a run repeatable.
#include <algorithm>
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
    // Floats go through rangeF: these would truncate them to integers.
    int range(float, float) = delete;
    int range(double, double) = delete;
    // Float in [minInclusive, maxInclusive], both ends reachable: one of kFloatSteps + 1 evenly spaced
    // values, so each end comes up once in about a million draws.
    static constexpr uint32_t kFloatSteps = 1u << 20;
    float rangeF(float minInclusive, float maxInclusive) {
        if (!(maxInclusive > minInclusive)) return minInclusive;
        uint32_t step = std::uniform_int_distribution<uint32_t>(0, kFloatSteps)(gen_);
        if (step == kFloatSteps) return maxInclusive;
        double at = static_cast<double>(minInclusive) +
                    (static_cast<double>(maxInclusive) - minInclusive) * step / kFloatSteps;
        return std::min(static_cast<float>(at), maxInclusive);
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
