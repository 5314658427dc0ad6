/*
 * Loads a table of templates one routine per entry, then hands out instances by name, reusing
 * inactive ones before making new ones. All state is static and shared, so init() has to come
 * before getNd(), and clear() before another table can be loaded. A generation number ties each
 * pending load to the init() that started it.
 */
#include "hub/q5_block_pool.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "framework/mono_mgr.h"

namespace {

eng::Routine loadOne(std::string path, std::function<void(std::shared_ptr<const VoskarSDK_Prefab>)> done) {
    // Waiting a frame keeps done from running inside init()'s loop over config, which a callback
    // calling clear() would invalidate.
    co_await eng::nextFrame();
    auto loaded = VoskarSDK_ResKind<VoskarSDK_Prefab>::load(path, false);
    if (!loaded) eng::logWarn("资源路径不存在 加载失败:", path);
    done(std::move(loaded));
}

}  // namespace

void Q5_BLOCK_Pool::init(std::map<std::string, PoolItem> data, std::function<void(float)> pro,
                         std::function<void()> call) {
    if (isInit) {
        if (isloadFinish && call) call();
        return;
    }
    isInit = true;
    config = std::move(data);
    // If init() gets 1 and clear() raises the number to 2, a late load still carrying 1 is ignored
    // and cannot touch the new table or its count.
    int generation = ++generation_;
    auto loaded = std::make_shared<size_t>(0);
    size_t total = config.size();
    auto arrived = [generation, loaded, total, pro, call] {
        if (generation != generation_) return;  // a clear() came between
        ++*loaded;
        if (pro) pro(static_cast<float>(*loaded / total));
        if (*loaded == total) {
            eng::logInfo("预制体加载完成--", *loaded);
            isloadFinish = true;
            if (call) call();
        }
    };
    // With no entries no load would ever report back, so completion is signalled here.
    if (total == 0) {
        isloadFinish = true;
        if (call) call();
        return;
    }
    for (auto& [name, item] : config) {
        std::string key = name;
        MonoMgr::GetInstance().StartRoutine(loadOne(item.path, [key, generation, arrived](auto prefab) {
            if (generation != generation_) return;
            if (auto it = config.find(key); it != config.end()) it->second.nd = std::move(prefab);
            arrived();
        }));
    }
}

eng::GameObject* Q5_BLOCK_Pool::getNd(const std::string& name) {
    if (!isInit) {
        eng::logWarn("对象池为初始化");
        return nullptr;
    }
    auto& list = poolList[name];
    for (auto& handle : list) {
        // Handles of objects destroyed elsewhere give null and are passed over.
        if (auto* live = handle.get(); live && !live->activeSelf()) {
            live->setActive(true);
            return live;
        }
    }
    auto it = config.find(name);
    if (it == config.end() || !it->second.nd) {
        eng::logWarn("pool has no template \"", name, "\"");
        return nullptr;
    }
    eng::GameObject* made = it->second.nd->Instantiate(nullptr);
    if (!made) return nullptr;
    made->setName(name);
    made->setActive(true);
    list.push_back(made->handle());
    return made;
}

void Q5_BLOCK_Pool::clear() {
    // Forgets the handles only; the objects themselves are left alone.
    poolList.clear();
    isInit = false;
    isloadFinish = false;
    config.clear();
    ++generation_;
}
