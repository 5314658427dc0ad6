#pragma once
// The shell's pop-up panels (settings and pause, level page, tasks, check-in) share one entrance: the window
// drops in from 200 units above with a slight overshoot while it fades in, and rises away fading out.
#include "framework/base_panel.h"

class ZaPi_DropPanel : public VoskarSDK_BasePanel {
  public:
    ZaPi_DropPanel() { popType = VoskarSDK_PopType::Custom; }
    void _customShow() override;
    void _customClose() override;

    static constexpr float kDrop = 200;
};
