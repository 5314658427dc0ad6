#pragma once
// Where each coin of a coin or item flight goes, worked out before anything moves. Two patterns serve every
// game: a spread (coins burst out on evenly spaced rays, then fly in one after another) and a scatter (coins
// pop up on distinct cells of a 4 x 4 grid around the start, bob, then fly). Positions are in the flight
// host's local units. Plans draw from the flights' own cosmetic source, never from the engine's shared one,
// so how many coins fly never changes what a game deals later.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace kit {

enum class FlightPattern { Spread, Scatter };

struct FlightShape {
    FlightPattern pattern = FlightPattern::Spread;
    int spreadCount = 15;
    float spreadRadiusMin = 100, spreadRadiusMax = 200;
    int scatterCountMin = 10, scatterCountMax = 14;
    float scatterRiseMin = 20, scatterRiseMax = 40;
    float popScale = 1;  // the size a scattered coin pops up to

    static FlightShape spread(int count, float radiusMin, float radiusMax);
    static FlightShape scatter(float popScale = 1);
};

inline constexpr float kScatterCell = 46;
inline constexpr float kBurstSeconds = 0.3f;
inline constexpr float kSpreadStaggerSeconds = 0.015f;
inline constexpr float kScatterPopWindowSeconds = 0.5f;
inline constexpr float kRisePerSecond = 70;
inline constexpr float kFlightUnitsPerSecond = 1000;

struct CoinMove {
    eng::Vec3 start;     // where the coin shows first
    eng::Vec3 burst;     // spread: the end of its ray
    float rise = 0;      // scatter: how far it bobs up and down
    float popDelay = 0;  // scatter: when it pops up
    float stagger = 0;   // spread: added to its flight in
};

std::vector<CoinMove> planFlight(const FlightShape& shape, eng::Vec3 from, eng::Random& source);

// The cosmetic source every flight and effect draws from (fixed seed, so screenshots repeat).
eng::Random& cosmeticRandom();

}  // namespace kit
