#pragma once
// A persistent host component for plain objects that need per-frame calls or routines that wait across
// frames (the loaders run their background loads on it). The prefixed and the unprefixed managers each make
// their own host object "MonoController"; they share nothing.
//
// The host is made persistent when it is created, not at its first frame, so a scene load in the very frame
// of the first request cannot take it along. Should it be gone anyway (its world ended), the next request
// makes a new one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/callback.h"
#include "framework/singletons.h"

class MonoControllerBase : public eng::Component {
  public:
    void AddUpdateListener(VoskarSDK_Action<> fun) { updateEvent_.push_back(std::move(fun)); }
    void RemoveUpdateListener(const VoskarSDK_Action<>& fun) { removeLast(updateEvent_, fun); }
    void AddFixedUpdateListener(VoskarSDK_Action<> fun) { fixedupdateEvent_.push_back(std::move(fun)); }
    void RemoveFixedUpdateListener(const VoskarSDK_Action<>& fun) { removeLast(fixedupdateEvent_, fun); }
    void AddLateUpdateListener(VoskarSDK_Action<> fun) { LateUpdateEvent_.push_back(std::move(fun)); }
    void RemoveLateUpdateListener(const VoskarSDK_Action<>& fun) { removeLast(LateUpdateEvent_, fun); }

  protected:
    void update() override { callAll(updateEvent_); }
    void fixedUpdate() override { callAll(fixedupdateEvent_); }
    void lateUpdate() override { callAll(LateUpdateEvent_); }

  private:
    using List = std::vector<VoskarSDK_Action<>>;
    static void removeLast(List& list, const VoskarSDK_Action<>& fun);
    // A listener may add or remove listeners while the list runs; it runs on a copy. Listeners whose
    // component is gone are skipped and dropped.
    static void callAll(List& list);

    List updateEvent_;
    List fixedupdateEvent_;
    List LateUpdateEvent_;
};

class VoskarSDK_MonoController : public MonoControllerBase {};
class MonoController : public MonoControllerBase {};

template <class Controller>
class MonoHostManager {
  public:
    // The host component, made again when it is gone.
    Controller& controller() {
        if (Controller* live = controller_.get()) return *live;
        eng::World& world = eng::World::current();
        eng::GameObject* host = world.createObject("MonoController");
        world.dontDestroyOnLoad(host);
        Controller* made = host->addComponent<Controller>();
        controller_ = made->template handleAs<Controller>();
        return *made;
    }

    void AddUpdateListener(VoskarSDK_Action<> fun) { controller().AddUpdateListener(std::move(fun)); }
    void RemoveUpdateListener(const VoskarSDK_Action<>& fun) { controller().RemoveUpdateListener(fun); }
    void AddFixedUpdateListener(VoskarSDK_Action<> fun) {
        controller().AddFixedUpdateListener(std::move(fun));
    }
    void RemoveFixedUpdateListener(const VoskarSDK_Action<>& fun) {
        controller().RemoveFixedUpdateListener(fun);
    }
    void AddLateUpdateListener(VoskarSDK_Action<> fun) { controller().AddLateUpdateListener(std::move(fun)); }
    void RemoveLateUpdateListener(const VoskarSDK_Action<>& fun) {
        controller().RemoveLateUpdateListener(fun);
    }

    // Runs the routine's first step at once; later steps in the frame loop. Returns the routine's id.
    int StartRoutine(eng::Routine routine) { return controller().startRoutine(std::move(routine)); }
    // The same, for a routine that belongs to a component: it stops once that component is destroyed.
    int StartRoutine(eng::Routine routine, const eng::Component& boundTo) {
        return controller().startRoutineBoundTo(boundTo, std::move(routine));
    }
    void StopRoutine(int routineId) { controller().stopRoutine(routineId); }
    void StopAllRoutines() { controller().stopAllRoutines(); }

  protected:
    MonoHostManager() { controller(); }

  private:
    eng::Handle<Controller> controller_;
};

class VoskarSDK_MonoMgr : public VoskarSDK_BaseManager<VoskarSDK_MonoMgr>,
                          public MonoHostManager<VoskarSDK_MonoController> {};
class MonoMgr : public BaseManager<MonoMgr>, public MonoHostManager<MonoController> {};
