/*
 * Resizes the rect one axis at a time to the min or preferred size its content reports.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_sizes.h"

namespace eng {

size_t ContentSizeFitter::settingsHash() const {
    // With three modes per axis, the factor 3 gives each pair of settings its own value.
    return static_cast<size_t>(horizontalFit) * 3 + static_cast<size_t>(verticalFit) + 0x51;
}

void ContentSizeFitter::applyAxis(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    LayoutSizes sizes = layoutSizesOf(gameObject(), axis);
    // Starts from the current size so that the other axis passes through unchanged.
    Vec2 size = transform().size();
    setAxisValue(size, axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    transform().setSize(size);
}

}  // namespace eng
