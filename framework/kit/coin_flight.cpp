/*
 * Turns a flight plan into tweens on coins taken from the supply. Each planned coin ends in one
 * landing, either when its tween sequence completes or at once when no coin could be taken. A
 * counter shared by the completion callbacks reports each landing and recognises the last, so it
 * lives on after the starting call returns.
 */
#include "framework/kit/coin_flight.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace kit {

namespace {

struct Landings {
    int total = 0;
    int landed = 0;
    FlightCalls calls;

    // The step call comes before the done call, so the last landing reports both, in that order.
    void land() {
        ++landed;
        if (calls.step) calls.step(landed);
        if (landed == total && calls.done) calls.done(landed);
    }
};

float distance(eng::Vec3 a, eng::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void flySpread(eng::GameObject& host, const CoinMove& move, eng::GameObject& coin, eng::Vec3 toWorld,
               std::function<void()> landed) {
    coin.transform().setLocalPosition(move.start);
    coin.transform().setLocalScale(eng::Vec3::one());
    // Measured from the burst point, where the second leg begins. At 500 units and a stagger of
    // 0.03 that leg takes 0.53 s.
    const float d = distance(host.transform().transformPoint(move.burst), toWorld);
    const eng::ObjectHandle handle = coin.handle();
    eng::sequence()
        .append(eng::tweenLocalMove(handle, move.burst, kBurstSeconds))
        .append(eng::tweenMove(handle, toWorld, move.stagger + d / kFlightUnitsPerSecond))
        .setEase(eng::Ease::InSine)
        .setTarget(handle)
        .onComplete(std::move(landed));
}

void flyScatter(const FlightShape& shape, const CoinMove& move, eng::GameObject& coin, eng::Vec3 toWorld,
                std::function<void()> landed) {
    // Zero width and height hide the coin until its pop.
    coin.transform().setLocalScale({0, 0, 1});
    coin.transform().setLocalPosition(move.start);
    // Read after the start position is set, or the distance would be that of the coin's previous
    // place.
    const float d = distance(coin.transform().position(), toWorld);
    const float hop = move.rise / kRisePerSecond;
    const eng::ObjectHandle handle = coin.handle();
    eng::sequence()
        .insert(move.popDelay, eng::tweenScale(handle, eng::Vec3{shape.popScale, shape.popScale, 1}, 0.3f))
        .insert(kBurstSeconds, eng::tweenLocalMove(handle, {move.start.x, move.start.y + move.rise, 0}, hop))
        .append(eng::tweenLocalMove(handle, {move.start.x, move.start.y - move.rise, 0}, hop))
        .append(eng::tweenMove(handle, toWorld, hop + d / kFlightUnitsPerSecond))
        .setTarget(handle)
        .onComplete(std::move(landed));
}

}  // namespace

int flyCoins(eng::GameObject& host, const FlightShape& shape, eng::Vec3 fromWorld, eng::Vec3 toWorld,
             const CoinSupply& supply, FlightCalls calls) {
    const std::vector<CoinMove> plan =
        planFlight(shape, host.transform().inverseTransformPoint(fromWorld), cosmeticRandom());
    // The total is fixed before any coin lands, so coins missing early in the loop cannot trigger
    // the done call too soon.
    auto landings = std::make_shared<Landings>(Landings{static_cast<int>(plan.size()), 0, std::move(calls)});
    // With no moves nothing would ever land, so done is called here with 0.
    if (plan.empty()) {
        if (landings->calls.done) landings->calls.done(0);
        return 0;
    }
    int shown = 0;
    for (const CoinMove& move : plan) {
        eng::GameObject* coin = supply.take ? supply.take() : nullptr;
        // With 12 moves and 10 coins, two land here and done waits for the other ten; with no
        // coins at all, done runs before this function returns 0.
        if (!coin) {
            landings->land();
            continue;
        }
        ++shown;
        // Parented before the flight starts, since the start positions are local to the host.
        coin->transform().setParent(&host.transform(), false);
        coin->transform().setSiblingIndex(20);
        coin->setActive(true);
        // Copies the give function because the supply is only borrowed for this call. The coin
        // goes back before the landing is counted, so a done handler that starts another flight
        // can already take it.
        auto landed = [landings, give = supply.give, handle = coin->handle()] {
            if (give) give(handle.get());
            landings->land();
        };
        if (shape.pattern == FlightPattern::Spread)
            flySpread(host, move, *coin, toWorld, std::move(landed));
        else
            flyScatter(shape, move, *coin, toWorld, std::move(landed));
    }
    return shown;
}

}  // namespace kit
