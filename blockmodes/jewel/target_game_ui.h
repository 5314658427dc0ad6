#pragma once
// The jewel mode's heads-up display on "Canvas": the level number (hidden in the daily challenge), the goal
// panel (jewel icon and collected / to collect), the star-goal bar shared with the nine-grid mode and its
// gift box, the rotate and magnet buttons with their counts, the no-more-moves mask and the pause button,
// which opens the mode's settings dialog. No score is shown.
#include <cstdint>
#include <functional>
#include <string>

#include "blockmodes/classic/block_tray_hud.h"
#include "blockmodes/jewel/target_global.h"

class Q5_BTarget_GameUI : public BlockTrayHudOf<Q5_BTarget_Global> {
  public:
    void init();
    void updateUI();
    void updateTarget();
    void updateScore() {}
    void updateBest() {}
    void updateProp() override;
    void giftBoxOpen() override;
    void showGuideAboutUI(bool show);
    void playGoalAnima();
    eng::GameObject* barStar() const override;
    // Where a freed jewel flies: the goal icon's holder.
    eng::GameObject* targetGoal() const;

    void btnClick(const std::string& type);

  protected:
    void start() override;
    bool magnetCooled(int64_t now) const override;
    std::string magnetVideoEvent() const override;

  private:
    void openSetting();
};
