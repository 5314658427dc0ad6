#pragma once
// The coin flight: a burst of coin sprites that fly from where a reward was earned to the coin counter, on
// the persistent overlay canvas so it runs above every scene. Two styles, chosen per game by
// VoskarSDK_GlobalValue::CoinType: Spread (15 coins burst out in a ring, then fly in one after another) and
// ScalToRandomPos (10 to 14 coins pop up on a scattered grid, bob, then fly). stepCallback gets the count
// of coins landed so far; callback runs once after the last one.
//
// The flight only shows a payment: callers store the coins before they start it. The patterns are the
// kit's (framework/kit/coin_flight.h); this host keeps the overlay and its pool.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "framework/canvas_dont_destory.h"
#include "framework/global_value.h"
#include "framework/kit/coin_flight.h"
#include "framework/pool.h"

struct VoskarSDK_CoinAniNodeData {
    eng::Vec3 fromPos;
    eng::Vec3 toPos;
    std::function<void()> callback;
    std::function<void(int)> stepCallback;

    VoskarSDK_CoinAniNodeData(eng::Vec3 from, eng::Vec3 to, std::function<void()> done = {},
                              std::function<void(int)> step = {})
        : fromPos(from), toPos(to), callback(std::move(done)), stepCallback(std::move(step)) {}
};

class VoskarSDK_CoinAniNode : public VoskarSDK_SingletonMonoAddToDontCanvas<VoskarSDK_CoinAniNode> {
  public:
    static constexpr const char* TemplatePath = "prefab/other/gold";
    static constexpr int SpreadCount = 15;

    std::optional<VoskarSDK_PoolData> pool;
    bool smooth = false;

    void showAni(const VoskarSDK_CoinAniNodeData& data);
    void SpreadShowAni(const VoskarSDK_CoinAniNodeData& data);
    void ScalToRandomPosShowAni(const VoskarSDK_CoinAniNodeData& data);
    void SetPool();
    // The position on the overlay that shows where `target` shows (a scene button, a coin counter), for
    // the request's fromPos and toPos: canvases of different kinds do not share world positions.
    static eng::Vec3 OverlayPositionOf(const eng::GameObject& target);

    // Coins in flight now, over every running animation.
    int FlyingCount() const { return flying_; }

  protected:
    void awake() override;

  private:
    kit::CoinSupply supply();
    void fly(const kit::FlightShape& shape, const VoskarSDK_CoinAniNodeData& data);
    bool loadTemplate();
    int flying_ = 0;
    std::string missingLogged_;  // the missing template path already reported
};
