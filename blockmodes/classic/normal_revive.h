#pragma once
// The revive offer after a lost classic game: a 5-second countdown on elapsed time in which the player
// revives for 200 coins or a rewarded video; when it runs out (or is declined) the game-over dialog follows.
#include <functional>

#include "blockmodes/classic/rules/revive_offer.h"
#include "hub/q5_block_dia_base.h"

class Q5_BNormal_Revive2 : public Q5_BLOCK_DiaBase {
  public:
    static constexpr float totalTime = classic::ReviveOffer::kTotal;

    std::function<void()> reviveCallFun;
    std::function<void()> cancelCallFun;
    int score = 0;

    void coinRevive();
    void videoRevive(const std::string& button);
    void cancelRevive();
    void reviveFun();
    const classic::ReviveOffer& offer() const { return offer_; }

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void show();
    classic::ReviveOffer offer_;
    bool started_ = false;
};
