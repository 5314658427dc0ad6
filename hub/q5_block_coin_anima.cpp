/*
 * Supplies coins and end points for the kit's coin flight. In the pool an inactive coin is a free
 * one: getItem() switches a coin on as it hands it out, and the supply's second function switches
 * it off for reuse. Both flight ends are expressed in this host's space.
 */
#include "hub/q5_block_coin_anima.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_space.h"
#include "framework/kit/coin_flight.h"

void Q5_BLOCK_CoinAnima::awake() {
    if (auto* wrap = gameObject().find("wrap")) parent = wrap->handle();
    // This object sits directly below the root, so the root is what must survive a scene change;
    // one that is already persistent is left alone.
    if (auto* root = gameObject().parent(); root && !root->parent() && !root->isPersistent())
        world().dontDestroyOnLoad(root);
}

Q5_BLOCK_CoinAnima* Q5_BLOCK_CoinAnima::find() {
    auto* world = eng::World::currentOrNull();
    if (!world) return nullptr;
    auto* host = world->find(std::string(kRootName) + "/Canvas2");
    return host ? host->getComponent<Q5_BLOCK_CoinAnima>() : nullptr;
}

eng::GameObject* Q5_BLOCK_CoinAnima::getItem() {
    for (auto& coin : pool) {
        // Activating the coin claims it, so the next request cannot get it too. Handles of
        // destroyed coins are passed over. With ten free coins and fourteen requested, four are
        // cloned.
        if (auto* live = coin.get(); live && !live->activeSelf()) {
            live->setActive(true);
            return live;
        }
    }
    auto* pattern = coinItem.get();
    if (!pattern) return nullptr;
    // Falls back to the host itself when awake() found no "wrap" child.
    auto* under = parent.get() ? parent.get() : &gameObject();
    eng::GameObject* made = world().clone(pattern, under);
    if (!made) return nullptr;
    made->setActive(true);
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setLocalPosition({0, 0, 0});
    pool.push_back(made->handle());
    return made;
}

void Q5_BLOCK_CoinAnima::playAnimaCall(eng::GameObject& from, eng::GameObject& to, Landed step,
                                       Landed finish) {
    // The two ends usually sit on another canvas than this host: take the points where they show, in the
    // host's own space, not their world positions as numbers.
    playAnima(eng::UiSpace::positionOf(from, gameObject()), eng::UiSpace::positionOf(to, gameObject()),
              std::move(step), std::move(finish));
}

void Q5_BLOCK_CoinAnima::playAnima(eng::Vec3 from, eng::Vec3 to, Landed step, Landed finish) {
    kit::CoinSupply supply{[this] { return getItem(); },
                           [](eng::GameObject* coin) {
                               if (coin) coin->setActive(false);
                           }};
    kit::FlightCalls calls;
    // The kit counts landings as int while Landed takes a float, hence the wrappers; an empty
    // callback is left unset, since calling it would throw.
    if (step) calls.step = [step](int landed) { step(static_cast<float>(landed)); };
    if (finish) calls.done = [finish](int landed) { finish(static_cast<float>(landed)); };
    kit::flyCoins(gameObject(), kit::FlightShape::scatter(kPopScale), from, to, supply, std::move(calls));
}
