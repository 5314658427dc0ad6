#include "hub/q5_block_coin_anima.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_space.h"

void Q5_BLOCK_CoinAnima::awake() {
    if (auto* wrap = gameObject().find("wrap")) parent = wrap->handle();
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
        if (auto* live = coin.get(); live && !live->activeSelf()) {
            live->setActive(true);
            return live;
        }
    }
    auto* pattern = coinItem.get();
    if (!pattern) return nullptr;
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
    auto& rng = eng::random();
    auto count = std::make_shared<float>(static_cast<float>(rng.range(10, 15)));
    auto idx = std::make_shared<int>(0);
    std::vector<eng::Vec2> cells;
    for (int x = -2; x <= 1; ++x)
        for (int y = -2; y <= 1; ++y) cells.push_back({float(x), float(y)});
    eng::Vec3 origin = transform().inverseTransformPoint(from);
    int coins = static_cast<int>(*count);
    for (int i = 0; i < coins; ++i) {
        float rise = rng.rangeF(20, 40);
        eng::GameObject* coin = getItem();
        if (!coin) {
            // No coin to show: count it as landed so the flight still finishes.
            ++*idx;
            if (step) step(float(*idx));
            if (*idx >= coins && finish) finish(float(*idx));
            continue;
        }
        coin->transform().setParent(&transform(), false);
        coin->transform().setSiblingIndex(20);
        coin->transform().setLocalScale({0, 0, 0});
        size_t pick = static_cast<size_t>(rng.range(0, static_cast<int>(cells.size())));
        eng::Vec2 cell = cells[pick];
        cells.erase(cells.begin() + static_cast<long>(pick));
        eng::Vec3 start{origin.x + cell.x * 46 + float(rng.range(-10, 10)),
                        origin.y + cell.y * 46 + float(rng.range(-10, 10)), 0};
        coin->transform().setLocalPosition(start);
        eng::Vec3 world = coin->transform().position();
        float d = std::sqrt((to.x - world.x) * (to.x - world.x) + (to.y - world.y) * (to.y - world.y));
        auto h = coin->handle();
        float hop = rise / 70.0f;
        eng::sequence()
            .setTarget(h)
            .insert(rng.rangeF(0, 0.5f), eng::tweenScale(h, eng::Vec3{1.2f, 1.2f, 0}, 0.3f))
            .insert(0.3f, eng::tweenLocalMove(h, {start.x, start.y + rise, 0}, hop))
            .append(eng::tweenLocalMove(h, {start.x, start.y - rise, 0}, hop))
            .append(eng::tweenMove(h, {to.x, to.y, 0}, hop + d / 1000.0f))
            .onComplete([h, idx, count, step, finish] {
                if (auto* c = h.get()) c->setActive(false);
                ++*idx;
                if (step) step(float(*idx));
                if (*idx >= static_cast<int>(*count) && finish) finish(float(*idx));
            });
    }
}
