#include "framework/coin_ani_node.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_space.h"
#include "framework/res_mgr.h"

void VoskarSDK_CoinAniNode::awake() {
    if (loadTemplate()) pool->Create(SpreadCount);
}

bool VoskarSDK_CoinAniNode::loadTemplate() {
    eng::GameObject* coin = VoskarSDK_ResMgr::GetInstance().Load<eng::GameObject>(TemplatePath);
    if (!coin) {
        std::string path = VoskarSDK_ResMgr::ResPath(TemplatePath, false);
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

eng::GameObject* VoskarSDK_CoinAniNode::takeCoin() {
    eng::GameObject* coin = pool->GetObj();
    if (!coin) return nullptr;
    coin->transform().setParent(&gameObject().transform(), false);
    coin->transform().setSiblingIndex(20);
    ++flying_;
    return coin;
}

void VoskarSDK_CoinAniNode::land(const std::shared_ptr<Flight>& flight, const eng::ObjectHandle& coin) {
    --flying_;
    if (eng::GameObject* live = coin.get(); live && pool) pool->PushObj(live);
    ++flight->landed;
    if (flight->data.stepCallback) flight->data.stepCallback(flight->landed);
    if (flight->landed == flight->total && flight->data.callback) flight->data.callback();
}

void VoskarSDK_CoinAniNode::SpreadShowAni(const VoskarSDK_CoinAniNodeData& data) {
    const int count = SpreadCount;
    auto flight = std::make_shared<Flight>(Flight{data, count, 0});
    float s = gameObject().transform().localScale().x;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* coin = takeCoin();
        if (!coin) {
            flight->total = i;
            break;
        }
        coin->transform().setPosition(data.fromPos);
        coin->transform().setLocalScale(eng::Vec3::one());
        float angle = static_cast<float>((360 / count) * i) * std::numbers::pi_v<float> / 180.0f;
        float r = smooth ? 120 * s : eng::random().rangeF(100 * s, 200 * s);
        eng::Vec3 burst{data.fromPos.x + std::cos(angle) * r, data.fromPos.y + std::sin(angle) * r,
                        data.fromPos.z};
        float d = std::hypot(data.toPos.x - burst.x, data.toPos.y - burst.y, data.toPos.z - burst.z);
        eng::ObjectHandle handle = coin->handle();
        auto seq = eng::sequence();
        seq.append(eng::tweenMove(handle, burst, 0.3f))
            .append(eng::tweenMove(handle, data.toPos, i * 0.015f + d / 1000))
            .setEase(eng::Ease::InSine)
            .setTarget(handle)
            .onComplete([this, flight, handle] { land(flight, handle); });
    }
    if (flight->total == 0 && data.callback) data.callback();
}

void VoskarSDK_CoinAniNode::ScalToRandomPosShowAni(const VoskarSDK_CoinAniNodeData& data) {
    int count = eng::random().range(10, 15);
    std::vector<eng::Vec2> cells;
    for (int x = -2; x <= 1; ++x) {
        for (int y = -2; y <= 1; ++y) cells.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    auto flight = std::make_shared<Flight>(Flight{data, count, 0});
    eng::Vec3 from = gameObject().transform().inverseTransformPoint(data.fromPos);
    for (int i = 0; i < count; ++i) {
        float r = eng::random().rangeF(20, 40);
        float t = r / 70;
        eng::GameObject* coin = takeCoin();
        if (!coin) {
            flight->total = i;
            break;
        }
        coin->transform().setLocalScale({0, 0, 0});
        int pick = eng::random().range(0, static_cast<int>(cells.size()));
        eng::Vec2 cell = cells[static_cast<std::size_t>(pick)];
        cells.erase(cells.begin() + pick);
        float x0 = from.x + 46 * cell.x + static_cast<float>(eng::random().range(-10, 10));
        float y0 = from.y + 46 * cell.y + static_cast<float>(eng::random().range(-10, 10));
        coin->transform().setLocalPosition({x0, y0, 0});
        eng::Vec3 at = coin->transform().position();
        float d = std::hypot(data.toPos.x - at.x, data.toPos.y - at.y);
        eng::ObjectHandle handle = coin->handle();
        auto seq = eng::sequence();
        seq.insert(eng::random().rangeF(0, 0.5f), eng::tweenScale(handle, eng::Vec3{1, 1, 0}, 0.3f))
            .insert(0.3f, eng::tweenLocalMove(handle, {x0, y0 + r, 0}, t))
            .append(eng::tweenLocalMove(handle, {x0, y0 - r, 0}, t))
            .append(eng::tweenMove(handle, data.toPos, t + d / 1000))
            .setTarget(handle)
            .onComplete([this, flight, handle] { land(flight, handle); });
    }
    if (flight->total == 0 && data.callback) data.callback();
}
