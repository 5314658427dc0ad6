#pragma once
// The two dialogs that end a jewel level. "gameover": won (every jewel collected) or lost; a first win
// stores the level as won and its 50 coins at once (a kill during the dialog loses neither), a win moves
// curLevel on, a video doubles a win's award; "next" and "restart" play curLevel, home leaves. "challOver"
// (the daily challenge): fills a bar with the share of jewels collected; home, or restart after a loss.
// Both report the level's end before it advances: a finish when won, a failure when lost.
#include <functional>
#include <string>

#include "blockmodes/classic/block_result_dialog.h"

class Q5_BTarget_Gameover : public BlockResultDialog {
  public:
    Q5_BTarget_Gameover() { awardNum = 50; }
    bool won = false;

    void initPanel();
    void btnCall(const std::string& type);
    void restartGame();
    void backHome();
    void getCoin(std::function<void()> call) override;

  protected:
    void start() override;
    void reveal() override;
    std::string videoEvent() const override;
    void awardDoubled() override;
};

class Q5_BTarget_ChallOver : public Q5_BLOCK_DiaBase {
  public:
    float rate = 0;

    void btnCall(const std::string& type);

  protected:
    void start() override;
};
