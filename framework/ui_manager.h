#pragma once
// Opens, tracks and closes panels by name. A panel is the template "prefab/layer/" + name of the current
// game's folder (or an asset of a bundle), cloned under the scene object "Canvas" (or a given parent),
// stretched over it, handed to the caller's callback before it shows, and registered under its name until
// it is hidden or destroyed. A template that is missing, broken or lacks the panel component logs one line
// naming it and opens nothing.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "framework/ab_load_mgr.h"
#include "framework/base_panel.h"
#include "framework/res_mgr.h"
#include "framework/singletons.h"

class VoskarSDK_UIManager : public VoskarSDK_BaseManager<VoskarSDK_UIManager> {
  public:
    static constexpr const char* LayerFolder = "prefab/layer/";

    std::map<std::string, eng::Handle<VoskarSDK_BasePanel>, std::less<>> panelDic;
    eng::Handle<eng::GameObject> canvas;

    template <class T = VoskarSDK_BasePanel>
    void ShowPanel(std::string_view panelName, std::function<void(T&)> callBack = {},
                   eng::GameObject* tempFather = nullptr, bool isAsyn = false) {
        if (showOpen<T>(panelName, callBack)) return;
        std::string name(panelName);
        eng::Handle<eng::GameObject> father = parentFor(tempFather);
        std::string path = std::string(LayerFolder) + name;
        auto open = [this, name, father, callBack](std::shared_ptr<const VoskarSDK_Prefab> prefab) {
            place<T>(name, prefab, father, callBack);
        };
        auto& res = VoskarSDK_ResMgr::GetInstance();
        if (isAsyn) {
            VoskarSDK_MonoMgr::GetInstance().StartRoutine(
                loadLater(VoskarSDK_ResMgr::ResPath(path, false),
                          [open](std::shared_ptr<const VoskarSDK_Prefab> p) { open(p); }));
        } else {
            open(res.Load<VoskarSDK_Prefab>(path, false));
        }
    }

    template <class T = VoskarSDK_BasePanel>
    void ShowPanel(std::string_view panelName, std::string_view ABName, std::function<void(T&)> callBack,
                   eng::GameObject* tempFather = nullptr, bool isAsyn = false) {
        if (showOpen<T>(panelName, callBack)) return;
        std::string name(panelName);
        eng::Handle<eng::GameObject> father = parentFor(tempFather);
        std::function<void(std::shared_ptr<const VoskarSDK_Prefab>)> open =
            [this, name, father, callBack](std::shared_ptr<const VoskarSDK_Prefab> prefab) {
                place<T>(name, prefab, father, callBack);
            };
        auto& bundles = VoskarSDK_ABLoadMgr::GetInstance();
        if (isAsyn)
            bundles.LoadAsyn<VoskarSDK_Prefab>(panelName, ABName, open);
        else
            bundles.Load<VoskarSDK_Prefab>(panelName, ABName, open);
    }

    void HidePanel(std::string_view panelName);
    void RemovePanel(std::string_view panelName);

    template <class T = VoskarSDK_BasePanel>
    T* GetPanel(std::string_view name) const {
        auto it = panelDic.find(name);
        if (it == panelDic.end()) return nullptr;
        return dynamic_cast<T*>(it->second.get());
    }
    bool IsOpen(std::string_view name) const { return GetPanel(name) != nullptr; }

  private:
    template <class T>
    bool showOpen(std::string_view panelName, const std::function<void(T&)>& callBack) {
        auto it = panelDic.find(panelName);
        if (it == panelDic.end()) return false;
        VoskarSDK_BasePanel* panel = it->second.get();
        if (!panel) {
            panelDic.erase(it);
            return false;
        }
        panel->ShowMe();
        if (T* typed = dynamic_cast<T*>(panel); typed && callBack) callBack(*typed);
        return true;
    }

    template <class T>
    void place(const std::string& name, const std::shared_ptr<const VoskarSDK_Prefab>& prefab,
               const eng::Handle<eng::GameObject>& father, const std::function<void(T&)>& callBack) {
        eng::GameObject* object = build(name, prefab, father);
        if (!object) return;
        T* panel = object->getComponent<T>();
        if (!panel) {
            eng::logWarn("panel ", name, ": template has no panel component of the asked type; not opened");
            object->world().destroyImmediate(object);
            return;
        }
        if (callBack) callBack(*panel);
        if (panel->isDestroyed()) return;
        panel->panelKey = name;
        panel->ShowMe();
        // A second open of a name that was still loading replaces the registration; the older panel stays
        // on screen and closes itself by its own key.
        panelDic[name] = panel->template handleAs<VoskarSDK_BasePanel>();
    }

    eng::Handle<eng::GameObject> parentFor(eng::GameObject* tempFather);
    eng::GameObject* build(const std::string& name, const std::shared_ptr<const VoskarSDK_Prefab>& prefab,
                           const eng::Handle<eng::GameObject>& father);
    static eng::Routine loadLater(std::string path,
                                  std::function<void(std::shared_ptr<const VoskarSDK_Prefab>)> done);
};
