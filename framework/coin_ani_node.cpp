/*
 * Plays coin flights on the overlay with pooled copies of one template. showAni makes sure the
 * pool has its template, picks the style from the global CoinType, and both styles end in fly,
 * which hands the shape, the positions and the pool's coins to the kit. The pool is shared by all
 * running flights.
 */
#include "framework/coin_ani_node.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_space.h"
#include "framework/res_mgr.h"

void VoskarSDK_CoinAniNode::awake() {
    if (loadTemplate()) pool->Create(SpreadCount);
}

bool VoskarSDK_CoinAniNode::loadTemplate() {
    eng::GameObject* coin = VoskarSDK_ResMgr::GetInstance().Load<eng::GameObject>(TemplatePath);
    if (!coin) {
        std::string path = VoskarSDK_ResMgr::ResPath(TemplatePath, false);
        // A missing template is looked up again on every request, but the same path is warned
        // about only once.
        if (path != missingLogged_) eng::logWarn("coin flight: ", path, " is missing; no coins shown");
        missingLogged_ = path;
        return false;
    }
    // The template itself waits unseen; its copies are the coins.
    coin->setActive(false);
    pool.emplace(coin);
    return true;
}

eng::Vec3 VoskarSDK_CoinAniNode::OverlayPositionOf(const eng::GameObject& target) {
    eng::Transform& overlay = VoskarSDK_CanvasDontDestory::GetInstance().GetCanvas();
    return eng::UiSpace::positionOf(target, overlay.gameObject());
}

void VoskarSDK_CoinAniNode::SetPool() {
    // A pool whose template object is gone counts as missing and is rebuilt from a fresh load.
    if (pool && pool->templateObj()) return;
    loadTemplate();
}

void VoskarSDK_CoinAniNode::showAni(const VoskarSDK_CoinAniNodeData& data) {
    SetPool();
    if (!pool || !pool->templateObj()) {
        // Nothing to show; the payment is already made, so the caller's flow goes on at once.
        if (data.callback) data.callback();
        return;
    }
    switch (VoskarSDK_GlobalValue::CoinType) {
        case VoskarSDK_CoinAniNodeType::ScalToRandomPos:
            ScalToRandomPosShowAni(data);
            break;
        case VoskarSDK_CoinAniNodeType::Spread:
            SpreadShowAni(data);
            break;
    }
}

// Lends pool coins to the kit and takes them back. Only coins really handed out raise flying_; a
// return lowers it even if the coin is null by then, which keeps the count balanced.
kit::CoinSupply VoskarSDK_CoinAniNode::supply() {
    return {[this]() -> eng::GameObject* {
                eng::GameObject* coin = pool ? pool->GetObj() : nullptr;
                if (coin) ++flying_;
                return coin;
            },
            [this](eng::GameObject* coin) {
                --flying_;
                if (coin && pool) pool->PushObj(coin);
            }};
}

void VoskarSDK_CoinAniNode::fly(const kit::FlightShape& shape, const VoskarSDK_CoinAniNodeData& data) {
    kit::FlightCalls calls;
    // The callbacks are copied because data is only borrowed for this call. Empty ones stay unset,
    // since calling an empty std::function throws.
    if (data.stepCallback) calls.step = [step = data.stepCallback](int landed) { step(landed); };
    if (data.callback) calls.done = [done = data.callback](int) { done(); };
    kit::flyCoins(gameObject(), shape, data.fromPos, data.toPos, supply(), std::move(calls));
}

void VoskarSDK_CoinAniNode::SpreadShowAni(const VoskarSDK_CoinAniNodeData& data) {
    fly(smooth ? kit::FlightShape::spread(SpreadCount, 120, 120)
               : kit::FlightShape::spread(SpreadCount, 100, 200),
        data);
}

void VoskarSDK_CoinAniNode::ScalToRandomPosShowAni(const VoskarSDK_CoinAniNodeData& data) {
    fly(kit::FlightShape::scatter(), data);
}
