/*
 * Counts the offer down in 60 Hz steps and settles how it ends. A payment, a video request, a
 * cancel and the timeout all set leaving_, which blocks the others until a failed video clears it.
 */
#include "blockmodes/classic/rules/revive_offer.h"

#include "blockmodes/classic/rules/classic_scoring.h"
#include "blockmodes/classic/rules/elapsed_ticks.h"

namespace classic {

int ReviveOffer::shownSeconds() const {
    return roundHalfEven(secondsLeft_);
}

bool ReviveOffer::advance(float frameSeconds) {
    // Steps fall due on the offer's own elapsed time, which stands still while it is leaving (a video runs).
    if (leaving_ || secondsLeft_ <= 0) return false;
    if (frameSeconds > 0) elapsed_ += frameSeconds;
    constexpr double kMargin = 1e-7;
    // A frame of 0.05 s takes three steps; the margin lets the third count even if rounding leaves
    // the sum a hair short.
    while (elapsed_ > static_cast<double>(taken_ + 1) * kTickSeconds - kMargin) {
        ++taken_;
        secondsLeft_ -= kTickSeconds;
        if (secondsLeft_ <= 0) return cancel();
    }
    return false;
}

ReviveOffer::CoinAnswer ReviveOffer::coinRevive(const kit::Wallet& wallet, int price) {
    if (leaving_) return CoinAnswer::Ignored;
    // leaving_ is set only after the payment succeeds, so a refused one leaves the countdown
    // running.
    if (!kit::spend(wallet, "the revive", price)) return CoinAnswer::TooFewCoins;
    leaving_ = true;
    return CoinAnswer::Paid;
}

bool ReviveOffer::requestVideo(bool buttonMasked) {
    if (buttonMasked || leaving_) return false;
    leaving_ = true;
    return true;
}

bool ReviveOffer::cancel() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

}  // namespace classic
