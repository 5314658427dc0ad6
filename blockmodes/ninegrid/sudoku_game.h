#pragma once
// The nine-grid scene's components: the classic controller, HUD, tray piece and guide reader playing the
// nine-grid profile (9x9 board of 82.5-unit cells with box lines, its catalogue, tutorial and dialogs) on
// the nine-grid's keys.
#include "blockmodes/classic/normal_basket_item.h"
#include "blockmodes/classic/normal_game.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_guide_mgr.h"

class Q5_BSudoku_Game final : public Q5_BNormal_Game {
  public:
    const ClassicModeProfile& profile() const override;
    static const ClassicModeProfile& nineGridProfile();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

class Q5_BSudoku_GameUI final : public Q5_BNormal_GameUI {};
class Q5_BSudoku_BasketItem final : public Q5_BNormal_BasketItem {};
class Q5_BSudoku_GuideMgr final : public Q5_BNormal_GuideMgr {
  public:
    Q5_BSudoku_GuideMgr() { txt = "Q5_BSudoku/config/guide"; }
};
