#pragma once
// The dialog that ends a classic game: it clears the saved game, reports the failed game, stores a new best
// score, rolls the score up and offers the coin award (score / 200, rounded half to even), doubled by a
// rewarded video. The award is stored when the dialog opens (its doubled part when the video ends);
// restart and home fly it to the coin counter first.
#include <functional>
#include <string>

#include "blockmodes/classic/block_result_dialog.h"

class Q5_BNormal_Gameover : public BlockResultDialog {
  public:
    bool newBest = false;

    void initPanel();
    bool isBest();
    void restartGame();
    void backHome();
    void getCoin(std::function<void()> call) override;

  protected:
    void start() override;
    void reveal() override;
    std::string videoEvent() const override;
    void awardDoubled() override;
};
