#pragma once
// The revive offer's rules: a 5-second countdown on elapsed time, a coin revive for exactly 200 coins or a
// rewarded video, and a leaving mark that lets every outcome happen once.
#include "framework/kit/rules/grant.h"

namespace classic {

inline constexpr int kReviveCoins = 200;

class ReviveOffer {
  public:
    static constexpr float kTotal = 5;

    float secondsLeft() const { return secondsLeft_; }
    float fill() const { return secondsLeft_ / kTotal; }
    // Whole seconds shown: the nearest whole number, a half going to the even neighbour.
    int shownSeconds() const;
    bool leaving() const { return leaving_; }

    // Runs the countdown; true in the frame it runs out, which also marks the offer leaving.
    bool advance(float frameSeconds);

    // The coin button: ignored while the offer is leaving; otherwise the price is taken through `wallet` now,
    // and the offer leaves (Paid), or nothing is taken and the offer goes on (TooFewCoins: a short balance or
    // a bad price).
    enum class CoinAnswer { Ignored, TooFewCoins, Paid };
    CoinAnswer coinRevive(const kit::Wallet& wallet, int price = kReviveCoins);
    // The video button: false (nothing happens) while its mask is shown or the offer is leaving; otherwise
    // the offer leaves (the countdown stands still) until the answer.
    bool requestVideo(bool buttonMasked);
    // A failed video: the countdown goes on from where it stood.
    void videoFailed() { leaving_ = false; }
    // Declined or timed out: false when the offer was already leaving.
    bool cancel();

  private:
    float secondsLeft_ = kTotal;
    double elapsed_ = 0;
    long long taken_ = 0;
    bool leaving_ = false;
};

}  // namespace classic
