/*
 * Keeps a map from group + name to a template's resource path and makes objects from those paths.
 * Loading a folder only lists its entries and fills the map; instantiation happens at each
 * request. A key that was never listed gets a path built from its group and name, so loading first
 * is optional.
 */
#include "numbermerge/template_cache.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/res_mgr.h"

namespace {

std::string folderOf(std::string_view group) {
    return group == "layer" ? std::string("prefabs/layer") : "prefabs/" + std::string(group);
}

}  // namespace

void Q5_3_2048_3_GameManager::loadAllTemplate(std::string_view folder) {
    for (const std::string& group : {std::string(folder), std::string("layer")}) {
        const std::string path = VoskarSDK_ResMgr::ResPath(folderOf(group), false);
        for (const std::string& entry : VoskarSDK_ResMgr::ListFolder(path)) {
            // Without a '/' rfind gives npos, and npos + 1 wraps to 0, so the whole entry becomes
            // the name.
            const std::string name = entry.substr(entry.rfind('/') + 1);
            // emplace keeps a path already stored, so loading a folder again leaves its known keys
            // as they are.
            templatesAll.emplace(group + name, entry);
        }
    }
}

eng::GameObject* Q5_3_2048_3_GameManager::getTemplateByName(std::string_view group, std::string_view name,
                                                            eng::GameObject* parent) {
    const std::string key = std::string(group) + std::string(name);
    auto found = templatesAll.find(key);
    std::string path = found != templatesAll.end()
                           ? found->second
                           : VoskarSDK_ResMgr::ResPath(folderOf(group) + "/" + std::string(name), false);
    eng::GameObject* made = eng::World::current().instantiate(path, parent);
    if (!made) {
        eng::logWarn("number merge: no template ", path);
        return nullptr;
    }
    // Reached only after a successful instantiate, so a path that failed is not remembered and is
    // tried and logged again next time.
    templatesAll.emplace(key, path);
    return made;
}

eng::GameObject* Q5_3_2048_3_GameManager::loadAnyTemplate(std::string_view path, eng::GameObject* parent) {
    eng::GameObject* made = eng::World::current().instantiate(path, parent);
    if (!made) eng::logWarn("number merge: no template ", path);
    return made;
}
