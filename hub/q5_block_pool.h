#pragma once
// The block modes' object pool: a mode preloads its table of templates when its scene starts, then takes
// cells, pieces and effects from it. An object goes back by being deactivated; the pool destroys nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/res_mgr.h"

namespace eng {
class GameObject;
}

class Q5_BLOCK_Pool {
  public:
    struct PoolItem {
        std::shared_ptr<const VoskarSDK_Prefab> nd;
        std::string path;
    };
    static inline std::map<std::string, PoolItem> config;
    static inline std::map<std::string, std::vector<eng::Handle<eng::GameObject>>> poolList;
    static inline bool isInit = false;
    static inline bool isloadFinish = false;

    // A template that cannot be loaded logs and counts as loaded, so the mode still starts.
    static void init(std::map<std::string, PoolItem> data, std::function<void(float)> pro = {},
                     std::function<void()> call = {});
    static eng::GameObject* getNd(const std::string& name);
    static void clear();

  private:
    static inline int generation_ = 0;
};
