#pragma once
// The module's one-line toast: a template with a localised label that pops in, rises and fades over 1 s,
// then removes itself. Toasts are not pooled and may overlap.
#include <string>

#include "engine/core/component.h"

namespace eng {
class GameObject;
}

class Q5_3_2048_TipTemplate : public eng::Component {
  public:
    static constexpr const char* kPath = "Q5_3_2048_ComRes/prefabs/layer/Q5_3_2048_TipPrefab";
    void initLable(const std::string& key);
    // A toast with the label key under the parent (a panel or the scene root).
    static void show(eng::GameObject* parent, const std::string& key);
};
