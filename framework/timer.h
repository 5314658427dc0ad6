#pragma once
// Frame-driven timers: call a function after t seconds, or every r seconds n times or without end, optionally
// bound to an owner object so the timer ends by itself once the owner is destroyed or switched off. A
// callback that belongs to a component (eng::bindTo, or a VoskarSDK_Action bound to one) ends its timer
// once that component is destroyed, owner object or not. There is
// no clock and no thread: one pass a frame, from the component on the persistent overlay canvas, adds the
// frame's scaled time to every timer. Each timer fires at most once a pass; an overshoot carries over.
//
// The tables are process-wide, so timers may be made before the component exists; they wait until its
// first pass. Ids count up from 1 and are never reused.
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"

class VoskarSDKTimer : public eng::Component {
  public:
    using TimerHandler = std::function<void()>;

    struct TimerNode {
        TimerHandler callback;
        float repeatRate = 0;
        float time = 0;  // delay before the first firing; 0 after it
        int repeat = 0;  // firings left; 0 or less: without end
        float passedTime = 0;
        bool isRemoved = false;
        int timerId = 0;
        // The owner as a weak reference plus its address: checking expiry is one load, where locking a
        // weak pointer per timer per frame would cost an atomic round trip.
        std::weak_ptr<eng::GameObject> obj;
        eng::GameObject* objRaw = nullptr;
        bool hasObj = false;
        // The component the callback belongs to (a callback made by eng::bindTo or a component-bound
        // VoskarSDK_Action): the timer is dropped once it is gone.
        eng::CallOwner callOwner;
    };

    // First firing after `time` seconds, then every `repeatRate` seconds, `repeat` times in all (0 or less:
    // without end). With an owner that exists, the timer stops once the owner is destroyed or its own
    // active flag is off.
    static int Forever(TimerHandler methodName, float time, float repeatRate, int repeat = 0,
                       eng::GameObject* obj = nullptr);
    static int Once(float time, TimerHandler methodName, eng::GameObject* obj);
    // Cancels a timer, also one made since the last pass (it then never fires). Unknown ids are ignored.
    static void removeTimer(int timerId);

    void Init();
    // The component that runs the pass (the first one created that is still alive); nullptr before.
    static VoskarSDKTimer* instance();

    // One pass over every timer with the frame time dt; the component calls it from its update.
    static void RunPass(float dt);
    static std::size_t ActiveCount();
    static std::size_t PendingCount();
    // Forgets every timer and starts ids at 1 again: a fresh process state for tests and tools. Asked for
    // inside a callback, it happens when the pass ends.
    static void Reset();

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
};
