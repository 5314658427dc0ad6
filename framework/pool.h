#pragma once
// Reusable copies of one template. Free objects are kept oldest first; objects destroyed while waiting
// (their scene ended) are skipped when met. The pool manager keeps pools by resource path; the first object
// loaded for a path becomes that pool's template.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "framework/singletons.h"

class VoskarSDK_PoolData {
  public:
    explicit VoskarSDK_PoolData(eng::GameObject* obj);

    // count new copies of the template (as active as it, at the scene root) join the free list.
    void Create(int count);
    void PushObj(eng::GameObject* obj);
    // The oldest free object still alive, else a new copy; activated. nullptr (logged) when the template is
    // gone and nothing is free.
    eng::GameObject* GetObj();

    eng::GameObject* templateObj() const { return templateObj_.get(); }
    std::size_t FreeCount() const { return poolList_.size(); }

  private:
    eng::GameObject* copyTemplate() const;

    eng::Handle<eng::GameObject> templateObj_;
    std::deque<eng::Handle<eng::GameObject>> poolList_;
};

class VoskarSDK_PoolMgr : public VoskarSDK_BaseManager<VoskarSDK_PoolMgr> {
  public:
    // From the pool of resource path name; an unknown path loads a copy from the game's folder, which
    // becomes the new pool's template and is returned in use. nullptr when the path has no template.
    eng::GameObject* GetObj(std::string_view name);
    // The same with the template loaded in a later frame; callBack gets the object (at once when the pool
    // exists).
    void GetObj(std::string_view name, std::function<void(eng::GameObject*)> callBack);
    void PushObj(std::string_view name, eng::GameObject* obj);
    // Forgets every pool; their objects stay.
    void Clear() { poolDic_.clear(); }
    VoskarSDK_PoolData* Pool(std::string_view name);

  private:
    void adopt(std::string_view name, eng::GameObject* copy);

    std::unordered_map<std::string, VoskarSDK_PoolData> poolDic_;
};
