#pragma once
// The hub's coin-flight host on "Q5_TRUDO_CoinAnima/Canvas2": 10 to 14 pooled coins scatter from a point
// on a 4 x 4 grid, bob, then fly to a target, reporting each landing and the last one (the kit's scatter
// flight, framework/kit/coin_flight.h, with coins popping a little larger than their rest size).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
}

class Q5_BLOCK_CoinAnima : public eng::Component {
  public:
    using Landed = std::function<void(float coinsLanded)>;
    static constexpr const char* kRootName = "Q5_TRUDO_CoinAnima";
    static constexpr float kPopScale = 1.2f;

    eng::Handle<eng::GameObject> coinItem;  // the coin template object (kept inactive)
    std::vector<eng::Handle<eng::GameObject>> pool;
    eng::Handle<eng::GameObject> parent;

    void playAnimaCall(eng::GameObject& from, eng::GameObject& to, Landed step, Landed finish);
    void playAnima(eng::Vec3 from, eng::Vec3 to, Landed step, Landed finish);
    eng::GameObject* getItem();
    // The live host, or nullptr when no scene made one.
    static Q5_BLOCK_CoinAnima* find();

  protected:
    void awake() override;
};
