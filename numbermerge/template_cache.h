#pragma once
// The board's template cache: templates of the game folder's "prefabs/<group>/" loaded once per scene and
// copied on demand, and single templates loaded by exact path.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/singletons.h"

namespace eng {
class GameObject;
}

class Q5_3_2048_3_GameManager : public VoskarSDK_BaseManager<Q5_3_2048_3_GameManager> {
  public:
    // Loads every template of "prefabs/<folder>/" and "layer/" of the current game that is not cached.
    void loadAllTemplate(std::string_view folder);
    // A new copy under parent of group + name ("Prefabs" or "layer"); nullptr (one log line) when missing.
    eng::GameObject* getTemplateByName(std::string_view group, std::string_view name,
                                       eng::GameObject* parent);
    // A new copy of the template at the exact resource path.
    static eng::GameObject* loadAnyTemplate(std::string_view path, eng::GameObject* parent);

  private:
    std::map<std::string, std::string, std::less<>> templatesAll;  // cache key -> template path
};
