#pragma once
// Overrides of the sizes a layout group reads from an object (registered as "LayoutElement"). A negative
// value means "not set": the object's own content (text, sprite, nested group) decides. ignoreLayout takes
// the object out of its parent group altogether, so it keeps the place and size it was given.
#include "engine/core/component.h"

namespace eng {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    // Wins over content sizes (priority 0) for every value it sets.
    int layoutPriority = 1;

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
