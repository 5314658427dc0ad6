#pragma once
// Runs every tween of one world: stepped once per frame from the world's Update phase, it plays them in
// creation order (so tweens finishing in the same frame call back in the order they were made), removes
// the finished and killed ones, kills tweens whose target is destroyed, and finds tweens by id or target.
//
//   eng::installTweens(world);   // once, at start-up (tests too); the first tween installs it otherwise
//   eng::killTweens("panelTween");
//
// Id and target operations see only top-level tweens and sequences, not the children of a sequence.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/tween_core.h"

namespace eng {

class World;

class TweenManager {
  public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of World::current(), installed on first use.
    static TweenManager& current();
    // The manager installed on world, or nullptr.
    static TweenManager* of(const World& world);

    // One frame: scaled tweens advance by scaledDt, unscaled ones by unscaledDt.
    void update(float scaledDt, float unscaledDt);
    void add(detail::CorePtr core);

    // Each returns how many tweens it reached. With complete, a tween first jumps to its end and calls back.
    int kill(std::string_view id, bool complete = false);
    int kill(int id, bool complete = false);
    // Tweens bound to the object itself or to any of its components.
    int killTarget(const GameObject& target, bool complete = false);
    int killTarget(const Component& target, bool complete = false);
    int killAll(bool complete = false);
    int pause(std::string_view id);
    int pause(int id);
    int play(std::string_view id);
    int play(int id);
    int restart(std::string_view id);
    int restart(int id);
    int complete(std::string_view id);
    int complete(int id);
    bool isTweening(std::string_view id) const;
    bool isTweening(int id) const;
    bool isTweening(const GameObject& target) const;

    // Live top-level tweens and sequences.
    int activeCount() const;
    // The ease new tweens start with (kDefaultEase unless changed).
    Ease defaultEase() const { return defaultEase_; }
    void setDefaultEase(Ease ease) { defaultEase_ = ease; }

  private:
    template <class Match, class Action>
    int forEachLive(const Match& match, const Action& action);
    template <class Match>
    bool anyLive(const Match& match) const;
    void compact();

    explicit TweenManager(std::nullptr_t);  // the manager of tweens made with no world

    const World* world_;
    std::vector<detail::CorePtr> active_;
    int updateDepth_ = 0;
    bool needsCompact_ = false;
    Ease defaultEase_ = kDefaultEase;
};

// Installs the tween manager on world (its Update-phase system); installing twice returns the same one.
TweenManager& installTweens(World& world);

// Shortcuts on the current world's manager.
inline int killTweens(std::string_view id, bool complete = false) {
    return TweenManager::current().kill(id, complete);
}
inline int killTweens(int id, bool complete = false) {
    return TweenManager::current().kill(id, complete);
}
inline int killTweensOf(const GameObject& target, bool complete = false) {
    return TweenManager::current().killTarget(target, complete);
}
inline int killTweensOf(const Component& target, bool complete = false) {
    return TweenManager::current().killTarget(target, complete);
}
inline int pauseTweens(std::string_view id) {
    return TweenManager::current().pause(id);
}
inline int playTweens(std::string_view id) {
    return TweenManager::current().play(id);
}
inline int restartTweens(std::string_view id) {
    return TweenManager::current().restart(id);
}
inline int completeTweens(std::string_view id) {
    return TweenManager::current().complete(id);
}
inline bool isTweening(std::string_view id) {
    return TweenManager::current().isTweening(id);
}

}  // namespace eng
