#pragma once
// The dialog that ends a nine-grid game: it clears the saved game, reports the failed game, stores a new
// best score, shows the stars still missing for the gift box, rolls the score and the coin award (score /
// 200, rounded half to even) and offers a rewarded video that doubles it. The award is fixed when the dialog
// opens, so leaving early pays it in full; restart and home store the coins, fly them and toast the amount
// (also 0) before they go on.
#include <functional>
#include <string>

#include "hub/q5_block_dia_base.h"

class Q5_BSudoku_Gameover : public Q5_BLOCK_DiaBase {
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
    void showAward();
    void setText(const std::string& path, const std::string& text);
    void fadeIn(const std::string& path, float seconds);
    bool paid_ = false;
};
