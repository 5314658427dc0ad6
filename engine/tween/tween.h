#pragma once
// Handles on tweens and sequences, with the fluent settings:
//
//   eng::tweenMoveY(coin, 300,
//   0.5f).setEase(eng::Ease::OutBack).setDelay(0.1f).setId("fly").onComplete(land); auto seq =
//   eng::sequence(); seq.append(eng::tweenScale(box, 1.2f, 0.2f)).join(eng::tweenFade(group, 1,
//   0.4f)).insert(0.2f, back);
//
// A tween plays on its own from the next tween update; settings made in the same frame as its creation all
// apply. Handles are cheap shared references: copying one does not copy the tween, and a handle to a killed
// tween ignores every call. Tweens put into a sequence are driven by it and ignore pause/kill of their own.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/tween/tween_core.h"

namespace eng {

class TweenRef {
  public:
    TweenRef() = default;
    explicit TweenRef(detail::CorePtr core) : core_(std::move(core)) {}

    // Refers to a tween that is not killed (it may be finished but kept, see setAutoKill).
    bool isActive() const { return core_ && !core_->killed; }
    bool isPlaying() const;
    bool isPaused() const { return isActive() && core_->paused; }
    bool isComplete() const { return core_ && core_->completed; }
    // One pass, or every pass (without the delay); -1 for endless loops.
    float duration(bool includeLoops = false) const;
    // Seconds played since the delay ended.
    float elapsed() const;

    void pause();
    void play();
    // Back to the start values and playing again (a finished tween only when it was kept).
    void restart(bool includeDelay = true);
    // Jumps to the end values and fires the completion; an endless loop ends its current pass.
    void complete();
    // Stops the tween where it is; with complete, first jumps to the end and fires the completion.
    void kill(bool complete = false);

    // Finished when the tween completes or is killed; routines await it with eng::waitFor(tween).
    AsyncOp asyncOp() const;

    const detail::CorePtr& core() const { return core_; }

  protected:
    bool editable(const char* what) const;
    detail::CorePtr core_;
};

// Settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenRef {
  public:
    using TweenRef::TweenRef;

    // Seconds before the first pass; ignored once the tween has started.
    Self& setDelay(float seconds);
    // loops: the number of passes, -1 for endless (0 counts as 1).
    Self& setLoops(int loops, LoopType type = LoopType::Restart);
    Self& setEase(Ease ease, float overshoot = kBackOvershoot);
    Self& setEase(EaseCurve curve);
    Self& setId(std::string id);
    Self& setId(int id);
    // Binds the tween to an object or component: it dies with it and kill-by-target finds it.
    Self& setTarget(const Handle<GameObject>& target);
    template <class T>
    requires std::is_base_of_v<Component, T> Self& setTarget(const Handle<T>& target);
    // The end value is an offset from the start value.
    Self& setRelative(bool relative = true);
    // Plays on real time, unaffected by the world's time scale.
    Self& setUnscaledTime(bool unscaled = true);
    // A kept tween (false) stays after it finishes, so it can be restarted; kill it when done.
    Self& setAutoKill(bool autoKill);
    Self& setTimeScale(float scale);

    Self& onStart(std::function<void()> call);  // when the first pass begins, after the delay
    Self& onUpdate(std::function<void()> call);
    Self& onStepComplete(std::function<void()> call);  // at the end of every pass
    Self& onComplete(std::function<void()> call);
    Self& onKill(std::function<void()> call);  // whenever the tween goes away, finished or not

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenSettings<Tween> {
  public:
    using TweenSettings::TweenSettings;
};

class Sequence : public TweenSettings<Sequence> {
  public:
    using TweenSettings::TweenSettings;

    // Children must be fresh tweens or sequences (not started, not in another sequence). Building stops
    // once the sequence has started playing. A child with endless loops plays once.
    Sequence& append(const TweenRef& child);
    Sequence& prepend(const TweenRef& child);
    // At the start of the last child, interval or callback added.
    Sequence& join(const TweenRef& child);
    Sequence& insert(float at, const TweenRef& child);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> call);
    Sequence& prependCallback(std::function<void()> call);
    Sequence& insertCallback(float at, std::function<void()> call);

  private:
    bool adopt(const TweenRef& child, const char* what);
    void shiftSteps(double by);
};

// A new empty sequence (ease Linear) on the current world's tween manager.
Sequence sequence();

// Await a tween in a routine: co_await eng::waitFor(tween).
inline WaitAwaiter waitFor(const TweenRef& tween) {
    return waitFor(tween.asyncOp());
}

namespace detail {
// Binds a new core to the current world's manager and wraps it (used by the tween shortcuts).
Tween startTween(std::unique_ptr<Tweener> tweener, float duration);
Tween startTween(std::unique_ptr<Tweener> tweener, float duration, const Handle<GameObject>& target);
void bindTarget(TweenCore& core, const Handle<GameObject>& target);
void bindTarget(TweenCore& core, const Handle<Component>& target);
}  // namespace detail

// ---- settings ----

template <class Self>
Self& TweenSettings<Self>::setDelay(float seconds) {
    if (editable("setDelay")) core_->delay = std::max(0.0f, seconds);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setEase(Ease ease, float overshoot) {
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        core_->customEase = nullptr;
    }
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setEase(EaseCurve curve) {
    if (core_) core_->customEase = std::move(curve);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setId(std::string id) {
    if (core_) core_->stringId = std::move(id);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setId(int id) {
    if (core_) {
        core_->intId = id;
        core_->hasIntId = true;
    }
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setTarget(const Handle<GameObject>& target) {
    if (core_) detail::bindTarget(*core_, target);
    return self();
}
template <class Self>
template <class T>
requires std::is_base_of_v<Component, T> Self& TweenSettings<Self>::setTarget(const Handle<T>& target) {
    if (core_) detail::bindTarget(*core_, Handle<Component>(target));
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setRelative(bool relative) {
    if (editable("setRelative")) core_->relative = relative;
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setUnscaledTime(bool unscaled) {
    if (core_) core_->unscaledTime = unscaled;
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return self();
}
template <class Self>
Self& TweenSettings<Self>::setTimeScale(float scale) {
    if (core_) core_->timeScale = std::max(0.0f, scale);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::onStart(std::function<void()> call) {
    if (core_) core_->onStart = std::move(call);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::onUpdate(std::function<void()> call) {
    if (core_) core_->onUpdate = std::move(call);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::onStepComplete(std::function<void()> call) {
    if (core_) core_->onStepComplete = std::move(call);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::onComplete(std::function<void()> call) {
    if (core_) core_->onComplete = std::move(call);
    return self();
}
template <class Self>
Self& TweenSettings<Self>::onKill(std::function<void()> call) {
    if (core_) core_->onKill = std::move(call);
    return self();
}

}  // namespace eng
