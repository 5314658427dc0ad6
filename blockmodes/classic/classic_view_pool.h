#pragma once
// The scene's reusable objects by name: each name has a template path; an object is free again once it is
// hidden. Until the block family's shared pool is available to the mode, the scene keeps this small one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/res_mgr.h"

namespace eng {
class GameObject;
}

class ClassicViewPool {
  public:
    // Loads every template; a missing one logs and leaves that name empty.
    void init(const std::map<std::string, std::string>& pathsByName);
    // The first hidden object of that name shown again under `parent`, or a new copy named after the key.
    eng::GameObject* getNd(const std::string& name, eng::GameObject* parent);
    void clear();

  private:
    struct Entry {
        std::shared_ptr<const VoskarSDK_Prefab> prefab;
        std::vector<eng::Handle<eng::GameObject>> objects;
    };
    std::map<std::string, Entry> entries_;
};
