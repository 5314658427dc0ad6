// Callbacks kept for later by the event centre, the timers and the host's update lists and routines:
// once the component they belong to is destroyed they are neither called nor kept. (A call would touch
// freed memory; the sanitizer build reports it.)
#include <gtest/gtest.h>

#include "engine/core/owned_call.h"
#include "engine/core/routine.h"
#include "framework/mono_mgr.h"
#include "framework_fixture.h"

namespace {

// Counts into an int that belongs to the fixture, so the total can still be read after the
// component is gone. The pointer must be set before the first call.
struct Listener : eng::Component {
    int* hits = nullptr;
    void hear() { ++*hits; }
    void hearValue(int value) { *hits += value; }
};

class OwnerBoundCallbacksTest : public FrameworkTest {
  protected:
    Listener* makeListener() {
        auto* listener = world.createObject("listener")->addComponent<Listener>();
        listener->hits = &hits;
        return listener;
    }
    int hits = 0;
};

// Has no end of its own, so it stops only when whoever runs it drops it. It keeps a plain pointer,
// and resuming it after the listener is destroyed would use freed memory.
eng::Routine countEveryFrame(Listener* listener) {
    for (;;) {
        listener->hear();
        co_await eng::nextFrame();
    }
}

TEST_F(OwnerBoundCallbacksTest, EventListenersOfADestroyedComponentAreSkippedAndDropped) {
    auto& events = VoskarSDK_EventCenter::GetInstance();
    Listener* listener = makeListener();
    // Two ways to tie a callback to its component: bind with a member function, or a lambda with
    // the owner passed in front of it.
    events.AddEventListener("E", VoskarSDK_Action<>::bind(listener, &Listener::hear));
    events.AddEventListener<int>(
        "V", VoskarSDK_Action<int>(*listener, [listener](int v) { listener->hearValue(v); }));
    events.AddEventListener("E", VoskarSDK_Action<>([this] { hits += 100; }));  // belongs to no component
    events.EventTrigger("E");
    events.EventTrigger<int>("V", 10);
    // 1 from hear, 10 from hearValue and 100 from the callback without an owner.
    EXPECT_EQ(hits, 111);

    world.destroyImmediate(&listener->gameObject());
    events.EventTrigger("E");
    events.EventTrigger<int>("V", 10);
    // Only the callback without an owner added its 100. The listener counts below show that the
    // dead entries were removed, not merely passed over.
    EXPECT_EQ(hits, 211);
    EXPECT_EQ(events.ListenerCount("E"), 1u);
    EXPECT_EQ(events.ListenerCount("V"), 0u);
}

TEST_F(OwnerBoundCallbacksTest, AListenerStopsWithADeferredDestroyOfItsComponent) {
    auto& events = VoskarSDK_EventCenter::GetInstance();
    Listener* listener = makeListener();
    events.AddEventListener("E", VoskarSDK_Action<>::bind(listener, &Listener::hear));
    // Destroys the component alone; its game object is not the target here.
    world.destroy(listener);  // deferred to the end of the frame
    world.step(1 / 60.f);
    events.EventTrigger("E");
    EXPECT_EQ(hits, 0);
}

TEST_F(OwnerBoundCallbacksTest, OwnerlessTimersOfADestroyedComponentAreDropped) {
    world.createObject("timer")->addComponent<VoskarSDKTimer>();
    Listener* listener = makeListener();
    VoskarSDKTimer::Forever(eng::bindTo(*listener, [listener] { listener->hear(); }), 0, 1 / 60.f);
    VoskarSDKTimer::Forever(VoskarSDK_Action<>::bind(listener, &Listener::hear), 0, 1 / 60.f);
    // The free timer adds 100 a call and the two bound ones add 1 each, so the total tells who
    // ran.
    VoskarSDKTimer::Forever([this] { hits += 100; }, 0, 1 / 60.f);
    stepFrames(3);
    int before = hits;
    // More than 300 after three frames shows that the bound timers were running before the
    // destroy.
    EXPECT_GT(before, 300);
    world.destroyImmediate(&listener->gameObject());
    stepFrames(3);
    // Two stray timers over three frames could add only a few units, never a full 100, so any late
    // call shows up in the remainder.
    EXPECT_EQ((hits - before) % 100, 0) << "a callback of the destroyed component ran";
    EXPECT_EQ(VoskarSDKTimer::ActiveCount(), 1u);
}

TEST_F(OwnerBoundCallbacksTest, HostUpdateListenersAndRoutinesOfADestroyedComponentStop) {
    auto& mono = VoskarSDK_MonoMgr::GetInstance();
    Listener* listener = makeListener();
    mono.AddUpdateListener(VoskarSDK_Action<>::bind(listener, &Listener::hear));
    // The owner is passed beside the routine, because the coroutine itself says nothing about whom
    // it belongs to.
    mono.StartRoutine(countEveryFrame(listener), *listener);
    stepFrames(2);
    int before = hits;
    // The routine alone gives one hit at its start and one in each of the two frames; the update
    // listener adds to that.
    EXPECT_GE(before, 3);
    world.destroyImmediate(&listener->gameObject());
    stepFrames(3);
    EXPECT_EQ(hits, before);
}

}  // namespace
