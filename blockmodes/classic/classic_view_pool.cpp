/*
 * Hands out scene objects by name, reusing hidden ones before it copies a template. init loads the
 * templates, getNd finds or makes an object, and the caller gives it back by hiding it, with no
 * call to the pool. Objects are held by handle, so one destroyed elsewhere is skipped, and its
 * entry is erased when a new copy is needed.
 */
#include "blockmodes/classic/classic_view_pool.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void ClassicViewPool::init(const std::map<std::string, std::string>& pathsByName) {
    entries_.clear();
    for (const auto& [name, path] : pathsByName) {
        auto prefab = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_Prefab>(path, false);
        if (!prefab) eng::logWarn("classic pool: template ", path, " is missing");
        entries_[name].prefab = std::move(prefab);
    }
}

eng::GameObject* ClassicViewPool::getNd(const std::string& name, eng::GameObject* parent) {
    auto found = entries_.find(name);
    if (found == entries_.end() || !found->second.prefab) {
        eng::logWarn("对象池为初始化 ", name);
        return nullptr;
    }
    Entry& entry = found->second;
    for (auto& handle : entry.objects) {
        eng::GameObject* object = handle.get();
        // A reused object keeps its last local position and scale unless its onEnable or the
        // caller sets them.
        if (object && !object->activeSelf()) {
            if (parent && object->parent() != parent)
                object->transform().setParent(&parent->transform(), false);
            object->setActive(true);
            return object;
        }
    }
    std::erase_if(entry.objects, [](const auto& handle) { return !handle.get(); });
    eng::GameObject* made = entry.prefab->Instantiate(parent);
    if (!made) return nullptr;
    made->setName(name);
    entry.objects.push_back(made->handle());
    return made;
}

void ClassicViewPool::clear() {
    entries_.clear();
}
