#include "numbermerge/fly_coins.h"

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/template_cache.h"

namespace {

struct Run {
    int coins = 0;
    int arrived = 0;
    std::function<void()> callBack;
};

}  // namespace

void Q5_3_2048_FlyCoinsAction::initCoin(eng::GameObject* holder) {
    free_.clear();
    holder_ = holder ? holder->handle() : eng::Handle<eng::GameObject>();
    for (int i = 0; i < 10; ++i)
        if (eng::GameObject* coin = Q5_3_2048_3_GameManager::loadAnyTemplate(coinPath, holder)) give(coin);
}

eng::GameObject* Q5_3_2048_FlyCoinsAction::take(eng::GameObject* node) {
    eng::GameObject* coin = nullptr;
    while (!free_.empty() && !coin) {
        coin = free_.back().get();
        free_.pop_back();
    }
    if (!coin) coin = Q5_3_2048_3_GameManager::loadAnyTemplate(coinPath, node);
    if (!coin) return nullptr;
    coin->transform().setParent(&node->transform(), false);
    coin->transform().setSiblingIndex(20);
    coin->setActive(true);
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

void Q5_3_2048_FlyCoinsAction::SpreadShowAni(eng::GameObject* node, eng::Vec3 from, eng::Vec3 to,
                                             std::function<void()> callBack) {
    if (!node) return;
    auto run = std::make_shared<Run>(Run{5, 0, std::move(callBack)});
    const float s = node->transform().localScale().x;
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* coin = take(node);
        if (!coin) {
            ++run->arrived;
            continue;
        }
        coin->transform().setPosition(from);
        coin->transform().setLocalScale({1, 1, 1});
        const float angle = 72.0f * static_cast<float>(i) * 0.017453292f;
        const float r = eng::random().rangeF(50.0f * s, 100.0f * s);
        const eng::Vec3 spread{from.x + std::cos(angle) * r, from.y + std::sin(angle) * r, 0};
        const float length = std::hypot(to.x + spread.x, to.y + spread.y);
        const float second = 0.015f * static_cast<float>(i) + length / 1000.0f;
        const eng::ObjectHandle handle = coin->handle();
        auto seq = eng::sequence();
        seq.append(eng::tweenMove(handle, spread, 0.3f));
        seq.append(eng::tweenMove(handle, to, second));
        seq.setEase(eng::Ease::InSine);
        seq.onComplete([handle, run] {
            --flying_;
            give(handle.get());
            if (++run->arrived == run->coins && run->callBack) run->callBack();
        });
        seq.setTarget(handle);
    }
    if (run->arrived == run->coins && run->callBack) run->callBack();
}

void Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(eng::GameObject* node, eng::Vec3 from, eng::Vec3 to,
                                                      std::function<void()> callBack) {
    if (!node) return;
    const int n = eng::random().range(10, 15);
    auto run = std::make_shared<Run>(Run{n, 0, std::move(callBack)});
    std::vector<std::pair<int, int>> cells;
    for (int a = -2; a <= 1; ++a)
        for (int b = -2; b <= 1; ++b) cells.emplace_back(a, b);
    const eng::Vec3 centre = node->transform().inverseTransformPoint(from);
    for (int i = 0; i < n; ++i) {
        eng::GameObject* coin = take(node);
        if (!coin) {
            ++run->arrived;
            continue;
        }
        const float r = eng::random().rangeF(20.0f, 40.0f);
        coin->transform().setLocalScale({0, 0, 1});
        const size_t pick = static_cast<size_t>(eng::random().range(0, static_cast<int>(cells.size())));
        const auto [a, b] = cells[pick];
        cells.erase(cells.begin() + static_cast<long>(pick));
        const eng::Vec3 start{centre.x + 46.0f * a + static_cast<float>(eng::random().range(-10, 10)),
                              centre.y + 46.0f * b + static_cast<float>(eng::random().range(-10, 10)), 0};
        coin->transform().setLocalPosition(start);
        const eng::Vec3 world = coin->transform().position();
        const float d = std::hypot(to.x - world.x, to.y - world.y);
        const eng::ObjectHandle handle = coin->handle();
        auto seq = eng::sequence();
        // The coins pop up over the first half second one after another. The spread is by index, not drawn
        // from the shared random source, so how many coins fly never changes the game's later draws.
        const float popAt = 0.5f * static_cast<float>(i) / static_cast<float>(n);
        seq.insert(popAt, eng::tweenScale(handle, eng::Vec3{1, 1, 1}, 0.3f));
        seq.insert(0.3f, eng::tweenLocalMoveBy(handle, {0, r, 0}, r / 70));
        seq.append(eng::tweenLocalMove(handle, {start.x, start.y - r, 0}, r / 70));
        seq.append(eng::tweenMove(handle, to, r / 70 + d / 1000));
        seq.onComplete([handle, run] {
            --flying_;
            give(handle.get());
            if (++run->arrived == run->coins && run->callBack) run->callBack();
        });
        seq.setTarget(handle);
    }
    if (run->arrived == run->coins && run->callBack) run->callBack();
}
