#pragma once
// The dialog that ends a classic game: it clears the saved game, reports the failed game, stores a new best
// score, rolls the score up and offers the coin award (score / 200, rounded half to even), doubled by a
// rewarded video. Restart and home pay the award first; the coins are stored before their flight plays.
#include <functional>
#include <string>

#include "hub/q5_block_dia_base.h"

class Q5_BNormal_Gameover : public Q5_BLOCK_DiaBase {
  public:
    int awardNum = 0;
    int mult = 1;
    bool newBest = false;

    void initPanel();
    bool isBest();
    void restartGame();
    void backHome();
    void videoClick(const std::string& button);
    void getCoin(std::function<void()> call);

  protected:
    void start() override;

  private:
    void reveal();
    void setText(const std::string& path, const std::string& text);
    bool paid_ = false;
};
