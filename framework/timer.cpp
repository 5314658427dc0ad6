#include "framework/timer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/callback.h"

namespace {

struct TimerTables {
    // Both lists stay sorted by id: ids grow and nodes are appended, so lookups are binary searches.
    std::vector<VoskarSDKTimer::TimerNode> timers;
    std::vector<VoskarSDKTimer::TimerNode> newAddTimers;
    int autoIncId = 1;
    bool inPass = false;
    bool resetAsked = false;
    eng::Handle<VoskarSDKTimer> instance;
};

TimerTables& tables() {
    static TimerTables value;
    return value;
}

VoskarSDKTimer::TimerNode* findById(std::vector<VoskarSDKTimer::TimerNode>& list, int timerId) {
    auto it =
        std::lower_bound(list.begin(), list.end(), timerId,
                         [](const VoskarSDKTimer::TimerNode& node, int id) { return node.timerId < id; });
    return it != list.end() && it->timerId == timerId ? &*it : nullptr;
}

bool ownerGone(const VoskarSDKTimer::TimerNode& node) {
    return node.obj.expired() || node.objRaw->isDestroyed() || !node.objRaw->activeSelf();
}

void clearTables(TimerTables& t) {
    t.timers.clear();
    t.newAddTimers.clear();
    t.autoIncId = 1;
    t.resetAsked = false;
}

}  // namespace

int VoskarSDKTimer::Forever(TimerHandler methodName, float time, float repeatRate, int repeat,
                            eng::GameObject* obj) {
    auto& t = tables();
    TimerNode node;
    node.callback = std::move(methodName);
    if (const auto* owned = node.callback.target<eng::OwnedCall>())
        node.callOwner = owned->owner();
    else if (const auto* action = node.callback.target<VoskarSDK_Action<>>())
        node.callOwner = action->owner();
    node.repeat = repeat;
    node.repeatRate = repeatRate;
    node.time = time;
    node.passedTime = repeatRate;
    node.timerId = t.autoIncId++;
    if (obj && !obj->isDestroyed()) {
        node.obj = obj->weak_from_this();
        node.objRaw = obj;
        node.hasObj = true;
    }
    t.newAddTimers.push_back(std::move(node));
    return t.newAddTimers.back().timerId;
}

int VoskarSDKTimer::Once(float time, TimerHandler methodName, eng::GameObject* obj) {
    return Forever(std::move(methodName), time, time, 1, obj);
}

void VoskarSDKTimer::removeTimer(int timerId) {
    auto& t = tables();
    if (auto* node = findById(t.timers, timerId)) {
        node->isRemoved = true;
        return;
    }
    // A timer made since the last pass is still pending; cancelling it must hold as well.
    if (auto* node = findById(t.newAddTimers, timerId)) node->isRemoved = true;
}

void VoskarSDKTimer::RunPass(float dt) {
    auto& t = tables();
    if (t.inPass) return;  // a callback stepping the world again must not walk the table twice

    for (auto& node : t.newAddTimers) {
        if (!node.isRemoved) t.timers.push_back(std::move(node));
    }
    t.newAddTimers.clear();

    t.inPass = true;
    bool anyRemoved = false;
    // Timers made by callbacks go to newAddTimers, so `timers` keeps its size and addresses during the walk.
    for (std::size_t i = 0, count = t.timers.size(); i < count; ++i) {
        TimerNode& node = t.timers[i];
        if (node.hasObj && !node.isRemoved && ownerGone(node)) node.isRemoved = true;
        if (!node.isRemoved && !node.callOwner.alive()) node.isRemoved = true;
        if (node.isRemoved) {
            anyRemoved = true;
            continue;
        }
        node.passedTime += dt;
        const float due = node.time + node.repeatRate;
        if (!(node.passedTime >= due)) continue;  // also holds a not-a-number timer back for good
        try {
            node.callback();
        } catch (const std::exception& error) {
            eng::logError("timer ", node.timerId, ": callback failed: ", error.what());
        } catch (...) {
            eng::logError("timer ", node.timerId, ": callback failed");
        }
        node.passedTime -= due;
        node.time = 0;
        if (node.repeat == 1) node.isRemoved = true;
        --node.repeat;
        if (node.isRemoved) anyRemoved = true;
    }
    t.inPass = false;

    if (anyRemoved) std::erase_if(t.timers, [](const TimerNode& node) { return node.isRemoved; });
    if (t.resetAsked) clearTables(t);
}

std::size_t VoskarSDKTimer::ActiveCount() {
    return tables().timers.size();
}

std::size_t VoskarSDKTimer::PendingCount() {
    return tables().newAddTimers.size();
}

void VoskarSDKTimer::Reset() {
    auto& t = tables();
    if (t.inPass) {
        t.resetAsked = true;
        return;
    }
    clearTables(t);
}

void VoskarSDKTimer::Init() {
    tables().instance = handleAs<VoskarSDKTimer>();
}

VoskarSDKTimer* VoskarSDKTimer::instance() {
    return tables().instance.get();
}

void VoskarSDKTimer::awake() {
    // One pass a frame: a second component (a stray copy) stays idle instead of doubling every timer's speed.
    if (!tables().instance) {
        Init();
    } else {
        eng::logWarn("timer: a second timer component on \"", gameObject().name(), "\" stays idle");
    }
}

void VoskarSDKTimer::update() {
    if (tables().instance.get() != this) {
        if (tables().instance) return;
        Init();  // the running one is gone; this one takes over
    }
    RunPass(world().time().deltaTime);
}

void VoskarSDKTimer::onDestroy() {
    if (tables().instance.get() == this) tables().instance.reset();
}
