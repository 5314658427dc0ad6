/*
 * Implements playback control on tween handles, the building of sequences and the creation of new
 * tweens. Copies of a handle share one core, so a call through one is seen by the others. Playback
 * calls go through usableAlone, which turns away children of a sequence; building calls go through
 * editable, which refuses once the core has started. A sequence is a core with a list of timed
 * steps, where duration is the end of the timeline and lastStepAt the start time that join uses.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

// An empty or killed handle is refused silently, while a nested tween logs a warning, because its
// timing belongs to the parent.
bool usableAlone(const detail::CorePtr& core, const char* what) {
    if (!core || core->killed) return false;
    if (core->nested) {
        logWarn("tween ", what, " ignored: the tween belongs to a sequence");
        return false;
    }
    return true;
}

}  // namespace

// ---- TweenRef ----

bool TweenRef::isPlaying() const {
    return isActive() && !core_->paused && !core_->completed;
}

// With a pass of 2 seconds and 3 loops this gives 2, or 6 with includeLoops. An empty handle gives
// 0.
float TweenRef::duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return static_cast<float>(core_->duration);
    if (core_->loops < 0) return -1;
    return static_cast<float>(core_->duration * core_->loops);
}

float TweenRef::elapsed() const {
    if (!core_) return 0;
    // position counts the delay too, so 0.3 into a delay of 0.5 would be negative without the
    // clamp.
    return static_cast<float>(std::max(0.0, core_->position - core_->delay));
}

void TweenRef::pause() {
    if (usableAlone(core_, "pause")) core_->paused = true;
}

void TweenRef::play() {
    if (usableAlone(core_, "play")) core_->paused = false;
}

void TweenRef::restart(bool includeDelay) {
    if (!usableAlone(core_, "restart") || !core_->target.alive()) return;
    core_->rewind(includeDelay);
    core_->paused = false;
}

void TweenRef::complete() {
    if (!usableAlone(core_, "complete")) return;
    // With the target gone the end values cannot be written, so the tween is killed without
    // finishing.
    if (!core_->target.alive()) {
        core_->kill();
        return;
    }
    core_->finishNow();
    if (core_->completed && core_->autoKill) core_->kill();
}

void TweenRef::kill(bool complete) {
    if (!usableAlone(core_, "kill")) return;
    if (complete && core_->target.alive()) core_->finishNow();
    // Unlike complete(), this kills even a tween kept with setAutoKill(false).
    core_->kill();
}

AsyncOp TweenRef::asyncOp() const {
    if (core_) return core_->done;
    // Nothing to wait for: an already finished operation keeps a routine from hanging.
    AsyncOp finished;
    finished.finish();
    return finished;
}

bool TweenRef::editable(const char* what) const {
    if (!core_) return false;
    if (core_->started) {
        logWarn(what, " ignored: the tween or sequence has already started");
        return false;
    }
    return true;
}

// ---- Sequence ----

Sequence sequence() {
    auto core = std::make_shared<detail::TweenCore>();
    core->isSequence = true;
    core->ease = kDefaultSequenceEase;
    TweenManager::current().add(core);
    return Sequence(std::move(core));
}

// All refusals come before the first change to the child, so a rejected tween keeps its loops and
// can still play alone.
bool Sequence::adopt(const TweenRef& child, const char* what) {
    if (!editable(what) || core_->killed) return false;
    const detail::CorePtr& c = child.core();
    if (!c) {
        logWarn("sequence ", what, " ignored: empty tween handle");
        return false;
    }
    if (c == core_ || c->nested || c->started || c->killed) {
        logWarn("sequence ", what, " ignored: the tween is the sequence itself, already in a sequence, ",
                "started or killed");
        return false;
    }
    if (c->loops < 0) {
        logWarn("sequence ", what, ": a child cannot loop endlessly; it plays once");
        // Set before the callers ask for fullLength(), so they measure a child with a finite
        // number of passes.
        c->loops = 1;
    }
    c->nested = true;
    // A sequence without a target of its own lives and dies with its first child's target.
    if (!core_->target.bound && c->target.bound) core_->target = c->target;
    return true;
}

void Sequence::shiftSteps(double by) {
    for (auto& step : core_->steps) step.at += by;
}

// On a sequence 1.0 long, a child of 0.5 starts at 1.0 and the end moves to 1.5. A following join
// also starts at 1.0.
Sequence& Sequence::append(const TweenRef& child) {
    if (!adopt(child, "append")) return *this;
    double at = core_->duration;
    core_->steps.push_back({at, child.core(), {}});
    core_->lastStepAt = at;
    core_->duration = at + child.core()->fullLength();
    return *this;
}

Sequence& Sequence::prepend(const TweenRef& child) {
    if (!adopt(child, "prepend")) return *this;
    double length = child.core()->fullLength();
    // Existing steps move before the new one goes in, otherwise the new child would be shifted as
    // well. With a length of 0.5, steps at 0 and 1 move to 0.5 and 1.5.
    shiftSteps(length);
    core_->steps.insert(core_->steps.begin(), {0.0, child.core(), {}});
    core_->lastStepAt = 0;
    core_->duration += length;
    return *this;
}

Sequence& Sequence::join(const TweenRef& child) {
    // insert records the same start again, so several joins in a row begin together. An empty
    // handle passes 0 and is then refused by adopt.
    return insert(static_cast<float>(core_ ? core_->lastStepAt : 0.0), child);
}

Sequence& Sequence::insert(float at, const TweenRef& child) {
    if (!adopt(child, "insert")) return *this;
    double start = std::max(0.0f, at);
    core_->steps.push_back({start, child.core(), {}});
    core_->lastStepAt = start;
    // The end only moves outwards: in a sequence 1.0 long, a child of 0.5 at 0.2 changes nothing,
    // while one of 2.0 moves it to 2.2.
    core_->duration = std::max(core_->duration, start + child.core()->fullLength());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (!editable("appendInterval")) return *this;
    // No step is stored for a gap. Its start is remembered, so a join after it plays during the
    // gap.
    core_->lastStepAt = core_->duration;
    core_->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (!editable("prependInterval")) return *this;
    double by = std::max(0.0f, seconds);
    shiftSteps(by);
    core_->lastStepAt = 0;
    core_->duration += by;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> call) {
    if (!editable("appendCallback") || !call) return *this;
    // A callback takes no time, so duration stays and the next append starts at this same moment.
    core_->steps.push_back({core_->duration, nullptr, std::move(call)});
    core_->lastStepAt = core_->duration;
    return *this;
}

Sequence& Sequence::prependCallback(std::function<void()> call) {
    if (!editable("prependCallback") || !call) return *this;
    core_->steps.insert(core_->steps.begin(), {0.0, nullptr, std::move(call)});
    core_->lastStepAt = 0;
    return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> call) {
    if (!editable("insertCallback") || !call) return *this;
    double start = std::max(0.0f, at);
    core_->steps.push_back({start, nullptr, std::move(call)});
    core_->lastStepAt = start;
    // A callback past the end lengthens the sequence: at 1.5 in one of 1.0, the end becomes 1.5.
    core_->duration = std::max(core_->duration, start);
    return *this;
}

// ---- creation ----

namespace detail {

Tween startTween(std::unique_ptr<Tweener> tweener, float duration) {
    auto core = std::make_shared<TweenCore>();
    TweenManager& manager = TweenManager::current();
    // Written as a negated comparison so that NaN, which fails every comparison, is caught along
    // with negative values.
    if (!(duration >= 0)) {
        logWarn("tween duration ", duration, " is not a length of time; using 0");
        duration = 0;
    }
    core->duration = duration;
    core->ease = manager.defaultEase();
    core->tweener = std::move(tweener);
    manager.add(core);
    return Tween(std::move(core));
}

Tween startTween(std::unique_ptr<Tweener> tweener, float duration, const Handle<GameObject>& target) {
    Tween tween = startTween(std::move(tweener), duration);
    bindTarget(*tween.core(), target);
    return tween;
}

void bindTarget(TweenCore& core, const Handle<GameObject>& target) {
    // Starting from a fresh link clears an earlier component binding, so only one kind of target
    // is set.
    core.target = TargetLink{};
    core.target.object = target.weak();
    core.target.objectRaw = target.get();
    // Set even when the handle is empty, so a sequence that has been given a target does not take
    // over a child's.
    core.target.bound = true;
}

void bindTarget(TweenCore& core, const Handle<Component>& target) {
    core.target = TargetLink{};
    core.target.component = target.weak();
    core.target.componentRaw = target.get();
    core.target.bound = true;
}

}  // namespace detail
}  // namespace eng
