#pragma once
// The one coin and item flight: plays a flight plan (framework/kit/rules/flight_plan.h) on coins under a
// host object and reports each landing and the last one. The ends are world positions in the host's
// canvas; take them from `UiSpace::positionOf(target, host)` when the targets sit on another canvas. A
// flight only shows a payment: callers store the coins before they start it.
//
//   kit::CoinSupply coins{[&] { return pool.take(); }, [&](eng::GameObject* c) { pool.give(c); }};
//   kit::flyCoins(host, kit::FlightShape::scatter(), from, to, coins, {.done = [] { ... }});
#include <functional>

#include "framework/kit/rules/flight_plan.h"

namespace eng {
class GameObject;
}

namespace kit {

// Where the coins come from and go back to when they land. `take` returns nullptr when none is left; such
// a coin counts as landed at once, so the flight still finishes.
struct CoinSupply {
    std::function<eng::GameObject*()> take;
    std::function<void(eng::GameObject*)> give;
};

struct FlightCalls {
    std::function<void(int landed)> step;  // after each landing, with the count so far
    std::function<void(int landed)> done;  // once, after the last
};

// Starts the flight and returns how many coins it shows. Coins are parented to the host (drawn above its
// other children); the plan's positions are in the host's local units, so the pattern keeps its size in
// reference units on every screen.
int flyCoins(eng::GameObject& host, const FlightShape& shape, eng::Vec3 fromWorld, eng::Vec3 toWorld,
             const CoinSupply& supply, FlightCalls calls);

}  // namespace kit
