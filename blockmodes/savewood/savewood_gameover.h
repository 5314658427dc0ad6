#pragma once
// The save-the-wood level-complete dialog (a plain component, not a block dialog): a celebration plays,
// the level is stored as cleared, 50 coins are paid on a first clear and a rewarded video makes them five
// times as many; "next" starts the following level and "home" returns to the hub. Coins are stored the
// moment they are won; the flights on the way out only show them.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/kit/rules/grant.h"
#include "hub/hub_payout.h"

namespace eng {
class SkeletalAnimation;
}

class Q5_BSaveWood_Gameover : public eng::Component {
  public:
    static constexpr int kFirstClearAward = 50;
    static constexpr int kVideoFactor = 5;

    eng::Handle<eng::SkeletalAnimation> anima;
    eng::Handle<eng::GameObject> awardLab, title, mask, btns;
    int awardNum = kFirstClearAward;
    bool readyHide = false;

    void btnCall(const std::string& type);
    void flyCoin(std::function<void()> call);
    // The celebration's completion; only the first one counts.
    void onAnimationComplete();

  protected:
    void start() override;

  private:
    void rollAward(int from, int to, std::function<void()> done);
    void showButtons(bool withVideo);
    bool completed_ = false;
    bool firstClear_ = false;
    kit::Payout payout_{hub_payout::wallet()};  // the video's extra (the win itself is settled by the game)
};
