#pragma once
// The classic mode's heads-up display on "Canvas": score and best, the star-goal bar and its gift box, the
// prop buttons with their counts, the time variant's clock, the bomb warning, the no-more-moves mask, the
// camera shake and the "+N" pop-ups. The controller drives it; its own timers run the clock and magnet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "blockmodes/classic/block_tray_hud.h"
#include "blockmodes/classic/normal_global.h"
#include "blockmodes/classic/rules/elapsed_ticks.h"
#include "engine/core/handle.h"

class Q5_BLOCK_ComboText;

class Q5_BNormal_GameUI : public BlockTrayHudOf<Q5_BNormal_Global> {
  public:
    int bestScore = 0;
    int oldScore = 0;
    classic::TimeModeClock clock;
    eng::Handle<Q5_BLOCK_ComboText> comboText;  // the "+N" pop-up of a clear

    void updateScore();
    void updateBest();
    void updateProp() override;
    void showBestAnima();
    void giftBoxOpen() override;
    void showScorePopup(int points, eng::GameObject& at);
    // The tutorial layout (false): the game-only parts fade out, the skip button shows, the tray centres.
    void showGuideAboutUI(bool show);
    void setPliersUsable(bool usable);
    eng::GameObject* barStar() const override;

    // Button handlers bound in the scene.
    void btnClick(const std::string& type);

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;
    bool magnetCooled(int64_t now) const override;
    std::string magnetVideoEvent() const override;

  private:
    void timeOut();
    bool scoreRolling_ = false;
    bool timeWarned_ = false;
};
