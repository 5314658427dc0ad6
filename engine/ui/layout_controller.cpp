#include "engine/ui/layout_controller.h"

#include <cstring>

#include "engine/ui/layout_rebuilder.h"

namespace eng {

size_t hashFloat(float v) {
    if (v == 0) v = 0;  // -0 and 0 lay out alike
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void LayoutController::onEnable() {
    dirty_ = true;
}

void LayoutController::onDisable() {
    // What this controlled no longer moves, but a group above may have read its sizes.
    if (GameObject* parent = gameObject().parent()) LayoutRebuilder::markForRebuild(parent->transform());
}

void LayoutController::lateUpdate() {
    LayoutRebuilder::rebuildIfDirty(transform());
}

}  // namespace eng
