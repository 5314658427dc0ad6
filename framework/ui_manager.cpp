/*
 * Keeps the name-to-panel table and does the untyped half of opening a panel: parentFor picks the
 * parent, build clones the template under it, and the header's place then finds the panel
 * component and registers it. Parents and panels are kept as handles, which are resolved again at
 * the point of use, since a load may finish later than the call that asked for it.
 */
#include "framework/ui_manager.h"

#include "engine/core/world.h"

void VoskarSDK_UIManager::HidePanel(std::string_view panelName) {
    auto it = panelDic.find(panelName);
    if (it == panelDic.end()) return;
    // The handle is copied out and the entry erased before CloseMe runs, so a close that calls
    // RemovePanel finds nothing left to erase.
    eng::Handle<VoskarSDK_BasePanel> panel = it->second;
    panelDic.erase(it);
    if (VoskarSDK_BasePanel* live = panel.get()) live->CloseMe();
}

void VoskarSDK_UIManager::RemovePanel(std::string_view panelName) {
    auto it = panelDic.find(panelName);
    if (it != panelDic.end()) panelDic.erase(it);
}

eng::Handle<eng::GameObject> VoskarSDK_UIManager::parentFor(eng::GameObject* tempFather) {
    if (tempFather) return tempFather->handle();
    if (!canvas) {
        if (eng::GameObject* found = eng::World::current().find("Canvas")) canvas = found->handle();
    }
    return canvas;
}

eng::GameObject* VoskarSDK_UIManager::build(const std::string& name,
                                            const std::shared_ptr<const VoskarSDK_Prefab>& prefab,
                                            const eng::Handle<eng::GameObject>& father) {
    if (!prefab) {
        eng::logWarn("panel ", name, ": template ", LayerFolder, name, " is missing or broken; not opened");
        return nullptr;
    }
    eng::GameObject* parent = father.get();
    if (!parent) {
        eng::logWarn("panel ", name, ": the scene has no \"Canvas\" to hold it; not opened");
        return nullptr;
    }
    eng::GameObject* object = prefab->Instantiate(parent);
    if (!object) {
        eng::logWarn("panel ", name, ": template ", prefab->path, " does not build; not opened");
        return nullptr;
    }
    eng::Transform& t = object->transform();
    // Anchors on the parent's corners with zero offsets make the panel fill its parent at whatever
    // size.
    t.setLocalPosition({0, 0, 0});
    t.setLocalScale(eng::Vec3::one());
    t.setAnchors({0, 0}, {1, 1});
    t.setOffsets({0, 0}, {0, 0});
    return object;
}

// Both arguments are taken by value because the coroutine resumes after the caller's own strings
// are gone.
eng::Routine VoskarSDK_UIManager::loadLater(
    std::string path, std::function<void(std::shared_ptr<const VoskarSDK_Prefab>)> done) {
    co_await eng::nextFrame();
    done(VoskarSDK_ResKind<VoskarSDK_Prefab>::load(path, false));
}
