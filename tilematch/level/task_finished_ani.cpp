/*
 * Plays a list of pulses, wobbles and stops as a chain: run starts the tween of one step, and its
 * completion calls run for the next index. doAni resets the pose, builds the list with plan and
 * begins the chain under a new run number. At a stop the rest of the chain either goes on at once
 * or is kept in closeTaskPanelFunc for taskPanelClosed.
 */
#include "tilematch/level/task_finished_ani.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kPulseHalf = 0.1f;
constexpr float kFirstTurn = 0.05f, kTurn = 0.1f;
}  // namespace

std::vector<ZaPi_TaskFinishedAni::Step> ZaPi_TaskFinishedAni::plan(int times) {
    std::vector<Step> steps;
    if (times < 1) return steps;
    steps.insert(steps.end(), static_cast<size_t>(times), Step::Pulse);
    // For 2 times the whole list is Pulse, Pulse, Wobble, Stop, Wobble, Wobble, Stop, Wobble,
    // Stop.
    for (int wobbles = 1; wobbles <= times + 1; ++wobbles) {
        // Runs of 1 to `times` wobbles, then the closing single wobble.
        const int count = wobbles <= times ? wobbles : 1;
        steps.insert(steps.end(), static_cast<size_t>(count), Step::Wobble);
        steps.push_back(Step::Stop);
    }
    return steps;
}

void ZaPi_TaskFinishedAni::awake() {
    instance = handleAs<ZaPi_TaskFinishedAni>();
    // The x scale stands for all three axes in restore, so the object is expected to be scaled
    // evenly.
    initScal = transform().localScale().x;
    initRotation_ = transform().localRotation();
}

void ZaPi_TaskFinishedAni::onDestroy() {
    eng::killTweensOf(gameObject());
    if (instance.get() == this) instance = {};
}

void ZaPi_TaskFinishedAni::restore() {
    // Tweens end before the pose is set. A wobble cut halfway would otherwise leave a tilt from
    // which the next relative turns would start.
    eng::killTweensOf(gameObject());
    transform().setLocalScale({initScal, initScal, initScal});
    transform().setLocalRotation(initRotation_);
}

void ZaPi_TaskFinishedAni::doAni(int times, std::function<void()> resolve) {
    restore();
    // Drops a rest parked by the previous animation; the resolve it carried is not called.
    closeTaskPanelFunc = nullptr;
    isInAniStatue = true;
    auto steps = std::make_shared<const std::vector<Step>>(plan(times));
    // Raising runs_ makes late callbacks of earlier runs return at once. With times below 1 the
    // list is empty and resolve runs inside this call.
    run(std::move(steps), 0, ++runs_, std::move(resolve));
}

void ZaPi_TaskFinishedAni::taskPanelClosed() {
    if (!isOpenTask) return;
    isOpenTask = false;
    // The member is emptied before the call, so the rest may park again or start doAni without
    // overwriting the function being run.
    if (auto rest = std::exchange(closeTaskPanelFunc, nullptr)) rest();
}

void ZaPi_TaskFinishedAni::run(std::shared_ptr<const std::vector<Step>> steps, size_t at, unsigned run,
                               std::function<void()> resolve) {
    if (run != runs_) return;  // replaced by a newer animation
    if (at >= steps->size()) {
        if (resolve) resolve();
        return;
    }
    // A handle instead of this: when the component is gone by the time a tween completes, the
    // chain ends without calling resolve.
    auto self = handleAs<ZaPi_TaskFinishedAni>();
    auto next = [self, steps, at, run, resolve] {
        if (auto* live = self.get()) live->run(steps, at + 1, run, resolve);
    };
    const eng::ObjectHandle object = gameObject().handle();
    const float s = initScal;
    switch ((*steps)[at]) {
        case Step::Pulse: {
            auto seq = eng::sequence();
            // The peak is s plus 6 percent of s squared: scale 1 grows to 1.06, scale 0.5 to
            // 0.515.
            seq.append(eng::tweenScale(object, s + 0.06f * s * s, kPulseHalf))
                .append(eng::tweenScale(object, s, kPulseHalf));
            seq.setTarget(object).onComplete(std::move(next));
            return;
        }
        case Step::Wobble: {
            auto seq = eng::sequence();
            // The turns are relative and add up to zero (15 - 30 + 30 - 15), so a wobble ends at
            // the rotation it began with. Changed angles must keep that sum.
            seq.append(eng::tweenRotateBy(object, 15 * s, kFirstTurn))
                .append(eng::tweenRotateBy(object, -30 * s, kTurn))
                .append(eng::tweenRotateBy(object, 30 * s, kTurn))
                .append(eng::tweenRotateBy(object, -15 * s, kTurn));
            seq.setTarget(object).onComplete(std::move(next));
            return;
        }
        case Step::Stop:
            // Later wobbles do not set the flag again, so it covers the time from doAni to the
            // first stop.
            isInAniStatue = false;
            if (isOpenTask)
                closeTaskPanelFunc = std::move(next);
            else
                next();
            return;
    }
}

void ZaPi_DefineTaskFinishedAni() {
    eng::defineComponent<ZaPi_TaskFinishedAni>("ZaPi_TaskFinishedAni");
}
