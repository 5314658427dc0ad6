#pragma once
// Sizes its own rect to what its content asks for (registered as "ContentSizeFitter"): the preferred or
// min size of its layout group, text or sprite (layout_sizes.h), per axis. Anchors stay; on a stretched
// axis the size delta absorbs the difference. Typical uses: a scroll view's content growing with its list,
// a label's background fitting the label.
#include "engine/ui/layout_controller.h"

namespace eng {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void applyAxis(int axis) override;
    size_t settingsHash() const override;
};

}  // namespace eng
