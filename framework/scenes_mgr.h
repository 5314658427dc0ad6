#pragma once
// Scene loading by name: at once, or in the background with the switch held back until the caller allows
// it on the load handle (loading screens fill a bar and switch when it is full). The prefixed loader runs
// its background loads on the framework's routine host, the unprefixed one on the block games' host.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "framework/event_center.h"
#include "framework/mono_mgr.h"
#include "framework/singletons.h"

template <class Host>
class SceneLoader {
  public:
    // Replaces the loaded scenes at the end of this frame; fun runs at once, while the old scene is active.
    void LoadScene(std::string_view name, std::function<void()> fun = {}) {
        eng::World::current().loadScene(name);
        if (fun) fun();
    }
    // fun gets the load handle one frame later. With isPreLoad the switch waits for
    // handle.setAllowActivation(true); progress holds at 0.9 until then.
    void LoadSceneAsyn(std::string_view name, std::function<void(eng::SceneLoad)> fun,
                       bool isPreLoad = false) {
        Host::GetInstance().StartRoutine(loadInBackground(std::string(name), std::move(fun), isPreLoad));
    }

  private:
    static eng::Routine loadInBackground(std::string name, std::function<void(eng::SceneLoad)> fun,
                                         bool isPreLoad) {
        eng::SceneLoad load = eng::World::current().loadSceneAsync(name);
        if (isPreLoad) load.setAllowActivation(false);
        VoskarSDK_EventCenter::GetInstance().EventTrigger<float>("progressUpdate", load.progress());
        co_await eng::nextFrame();
        if (fun) fun(load);
    }
};

class VoskarSDK_ScenesMgr : public VoskarSDK_BaseManager<VoskarSDK_ScenesMgr>,
                            public SceneLoader<VoskarSDK_MonoMgr> {};
class ScenesMgr : public BaseManager<ScenesMgr>, public SceneLoader<MonoMgr> {};
