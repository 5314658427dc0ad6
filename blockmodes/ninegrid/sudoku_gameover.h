#pragma once
// The dialog that ends a nine-grid game: it clears the saved game, reports the failed game, stores a new
// best score, shows the stars still missing for the gift box, rolls the score and the coin award (score /
// 200, rounded half to even) and offers a rewarded video that doubles it. The award is fixed when the dialog
// opens and stored at once (the doubled part when the video ends); restart and home fly the coins and toast
// the amount before they go on.
#include <functional>
#include <string>

#include "blockmodes/classic/block_result_dialog.h"

class Q5_BSudoku_Gameover : public BlockResultDialog {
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
