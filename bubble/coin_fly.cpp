/*
 * Turns a start and a target object into one coin flight: picks a host object, converts both
 * positions into its space, and gives the kit a supply that makes and destroys coins plus the
 * callbacks to run.
 */
#include "bubble/coin_fly.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_space.h"
#include "framework/kit/coin_flight.h"

namespace bubble_coins {

namespace {

// Without a "Canvas" in the scene the start object itself carries the coins, hence the cast: they
// are added as its children.
eng::GameObject* hostOf(const eng::GameObject& from) {
    eng::GameObject* host = from.world().find("Canvas");
    return host ? host : const_cast<eng::GameObject*>(&from);
}

eng::GameObject* makeCoin(eng::GameObject& host) {
    eng::GameObject* coin = host.world().createObject("flyCoin", &host);
    coin->transform().makeRect();
    coin->transform().setSizeDelta({48, 48});
    auto* image = coin->addComponent<eng::UiImage>();
    image->setSprite("coin");
    image->raycastTarget = false;
    return coin;
}

}  // namespace

void fly(const eng::GameObject& from, const eng::GameObject& to, std::function<void()> landed,
         std::function<void()> perCoin) {
    eng::GameObject* host = hostOf(from);
    eng::Handle<eng::GameObject> hostHandle = host->handle();
    // Holds a handle instead of the pointer, as a coin may be asked for after the host is
    // destroyed; the supply then yields null.
    kit::CoinSupply supply{[hostHandle]() -> eng::GameObject* {
                               eng::GameObject* h = hostHandle.get();
                               return h ? makeCoin(*h) : nullptr;
                           },
                           [](eng::GameObject* coin) {
                               if (coin) coin->world().destroy(coin);
                           }};
    kit::FlightCalls calls;
    if (perCoin) calls.step = [perCoin](int) { perCoin(); };
    calls.done = [landed](int) {
        if (landed) landed();
    };
    eng::Vec3 fromWorld = eng::UiSpace::positionOf(from, *host);
    eng::Vec3 toWorld = eng::UiSpace::positionOf(to, *host);
    kit::flyCoins(*host, kit::FlightShape::scatter(), fromWorld, toWorld, supply, std::move(calls));
}

}  // namespace bubble_coins
