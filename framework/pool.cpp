/*
 * Hands out free objects before copying new ones. The manager finds a pool by path; for an unknown
 * path it loads an object, which adopt names and registers as the template. Objects in use are not
 * tracked: the caller gives them back through PushObj under the same name, or they are not reused.
 * A pool whose template is destroyed can serve only what is still free.
 */
#include "framework/pool.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/res_mgr.h"

VoskarSDK_PoolData::VoskarSDK_PoolData(eng::GameObject* obj) {
    if (obj) templateObj_ = obj->handle();
}

eng::GameObject* VoskarSDK_PoolData::copyTemplate() const {
    eng::GameObject* source = templateObj_.get();
    if (!source) return nullptr;
    eng::GameObject* copy = source->world().clone(source, nullptr);
    if (copy) {
        // The copy has no parent, so the world position and rotation are carried over from the
        // source, which may have one.
        copy->transform().setPosition(source->transform().position());
        copy->transform().setRotation(source->transform().rotation());
    }
    return copy;
}

void VoskarSDK_PoolData::Create(int count) {
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = copyTemplate();
        if (!copy) {
            eng::logWarn("pool: the template is gone; no copies made");
            return;
        }
        poolList_.push_back(copy->handle());
    }
}

void VoskarSDK_PoolData::PushObj(eng::GameObject* obj) {
    if (!obj || obj->isDestroyed()) return;
    obj->setActive(false);
    poolList_.push_back(obj->handle());
}

eng::GameObject* VoskarSDK_PoolData::GetObj() {
    while (!poolList_.empty()) {
        eng::GameObject* taken = poolList_.front().get();
        // The handle leaves the list whether or not its object is usable. With a dead entry, A and
        // B waiting, the call drops the dead one, returns A and leaves B.
        poolList_.pop_front();
        if (taken && !taken->isPendingDestroy()) {
            taken->setActive(true);
            return taken;
        }
    }
    eng::GameObject* copy = copyTemplate();
    if (!copy) {
        eng::logWarn("pool: the template is gone and no object is free");
        return nullptr;
    }
    copy->setActive(true);
    return copy;
}

// The pointer leads into poolDic_ and must not be used after Clear.
VoskarSDK_PoolData* VoskarSDK_PoolMgr::Pool(std::string_view name) {
    auto it = poolDic_.find(std::string(name));
    return it == poolDic_.end() ? nullptr : &it->second;
}

void VoskarSDK_PoolMgr::adopt(std::string_view name, eng::GameObject* copy) {
    std::string pathName(name);
    auto slash = pathName.find_last_of('/');
    // "prefab/box" is named "box"; a path without a slash is used whole.
    copy->setName(slash == std::string::npos ? pathName : pathName.substr(slash + 1));
    PushObj(name, copy);
}

eng::GameObject* VoskarSDK_PoolMgr::GetObj(std::string_view name) {
    if (auto* pool = Pool(name)) return pool->GetObj();
    eng::GameObject* copy = VoskarSDK_ResMgr::GetInstance().Load<eng::GameObject>(name, true, false);
    if (!copy) {
        eng::logWarn("pool: no template at ", VoskarSDK_ResMgr::ResPath(name, false));
        return nullptr;
    }
    adopt(name, copy);
    return copy;
}

void VoskarSDK_PoolMgr::GetObj(std::string_view name, std::function<void(eng::GameObject*)> callBack) {
    if (auto* pool = Pool(name)) {
        if (callBack) callBack(pool->GetObj());
        return;
    }
    // name is only a view and may be gone when the load ends, so the callback keeps its own copy.
    std::string key(name);
    VoskarSDK_ResMgr::GetInstance().LoadAsync<eng::GameObject>(
        name,
        [this, key, callBack = std::move(callBack)](eng::GameObject* copy) {
            adopt(key, copy);
            if (callBack) callBack(copy);
        },
        true, false);
}

void VoskarSDK_PoolMgr::PushObj(std::string_view name, eng::GameObject* obj) {
    if (auto* pool = Pool(name)) {
        pool->PushObj(obj);
        return;
    }
    // The first object only becomes the template: it is neither switched off nor put on the free
    // list, so FreeCount() is 0 until an object is pushed again.
    poolDic_.emplace(std::string(name), VoskarSDK_PoolData(obj));
}
