#pragma once
// The picture puzzle's level-complete dialog: it records the clear, pays the first-clear award (50 coins)
// at once, shows the photo of the finished picture, rolls the award up, offers a rewarded video that
// doubles it (the extra coins are paid when the video succeeds), and leads to the next level or home after
// the coin flight. Coins are stored before any animation, so closing the program loses none.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "framework/kit/rules/grant.h"
#include "hub/hub_payout.h"
#include "hub/q5_block_dia_base.h"

class Q5_BPuzzle_Gameover : public Q5_BLOCK_DiaBase {
  public:
    eng::Handle<eng::GameObject> awardCoin;  // the award's label; its parent is the award row
    eng::Handle<eng::GameObject> btns;
    int awardNum = 50;

    void showCapture(std::function<void()> then);
    void btnCall(const std::string& type);
    void flyCoin(std::function<void()> then);

  protected:
    void start() override;

  private:
    void reveal();
    void setAward(int value);
    void rollAward(float from, float to, float time, std::function<void()> done);
    bool videoDone_ = false;
    kit::Payout payout_{hub_payout::wallet()};
};
