/*
 * Plays one timeline, whether it writes a property or drives children. Time enters through moveTo,
 * which stores the position, lets begin capture the start value once the delay has passed, splits
 * the rest into a pass and a progress, and hands both to render. For a sequence, render turns
 * these into a sequence time and calls moveTo on the children, so nested sequences recurse.
 * Callbacks can kill the core midway, hence the repeated tests of killed.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>

#include "engine/core/owned_call.h"

namespace eng::detail {
namespace {

// A frame far longer than a short looping pass would otherwise call onStepComplete without bound.
constexpr long long kMaxStepCallbacksPerMove = 64;

// A callback to run: set, and not one whose component is gone (such a callback is dropped here).
bool callable(std::function<void()>& call) {
    if (!call) return false;
    if (ownerGone(call)) {
        call = nullptr;
        return false;
    }
    return true;
}

}  // namespace

// An unbound link counts as alive, so a tween without a target plays on. Expiry is tested before
// the raw pointer is read, since that pointer may dangle afterwards.
bool TargetLink::alive() const {
    if (!bound) return true;
    if (componentRaw) return !component.expired() && !componentRaw->isDestroyed();
    if (objectRaw) return !object.expired() && !objectRaw->isDestroyed();
    return false;
}

GameObject* TargetLink::owner() const {
    if (!bound) return nullptr;
    if (componentRaw)
        return !component.expired() && !componentRaw->isDestroyed() ? &componentRaw->gameObject() : nullptr;
    if (objectRaw) return !object.expired() && !objectRaw->isDestroyed() ? objectRaw : nullptr;
    return nullptr;
}

bool TargetLink::is(const Component* candidate) const {
    auto c = component.lock();
    return c && c.get() == candidate && !c->isDestroyed();
}

// With delay 0.5, duration 2 and 3 loops this is 6.5. Endless loops of zero duration give just the
// delay.
double TweenCore::fullLength() const {
    if (loops < 0 && duration > 0) return kForever;
    return delay + duration * std::max(loops, 1);
}

float TweenCore::easedProgress(float t) const {
    return customEase ? customEase(t) : evaluateEase(ease, t, overshoot);
}

void TweenCore::begin(bool fireCallbacks) {
    started = true;
    if (tweener && target.alive()) tweener->capture(relative);
    if (isSequence && !stepsSorted_) {
        // Steps at the same time keep the order they were added in. stepChildren needs the
        // sorting, as it stops at the first later step.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const SequenceStep& a, const SequenceStep& b) { return a.at < b.at; });
        stepsSorted_ = true;
    }
    if (fireCallbacks && callable(onStart)) {
        auto call = onStart;
        call();
    }
}

void TweenCore::moveTo(double newPosition, bool fireCallbacks) {
    if (killed) return;
    double oldPosition = position;
    position = newPosition;
    bool backward = newPosition < oldPosition;
    // Before the delay ends nothing is written, except that a timeline moving back there shows the start.
    if (newPosition < delay || (backward && newPosition <= delay && duration <= 0)) {
        if (started && backward) {
            render(0, 0.0, false);
            completed = false;
        }
        return;
    }
    if (!started) {
        begin(fireCallbacks);
        if (killed) return;
    }
    if (duration <= 0) {
        // A zero-length timeline (or an empty sequence, even an endless one) ends the moment it plays.
        render(0, 1.0, fireCallbacks);
        if (killed) return;
        if (fireCallbacks && callable(onUpdate)) onUpdate();
        if (!completed) {
            if (fireCallbacks && callable(onStepComplete)) onStepComplete();
            markComplete(fireCallbacks);
        }
        return;
    }
    bool endless = loops < 0;
    double total = endless ? kForever : duration * loops;
    // With delay 1, duration 2 and 3 loops, position 6 gives play 5, pass 2, local 1 and progress
    // 0.5.
    double play = std::min(newPosition - delay, total);
    int pass;
    double local;
    if (play >= total) {
        // The exact end belongs to the last pass at full progress; dividing 6 by 2 would give a
        // fourth pass at progress 0 instead.
        pass = loops - 1;
        local = duration;
    } else {
        pass = static_cast<int>(std::floor(play / duration));
        local = play - pass * duration;
    }
    render(pass, local / duration, fireCallbacks);
    if (killed) return;
    if (fireCallbacks && callable(onUpdate)) onUpdate();
    if (fireCallbacks && callable(onStepComplete) && !backward) {
        auto finishedPasses = [&](double p) {
            return p >= total ? static_cast<long long>(loops)
                              : static_cast<long long>(std::floor(p / duration));
        };
        // Without a delay and with duration 2, a move from 1.5 to 5.2 goes from 0 finished passes
        // to 2, so onStepComplete runs twice.
        long long before = finishedPasses(std::max(0.0, oldPosition - delay));
        long long count = std::min(finishedPasses(play) - before, kMaxStepCallbacksPerMove);
        for (long long i = 0; i < count && !killed; ++i) onStepComplete();
        if (killed) return;
    }
    if (play >= total) {
        if (!completed) markComplete(fireCallbacks);
    } else {
        completed = false;
    }
}

void TweenCore::markComplete(bool fireCallbacks) {
    completed = true;
    if (fireCallbacks && callable(onComplete)) {
        auto call = onComplete;
        call();
    }
    done.finish();
}

void TweenCore::render(int pass, double progress, bool fireCallbacks) {
    if (isSequence) {
        renderSequence(pass, progress, fireCallbacks);
        return;
    }
    if (!tweener || !target.alive()) return;
    float t = static_cast<float>(progress);
    // Mirrored before easing, so the way back retraces the same curve: progress 0.25 of an odd
    // pass is drawn at 0.75.
    if (loopType == LoopType::Yoyo && (pass & 1)) t = 1 - t;
    int passesDone = loopType == LoopType::Incremental ? pass : 0;
    tweener->apply(easedProgress(t), passesDone);
}

void TweenCore::renderSequence(int pass, double progress, bool fireCallbacks) {
    bool yoyo = loopType == LoopType::Yoyo;
    double local = (yoyo && (pass & 1)) ? 1 - progress : progress;
    // Clamping keeps an overshooting ease from taking the children beyond either end of the
    // sequence.
    double at =
        duration > 0
            ? std::clamp(static_cast<double>(easedProgress(static_cast<float>(local))), 0.0, 1.0) * duration
            : 0.0;
    if (pass > sequencePass_) {
        if (yoyo) {
            // Reach the end where the pass turns round, so children there finish before running back.
            stepChildren((sequencePass_ & 1) ? 0.0 : duration, fireCallbacks);
        } else {
            stepChildren(duration, fireCallbacks);
            rewindChildren();
        }
        // Stored after the rewind, which resets the pass to 0.
        sequencePass_ = pass;
    } else if (pass < sequencePass_) {
        rewindChildren();
        sequencePass_ = pass;
    }
    stepChildren(at, fireCallbacks);
}

void TweenCore::stepChildren(double to, bool fireCallbacks) {
    double from = sequenceTime_;
    if (to < from) {
        // Backwards: children run back in reverse order so the earliest one's start value wins.
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            if (!it->tween) continue;
            TweenCore& child = *it->tween;
            // When moving back to 3, a child placed at 1 goes to its own second 2, and one placed
            // at 4 goes to 0.
            double childTo = std::max(to - it->at, 0.0);
            if (!child.started || child.killed || childTo >= child.position) continue;
            child.moveTo(childTo, false);
        }
        // Back at the start, whatever sits at 0 (callbacks included) is ahead again.
        sequenceTime_ = to > 0 ? to : -1;
        return;
    }
    sequenceTime_ = to;
    for (auto& step : steps) {
        if (step.at > to) break;
        if (step.callback) {
            // A step's callback stays in place (the step is a callback step); one whose component is gone is
            // skipped.
            if (fireCallbacks && from < step.at && !ownerGone(step.callback)) {
                // Runs when the step's time is later than from and not later than to: a step at 2
                // fires on the move from 1 to 2, not on the one from 2 to 3.
                auto call = step.callback;
                call();
                if (killed) return;
            }
            continue;
        }
        TweenCore& child = *step.tween;
        if (child.killed) continue;
        double full = child.fullLength();
        if (from - step.at >= full && child.completed) continue;
        child.moveTo(std::min(to - step.at, full), fireCallbacks);
        if (killed) return;
    }
}

void TweenCore::rewindChildren() {
    if (sequenceTime_ > 0) stepChildren(0.0, false);
    sequenceTime_ = -1;
    sequencePass_ = 0;
}

void TweenCore::finishNow() {
    if (killed || completed) return;
    if (!started) {
        // Still in its delay: begin runs first, so the start value is captured and onStart fires
        // before the end is written.
        position = delay;
        begin(true);
        if (killed) return;
    }
    if (loops >= 0 || duration <= 0) {
        moveTo(fullLength(), true);
        return;
    }
    // Position 7 with delay 1 and duration 4 lies in pass 1, which is drawn at its end. The
    // position itself does not move.
    int pass = static_cast<int>(std::floor(std::max(0.0, position - delay) / duration));
    render(pass, 1.0, true);
    if (killed) return;
    if (callable(onUpdate)) onUpdate();
    markComplete(true);
}

// The started flag stays set, so a replay reuses the captured start value and does not call
// onStart again.
void TweenCore::rewind(bool includeDelay) {
    if (killed) return;
    if (started) {
        if (isSequence)
            rewindChildren();
        else
            render(0, 0.0, false);
    }
    position = includeDelay ? 0.0 : delay;
    completed = false;
    // A finished operation is replaced so the replay has its own; an unfinished one is kept for
    // whoever already holds it.
    if (done.isDone()) done = AsyncOp();
}

void TweenCore::kill() {
    if (killed) return;
    // Set first, so a second kill from a callback below returns at once. Children die without
    // their onKill.
    killed = true;
    for (auto& step : steps) {
        if (step.tween) step.tween->killQuietly();
    }
    done.finish();
    if (callable(onKill)) {
        auto call = onKill;
        call();
    }
}

void TweenCore::killQuietly() {
    killed = true;
    for (auto& step : steps) {
        if (step.tween) step.tween->killQuietly();
    }
    done.finish();
}

}  // namespace eng::detail
