/*
 * Keeps the cores of one world in a list and advances them by the frame's delta time. The system
 * that installTweens adds to the world calls update; the id and target operations walk the same
 * list through forEachLive, pairing a matcher with an action. Killed cores, and ones a sequence
 * has taken over, stay listed while an update is running, so its indices remain valid. A registry
 * keyed by world address leads callers to their manager.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// One manager per live world. The world's system owns the manager, so it goes with the world.
std::unordered_map<const World*, TweenManager*>& registry() {
    static std::unordered_map<const World*, TweenManager*> managers;
    return managers;
}

bool liveTopLevel(const detail::TweenCore& core) {
    return !core.killed && !core.nested;
}

}  // namespace

TweenManager::TweenManager(World& world) : world_(&world) {
    registry()[world_] = this;
}

TweenManager::TweenManager(std::nullptr_t) : world_(nullptr) {}

TweenManager::~TweenManager() {
    auto& managers = registry();
    // Erases only its own entry, since a second manager made for the same world takes the entry
    // over. The manager without a world has none.
    if (auto it = managers.find(world_); it != managers.end() && it->second == this) managers.erase(it);
}

TweenManager* TweenManager::of(const World& world) {
    auto& managers = registry();
    auto it = managers.find(&world);
    return it == managers.end() ? nullptr : it->second;
}

TweenManager& TweenManager::current() {
    World* world = World::currentOrNull();
    if (!world) {
        // Tweens made with no world never play; they go to a manager nothing steps rather than crash.
        static TweenManager orphan(nullptr);
        logError("tween used while no world exists; it will never play");
        return orphan;
    }
    if (auto* manager = of(*world)) return *manager;
    return installTweens(*world);
}

TweenManager& installTweens(World& world) {
    if (auto* existing = TweenManager::of(world)) return *existing;
    auto manager = std::make_shared<TweenManager>(world);
    TweenManager* raw = manager.get();
    // The captured shared pointer is what keeps the manager alive once this function returns.
    world.addSystem(FramePhase::Update, [manager, &world](float) {
        manager->update(world.time().deltaTime, world.time().unscaledDeltaTime);
    });
    return *raw;
}

// Null is ignored. A core added twice would be stepped twice a frame.
void TweenManager::add(detail::CorePtr core) {
    if (core) active_.push_back(std::move(core));
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    ++updateDepth_;
    // Tweens made by callbacks during this pass wait for the next update.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // The raw pointer holds through callbacks: growing the list moves the shared pointers, not
        // the cores.
        detail::TweenCore* core = active_[i].get();
        if (core->killed || core->nested) {
            needsCompact_ = true;
            continue;
        }
        // A completed tween without autoKill stays listed, idle, until a restart clears the flag.
        if (core->paused || core->completed) continue;
        if (!core->target.alive()) {
            core->kill();
            needsCompact_ = true;
            continue;
        }
        // A frame of 0.02 seconds at timeScale 1.5 advances the tween by 0.03.
        double dt = (core->unscaledTime ? unscaledDt : scaledDt) * core->timeScale;
        core->moveTo(core->position + dt, true);
        if (core->completed && core->autoKill) core->kill();
        if (core->killed) needsCompact_ = true;
    }
    --updateDepth_;
    if (updateDepth_ == 0 && needsCompact_) compact();
}

void TweenManager::compact() {
    std::erase_if(active_, [](const detail::CorePtr& core) { return core->killed || core->nested; });
    needsCompact_ = false;
}

// A match is counted even when its action returns early, as restart does for a dead target.
template <class Match, class Action>
int TweenManager::forEachLive(const Match& match, const Action& action) {
    int reached = 0;
    // By index: callbacks fired by the action may add tweens (they are not visited).
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the core alive through its action, even if a callback takes it out of the
        // list.
        detail::CorePtr core = active_[i];
        if (!liveTopLevel(*core) || !match(*core)) continue;
        action(*core);
        ++reached;
        if (core->killed) needsCompact_ = true;
    }
    if (updateDepth_ == 0 && needsCompact_) compact();
    return reached;
}

template <class Match>
bool TweenManager::anyLive(const Match& match) const {
    return std::any_of(active_.begin(), active_.end(),
                       [&](const detail::CorePtr& core) { return liveTopLevel(*core) && match(*core); });
}

namespace {

auto byId(std::string_view id) {
    // The matcher holds a view, so the caller's id must outlive it. Tweens without an id never
    // match.
    return [id](const detail::TweenCore& core) { return !core.stringId.empty() && core.stringId == id; };
}
auto byIntId(int id) {
    // The flag is needed because 0 is both the default and a usable id.
    return [id](const detail::TweenCore& core) { return core.hasIntId && core.intId == id; };
}
auto killAction(bool complete) {
    return [complete](detail::TweenCore& core) {
        // finishNow returns at once for a completed tween, so onComplete does not run a second
        // time. With a dead target the tween is just killed.
        if (complete && core.target.alive()) core.finishNow();
        core.kill();
    };
}
void pauseAction(detail::TweenCore& core) {
    core.paused = true;
}
void playAction(detail::TweenCore& core) {
    // Lifts only the pause; a completed tween stays finished.
    core.paused = false;
}
void restartAction(detail::TweenCore& core) {
    if (!core.target.alive()) return;
    core.rewind(true);
    core.paused = false;
}
void completeAction(detail::TweenCore& core) {
    if (!core.target.alive()) return;
    core.finishNow();
    // Ends like a tween finished by update: killed with autoKill, otherwise kept for a restart.
    if (core.completed && core.autoKill) core.kill();
}

}  // namespace

int TweenManager::kill(std::string_view id, bool complete) {
    return forEachLive(byId(id), killAction(complete));
}
int TweenManager::kill(int id, bool complete) {
    return forEachLive(byIntId(id), killAction(complete));
}
int TweenManager::killTarget(const GameObject& target, bool complete) {
    // A link to a component resolves to its object here. A destroyed target gives nullptr, so its
    // tweens do not match and are left for update to kill.
    return forEachLive([&](const detail::TweenCore& core) { return core.target.owner() == &target; },
                       killAction(complete));
}
int TweenManager::killTarget(const Component& target, bool complete) {
    return forEachLive([&](const detail::TweenCore& core) { return core.target.is(&target); },
                       killAction(complete));
}
int TweenManager::killAll(bool complete) {
    return forEachLive([](const detail::TweenCore&) { return true; }, killAction(complete));
}
int TweenManager::pause(std::string_view id) {
    return forEachLive(byId(id), pauseAction);
}
int TweenManager::pause(int id) {
    return forEachLive(byIntId(id), pauseAction);
}
int TweenManager::play(std::string_view id) {
    return forEachLive(byId(id), playAction);
}
int TweenManager::play(int id) {
    return forEachLive(byIntId(id), playAction);
}
int TweenManager::restart(std::string_view id) {
    return forEachLive(byId(id), restartAction);
}
int TweenManager::restart(int id) {
    return forEachLive(byIntId(id), restartAction);
}
int TweenManager::complete(std::string_view id) {
    return forEachLive(byId(id), completeAction);
}
int TweenManager::complete(int id) {
    return forEachLive(byIntId(id), completeAction);
}
bool TweenManager::isTweening(std::string_view id) const {
    // Paused tweens count too, as do completed ones kept without autoKill.
    return anyLive(byId(id));
}
bool TweenManager::isTweening(int id) const {
    return anyLive(byIntId(id));
}
bool TweenManager::isTweening(const GameObject& target) const {
    return anyLive([&](const detail::TweenCore& core) { return core.target.owner() == &target; });
}

int TweenManager::activeCount() const {
    // Counted rather than taken from the list's size, since killed cores may still await removal.
    return static_cast<int>(
        std::count_if(active_.begin(), active_.end(), [](const auto& core) { return liveTopLevel(*core); }));
}

}  // namespace eng
