#pragma once
// The two dialogs that end a jewel level. "gameover": won (every jewel collected) or lost; a first win
// stores the level as won and its 50 coins at once (a kill during the dialog loses neither), a win moves
// curLevel on, a video doubles a win's award; "next" and "restart" play curLevel, home leaves. "challOver"
// (the daily challenge): fills a bar with the share of jewels collected; home, or restart after a loss.
// Both report the level's end before it advances: a finish when won, a failure when lost.
#include <functional>
#include <string>

#include "hub/q5_block_dia_base.h"

class Q5_BTarget_Gameover : public Q5_BLOCK_DiaBase {
  public:
    int awardNum = 50;
    int mult = 1;
    bool won = false;

    void initPanel();
    void btnCall(const std::string& type);
    void restartGame();
    void backHome();
    void videoClick(const std::string& button);
    void getCoin(std::function<void()> call);

  protected:
    void start() override;

  private:
    void reveal();
    void setText(const std::string& path, const std::string& text);
};

class Q5_BTarget_ChallOver : public Q5_BLOCK_DiaBase {
  public:
    float rate = 0;

    void btnCall(const std::string& type);

  protected:
    void start() override;
};
