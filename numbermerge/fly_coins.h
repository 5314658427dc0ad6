#pragma once
// The module's coin flights: a spread of five coins (a coin piece leaving the board) and a burst of ten
// to fourteen coins popping up around a point (the reward panels). Each calls back once, when its last coin
// arrives. Coins come from a pool of the coin template; the patterns are the kit's
// (framework/kit/coin_flight.h), drawn from the flights' own cosmetic source, so flights never change a deal.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "framework/kit/coin_flight.h"

namespace eng {
class GameObject;
}

class Q5_3_2048_FlyCoinsAction {
  public:
    static constexpr const char* coinPath = "Q5_3_2048_ComRes/prefabs/layer/Q5_3_2048_Coin";
    // A fresh pool of 10 coins under the holder (hidden until used).
    static void initCoin(eng::GameObject* holder);
    static void SpreadShowAni(eng::GameObject* node, eng::Vec3 from, eng::Vec3 to,
                              std::function<void()> callBack);
    static void ScalToRandomPosShowAni(eng::GameObject* node, eng::Vec3 from, eng::Vec3 to,
                                       std::function<void()> callBack);
    static int coinsInFlight();

  private:
    static kit::CoinSupply supply(eng::GameObject* node);
    static void fly(eng::GameObject* node, const kit::FlightShape& shape, eng::Vec3 from, eng::Vec3 to,
                    std::function<void()> callBack);
    static eng::GameObject* take(eng::GameObject* node);
    static void give(eng::GameObject* coin);
    static inline eng::Handle<eng::GameObject> holder_;
    static inline std::vector<eng::Handle<eng::GameObject>> free_;
    static inline int flying_ = 0;
};
