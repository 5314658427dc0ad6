/*
 * Runs coin flights on one static pool. A flight builds a supply whose two functions take a coin
 * out of the pool and give it back, and hands that to the kit with the shape and end points.
 * initCoin comes first: it sets the holder that returned coins are moved under, and without one
 * they stay under their current parent.
 */
#include "numbermerge/fly_coins.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/template_cache.h"

// Clearing the list drops the handles only; coins loaded for an earlier holder are not destroyed
// here.
void Q5_3_2048_FlyCoinsAction::initCoin(eng::GameObject* holder) {
    free_.clear();
    holder_ = holder ? holder->handle() : eng::Handle<eng::GameObject>();
    for (int i = 0; i < 10; ++i)
        if (eng::GameObject* coin = Q5_3_2048_3_GameManager::loadAnyTemplate(coinPath, holder)) give(coin);
}

eng::GameObject* Q5_3_2048_FlyCoinsAction::take(eng::GameObject* node) {
    eng::GameObject* coin = nullptr;
    // Handles whose object is gone give null and are dropped here until a live coin turns up or
    // the pool is empty.
    while (!free_.empty() && !coin) {
        coin = free_.back().get();
        free_.pop_back();
    }
    if (!coin) coin = Q5_3_2048_3_GameManager::loadAnyTemplate(coinPath, node);
    if (!coin) return nullptr;
    // Counted only once a coin is really handed out, because the supply's return function takes
    // one off for each coin given back.
    ++flying_;
    return coin;
}

void Q5_3_2048_FlyCoinsAction::give(eng::GameObject* coin) {
    if (!coin) return;
    coin->setActive(false);
    if (holder_) coin->transform().setParent(&holder_->transform(), false);
    free_.push_back(coin->handle());
}

int Q5_3_2048_FlyCoinsAction::coinsInFlight() {
    return flying_;
}

kit::CoinSupply Q5_3_2048_FlyCoinsAction::supply(eng::GameObject* node) {
    return {[node] { return take(node); },
            [](eng::GameObject* coin) {
                --flying_;
                give(coin);
            }};
}

void Q5_3_2048_FlyCoinsAction::fly(eng::GameObject* node, const kit::FlightShape& shape, eng::Vec3 from,
                                   eng::Vec3 to, std::function<void()> callBack) {
    if (!node) return;
    kit::FlightCalls calls;
    if (callBack) calls.done = [callBack = std::move(callBack)](int) { callBack(); };
    kit::flyCoins(*node, shape, from, to, supply(node), std::move(calls));
}

void Q5_3_2048_FlyCoinsAction::SpreadShowAni(eng::GameObject* node, eng::Vec3 from, eng::Vec3 to,
                                             std::function<void()> callBack) {
    fly(node, kit::FlightShape::spread(5, 50, 100), from, to, std::move(callBack));
}

void Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(eng::GameObject* node, eng::Vec3 from, eng::Vec3 to,
                                                      std::function<void()> callBack) {
    fly(node, kit::FlightShape::scatter(), from, to, std::move(callBack));
}
