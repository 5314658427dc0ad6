#pragma once
// Settings shared by a subtree: its alpha multiplies every graphic below; with blocksRaycasts off the
// subtree's graphics are skipped by raycasts (touches pass to what lies behind); with interactable off
// the selectables below ignore input and show their disabled look. ignoreParentGroups stops the
// inheritance from groups further up.
#include "engine/core/component.h"

namespace eng {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// What the groups at and above an object say, combined.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& object);

}  // namespace eng
