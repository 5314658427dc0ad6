#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"

namespace eng {

// The parent group reads these values; it must lay out again when they appear or go.
void LayoutElement::onEnable() {
    LayoutRebuilder::markForRebuild(transform());
}

void LayoutElement::onDisable() {
    LayoutRebuilder::markForRebuild(transform());
}

}  // namespace eng
